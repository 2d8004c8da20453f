// The translation files in the tree: complete for the code as it is, and every translation keeps
// the markers the program fills in or the user relies on (placeholders, plural counts, keyboard
// accelerators, error codes, HTML tags).

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QXmlStreamReader>
#include <QtTest/QtTest>

namespace {

// Holds every translation file to the sources in two independent ways. For each language, readTs
// turns the XML into TsMessage entries: filesMatchTheCode compares the file in the tree with a
// copy that the update script has refreshed, and translationsKeepMarkers passes each source and
// translation pair to markerProblems. The sources themselves are read as text: programSources
// lists them, and builtTextCalls finds translating calls whose text is assembled at run time,
// using withoutComments and callArguments. Both readers are first tried on small tables of
// examples. All paths start from the environment variable KR_SOURCE_DIR, which initTestCase checks
// before any other test runs.
struct TsMessage
{
    QString context;
    QString source;
    QString comment;
    QString type; // "", "unfinished", "vanished" or "obsolete"
    QStringList translations; // one, or one per plural form
    // The separator is a control character that XML 1.0 does not allow in text, so the three parts
    // cannot run into each other: context "ab" with source "c" and context "a" with source "bc"
    // give different keys.
    QString key() const { return context + QLatin1Char('\x1f') + source + QLatin1Char('\x1f') + comment; }
};

// Empty when the variable is not set; tsFolder would then point below the root of the file system,
// which is why initTestCase refuses to go on.
QString tsSourceDir() { return QString::fromLocal8Bit(qgetenv("KR_SOURCE_DIR")); }

QString tsFolder() { return tsSourceDir() + QStringLiteral("/resources/translations"); }

// The language codes whose translation file is in the tree.
QStringList tsCodes()
{
    QStringList codes;
    const QStringList files = QDir(tsFolder()).entryList({QStringLiteral("lang_*.ts")}, QDir::Files, QDir::Name);
    // Cuts off "lang_" (5 characters) and ".ts" (3): "lang_de.ts" has 10 characters, so mid(5, 2)
    // leaves "de".
    for (const QString &file : files)
        codes << file.mid(5, file.size() - 8);
    return codes;
}

// Appends to messages without clearing it, so each file needs a list of its own. On false, error
// says why, and the list may already hold the entries read before the fault.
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
            // A name outside a message is that of the context, and it holds for the messages that
            // follow until the next one replaces it.
            if (name == QLatin1String("name") && !inMessage) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                // Starts from an empty entry, or the comment and translations of the previous
                // message would carry over into one that has none.
                message = TsMessage();
                message.context = context;
                inMessage = true;
            } else if (inMessage && name == QLatin1String("source")) {
                // With the reader's default behaviour a child element inside the text would be an
                // error; this way its text is taken along.
                message.source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (inMessage && name == QLatin1String("comment")) {
                message.comment = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (inMessage && name == QLatin1String("translation")) {
                message.type = xml.attributes().value(QStringLiteral("type")).toString();
                QString plain;
                // Read token by token because a translation holds either plain text or numerusform
                // children. readElementText consumes a child up to its end tag, so the loop goes
                // on to the next one. The test for Invalid is needed: on broken XML the closing
                // tag never comes and the loop would not end.
                while (xml.readNext() != QXmlStreamReader::Invalid
                       && !(xml.isEndElement() && xml.name() == QLatin1String("translation"))) {
                    if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                        message.translations << xml.readElementText(QXmlStreamReader::IncludeChildElements);
                    else if (xml.isCharacters())
                        plain += xml.text();
                }
                // Without plural forms the plain text becomes the one translation, even when it is
                // empty, so an untranslated entry still has an item in the list. With plural
                // forms, plain holds just the white space between them and is dropped.
                if (message.translations.isEmpty())
                    message.translations << plain;
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages << message;
            inMessage = false;
        }
    }
    // atEnd() is also true after a parse error, so the loop ends the same way for a good file and
    // a broken one; this tells them apart.
    if (xml.hasError()) {
        error = QStringLiteral("%1: line %2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    return true;
}

// Sorting lets a translation reorder its markers while repeats still count, and lower case makes
// <B> equal to <b>.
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
    // Entities and doubled ampersands are taken out first, so that what is left can mark a key:
    // "Q&&A" becomes "QA" and has none, "E&xit" stays and has one.
    QString rest = text;
    rest.remove(entity);
    rest.replace(QLatin1String("&&"), QLatin1String(""));
    const int at = rest.indexOf(QLatin1Char('&'));
    // A lone ampersand before a space, as in "Salt & Pepper", or at the very end of the text marks
    // no key.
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
    // Placeholders are compared as sets, since a translation may need to name the same value
    // twice: "%1" agrees with "%1 ... %1", but not with "%1 %2".
    sourceArgs.removeDuplicates();
    translationArgs.removeDuplicates();
    if (sourceArgs != translationArgs)
        problems << QStringLiteral("placeholders %1 / %2").arg(sourceArgs.join(QLatin1Char(' ')),
                                                                translationArgs.join(QLatin1Char(' ')));
    // Whether the count appears is compared, not how often.
    if (source.contains(count) != translation.contains(count))
        problems << QStringLiteral("%n in one of them only");
    if (hasAccelerator(source) != hasAccelerator(translation))
        problems << QStringLiteral("& accelerator in one of them only");
    if (sortedMatches(code, source) != sortedMatches(code, translation))
        problems << QStringLiteral("error codes differ");
    // Group 1 is the tag's name with its slash, so <a href="x"> counts as "a" and </a> as "/a".
    // Attributes may differ; the number of each opening and closing tag may not.
    if (sortedMatches(tag, source, 1) != sortedMatches(tag, translation, 1))
        problems << QStringLiteral("HTML tags differ");
    return problems;
}


// The code with its comments blanked out and every string or character literal kept as it is, so
// that a call written in a comment is not read and a bracket inside a literal does not count.
QString withoutComments(const QString &code)
{
    // Characters are overwritten in place and line ends are kept, so an offset or a line number in
    // the result is also valid in the original. builtTextCalls relies on this.
    QString out = code;
    const int n = code.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = code.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            for (++i; i < n && code.at(i) != c && code.at(i) != QLatin1Char('\n'); ++i) {
                // Steps over the escaped character, or \" would be taken for the end of the
                // literal.
                if (code.at(i) == QLatin1Char('\\'))
                    ++i;
            }
        } else if (c == QLatin1Char('/') && i + 1 < n && code.at(i + 1) == QLatin1Char('/')) {
            for (; i < n && code.at(i) != QLatin1Char('\n'); ++i)
                out[i] = QLatin1Char(' ');
        } else if (c == QLatin1Char('/') && i + 1 < n && code.at(i + 1) == QLatin1Char('*')) {
            const int end = code.indexOf(QLatin1String("*/"), i + 2);
            const int stop = end < 0 ? n : end + 2;
            for (; i < stop; ++i) {
                if (code.at(i) != QLatin1Char('\n'))
                    out[i] = QLatin1Char(' ');
            }
            // The loop stops on the first character after the comment and the outer loop adds one
            // more. Without this step, a quote right after the comment would be missed and its
            // closing quote read as an opening one.
            --i;
        }
    }
    return out;
}

// The top-level arguments of the call whose "(" is just before `from`, with every literal emptied
// to "" and whatever stood in square brackets dropped (an index is no text). Empty when the call
// does not close.
QStringList callArguments(const QString &code, int from)
{
    QStringList arguments;
    QString current;
    // Starts at 0 although the call's own bracket is open, because that bracket lies before from.
    // Square brackets are counted apart, as their content is dropped rather than kept.
    int depth = 0;
    int squares = 0;
    for (int i = from; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            for (++i; i < code.size() && code.at(i) != c && code.at(i) != QLatin1Char('\n'); ++i) {
                if (code.at(i) == QLatin1Char('\\'))
                    ++i;
            }
            // An emptied literal still shows that a text stood here, which is how builtTextCalls
            // recognises a context, while a "+" written inside it can no longer look like joining.
            if (!squares)
                current += QStringLiteral("\"\"");
            continue;
        }
        if (c == QLatin1Char('['))
            ++squares;
        else if (c == QLatin1Char(']') && squares)
            --squares;
        else if (c == QLatin1Char('(') || c == QLatin1Char('{'))
            ++depth;
        else if (c == QLatin1Char(')') || c == QLatin1Char('}')) {
            // At depth 0 this bracket closes the call itself. For ("a", f(x, 1)) the inner one
            // only brings the depth back from 1 to 0, and the result is "" and f(x, 1).
            if (depth-- == 0) {
                arguments << current.trimmed();
                return arguments;
            }
        } else if (c == QLatin1Char(',') && depth == 0 && squares == 0) {
            arguments << current.trimmed();
            current.clear();
            continue;
        }
        // When a closing square bracket gets here squares is already back at 0, so it needs its
        // own test. kTexts[i + 1] is kept as kTexts, and the plus of the index is not seen.
        if (!squares && c != QLatin1Char(']'))
            current += c;
    }
    // Reached when the text ends inside the call. This differs from a call without arguments,
    // which gives a list of one empty string.
    return {};
}

// The calls of a translating function in the code whose text is put together at run time
// (joined, filled in, a number written out): the translator is asked for a
// text no translation file can hold, and the user reads it untranslated. Each is given as
// "line: call".
QStringList builtTextCalls(const QString &source)
{
    // The look-behind keeps out longer names that merely end this way, such as attr( or str(, but
    // lets x.tr( and QCoreApplication::translate( through.
    static const QRegularExpression call(
        QStringLiteral("(?<![A-Za-z0-9_\"'])(qsTranslate|qsTr|trUtf8|tr|translate)\\s*\\("));
    // Applied to the argument alone, so tr("%1").arg(name) passes, as its arg() comes after the
    // closing bracket, while tr("%1".arg(name)) is found.
    static const QRegularExpression built(QStringLiteral(
        "\\+|\\.arg\\s*\\(|QString::number|\\.append\\s*\\(|\\.join\\s*\\(|asprintf|sprintf"));
    const QString code = withoutComments(source);
    QStringList found;
    auto it = call.globalMatch(code);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QStringList arguments = callArguments(code, match.capturedEnd());
        // Matches both translate and qsTranslate, whose T differs in case. These take the context
        // first and the text second.
        const bool withContext = match.captured(1).endsWith(QLatin1String("ranslate"));
        // A translate() whose first argument is no context is a movement (a painter's, a point's).
        if (withContext && (arguments.size() < 2 || arguments.first() != QLatin1String("\"\"")))
            continue;
        // value() gives an empty string when there is no such argument, so tr() or a call that
        // does not close is not reported.
        const QString text = arguments.value(withContext ? 1 : 0);
        if (text.contains(built)) {
            // The position comes from the blanked code but is used on the original too, so the
            // report quotes the call as it is written, up to 100 characters of its first line.
            const int line = code.leftRef(match.capturedStart()).count(QLatin1Char('\n')) + 1;
            found << QStringLiteral("%1: %2").arg(line).arg(source.mid(match.capturedStart(), 100).section(QLatin1Char('\n'), 0, 0));
        }
    }
    return found;
}

// The program's own source files (what scripts/update-translations reads).
QStringList programSources()
{
    static const QStringList skipped = {QStringLiteral("tests"), QStringLiteral("bench"), QStringLiteral("simulators"),
                                        QStringLiteral("uninstall"), QStringLiteral("cmake")};
    QStringList files;
    const QDir root(tsSourceDir());
    const QStringList folders = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &folder : folders) {
        // Names are tested at the top level only: a folder called tests deeper down is still read,
        // and source files lying directly in the root are not. The prefix also covers names such
        // as build-debug.
        if (skipped.contains(folder) || folder.startsWith(QLatin1String("build")))
            continue;
        QDirIterator it(root.filePath(folder),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml"), QStringLiteral("*.js")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    return files;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test pairs a slot with its table by name: the one ending in _data fills the rows and the
    // other runs once for each. Renaming one without the other breaks the pair.
    void markerRules_data();
    void markerRules();
    void filesMatchTheCode_data();
    void filesMatchTheCode();
    void translationsKeepMarkers_data();
    void translationsKeepMarkers();
    void builtTextRules_data();
    void builtTextRules();
    void sourcesTranslateNoBuiltText();
};

// Without a translation file the tables by language would have no rows, and those tests would
// check nothing.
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
    // The ampersand may stand in added brackets after the word; it counts because a letter follows
    // it.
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
    // Compares whether there is a problem, not which one, so a row that should disagree ought to
    // break a single rule.
    QCOMPARE(markerProblems(source, translation).isEmpty(), agree);
}

void TestTranslations::filesMatchTheCode_data()
{
    QTest::addColumn<QString>("code");
    // The row is named after the language, so one language can be run by itself from the command
    // line.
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
    // Points the script at the copy; the files in the tree stay as they are, and the copy goes
    // when the test returns.
    env.insert(QStringLiteral("KR_TS_DIR"), copy.path());
    update.setProcessEnvironment(env);
    // Error output is joined to the normal output so that the failure message below shows both.
    update.setProcessChannelMode(QProcess::MergedChannels);
    update.start(QStringLiteral("bash"), {tsSourceDir() + QStringLiteral("/scripts/update-translations"), code});
    // Allows two minutes. The wait also fails when bash could not be started.
    QVERIFY2(update.waitForFinished(120000), "scripts/update-translations did not finish");
    // The exit code has a meaning only after a normal exit, so the status is tested first.
    QVERIFY2(update.exitStatus() == QProcess::NormalExit && update.exitCode() == 0, update.readAll().constData());

    QList<TsMessage> before, after;
    QString error;
    QVERIFY2(readTs(tsFolder() + QLatin1Char('/') + name, before, error), qPrintable(error));
    QVERIFY2(readTs(copy.filePath(name), after, error), qPrintable(error));

    QStringList problems;
    QSet<QString> kept;
    for (const TsMessage &message : qAsConst(after)) {
        kept.insert(message.key());
        // The joined forms are empty only if every plural form is, so a single empty form is not
        // caught by this half of the test.
        if (message.type == QLatin1String("unfinished") || message.translations.join(QString()).isEmpty())
            problems << QStringLiteral("unfinished: [%1] %2").arg(message.context, message.source);
    }
    for (const TsMessage &message : qAsConst(before)) {
        // The first condition finds texts the update dropped, the other two those already marked
        // as gone in the tree. A reworded source text therefore counts twice: its new wording is
        // unfinished and its old one vanished.
        if (!kept.contains(message.key()) || message.type == QLatin1String("vanished")
            || message.type == QLatin1String("obsolete"))
            problems << QStringLiteral("vanished: [%1] %2").arg(message.context, message.source);
    }
    // Printed before the comparison, because a failing QCOMPARE returns from the function at once.
    // At most 40 entries are listed, though the count is of all.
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
            // Against an empty text each marker of the source would look lost; entries with no
            // text at all are reported by filesMatchTheCode.
            if (translation.isEmpty())
                continue;
            // Each plural form is checked by itself, so a singular form that writes "one" in place
            // of %n is reported.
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

void TestTranslations::builtTextRules_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("built");
    QTest::newRow("name joined on") << "return tr(\"<b>Presenter:</b> \" + name)" << true;
    QTest::newRow("qml, through a helper") << "x.tr(\"Room: \" +\n model.name)" << true;
    QTest::newRow("filled in first") << "qsTr(\"%1 left\".arg(name))" << true;
    QTest::newRow("a number written out") << "tr(QString::number(count).toUtf8())" << true;
    QTest::newRow("a marked text held as a string") << "tr(name.toLatin1().constData())" << false;
    QTest::newRow("context and joined text") << "QCoreApplication::translate(\"tq4\", \"Error \" + code)" << true;
    QTest::newRow("placeholder filled after") << "tr(\"<b>Presenter:</b> %1\").arg(name)" << false;
    QTest::newRow("joined after") << "tr(\"Enter:\") + tr(kText)" << false;
    QTest::newRow("a marked text held") << "tr(kTexts[i + 1])" << false;
    // Adjacent literals are joined by the compiler, so the translator gets one fixed text; the
    // argument is read as two emptied literals with no operator between them.
    QTest::newRow("literals side by side") << "tr(\"a \"\n \"b\")" << false;
    QTest::newRow("marked in place") << "x.tr(QT_TRANSLATE_NOOP(\"\", \"a + b\"))" << false;
    QTest::newRow("a plus in the text") << "tr(\"Zoom (+)\")" << false;
    QTest::newRow("a movement") << "painter.translate(x + 1, -y)" << false;
    QTest::newRow("in a comment") << "// tr(\"a \" + b)\n/* qsTr(x + y) */ f();" << false;
}

void TestTranslations::builtTextRules()
{
    QFETCH(QString, code);
    QFETCH(bool, built);
    // Each example holds at most one offending call, so the count is exactly 1 or 0.
    QCOMPARE(builtTextCalls(code).size(), built ? 1 : 0);
}

// A text is translated as the source holds it, with its names and numbers filled in afterwards.
void TestTranslations::sourcesTranslateNoBuiltText()
{
    const QStringList files = programSources();
    // A wrong root would give few files or none, and the search would then pass by finding
    // nothing.
    QVERIFY2(files.size() > 100, "the program's sources were not found");
    QStringList problems;
    for (const QString &path : files) {
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QStringList found = builtTextCalls(QString::fromUtf8(file.readAll()));
        for (const QString &call : found)
            problems << QDir(tsSourceDir()).relativeFilePath(path) + QLatin1Char(':') + call;
    }
    if (!problems.isEmpty())
        qWarning().noquote() << "translated texts put together at run time:\n" + problems.join(QLatin1Char('\n'));
    QCOMPARE(problems.size(), 0);
}

// No window is needed, so the program runs without a display.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
