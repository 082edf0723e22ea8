#pragma once
// The line at the bottom of the main window: which file the window holds, whether it
// differs from what was last opened, saved, read or sent, the way to the unit, the last
// transfer, and a note (a recovery file that cannot be written).
#include <QString>
#include <QWidget>

class QLabel;

namespace rtw::ui {

class StatusLine : public QWidget {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent);

    // The full path, or empty for "Unbenannt".
    void setFile(const QString& path);
    void setModified(bool modified);
    void setLink(const QString& link);
    void setTransfer(const QString& outcome);
    void setNote(const QString& note);
    // A passing hint (why the entry under the mouse is grey) shown in the note's place
    // while it is not empty; the note comes back after it.
    void setHint(const QString& hint);
    // After Connect could not reach the unit: a link that opens "Verbindung prüfen".
    void offerConnectionCheck(bool offer);

Q_SIGNALS:
    void connectionCheckRequested();

public:
    // What the line says, its parts joined by " | " (tests and screen readers).
    [[nodiscard]] QString text() const;

    QLabel* lblFile = nullptr;
    QLabel* lblModified = nullptr;
    QLabel* lblLink = nullptr;
    QLabel* lblTransfer = nullptr;
    QLabel* lblNote = nullptr;
    QLabel* lblCheck = nullptr;

private:
    // The whole line as the status bar's description, for screen readers.
    void describe();
    void showNote();

    QString m_note;
    QString m_hint;
};

} // namespace rtw::ui
