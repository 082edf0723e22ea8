// The window's catalogues (translations/window_*.ts): every text of src/ui has an entry in
// each, none is empty or unfinished, each keeps its source's placeholders and access key,
// and a text with a count has every plural form of the language.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One message of a .ts catalogue: its context, its source text, the type attribute of its
// translation, and its text or plural forms.
struct Message {
    QString context;
    QString source;
    QString type;             // "unfinished", "vanished", "obsolete" or empty
    QStringList translations; // one, or one per plural form
    bool numerus = false;
};

// Streams the XML and pushes a message at each closing message tag; an unreadable file yields an
// empty list, which the caller treats as a failure. The context name is remembered from each name
// element and copied into every message that starts after it.
std::vector<Message> readCatalogue(const QString& path) {
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                messages.push_back(message);
            }
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Resets the message at each start tag, so nothing from the previous message carries
            // over.
            message = Message{context, {}, {}, {}, false};
            message.numerus =
                xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // A plural translation holds numerusform children, which the next branch collects one
            // by one, so the element's own text is not read here.
            if (!message.numerus) {
                message.translations << xml.readElementText();
            }
        } else if (name == QLatin1String("numerusform")) {
            message.translations << xml.readElementText();
        }
    }
    return messages;
}

// Returns the distinct placeholders %1 to %9 and %n, sorted, so order and repetition do not
// matter: "%2 of %1 (%1)" gives ["%1", "%2"].
QStringList placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%[1-9n]"));
    QStringList found;
    for (const auto& match : placeholder.globalMatch(text)) {
        found << match.captured();
    }
    found.sort();
    found.removeDuplicates();
    return found;
}

// Removes each "&&", which stands for a literal ampersand, before counting the remaining '&'
// markers: "Save && &Load" gives 1.
int accessKeys(const QString& text) {
    return static_cast<int>(QString(text).remove(QStringLiteral("&&")).count(QLatin1Char('&')));
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyEntryIsTranslatedWhole_data();
    void everyEntryIsTranslatedWhole();
    void everyTextOfTheWindowHasAnEntry_data() { everyEntryIsTranslatedWhole_data(); }
    void everyTextOfTheWindowHasAnEntry();
};

// Rows give the catalogue path and the language's number of plural forms: 2 for English and 3 for
// Slovak.
void TranslationsTest::everyEntryIsTranslatedWhole_data() {
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<int>("pluralForms");
    QTest::newRow("en") << QStringLiteral(RTW_TRANSLATIONS_DIR "/window_en.ts") << 2;
    QTest::newRow("sk") << QStringLiteral(RTW_TRANSLATIONS_DIR "/window_sk.ts") << 3;
}

// Collects every fault before failing, so one run lists them all. A message with a type
// (unfinished, vanished, obsolete) is a fault by itself and skips the other checks; otherwise the
// number of forms must be 1, or the plural count for a numerus message, and each form must be
// non-empty and match its source's placeholders and access-key count.
void TranslationsTest::everyEntryIsTranslatedWhole() {
    QFETCH(QString, catalogue);
    QFETCH(int, pluralForms);
    const std::vector<Message> messages = readCatalogue(catalogue);
    QVERIFY2(!messages.empty(), qPrintable(catalogue));
    QStringList faults;
    for (const Message& m : messages) {
        const QString where = m.context + QStringLiteral(": ") + m.source;
        if (!m.type.isEmpty()) {
            faults << m.type + QStringLiteral(" – ") + where;
            continue;
        }
        if (m.translations.size() != (m.numerus ? pluralForms : 1)) {
            faults << QStringLiteral("%1 forms – %2").arg(m.translations.size()).arg(where);
        }
        // Only the first failing check of each form is reported.
        for (const QString& translation : m.translations) {
            if (translation.trimmed().isEmpty()) {
                faults << QStringLiteral("empty – ") + where;
            } else if (placeholders(translation) != placeholders(m.source)) {
                faults << QStringLiteral("placeholders – ") + where;
            } else if (accessKeys(translation) != accessKeys(m.source)) {
                faults << QStringLiteral("access key – ") + where;
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// lupdate run over src/ui again finds no text the catalogue lacks or keeps no longer.
void TranslationsTest::everyTextOfTheWindowHasAnEntry() {
#ifndef RTW_LUPDATE
    QSKIP("no lupdate for this build");
#else
    QFETCH(QString, catalogue);
    // Works on a copy in a temporary directory, so the rewrite by lupdate leaves the catalogue in
    // the tree unchanged; the copy is made writable by its owner in case the original is
    // read-only.
    QTemporaryDir dir;
    const QString copy = dir.filePath(QFileInfo(catalogue).fileName());
    QVERIFY(QFile::copy(catalogue, copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QProcess lupdate;
    // "-locations none" keeps source positions out of the file, and German is named as the source
    // language; a text added to the sources comes back unfinished and a removed one vanished or
    // obsolete, so the type check below catches both.
    lupdate.start(QStringLiteral(RTW_LUPDATE),
                  {QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-source-language"), QStringLiteral("de"),
                   QStringLiteral(RTW_WINDOW_SOURCES), QStringLiteral("-ts"), copy});
    // lupdate is given at most 60 seconds and must exit with code 0 before its output is read.
    QVERIFY(lupdate.waitForFinished(60'000));
    QCOMPARE(lupdate.exitCode(), 0);
    QStringList faults;
    for (const Message& m : readCatalogue(copy)) {
        if (!m.type.isEmpty()) {
            faults << m.type + QStringLiteral(" – ") + m.context + QStringLiteral(": ") + m.source;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
#endif
}

QTEST_GUILESS_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
