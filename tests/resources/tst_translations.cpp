// The translation files in the tree: complete for the code as it is, and every translation keeps
// the markers the program fills in or the user relies on (placeholders, plural counts, keyboard
// accelerators, error codes, HTML tags).

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QXmlStreamReader>
#include <QtTest/QtTest>

namespace {

struct TsMessage
{
    QString context;
    QString source;
    QString comment;
    QString type; // "", "unfinished", "vanished" or "obsolete"
    QStringList translations; // one, or one per plural form
    QString key() const { return context + QLatin1Char('\x1f') + source + QLatin1Char('\x1f') + comment; }
};

QString tsSourceDir() { return QString::fromLocal8Bit(qgetenv("KR_SOURCE_DIR")); }

QString tsFolder() { return tsSourceDir() + QStringLiteral("/resources/translations"); }

// The language codes whose translation file is in the tree.
QStringList tsCodes()
{
    QStringList codes;
    const QStringList files = QDir(tsFolder()).entryList({QStringLiteral("lang_*.ts")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        codes << file.mid(5, file.size() - 8);
    return codes;
}

bool readTs(const QString &path, QList<TsMessage> &messages, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    bool inMessage = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringRef name = xml.name();
            if (name == QLatin1String("name") && !inMessage) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                message = TsMessage();
                message.context = context;
                inMessage = true;
            } else if (inMessage && name == QLatin1String("source")) {
                message.source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (inMessage && name == QLatin1String("comment")) {
                message.comment = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (inMessage && name == QLatin1String("translation")) {
                message.type = xml.attributes().value(QStringLiteral("type")).toString();
                QString plain;
                while (xml.readNext() != QXmlStreamReader::Invalid
                       && !(xml.isEndElement() && xml.name() == QLatin1String("translation"))) {
                    if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                        message.translations << xml.readElementText(QXmlStreamReader::IncludeChildElements);
                    else if (xml.isCharacters())
                        plain += xml.text();
                }
                if (message.translations.isEmpty())
                    message.translations << plain;
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages << message;
            inMessage = false;
        }
    }
    if (xml.hasError()) {
        error = QStringLiteral("%1: line %2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    return true;
}

QStringList sortedMatches(const QRegularExpression &re, const QString &text, int group = 0)
{
    QStringList found;
    auto it = re.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(group).toLower();
    found.sort();
    return found;
}

// An ampersand that marks a keyboard accelerator: not "&&" (a literal ampersand) and not an HTML
// entity such as "&amp;".
bool hasAccelerator(const QString &text)
{
    static const QRegularExpression entity(QStringLiteral("&(#[0-9]+|[A-Za-z]+);"));
    QString rest = text;
    rest.remove(entity);
    rest.replace(QLatin1String("&&"), QLatin1String(""));
    const int at = rest.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < rest.size() && !rest.at(at + 1).isSpace();
}

// What differs between a source text and one of its translations, empty when they agree.
QStringList markerProblems(const QString &source, const QString &translation)
{
    static const QRegularExpression args(QStringLiteral("%L?[1-9]"));
    static const QRegularExpression count(QStringLiteral("%L?n"));
    static const QRegularExpression code(QStringLiteral("\\bE[0-9]{7}:"));
    static const QRegularExpression tag(QStringLiteral("<(/?[A-Za-z][A-Za-z0-9]*)[^<>]*>"));
    QStringList problems;
    QStringList sourceArgs = sortedMatches(args, source);
    QStringList translationArgs = sortedMatches(args, translation);
    sourceArgs.removeDuplicates();
    translationArgs.removeDuplicates();
    if (sourceArgs != translationArgs)
        problems << QStringLiteral("placeholders %1 / %2").arg(sourceArgs.join(QLatin1Char(' ')),
                                                                translationArgs.join(QLatin1Char(' ')));
    if (source.contains(count) != translation.contains(count))
        problems << QStringLiteral("%n in one of them only");
    if (hasAccelerator(source) != hasAccelerator(translation))
        problems << QStringLiteral("& accelerator in one of them only");
    if (sortedMatches(code, source) != sortedMatches(code, translation))
        problems << QStringLiteral("error codes differ");
    if (sortedMatches(tag, source, 1) != sortedMatches(tag, translation, 1))
        problems << QStringLiteral("HTML tags differ");
    return problems;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void markerRules_data();
    void markerRules();
    void filesMatchTheCode_data();
    void filesMatchTheCode();
    void translationsKeepMarkers_data();
    void translationsKeepMarkers();
};

void TestTranslations::initTestCase()
{
    QVERIFY2(!tsSourceDir().isEmpty(), "KR_SOURCE_DIR is not set");
    QVERIFY2(!tsCodes().isEmpty(), "no translation file in resources/translations");
}

void TestTranslations::markerRules_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<bool>("agree");
    QTest::newRow("same placeholders, other order") << "%1 of %2" << "%2 von %1" << true;
    QTest::newRow("placeholder lost") << "Cannot open %1: %2" << "Kann %1 nicht öffnen" << false;
    QTest::newRow("placeholder added") << "Error" << "Fehler %1" << false;
    QTest::newRow("plural count kept") << "%n picture(s)" << "%n Bild(er)" << true;
    QTest::newRow("plural count lost") << "%n picture(s)" << "Bilder" << false;
    QTest::newRow("accelerator moved") << "&File" << "&Datei" << true;
    QTest::newRow("accelerator in brackets") << "&File" << "파일(&F)" << true;
    QTest::newRow("accelerator lost") << "E&xit" << "Beenden" << false;
    QTest::newRow("accelerator added") << "Exit" << "&Beenden" << false;
    QTest::newRow("entity is no accelerator") << "A &amp; B" << "A &amp; B" << true;
    QTest::newRow("double ampersand is no accelerator") << "Q&&A" << "F&&A" << true;
    QTest::newRow("error code kept") << "E1010003: Error" << "E1010003: Fehler" << true;
    QTest::newRow("error code changed") << "E1010003: Error" << "E1010030: Fehler" << false;
    QTest::newRow("tags kept") << "<b>Room:</b> %1" << "<b>Raum:</b> %1" << true;
    QTest::newRow("tag lost") << "<b>Room:</b> %1" << "Raum: %1" << false;
}

void TestTranslations::markerRules()
{
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(bool, agree);
    QCOMPARE(markerProblems(source, translation).isEmpty(), agree);
}

void TestTranslations::filesMatchTheCode_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : tsCodes())
        QTest::newRow(qPrintable(code)) << code;
}

// The translators' own update, run on a copy: a text the code gained shows up unfinished, a text
// the code lost is dropped from the copy.
void TestTranslations::filesMatchTheCode()
{
    QFETCH(QString, code);
    const QString name = QStringLiteral("lang_%1.ts").arg(code);
    QTemporaryDir copy;
    QVERIFY(copy.isValid());
    QVERIFY(QFile::copy(tsFolder() + QLatin1Char('/') + name, copy.filePath(name)));

    QProcess update;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KR_TS_DIR"), copy.path());
    update.setProcessEnvironment(env);
    update.setProcessChannelMode(QProcess::MergedChannels);
    update.start(QStringLiteral("bash"), {tsSourceDir() + QStringLiteral("/scripts/update-translations"), code});
    QVERIFY2(update.waitForFinished(120000), "scripts/update-translations did not finish");
    QVERIFY2(update.exitStatus() == QProcess::NormalExit && update.exitCode() == 0, update.readAll().constData());

    QList<TsMessage> before, after;
    QString error;
    QVERIFY2(readTs(tsFolder() + QLatin1Char('/') + name, before, error), qPrintable(error));
    QVERIFY2(readTs(copy.filePath(name), after, error), qPrintable(error));

    QStringList problems;
    QSet<QString> kept;
    for (const TsMessage &message : qAsConst(after)) {
        kept.insert(message.key());
        if (message.type == QLatin1String("unfinished") || message.translations.join(QString()).isEmpty())
            problems << QStringLiteral("unfinished: [%1] %2").arg(message.context, message.source);
    }
    for (const TsMessage &message : qAsConst(before)) {
        if (!kept.contains(message.key()) || message.type == QLatin1String("vanished")
            || message.type == QLatin1String("obsolete"))
            problems << QStringLiteral("vanished: [%1] %2").arg(message.context, message.source);
    }
    if (!problems.isEmpty())
        qWarning().noquote() << problems.size() << "entries of" << name << "need work (scripts/update-translations"
                             << code << "):\n" << problems.mid(0, 40).join(QLatin1Char('\n'));
    QCOMPARE(problems.size(), 0);
}

void TestTranslations::translationsKeepMarkers_data() { filesMatchTheCode_data(); }

void TestTranslations::translationsKeepMarkers()
{
    QFETCH(QString, code);
    QList<TsMessage> messages;
    QString error;
    QVERIFY2(readTs(tsFolder() + QStringLiteral("/lang_%1.ts").arg(code), messages, error), qPrintable(error));
    QStringList problems;
    for (const TsMessage &message : qAsConst(messages)) {
        for (const QString &translation : message.translations) {
            if (translation.isEmpty())
                continue;
            const QStringList found = markerProblems(message.source, translation);
            if (!found.isEmpty())
                problems << QStringLiteral("[%1] \"%2\" -> \"%3\": %4")
                                .arg(message.context, message.source, translation, found.join(QStringLiteral(", ")));
        }
    }
    if (!problems.isEmpty())
        qWarning().noquote() << problems.join(QLatin1Char('\n'));
    QCOMPARE(problems.size(), 0);
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
