/*
 * Builds the status line as one row of plain-text labels (file, modified mark, link, transfer,
 * note) plus a hidden link that asks for a connection check. Each public setter changes its label
 * and then calls describe(), so the widget's accessible description follows text(). The note label
 * shows the hint while the hint is not empty, and the note otherwise. Activating the check link is
 * passed on as connectionCheckRequested.
 */
#include "ui/window/StatusLine.h"

#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

namespace rtw::ui {
namespace {

// Plain text keeps a file name or an outcome containing '<' from being read as markup. Stretch 0
// keeps a part at its text's width.
QLabel* addPart(QHBoxLayout* layout, QWidget* parent, const char* name, int stretch) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label, stretch);
    return label;
}

} // namespace

StatusLine::StatusLine(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("StatusBar"));
    setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(12);
    lblFile = addPart(layout, this, "lblFile", 0);
    lblModified = addPart(layout, this, "lblModified", 0);
    QFont bold = lblModified->font();
    bold.setBold(true);
    lblModified->setFont(bold);
    lblLink = addPart(layout, this, "lblLink", 0);
    lblTransfer = addPart(layout, this, "lblTransfer", 0);
    // Only the note has stretch 1, so it alone takes the room left over in the row.
    lblNote = addPart(layout, this, "lblNote", 1);
    lblCheck = addPart(layout, this, "lblCheck", 0);
    // addPart made it plain text; the check part must render its link, so it switches to rich
    // text.
    lblCheck->setTextFormat(Qt::RichText);
    lblCheck->setText(QStringLiteral("<a href=\"check\">%1</a>").arg(tr("Verbindung prüfen")));
    // text() reads this name rather than the label's markup, so screen readers and tests get the
    // words without the tag.
    lblCheck->setAccessibleName(tr("Verbindung prüfen"));
    lblCheck->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Stays hidden until offerConnectionCheck(true).
    lblCheck->hide();
    connect(lblCheck, &QLabel::linkActivated, this, &StatusLine::connectionCheckRequested);
    // Starts as "Unbenannt", unmodified, and sets the first description.
    setFile({});
    setModified(false);
    setAccessibleName(tr("Statuszeile"));
}

void StatusLine::setFile(const QString& path) {
    // Only the name shows, while the tooltip holds the whole path: "dir/unit.cfg" shows
    // "unit.cfg". An empty path leaves the tooltip empty.
    lblFile->setText(path.isEmpty() ? tr("Unbenannt") : QFileInfo(path).fileName());
    lblFile->setToolTip(QDir::toNativeSeparators(path));
    describe();
}

void StatusLine::setModified(bool modified) {
    // Unmodified leaves the label empty, so text() leaves the part out.
    lblModified->setText(modified ? tr("● geändert") : QString());
    lblModified->setToolTip(modified ? tr("Die Konfiguration weicht von der zuletzt geöffneten, "
                                          "gespeicherten, gelesenen oder gesendeten ab.")
                                     : QString());
    describe();
}

void StatusLine::setLink(const QString& link) {
    lblLink->setText(link);
    describe();
}

void StatusLine::setTransfer(const QString& outcome) {
    lblTransfer->setText(outcome);
    describe();
    // The end of a transfer is news: assistive technology speaks it, not only the renaming
    // of a label.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void StatusLine::describe() {
    setAccessibleDescription(text());
}

void StatusLine::setNote(const QString& note) {
    m_note = note;
    showNote();
}

void StatusLine::setHint(const QString& hint) {
    m_hint = hint;
    showNote();
}

void StatusLine::showNote() {
    // A non-empty hint hides the note; clearing the hint shows the stored note again, unchanged.
    const QString& shown = m_hint.isEmpty() ? m_note : m_hint;
    lblNote->setText(shown);
    lblNote->setToolTip(shown);
    describe();
}

void StatusLine::offerConnectionCheck(bool offer) {
    lblCheck->setVisible(offer);
    describe();
}

QString StatusLine::text() const {
    QStringList parts;
    // Empty parts are skipped, so no empty segment appears between separators: file "Unbenannt",
    // not modified, link "Verbindung: automatisch" gives "Unbenannt | Verbindung: automatisch".
    for (const QLabel* label : {lblFile, lblModified, lblLink, lblTransfer, lblNote}) {
        if (!label->text().isEmpty()) {
            parts << label->text();
        }
    }
    // isHidden() reflects hide() and setVisible() even before the window is shown.
    if (!lblCheck->isHidden()) {
        parts << lblCheck->accessibleName();
    }
    return parts.join(QStringLiteral(" | "));
}

} // namespace rtw::ui
