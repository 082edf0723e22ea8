// Several lines pasted into an entry of a list: a spreadsheet's column or an address book's
// numbers fill that entry and the following ones.
#include "config/CsvText.h"
#include "config/PhoneImport.h"
#include "ui/widgets/QtText.h"
#include "ui/window/uMain.h"

#include <QMessageBox>

namespace rtw::ui {
namespace {

constexpr int kLinesShown = 15; // a box taller than the screen helps nobody

QString refusedText(const config::ImportReport& report) {
    const int count = report.notTaken();
    QString text = count == 1 ? TfMain::tr("1 Nummer wurde nicht übernommen:")
                              : TfMain::tr("%n Nummern wurden nicht übernommen:", nullptr, count);
    int shown = 0;
    for (const int line : report.unreadable) {
        if (shown++ == kLinesShown) {
            text +=
                QLatin1Char('\n') + TfMain::tr("… und %n weitere", nullptr, count - kLinesShown);
            return text;
        }
        text += QLatin1Char('\n') + QString::fromStdString(config::describeUnreadableLine(line));
    }
    for (const config::LineResult& line : report.lines) {
        if (line.outcome != config::LineOutcome::Refused &&
            line.outcome != config::LineOutcome::LeftOut) {
            continue;
        }
        if (shown++ == kLinesShown) {
            text +=
                QLatin1Char('\n') + TfMain::tr("… und %n weitere", nullptr, count - kLinesShown);
            break;
        }
        text += QLatin1Char('\n') + QString::fromStdString(describeLine(line, report.list));
    }
    return text;
}

} // namespace

void TfMain::pasteIntoList(config::FieldId entry, const QString& text) {
    const config::FieldInfo& field = config::fieldInfo(entry);
    if (!field.list) {
        return;
    }
    // Every line counts here, the first too: a header the user copied along is shown as
    // refused rather than dropped unseen.
    const config::CsvTable table = config::parseCsv(cp1252FromQString(text));
    const config::PhoneColumn column = config::phoneColumn(table, {}, false);
    config::ImportReport report = importNumbers(m_config, *field.list, column.cells,
                                                config::FillMode::Overwrite, field.entry);
    report.unreadable = table.unreadable;
    if (report.notTaken() == 0) {
        return;
    }
    QMessageBox box(QMessageBox::Information, windowTitle(), refusedText(report), QMessageBox::Ok,
                    this);
    box.setObjectName(QStringLiteral("pasteReport"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace rtw::ui
