// The window's language: --lang and the user's choice of Hilfe → Sprache pick it, the choice
// comes back at the next start, the window and Qt's own dialogs speak it, and each language
// keeps the access keys of a window or menu apart. (The environment's choice is checked
// on the running program by check_sheet.sh.)
// With RTW_SCREENSHOT_DIR set, it leaves pictures of the window in each language there.
#include "UiTestSupport.h"

#include "ui/app/UserSettings.h"
#include "ui/app/WindowLanguage.h"
#include "ui/dialogs/HistoryDialog.h"
#include "ui/dialogs/ProgressDialog.h"
#include "ui/window/MainMenu.h"
#include "ui/window/StatusLine.h"
#include "ui/window/WindowLook.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTest>

using namespace rtw;
using namespace rtw::ui;
using namespace rtw::ui::test;

namespace {

QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The access key of a caption: the character after a single '&', upper case; empty for none.
QString accessKey(const QString& caption) {
    // A trailing '&' has no character after it, so the loop stops one short of the end. "&&"
    // stands for a literal ampersand and is stepped over whole. For example, "Save && &Quit" skips
    // the pair and returns "Q", and "S&end" returns "E". The key is upper-cased so that "&datei"
    // and "&Datei" count as the same key.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (caption[i + 1] == u'&') {
                ++i;
                continue;
            }
            return caption.mid(i + 1, 1).toUpper();
        }
    }
    return {};
}

// Captions that share an access key, or have none.
QStringList clashingKeys(const QStringList& captions) {
    // The first caption to use a key owns it, and each later caption with that key is reported
    // against it. For example, ["&Datei", "&Drucken"] gives "&Datei and &Drucken share D". A
    // caption with no key is reported as a fault of its own and takes no key.
    QStringList faults;
    QHash<QString, QString> byKey;
    for (const QString& caption : captions) {
        const QString key = accessKey(caption);
        if (key.isEmpty()) {
            faults << QStringLiteral("no access key: %1").arg(caption);
        } else if (byKey.contains(key)) {
            faults << QStringLiteral("%1 and %2 share %3").arg(byKey[key], caption, key);
        } else {
            byKey.insert(key, caption);
        }
    }
    return faults;
}

// Captions whose access key sits on a narrow letter (i, l, I), where the underline is
// hard to see, though another letter of the caption is free in its group.
QStringList narrowKeys(const QStringList& captions) {
    // All keys in the group are collected first, as upper-case letters from accessKey, so a
    // suggested letter never points at a key that another caption already holds.
    const auto narrow = [](QChar c) { return c == u'i' || c == u'l' || c == u'I'; };
    QSet<QChar> taken;
    for (const QString& caption : captions) {
        if (const QString key = accessKey(caption); !key.isEmpty()) {
            taken.insert(key[0]);
        }
    }
    QStringList faults;
    for (const QString& caption : captions) {
        // Only the character right after the first '&' is tested. A caption with no '&', or with
        // '&' as its last character, is passed over.
        const qsizetype at = caption.indexOf(u'&');
        if (at < 0 || at + 1 >= caption.size() || !narrow(caption[at + 1])) {
            continue;
        }
        // The caption is searched without its '&'. Only the first wide letter whose upper case is
        // still free gets reported, so each caption yields at most one fault. For example, "&Info"
        // with N free gives "&Info could take n".
        for (const QChar c : QString(caption).remove(u'&')) {
            if (c.isLetter() && !narrow(c) && !taken.contains(c.toUpper())) {
                faults << QStringLiteral("%1 could take %2").arg(caption, c);
                break;
            }
        }
    }
    return faults;
}

// Where a hint names its access key ("(Alt+S)"), it is the caption's.
QStringList hintsWithOtherKeys(const QList<const QPushButton*>& buttons) {
    QStringList faults;
    for (const QPushButton* b : buttons) {
        if (b->toolTip().isEmpty()) {
            continue; // the design gives Clear and Read no hint
        }
        // The key letter sits right after the five characters of "(Alt+". For example, the tooltip
        // "… (Alt+S)" on "&Speichern" matches because 'S' equals the caption's key. A tooltip that
        // has text but no "(Alt+" is a fault.
        const qsizetype at = b->toolTip().indexOf(u("(Alt+"));
        if (at < 0) {
            faults << QStringLiteral("%1 names no key").arg(b->text());
        } else if (b->toolTip().mid(at + 5, 1).toUpper() != accessKey(b->text())) {
            faults << QStringLiteral("%1: %2").arg(b->text(), b->toolTip());
        }
    }
    return faults;
}

// Separators are left out because they carry no caption and would otherwise be reported as having
// no access key.
QStringList actionCaptions(const QMenu& menu) {
    QStringList captions;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator()) {
            captions << action->text();
        }
    }
    return captions;
}

} // namespace

// Each private slot is a Qt Test function. A slot ending in _data fills the table of rows for the
// slot of the same name, and that slot reads each row with QFETCH.
class LanguageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each case starts from a user who never chose a language.
    void init() { userSettings().remove(QStringLiteral("language")); }
    // After the last test, no language choice is stored and German is the language in use.
    void cleanupTestCase() {
        userSettings().remove(QStringLiteral("language"));
        useLanguage(text::Language::German);
    }

    void commandLineNamesTheLanguage_data();
    void commandLineNamesTheLanguage();
    void commandLineIsAnsweredInItsLanguage_data();
    void commandLineIsAnsweredInItsLanguage();
    void theWindowSpeaksItsLanguage_data();
    void theWindowSpeaksItsLanguage();
    void qtDialogsSpeakTheWindowsLanguage_data();
    void qtDialogsSpeakTheWindowsLanguage();
    void accessKeysStayApartInEachLanguage();
    void theShortcutsAreATableInEachLanguage();
    void menusAndDialogsUseTheWindowsFace();
    void theChosenLanguageComesBackAtTheNextStart();
    void screenshots();
};

// A language of -1 means the command line names none. The rows try the separate and the "=" form
// of --lang, with other arguments around it, and three refused values: an unknown code, a full
// locale name and an empty value after '='.
void LanguageTest::commandLineNamesTheLanguage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("language"); // -1: none given
    QTest::newRow("none") << QStringList{"rtwprog"} << true << -1;
    QTest::newRow("de") << QStringList{"rtwprog", "--lang", "de"} << true
                        << static_cast<int>(text::Language::German);
    QTest::newRow("en") << QStringList{"rtwprog", "--lang=en", "a.pff"} << true
                        << static_cast<int>(text::Language::English);
    QTest::newRow("sk") << QStringList{"rtwprog", "--simulate", "--lang", "sk"} << true
                        << static_cast<int>(text::Language::Slovak);
    QTest::newRow("unknown") << QStringList{"rtwprog", "--lang", "fr"} << false << -1;
    QTest::newRow("locale name") << QStringList{"rtwprog", "--lang", "sk_SK.UTF-8"} << false << -1;
    QTest::newRow("empty") << QStringList{"rtwprog", "--lang="} << false << -1;
}

void LanguageTest::commandLineNamesTheLanguage() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, accepted);
    QFETCH(int, language);
    // A refusal is said in the language chosen under Hilfe > Sprache (else the system's,
    // which Windows gives as its display language).
    setChosenLanguage(text::Language::German);
    const ParsedArguments parsed = parseArguments(arguments);
    QCOMPARE(parsed.options.has_value(), accepted);
    if (!accepted) {
        QCOMPARE(parsed.error, QStringLiteral("--lang nimmt de, en oder sk."));
        return;
    }
    // Options carry a language exactly when --lang was given. With no --lang, the choice is left
    // to chooseLanguage and the stored setting.
    QCOMPARE(parsed.options->language.has_value(), language >= 0);
    if (language >= 0) {
        QCOMPARE(static_cast<int>(*parsed.options->language), language);
        // --lang goes before the user's choice.
        QCOMPARE(chooseLanguage(parsed.options->language), *parsed.options->language);
    }
}

void LanguageTest::commandLineIsAnsweredInItsLanguage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("chosen"); // Hilfe > Sprache; empty: none
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("hint"); // the line after an error; empty after help
    // --simulate together with --port is refused, so every row built on bothLinks must end in that
    // error. The rows show that --lang beats a chosen Slovak, that the last --lang wins, that an
    // unknown --lang falls back to the user's choice for its own message, and that Qt's parser
    // messages are translated too.
    const QStringList bothLinks{"rtwprog", "--simulate", "--port", "x"};
    QTest::newRow("German help") << QStringList{"rtwprog", "--lang", "de", "--help"} << "sk"
                                 << "Bearbeitet, speichert, sendet und liest die Konfiguration"
                                 << "";
    QTest::newRow("English help") << QStringList{"rtwprog", "--help", "--lang=en"} << ""
                                  << "Edits, saves, sends and reads the configuration"
                                  << "";
    QTest::newRow("Slovak error") << bothLinks + QStringList{"--lang", "sk"} << ""
                                  << "--simulate a --port sa navzájom vylučujú."
                                  << "Skúste 'rtwprog --help'.";
    QTest::newRow("the user's choice") << bothLinks << "en"
                                       << "--simulate and --port exclude each other."
                                       << "Try 'rtwprog --help'.";
    QTest::newRow("the last --lang")
        << bothLinks + QStringList{"--lang", "sk", "--lang", "en"} << ""
        << "--simulate and --port exclude each other."
        << "Try 'rtwprog --help'.";
    QTest::newRow("an unknown language: the user's choice")
        << QStringList{"rtwprog", "--lang", "fr"} << "en"
        << "--lang takes de, en or sk."
        << "Try 'rtwprog --help'.";
    QTest::newRow("Qt's words too") << QStringList{"rtwprog", "--lang", "de", "--port"} << "en"
                                    << "Nach '--port' fehlt der Wert."
                                    << "Mehr Auskunft gibt „rtwprog --help“.";
}

// --help and a wrong command line are answered in the language the window would speak, and
// reading the command line leaves the language in use as it was.
void LanguageTest::commandLineIsAnsweredInItsLanguage() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, chosen);
    QFETCH(QString, answer);
    QFETCH(QString, hint);
    // With chosen empty, nothing is stored, because init removed the setting. The code in each row
    // is one that languageFromCode knows, so dereferencing its result is valid here.
    if (!chosen.isEmpty()) {
        setChosenLanguage(*text::languageFromCode(chosen.toStdString()));
    }
    // German is put in use before parsing, so that the checks after parsing show a Slovak or
    // English command line did not leave its language behind.
    useLanguage(text::Language::German);
    const ParsedArguments parsed = parseArguments(arguments);
    QVERIFY(!parsed.options);
    QVERIFY2(parsed.error.contains(answer), qPrintable(parsed.error));
    QCOMPARE(parsed.hint, hint);
    QCOMPARE(text::currentLanguage(), text::Language::German);
    // A translator left installed for English or Slovak would turn this German source text into
    // "&File" or "&Súbor". Getting "&Datei" back shows the translators were restored along with
    // currentLanguage.
    QCOMPARE(QCoreApplication::translate("MainMenu", "&Datei"), QStringLiteral("&Datei"));
}

// Each row pairs a language with the texts its window must show. The send caption "S&end" is the
// same in German and English, while Slovak moves the key to 'd' in "O&doslať".
void LanguageTest::theWindowSpeaksItsLanguage_data() {
    QTest::addColumn<text::Language>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("fileMenu");
    QTest::addColumn<QString>("send");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("untitled");
    QTest::newRow("de") << text::Language::German << u("Programmer für RTW 53  zem - USB")
                        << u("&Datei") << u("S&end") << u("Abbrechen") << u("Unbenannt");
    QTest::newRow("en") << text::Language::English << u("Programmer for RTW 53  zem - USB")
                        << u("&File") << u("S&end") << u("Cancel") << u("Untitled");
    QTest::newRow("sk") << text::Language::Slovak << u("Programátor pre RTW 53  zem - USB")
                        << u("&Súbor") << u("O&doslať") << u("Zrušiť") << u("Bez názvu");
}

void LanguageTest::theWindowSpeaksItsLanguage() {
    QFETCH(text::Language, language);
    QFETCH(QString, title);
    QFETCH(QString, fileMenu);
    QFETCH(QString, send);
    QFETCH(QString, cancel);
    QFETCH(QString, untitled);
    // Building the window puts its language in use for the whole process, which the next line
    // checks.
    Window w(language);
    QCOMPARE(text::currentLanguage(), language);
    QCOMPARE(w.main().windowTitle(), title);
    QCOMPARE(w.main().Menu->mnuFile->title(), fileMenu);
    QCOMPARE(w.main().btnSend->text(), send);
    QCOMPARE(w.programmer->fSend().btnCancel->text(), cancel);
    QCOMPARE(w.main().StatusBar->lblFile->text(), untitled);
    // The language the window speaks is the one checked under Hilfe → Sprache.
    const QByteArray code(text::languageCode(language).data());
    auto* checked = w.main().Menu->findChild<QAction*>(QStringLiteral("actLanguage_") + code);
    QVERIFY(checked != nullptr && checked->isChecked());
}

void LanguageTest::qtDialogsSpeakTheWindowsLanguage_data() {
    QTest::addColumn<text::Language>("language");
    QTest::addColumn<QString>("save");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("de") << text::Language::German << u("Speichern") << u("Abbrechen")
                        << u("Dateiname:");
    QTest::newRow("en") << text::Language::English << u("Save") << u("Cancel") << u("File name:");
    QTest::newRow("sk") << text::Language::Slovak << u("Uložiť") << u("Zrušiť")
                        << u("Názov súboru:");
}

void LanguageTest::qtDialogsSpeakTheWindowsLanguage() {
    QFETCH(text::Language, language);
    QFETCH(QString, save);
    QFETCH(QString, cancel);
    QFETCH(QString, fileName);
    Window w(language);
    // This is set up before the click, since the texts are read from the file dialog that the Save
    // button brings up.
    FileDialogTexts dialog;
    readNextFileDialog(dialog);
    w.main().btnSave->click();
    const QStringList& buttons = dialog.buttons;
    const QStringList& labels = dialog.labels;
    QVERIFY2(buttons.contains(save), qPrintable(buttons.join(u(", "))));
    QVERIFY2(buttons.contains(cancel), qPrintable(buttons.join(u(", "))));
    QVERIFY2(labels.contains(fileName), qPrintable(labels.join(u(", "))));
    // A message box's standard buttons, as the question before overwriting a file has them.
    QMessageBox box(QMessageBox::Question, QString(), QString(),
                    QMessageBox::Save | QMessageBox::Cancel, &w.main());
    // The '&' is stripped because message-box buttons may carry an access key, while the row holds
    // the plain word.
    QCOMPARE(box.button(QMessageBox::Save)->text().remove(QLatin1Char('&')), save);
    QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')), cancel);
}

void LanguageTest::accessKeysStayApartInEachLanguage() {
    for (const text::Language language :
         {text::Language::German, text::Language::English, text::Language::Slovak}) {
        Window w(language);
        TfMain& main = w.main();
        MainMenu& menu = *main.Menu;
        // The code prefixes each failure message, for example "sk: …", so a failure names its
        // language.
        const QByteArray code(text::languageCode(language).data());
        // The menu bar and the buttons share the window's Alt keys.
        QStringList window;
        for (const QMenu* m : {menu.mnuFile, menu.mnuEdit, menu.mnuUnit, menu.mnuHelp}) {
            window << m->title();
        }
        for (const QPushButton* b :
             {main.btnClear, main.btnSave, main.btnOpen, main.btnRead, main.btnSend}) {
            window << b->text();
        }
        QStringList faults = clashingKeys(window) + narrowKeys(window);
        // Each menu's entries form a group of their own, Hilfe → Sprache's submenu included. That
        // submenu is found by its object name, because MainMenu holds no member for it in the code
        // shown.
        for (const QMenu* m : {menu.mnuFile, menu.mnuEdit, menu.mnuUnit, menu.mnuHelp,
                               menu.findChild<QMenu*>(QStringLiteral("mnuLanguage"))}) {
            faults << clashingKeys(actionCaptions(*m)) << narrowKeys(actionCaptions(*m));
        }
        faults << hintsWithOtherKeys(
            {main.btnClear, main.btnSave, main.btnOpen, main.btnRead, main.btnSend});
        // The buttons of Wählgerät → Verlauf.
        const settings::UnitHistory history{std::string()};
        HistoryDialog dialog(history, &main);
        QStringList buttons;
        for (const QAbstractButton* b : dialog.findChild<QDialogButtonBox*>()->buttons()) {
            // Buttons without an access key are skipped here rather than reported, unlike the
            // captions of menus and main buttons.
            if (!accessKey(b->text()).isEmpty()) {
                buttons << b->text();
            }
        }
        faults << clashingKeys(buttons) << narrowKeys(buttons);
        QVERIFY2(faults.isEmpty(), qPrintable(code + ": " + faults.join(u("; "))));
    }
}

// Keys and what they do in two columns, whatever their length in a language: no key runs
// into its text, and the menus' keys are those the menu bar has.
void LanguageTest::theShortcutsAreATableInEachLanguage() {
    for (const text::Language language :
         {text::Language::German, text::Language::English, text::Language::Slovak}) {
        Window w(language);
        const QByteArray code(text::languageCode(language).data());
        QStringList faults;
        // The callback returns false while no modal dialog is up, and true once it has read and
        // closed one. helpShortcuts below is what opens the dialog.
        OnEveryPass read([&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                return false;
            }
            auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("shortcuts"));
            if (table == nullptr || table->columnCount() != 2) {
                faults << QStringLiteral("no table of two columns");
                // The dialog is rejected even on failure, so that helpShortcuts returns and the
                // faults can be reported.
                dialog->reject();
                return true;
            }
            const QFontMetrics metrics(table->font());
            for (int row = 0; row < table->rowCount(); ++row) {
                const QString keys = table->item(row, 0)->text();
                const QString action = table->item(row, 1)->text();
                // Either both cells of a row are empty or both hold text. A tab in a cell would
                // mean the columns were lined up with tabs instead of table cells.
                if (keys.isEmpty() != action.isEmpty() || keys.contains(u'\t') ||
                    action.contains(u'\t')) {
                    faults << QStringLiteral("row %1: %2 | %3").arg(row).arg(keys, action);
                }
                // If column 0 is narrower than the key text drawn in the table's font, the keys
                // would be cut off or run into the next column.
                if (table->columnWidth(0) < metrics.horizontalAdvance(keys)) {
                    faults << QStringLiteral("%1 is wider than its column").arg(keys);
                }
            }
            // The menus' row names each menu's key, in the menu bar's order.
            QStringList menuKeys;
            for (const QMenu* m : {w.main().Menu->mnuFile, w.main().Menu->mnuEdit,
                                   w.main().Menu->mnuUnit, w.main().Menu->mnuHelp}) {
                // For example, German "&Datei" contributes "Alt+D" and English "&File" contributes
                // "Alt+F". The joined string must be exactly one cell, and that cell must be in
                // the keys column.
                menuKeys << QStringLiteral("Alt+") + accessKey(m->title());
            }
            const QList<QTableWidgetItem*> found =
                table->findItems(menuKeys.join(u(", ")), Qt::MatchExactly);
            if (found.size() != 1 || found.front()->column() != 0) {
                faults << QStringLiteral("no row for %1").arg(menuKeys.join(u(", ")));
            }
            dialog->reject();
            return true;
        });
        w.commands().help().helpShortcuts();
        QVERIFY2(faults.isEmpty(), qPrintable(code + ": " + faults.join(u("; "))));
    }
}

// The window's family in its popup menus and its message boxes too, not the desktop's.
void LanguageTest::menusAndDialogsUseTheWindowsFace() {
    Window w;
    // QApplication::font(widget) gives the application font for that widget's class, so this
    // checks the font set for menus in general. The next line checks the menu's own font.
    const QString family = windowFont().family();
    QCOMPARE(QApplication::font(w.main().Menu->mnuFile).family(), family);
    QCOMPARE(w.main().Menu->mnuFile->font().family(), family);
    QMessageBox box(QMessageBox::Information, QString(), u("Text"), QMessageBox::Ok, &w.main());
    // "qt_msgbox_label" is the object name QMessageBox gives its text label.
    QCOMPARE(box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->font().family(), family);
}

void LanguageTest::theChosenLanguageComesBackAtTheNextStart() {
    setChosenLanguage(text::Language::German);
    // With no --lang, chooseLanguage falls back to the stored German choice, so the window starts
    // in German.
    auto window = std::make_unique<Window>(chooseLanguage(std::nullopt));
    QAction* slovak = window->main().Menu->findChild<QAction*>(QStringLiteral("actLanguage_sk"));
    QVERIFY(slovak != nullptr);
    {
        BoxAnswerer boxes;
        // BoxAnswerer records each message box shown while it lives, so the box raised by choosing
        // Slovak can be counted and read.
        slovak->trigger();
        // Said in the language chosen; the window keeps its texts until the next start.
        QCOMPARE(boxes.seen.size(), std::size_t{1});
        QCOMPARE(boxes.seen.front().text,
                 u("Jazyk sa zmení pri ďalšom spustení programu rtwprog."));
    }
    QVERIFY(slovak->isChecked());
    // The menu title stays "&Datei", showing that the stored choice changes while the running
    // window keeps German.
    QCOMPARE(window->main().Menu->mnuFile->title(), u("&Datei"));
    QVERIFY(chosenLanguage() == text::Language::Slovak);

    // The next start.
    window.reset();
    window = std::make_unique<Window>(chooseLanguage(std::nullopt));
    QCOMPARE(window->main().Menu->mnuFile->title(), u("&Súbor"));
    // Choosing the language in use again asks nothing.
    {
        BoxAnswerer boxes;
        window->main().Menu->findChild<QAction*>(QStringLiteral("actLanguage_sk"))->trigger();
        QVERIFY(boxes.seen.empty());
    }
    // Back to German, said in German.
    {
        BoxAnswerer boxes;
        window->main().Menu->findChild<QAction*>(QStringLiteral("actLanguage_de"))->trigger();
        QCOMPARE(boxes.seen.size(), std::size_t{1});
        QCOMPARE(boxes.seen.front().text,
                 u("Die Sprache wechselt, wenn rtwprog das nächste Mal startet."));
    }
    // The German choice is stored, so the next start without --lang would again be German.
    QCOMPARE(chooseLanguage(std::nullopt), text::Language::German);
}

void LanguageTest::screenshots() {
    // Without the variable the test is skipped, so normal runs write no files.
    const QString dir = qEnvironmentVariable("RTW_SCREENSHOT_DIR");
    if (dir.isEmpty()) {
        QSKIP("RTW_SCREENSHOT_DIR is not set");
    }
    // mkpath creates the directory and any missing parents.
    QDir().mkpath(dir);
    const auto save = [&](const QPixmap& picture, const QString& name) {
        QVERIFY(picture.save(dir + QLatin1Char('/') + name));
    };
    struct Shot {
        text::Language language;
        const char* family; // empty: the window's own face
        const char* name;
    };
    const Shot shots[] = {
        {text::Language::German, "DejaVu Sans", "lang-de.png"},
        {text::Language::English, "DejaVu Sans", "lang-en.png"},
        {text::Language::Slovak, "DejaVu Sans", "lang-sk.png"},
        {text::Language::Slovak, "", "lang-sk-liberation.png"},
        {text::Language::English, "Noto Sans", "lang-en-noto.png"},
    };
    for (const Shot& shot : shots) {
        Window w(shot.language);
        // An empty family string selects the window's own face. Every shot is drawn at 11 pixels
        // whatever the face.
        QFont font = *shot.family != '\0' ? QFont(QString::fromLatin1(shot.family)) : windowFont();
        font.setPixelSize(11);
        w.main().setFont(font);
        save(w.main().grab(), QString::fromLatin1(shot.name));
    }

    // A message box of the Slovak window, and the English window's Help → Language open.
    {
        Window w(text::Language::Slovak);
        // The modal dialog opened by helpShortcuts is grabbed and then accepted, which lets
        // helpShortcuts return.
        OnEveryPass grab([&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return false;
            }
            save(box->grab(), QStringLiteral("lang-sk-shortcuts.png"));
            box->accept();
            return true;
        });
        w.commands().help().helpShortcuts();
    }
    {
        Window w(text::Language::English);
        MainMenu& menu = *w.main().Menu;
        TfMain& main = w.main();
        // Help opens below its title in the menu bar, its Language entry is made active, and the
        // submenu opens at that entry's top-right corner, as a user would see it.
        const QRect help = menu.actionGeometry(menu.mnuHelp->menuAction());
        menu.mnuHelp->popup(menu.mapToGlobal(help.bottomLeft()));
        menu.mnuHelp->setActiveAction(
            menu.findChild<QMenu*>(QStringLiteral("mnuLanguage"))->menuAction());
        const QRect language = menu.mnuHelp->actionGeometry(
            menu.findChild<QMenu*>(QStringLiteral("mnuLanguage"))->menuAction());
        menu.findChild<QMenu*>(QStringLiteral("mnuLanguage"))
            ->popup(menu.mnuHelp->mapToGlobal(language.topRight()));
        // Open popup menus are top-level windows of their own, so grabbing the main window leaves
        // them out. Each menu's own grab is therefore painted onto the picture at its position,
        // mapped into the window's coordinates.
        QPixmap picture = main.grab();
        QPainter painter(&picture);
        for (QMenu* open : {menu.mnuHelp, menu.findChild<QMenu*>(QStringLiteral("mnuLanguage"))}) {
            painter.drawPixmap(main.mapFromGlobal(open->pos()), open->grab());
        }
        // The painter is ended so that all drawing is finished on the pixmap before it is saved.
        painter.end();
        save(picture, QStringLiteral("lang-en-language-menu.png"));
        // Both popups are hidden so that they close before the window they belong to is destroyed.
        menu.findChild<QMenu*>(QStringLiteral("mnuLanguage"))->hide();
        menu.mnuHelp->hide();
    }
}

// QTEST_MAIN creates the application and runs the slots. The moc file is included because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
