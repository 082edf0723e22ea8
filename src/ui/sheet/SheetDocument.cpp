/*
 * Lays a ConfigSheet out on pages for a printer or a PDF. paintSheet turns the head, each section
 * and the signature lines into separate QTextDocuments in the window's font at body size. It
 * assigns each one to a page by its height, paints the pages, and adds a footer with the sheet's
 * footer text and "Seite i von n". writeSheetPdf paints onto a QPdfWriter over an in-memory buffer
 * with equal margins, then passes the bytes to replaceFileAtomically. sheetDate gives the current
 * time in the German form the sheet prints.
 */
#include "ui/sheet/SheetDocument.h"

#include "system/FileReplace.h"
#include "ui/app/CorePath.h"
#include "ui/window/WindowLook.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <memory>
#include <vector>

namespace rtw::ui {
namespace {

// Font sizes are in points, and the margin is in millimetres on all four sides of the PDF page.
constexpr qreal kBodyPoints = 9;
constexpr qreal kFooterPoints = 8;
constexpr qreal kMarginMillimetres = 15;

} // namespace

QString sheetDate() {
    // The locale is fixed to German (Germany) whatever the system uses: a two-digit day, month,
    // hour and minute and a four-digit year.
    return QLocale(QLocale::German, QLocale::Germany)
        .toString(QDateTime::currentDateTime(), QStringLiteral("dd.MM.yyyy HH:mm"));
}

int paintSheet(QPagedPaintDevice& device, const config::ConfigSheet& sheet) {
    QFont font = windowFont();
    font.setPointSizeF(kBodyPoints);
    QFont footerFont = font;
    footerFont.setPointSizeF(kFooterPoints);
    // The printable rectangle, in device pixels at the device's vertical logical DPI; all heights
    // and widths below use these units.
    const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiY());
    // Two lines of footer text are reserved at the bottom, and the body gets the rest. For
    // example, with a page of 3000 px and a footer line of 50 px, the footer takes 100 px and the
    // body 2900 px.
    const int footerHeight = QFontMetrics(footerFont, &device).height() * 2;
    const qreal bodyHeight = page.height() - footerHeight;

    // Each section is a document of its own that starts a new page where it would not fit
    // whole, so no heading stands apart from what it heads; so are the head and the lines to
    // sign.
    std::vector<std::unique_ptr<QTextDocument>> parts;
    const auto add = [&](const std::string& html) {
        auto part = std::make_unique<QTextDocument>();
        part->documentLayout()->setPaintDevice(&device); // points are points on paper
        part->setDefaultFont(font);
        // The default style sheet is emptied; styling comes only from kSheetStyle, which is put
        // before each part's HTML.
        part->setDefaultStyleSheet(QString());
        part->setHtml(QString::fromStdString(std::string(config::kSheetStyle) + html));
        // The text width is the page width in device pixels, so each part wraps exactly to the
        // printable width.
        part->setTextWidth(page.width());
        parts.push_back(std::move(part));
    };
    add(config::sheetHeadHtml(sheet));
    for (const config::SheetSection& section : sheet.sections) {
        add(config::sheetSectionHtml(section));
    }
    add(config::sheetSignaturesHtml(sheet));
    std::vector<int> pageOf;
    std::vector<qreal> topOf;
    int pages = 1;
    qreal y = 0;
    for (const auto& part : parts) {
        const qreal height = part->size().height();
        // A part starts a new page only when it would overflow and the page already holds
        // something. A part taller than the body is placed at the top of its own page, not after
        // an empty page. For example, with a body of 2900 px and parts of 1000, 1500 and 800 px: y
        // goes 0, 1000, 2500, and 2500 + 800 is more than 2900, so the third part starts page 2 at
        // 0.
        if (y > 0 && y + height > bodyHeight) {
            ++pages;
            y = 0;
        }
        pageOf.push_back(pages - 1);
        topOf.push_back(y);
        y += height;
    }

    QPainter painter(&device);
    for (int i = 0; i < pages; ++i) {
        if (i > 0) {
            // newPage comes before every page except the first; the device starts on page one.
            device.newPage();
        }
        for (std::size_t p = 0; p < parts.size(); ++p) {
            if (pageOf[p] != i) {
                continue;
            }
            // save and restore undo each translate, so the offsets do not add up across parts.
            painter.save();
            painter.translate(0, topOf[p]);
            parts[p]->drawContents(&painter);
            painter.restore();
        }
        // Every page says which configuration it belongs to, so a loose page finds its sheet.
        painter.setFont(footerFont);
        // The footer line is the lower half of the reserved height and is aligned to the bottom,
        // so it ends at the page's bottom edge and the upper half stays empty as a gap.
        const QRect footer(0, page.height() - footerHeight / 2, page.width(), footerHeight / 2);
        const QString pageText =
            QCoreApplication::translate("SheetDocument", "Seite %1 von %2").arg(i + 1).arg(pages);
        const int pageWidth = QFontMetrics(footerFont, &device).horizontalAdvance(pageText);
        // The configuration text is shortened in the middle to the footer width minus one and a
        // half page-text widths. This leaves a gap before the right-aligned page count.
        const QString named = QFontMetrics(footerFont, &device)
                                  .elidedText(QString::fromStdString(sheet.footer), Qt::ElideMiddle,
                                              footer.width() - pageWidth * 3 / 2);
        painter.drawText(footer, Qt::AlignLeft | Qt::AlignBottom, named);
        painter.drawText(footer, Qt::AlignRight | Qt::AlignBottom, pageText);
    }
    // The count is the number of pages planned above, and the number painted.
    return pages;
}

QString writeSheetPdf(const QString& path, const config::ConfigSheet& sheet,
                      QPageSize::PageSizeId paper, system::NewFile access) {
    // The PDF is built in memory first, so the file is touched only once the whole document
    // exists.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(paper));
        writer.setPageMargins(QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres,
                                        kMarginMillimetres),
                              QPageLayout::Millimeter);
        writer.setTitle(QString::fromStdString(sheet.title));
        writer.setCreator(QStringLiteral("rtwprog"));
        paintSheet(writer, sheet);
    }
    const QByteArray& bytes = buffer.data();
    // Written whole or not at all, as Save writes a settings file.
    if (!system::replaceFileAtomically(
            corePath(path),
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), access)) {
        // A translated message naming the path; the empty return below means success.
        return QCoreApplication::translate("SheetDocument",
                                           "Die Datei %1 kann nicht geschrieben werden.")
            .arg(path);
    }
    return {};
}

} // namespace rtw::ui
