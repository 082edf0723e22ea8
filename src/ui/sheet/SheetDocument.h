#pragma once
// The configuration sheet on paper or as a PDF: the core's HTML laid out in pages with the
// window's font, each page's footer naming the configuration (name, date, fingerprint) and
// the page ("Seite 1 von 2").
#include "config/ConfigSheet.h"
#include "system/FileReplace.h"

#include <QPageSize>
#include <QString>

class QPagedPaintDevice;

namespace rtw::ui {

// Lays the sheet out on the device's pages and paints them; the number of pages.
int paintSheet(QPagedPaintDevice& device, const config::ConfigSheet& sheet);

// Writes the sheet as a PDF into path, replaced whole (a new file with the access given):
// an empty text when it worked, else why not (in the current language).
[[nodiscard]] QString writeSheetPdf(const QString& path, const config::ConfigSheet& sheet,
                                    QPageSize::PageSizeId paper,
                                    system::NewFile access = system::NewFile::Usual);

// Now, as the sheet shows it ("13.12.2026 14:05").
[[nodiscard]] QString sheetDate();

} // namespace rtw::ui
