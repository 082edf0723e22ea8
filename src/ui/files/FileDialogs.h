#pragma once
// The settings files' Save and Open dialogs: Qt's own on every desktop, the design's two
// filters, and the name last chosen in each.
#include <QFileDialog>
#include <QString>

#include <optional>

namespace rtw::ui {

void prepareFileDialog(QFileDialog& dialog, QFileDialog::AcceptMode mode);

// The chosen name, or nothing when the user cancelled. The dialog starts with the name
// last chosen in it.
[[nodiscard]] std::optional<QString> runFileDialog(QFileDialog& dialog, QString& lastName);

} // namespace rtw::ui
