// Record types, element readers and reply parsers of the web-service client, on reply texts
// written out by hand.

#include <QtTest/QtTest>

#include <ctime>
#include <limits>

#include "app/core/kr.h"
#include "platform/krhresult.h"
#include "service/xps.h"
#include "service/xpsreader.h"

// Feeds short hand-written replies to the parsers of Xps and XpsReader and compares the resulting
// values and records. The first tests cover the building blocks: finding a named element,
// converting its text, consuming elements one after another, decoding character references and
// reading a well-formed document. The later ones cover the records filled from whole replies, both
// with fields present and with fields absent, since the defaults differ between records. A slot
// ending in _data fills the table that its namesake runs through row by row. Settings and the Xps
// instance are shared by the process, so tests that touch them remove their keys or compare with a
// value taken beforehand.
class TestXpsRecords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void readers_data();
    void readers();
    void takeWalksRepeatedElements();
    void oneReaderFindsEachFieldAsALiteralSearch();
    void decodeHtml_data();
    void decodeHtml();
    void decodeHtmlLinear();
    void documentText_data();
    void documentText();
    void deeplyNestedReply();
    void accountRules();
    void accountFromSettings();
    void accountTypeText_data();
    void accountTypeText();
    void accountFromReply();
    void accountDefaults();
    void activeSession();
    void activeSessionDefaults();
    void meetingListReadsEveryFieldAndStopsAtAnEmptyItem();
    void recordings();
    void archives();
    void voiceParticipants();
    void voiceQueues();
    void four11AndModule();
    void participantText();
};

void TestXpsRecords::initTestCase()
{
    // Done once ahead of the test slots, because accountFromSettings stores and removes its keys
    // through Kr.
    Kr::initSettings();
}

// The kind column joins reader and element name, as in "int:f". Defaults and expected values are
// kept as text, so one table serves readers with different return types.
void TestXpsRecords::readers_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("def");
    QTest::addColumn<QString>("expected");
    // No element q exists here, so rows that ask for q show what a missing element gives. Element
    // z exists but holds only a blank.
    const QString body = QStringLiteral("<x> <a> Tom &amp; Jerry </a><b>TRUE</b><c>1</c><d>yes</d>"
                                        "<e>false</e><f>42</f><g>4x</g><h>-5</h><i>18446744073709551615</i>"
                                        "<k attr=\"1\">hidden</k><z> </z></x>");
    QTest::newRow("text decodes") << "text:a" << body << "" << "Tom & Jerry";
    // The raw reader still trims the outer blanks; it differs from the text reader in leaving the
    // reference undecoded.
    QTest::newRow("raw keeps") << "raw:a" << body << "" << "Tom &amp; Jerry";
    // The default goes through the same trimming as a found value: " dflt " comes back as "dflt".
    QTest::newRow("text missing gives default trimmed") << "text:q" << body << " dflt " << "dflt";
    // The opening tag must be exactly the name in angle brackets, so an element written with an
    // attribute counts as missing.
    QTest::newRow("attributes are not found") << "text:k" << body << "none" << "none";
    QTest::newRow("bool TRUE") << "bool:b" << body << "0" << "1";
    QTest::newRow("bool 1") << "bool:c" << body << "0" << "1";
    // A value that is present but not recognised as true is false, even when the default is true.
    // The default covers only missing or blank elements.
    QTest::newRow("bool other") << "bool:d" << body << "1" << "0";
    QTest::newRow("bool empty gives default") << "bool:z" << body << "1" << "1";
    QTest::newRow("bool missing gives default") << "bool:q" << body << "1" << "1";
    // The integer reader accepts the words false and true as 0 and 1, so an element that is
    // sometimes a flag and sometimes a number can be read either way.
    QTest::newRow("int false") << "int:e" << body << "7" << "0";
    QTest::newRow("int true") << "int:b" << body << "7" << "1";
    QTest::newRow("int value") << "int:f" << body << "7" << "42";
    QTest::newRow("int garbage gives default") << "int:g" << body << "7" << "7";
    QTest::newRow("int negative") << "int:h" << body << "7" << "-5";
    // Differs from the integer reader, which falls back to the default for "4x": here garbage
    // gives 0, and the default 7 is used only if the element is missing.
    QTest::newRow("u16 garbage gives 0") << "u16:g" << body << "7" << "0";
    QTest::newRow("u16 missing gives default") << "u16:q" << body << "8080" << "8080";
    // The largest unsigned 64-bit value, which a conversion through a signed type could not hold.
    QTest::newRow("u64 max") << "u64:i" << body << "0" << "18446744073709551615";
    QTest::newRow("i64 negative") << "i64:h" << body << "0" << "-5";
    QTest::newRow("i64 missing gives default") << "i64:q" << body << "-1" << "-1";
    QTest::newRow("closing tag missing") << "text:a" << "<a>open" << "d" << "d";
    // The closing tag is searched for after the opening one, so the stray </a> in front does not
    // end or hide the element.
    QTest::newRow("closing before opening") << "raw:a" << "</a><a>v</a>" << "" << "v";
}

void TestXpsRecords::readers()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, def);
    QFETCH(QString, expected);
    const QString type = kind.section(QLatin1Char(':'), 0, 0);
    const QString name = kind.section(QLatin1Char(':'), 1);
    QString got;
    // An unknown kind matches no branch and leaves the result empty, so a mistyped row fails
    // unless it also expects an empty text.
    if (type == QLatin1String("text"))
        got = Xps::readText(name, text, def);
    else if (type == QLatin1String("raw"))
        got = Xps::readRawText(name, text, def);
    else if (type == QLatin1String("bool"))
        got = QString::number(Xps::readBool(name, text, def == QLatin1String("1")));
    else if (type == QLatin1String("int"))
        got = QString::number(Xps::readInt(name, text, def.toInt()));
    else if (type == QLatin1String("u16"))
        got = QString::number(Xps::readU16(name, text, def.toUShort()));
    else if (type == QLatin1String("u64"))
        got = QString::number(Xps::readU64(name, text, def.toULongLong()));
    else if (type == QLatin1String("i64"))
        got = QString::number(Xps::readI64(name, text, def.toLongLong()));
    QCOMPARE(got, expected);
}

// A take returns the trimmed text of the first match and cuts the input after that element's
// closing tag, so repeated calls walk through a list. The caller's string is modified.
void TestXpsRecords::takeWalksRepeatedElements()
{
    QString text = QStringLiteral("<r>1</r><r> 2 </r><s>x</s><r>3</r>");
    QCOMPARE(Xps::takeText(QStringLiteral("r"), text), QStringLiteral("1"));
    QCOMPARE(Xps::takeText(QStringLiteral("r"), text), QStringLiteral("2"));
    QCOMPARE(text, QStringLiteral("<s>x</s><r>3</r>"));
    QCOMPARE(Xps::takeText(QStringLiteral("q"), text), QString());
    // A name that is not found leaves the text untouched, so a failed take costs later calls
    // nothing.
    QCOMPARE(text, QStringLiteral("<s>x</s><r>3</r>"));
    // This take skips over <s>x</s> and drops it along with the match, which leaves nothing for
    // the next call.
    QCOMPARE(Xps::takeText(QStringLiteral("r"), text), QStringLiteral("3"));
    QCOMPARE(Xps::takeText(QStringLiteral("r"), text), QString());

    // Readers after a take see only what remains.
    XpsReader reader(QStringLiteral("<a>1</a><b>2</b><a>3</a>"));
    // Taking b discards the first a in front of it as well, so the search for a below finds 3, not
    // 1.
    QCOMPARE(reader.take(QStringLiteral("b")), QStringLiteral("2"));
    QCOMPARE(reader.text(QStringLiteral("a")), QStringLiteral("3"));
}

// One reader asked for many fields, in any order, answers each as a literal search for "<name>"
// and the first "</name>" after it would.
void TestXpsRecords::oneReaderFindsEachFieldAsALiteralSearch()
{
    // The reference answer, by plain string search. In "<r><i>1</i>" the opening tag of i is at 3
    // and its closing tag at 7, so one character from position 6 is taken. The "-" for not found
    // stays distinct from the empty text of <d></d>.
    const auto literal = [](const QString &text, const QString &name) {
        const QString open = QLatin1Char('<') + name + QLatin1Char('>');
        const int at = text.indexOf(open);
        const int close = at < 0 ? -1 : text.indexOf(QStringLiteral("</") + name + QLatin1Char('>'), at + open.size());
        return close < 0 ? QStringLiteral("-") : text.mid(at + open.size(), close - at - open.size()).trimmed();
    };
    // These texts hold repeated names, stray angle brackets, an element inside another of the same
    // name, closing tags before opening ones and elements never closed. For <a><a>inner</a></a>
    // the literal answer for a is "<a>inner", since the first closing tag ends the match.
    const QStringList texts{
        QStringLiteral("<r><i>1</i><n>A</n><i>2</i><d></d></r>"),
        QStringLiteral("<a<b>x</b> 1 < 2 > 0 <c>v</c><<n>w</n>>"),
        QStringLiteral("<a><a>inner</a></a><b>open<b></b>"),
        QStringLiteral("</i><i>late</i></n><n>x<i>y</i>z</n><n>second</n>"),
        QStringLiteral("<i>no close<n>n</n><k attr=\"1\">k</k><k>plain</k>"),
    };
    // The last three names are awkward on purpose: q occurs nowhere, "/i" makes the opening tag
    // look like a closing one, and "a<b" has a bracket inside the name.
    const QStringList names{QStringLiteral("i"), QStringLiteral("n"), QStringLiteral("d"), QStringLiteral("a"),
                            QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("k"), QStringLiteral("q"),
                            QStringLiteral("/i"), QStringLiteral("a<b")};
    for (const QString &text : texts) {
        // One reader answers all names, first in list order and then backwards with a fresh
        // reader. Anything it remembers from one lookup must therefore not change the answer to
        // another.
        for (bool reversed : {false, true}) {
            XpsReader reader(text);
            for (int j = 0; j < names.size(); ++j) {
                const QString &name = names.at(reversed ? names.size() - 1 - j : j);
                QCOMPARE(reader.raw(name, QStringLiteral("-")), literal(text, name));
            }
        }
    }
}

void TestXpsRecords::decodeHtml_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("named") << "a &lt;b&gt; &quot;c&quot; &apos;d&apos;" << "a <b> \"c\" 'd'";
    // Decimal 65 and hexadecimal 42 and 43 are A, B and C; the hexadecimal marker may be a small
    // or a capital x.
    QTest::newRow("numeric") << "&#65;&#x42;&#X43;" << "ABC";
    QTest::newRow("non-ascii") << "caf&#233; &euro;" << QString::fromUtf8("café €");
    QTest::newRow("latin letters") << "M&uuml;ller &eacute;t&eacute; &Aring;se &szlig;"
                                   << QString::fromUtf8("Müller été Åse ß");
    QTest::newRow("punctuation") << "a &ndash; b &mdash; c&hellip; &laquo;q&raquo; &bull;"
                                 << QString::fromUtf8("a – b — c… «q» •");
    QTest::newRow("first, last and longest names")
        << "&AElig;&zwnj;&CounterClockwiseContourIntegral;" << QString::fromUtf8("Æ\u200c∳");
    // Both characters lie above U+FFFF, so each must become a surrogate pair, two QChars, in the
    // result.
    QTest::newRow("beyond the basic plane") << "&Afr;&#x1F600;" << QString::fromUtf8("𝔄😀");
    // One name can stand for two code points, here a base sign and a combining stroke, so a table
    // with one character per name would not do.
    QTest::newRow("two code points") << "&NotEqualTilde;" << QString::fromUtf8("≂\u0338");
    QTest::newRow("names are case-sensitive") << "&Eacute;&EACUTE;" << QString::fromUtf8("É&EACUTE;");
    QTest::newRow("unknown kept") << "&bogus; & alone" << "&bogus; & alone";
    // HTML itself tolerates some names without the semicolon, these two among them; this decoder
    // requires it and leaves the text as it was.
    QTest::newRow("no semicolon kept") << "&eacute &amp" << "&eacute &amp";
    QTest::newRow("name longer than any kept") << "&CounterClockwiseContourIntegralX;"
                                               << "&CounterClockwiseContourIntegralX;";
    // U+D800 is half of a surrogate pair and no character by itself, so the reference stays as
    // written.
    QTest::newRow("surrogate refused") << "&#xD800;" << "&#xD800;";
    // 1114112 is 0x110000, one past the last Unicode code point, 0x10FFFF.
    QTest::newRow("out of range refused") << "&#1114112;" << "&#1114112;";
    // Tags vanish without a trace except for the line break, which turns into a newline.
    QTest::newRow("markup dropped") << "<b>bold</b> text<br/>next" << "bold text\nnext";
    // With no closing bracket the "<" is ordinary text; dropping everything after it would lose
    // content.
    QTest::newRow("unterminated tag kept") << "a <b" << "a <b";
}

void TestXpsRecords::decodeHtml()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(XpsReader::decodeHtml(in), out);
}

// A text of ampersands with no reference after them is decoded in time linear in its length:
// eight times the text takes about eight times as long (a quadratic decoder takes 64 times). The
// thread's processor time is compared, not limited or read off the wall clock, so a loaded machine
// that preempts the longer run does not fail the test; best of three each.
void TestXpsRecords::decodeHtmlLinear()
{
    const auto cpuNs = [] {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        // The seconds are widened to 64 bits before the multiplication, so the product cannot
        // overflow a 32-bit time type.
        return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
    };
    const auto bestTime = [&cpuNs](int length) {
        const QString text(length, QLatin1Char('&'));
        qint64 best = std::numeric_limits<qint64>::max();
        for (int run = 0; run < 3; ++run) {
            const qint64 start = cpuNs();
            // These ampersands start no reference, so the text has to come back unchanged. A wrong
            // result is reported as -1, which the check for positive times below turns into a
            // failure.
            if (XpsReader::decodeHtml(text) != text)
                return qint64(-1);
            best = qMin(best, cpuNs() - start);
        }
        return best;
    };
    const qint64 small = bestTime(50000);
    const qint64 large = bestTime(400000);
    // Also rejects a reading of 0, which would make the ratio below meaningless.
    QVERIFY(small > 0 && large > 0);
    // The text grows by 8, from 50000 to 400000 characters. The limit of 24 leaves linear decoding
    // a margin of three and is still well under the 64 of a quadratic one.
    QVERIFY2(large < 24 * small, qPrintable(QStringLiteral("%1 ns against %2 ns").arg(large).arg(small)));
}

// The text of a child of the document element, all of it; a reply that is not well-formed gives
// the default.
void TestXpsRecords::documentText_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("expected");
    // The blanks around the address survive here, unlike in readText, which trims. The reference
    // is still decoded.
    QTest::newRow("child") << "<?xml version=\"1.0\"?>\n<xps><a/><u> http://s/x?a=1&amp;b=2 </u></xps>"
                           << " http://s/x?a=1&b=2 ";
    // The text of nested elements is joined in document order, and CDATA is taken literally: "a",
    // "c" and "<d>" give "ac<d>".
    QTest::newRow("text of what it holds") << "<xps><u>a<b>c</b><![CDATA[<d>]]></u></xps>" << "ac<d>";
    QTest::newRow("first of several") << "<xps><u>1</u><u>2</u></xps>" << "1";
    // A child that is present but empty gives an empty text; the default would mean that it is
    // absent.
    QTest::newRow("empty") << "<xps><u/></xps>" << "";
    // Only direct children of the document element count. The next row shows that the document
    // element itself does not count either.
    QTest::newRow("grandchild not taken") << "<xps><k><u>deep</u></k></xps>" << "DEF";
    QTest::newRow("document element not taken") << "<u>top</u>" << "DEF";
    // XML predefines only five entities and nbsp is not among them. The reference is left out, but
    // the reply is not refused for it.
    QTest::newRow("undeclared entity stands for nothing") << "<xps><u>x&nbsp;y</u></xps>" << "xy";
    // The wanted child is complete, yet the document element is never closed, so the value already
    // seen must not be returned.
    QTest::newRow("unclosed") << "<xps><u>x</u>" << "DEF";
    QTest::newRow("trailing text") << "<xps><u>x</u></xps>trailing" << "DEF";
    QTest::newRow("no XML") << "garbage" << "DEF";
}

void TestXpsRecords::documentText()
{
    QFETCH(QString, body);
    QFETCH(QString, expected);
    // The default "DEF" occurs in no reply, so a refused or missing value cannot be confused with
    // an empty one.
    QCOMPARE(Xps::readDocumentText(QStringLiteral("u"), body, QStringLiteral("DEF")), expected);
}

// 40,000 levels of nesting cost no stack: the reply is still read, field by field.
void TestXpsRecords::deeplyNestedReply()
{
    const int depth = 40000;
    // Every level is opened and closed again, so the text is balanced; it runs to 280,000
    // characters.
    const QString nested = QStringLiteral("<a>").repeated(depth) + QStringLiteral("</a>").repeated(depth);
    CAccountInfo a;
    // The nesting goes in at both places marked %1: between the two elements, where the search has
    // to get past it, and inside the second one, where the tags are dropped and only "u" remains.
    Xps::readAccount(QStringLiteral("<xps><username>ann@example.org</username>%1<urlsync_snr>u%1</urlsync_snr></xps>")
                         .arg(nested),
                     a);
    QCOMPARE(a.username, QStringLiteral("ann@example.org"));
    QCOMPARE(a.urlsync_snr, QStringLiteral("u"));
    // Unbalanced, it is refused as a whole.
    QCOMPARE(Xps::readDocumentText(QStringLiteral("u"), QStringLiteral("<xps><u>v</u>") + QStringLiteral("<a>").repeated(depth),
                                   QStringLiteral("DEF")),
             QStringLiteral("DEF"));
}

void TestXpsRecords::accountRules()
{
    CAccountInfo a;
    QCOMPARE(a.s, 2);
    a.firstname = QStringLiteral("Ann");
    // With no alias and no fixed alias set, the first name becomes the alias.
    a.applyAliasAndVoiceRules();
    QCOMPARE(a.alias, QStringLiteral("Ann"));
    a.fixedAlias = QStringLiteral("Fixed");
    // The alias is "Ann" by now, so this shows that a fixed alias replaces one already in place.
    a.applyAliasAndVoiceRules();
    QCOMPARE(a.alias, QStringLiteral("Fixed"));

    CAccountInfo empty;
    empty.voipPassword = QStringLiteral("secret");
    empty.queueCount = 3;
    // With no name at all the alias falls back to "Guest". No voice user is set either, so the
    // voice password and the queue count are wiped.
    empty.applyAliasAndVoiceRules();
    QCOMPARE(empty.alias, QStringLiteral("Guest"));
    QVERIFY(empty.voipPassword.isEmpty());
    QCOMPARE(empty.queueCount, 0);

    CAccountInfo wb;
    wb.wb = true;
    wb.s = 7;
    // Taken before the clear, so the copy has to keep its own flag while the original is reset.
    const CAccountInfo copy = wb;
    QVERIFY(copy.wb);
    wb.clear();
    QVERIFY(!wb.wb);
    // Clearing restores the value of a new record, which is 2 and not 0.
    QCOMPARE(wb.s, 2);
}

void TestXpsRecords::accountFromSettings()
{
    Kr::setSetting(QStringLiteral("file__host"), true);
    // The personal values are stored scrambled, while the host flag and the skin are plain; each
    // has to be written in the form in which loadFromSettings reads it.
    Kr::setScrambledSetting(QStringLiteral("pref_acctUsername"), QStringLiteral("bo@example.org"));
    Kr::setScrambledSetting(QStringLiteral("pref_acctFirstname"), QStringLiteral("Bo"));
    Kr::setScrambledSetting(QStringLiteral("pref_acctEMail"), QStringLiteral("bo@mail.example.org"));
    Kr::setScrambledSetting(QStringLiteral("pref_acctCompany"), QStringLiteral("Co"));
    Kr::setScrambledSetting(QStringLiteral("pref_voipCallerid"), QStringLiteral("77"));
    Kr::setScrambledSetting(QStringLiteral("pref_locationId"), QStringLiteral("4"));
    Kr::setSetting(QStringLiteral("pref_acctSkin"), QStringLiteral("pella"));
    CAccountInfo a;
    // Set beforehand to show that loading resets it: stored data alone does not make an account
    // validated.
    a.validated = true;
    a.loadFromSettings();
    QVERIFY(!a.validated);
    QVERIFY(a.isHost);
    QCOMPARE(a.username, QStringLiteral("bo@example.org"));
    QCOMPARE(a.email, QStringLiteral("bo@mail.example.org"));
    QCOMPARE(a.company, QStringLiteral("Co"));
    // Stored as the text "4" and converted to a number on loading.
    QCOMPARE(a.locationId, 4);
    QCOMPARE(a.skin, QStringLiteral("pella")); // a stored user name makes the account's skin current
    QCOMPARE(a.alias, QStringLiteral("Guest")); // the stored default wins over the first name
    QVERIFY(a.voipCallerid.isEmpty());            // no voice user: voice values cleared
    // The settings outlive this test, so its keys are removed to keep them from turning up in
    // later loads.
    for (const char *key : {"file__host", "pref_acctUsername", "pref_acctFirstname", "pref_acctEMail",
                            "pref_acctCompany", "pref_voipCallerid", "pref_locationId", "pref_acctSkin"})
        Kr::removeSetting(QLatin1String(key));
}

void TestXpsRecords::accountTypeText_data()
{
    QTest::addColumn<bool>("validated");
    QTest::addColumn<bool>("host");
    QTest::addColumn<bool>("premium");
    QTest::addColumn<bool>("active");
    QTest::addColumn<int>("seats");
    QTest::addColumn<bool>("ge");
    QTest::addColumn<bool>("voip");
    QTest::addColumn<int>("queues");
    QTest::addColumn<QString>("skinName");
    QTest::addColumn<QString>("text");
    // Every other attribute is set, yet only the validation state shows: it is checked ahead of
    // the rest.
    QTest::newRow("not validated") << false << true << true << true << 5 << true << true << 2 << "TQ5"
                                   << "Not Validated";
    QTest::newRow("premium host") << true << true << true << true << 5 << false << false << 0 << "TQ5"
                                  << "TQ5 Host [Premium], 5 Seats";
    // An empty skin name falls back to the skin, "tq". The inactive mark stands where Premium or
    // Basic would, and the 5 seats are not mentioned for this guest.
    QTest::newRow("inactive guest with all") << true << false << false << false << 5 << true << true << 2 << ""
                                             << "tq Guest [InActive], Quillmark Employee, VoIP, 2 Queues";
    // A host with 0 seats gets no seats part at all, rather than "0 Seats".
    QTest::newRow("basic host no seats") << true << true << false << true << 0 << false << false << 0 << "Brand"
                                         << "Brand Host [Basic]";
}

void TestXpsRecords::accountTypeText()
{
    QFETCH(bool, validated);
    QFETCH(bool, host);
    QFETCH(bool, premium);
    QFETCH(bool, active);
    QFETCH(int, seats);
    QFETCH(bool, ge);
    QFETCH(bool, voip);
    QFETCH(int, queues);
    QFETCH(QString, skinName);
    QFETCH(QString, text);
    CAccountInfo a;
    a.validated = validated;
    a.isHost = host;
    a.premium = premium;
    a.isActive = active;
    a.seats = seats;
    a.ge = ge;
    a.voipEnabled = voip;
    a.queueCount = queues;
    a.skin = QStringLiteral("tq");
    a.skinName = skinName;
    QCOMPARE(a.accountTypeText(), text);
}

void TestXpsRecords::accountFromReply()
{
    // Flags are written partly as true and partly as 1, so both spellings pass through the record
    // parser. The fixed alias is present but empty.
    const QString body = QStringLiteral(
        "<xps><createAdhoc>true</createAdhoc><guestaccount>false</guestaccount><id>17</id><fm>1</fm>"
        "<mid>m9</mid><ge>true</ge><username>ann@example.org</username><password>pw&amp;1</password>"
        "<st>false</st><firstname>Ann</firstname><lastname>Lee</lastname><company>Acme</company>"
        "<title>Boss</title><phone>+1 555</phone><skin>pella</skin><voipdns>sip.example.org</voipdns>"
        "<voipip>10.0.0.5</voipip><voipEnabled>1</voipEnabled><voipTelephone>1</voipTelephone>"
        "<voipToll>true</voipToll><voipTollfree>true</voipTollfree><voipMailbox>true</voipMailbox>"
        "<voipUser>u1</voipUser><voipPassword>vp</voipPassword><voipCallerid>cid</voipCallerid>"
        "<alias>Annie</alias><fixedAlias></fixedAlias><isActive>true</isActive><seats>25</seats>"
        "<premium>true</premium><wb>true</wb><urlsync_snr>http://sync/x</urlsync_snr><basic>b1</basic>"
        "<toll>t1</toll><tollfree>tf1</tollfree><backup>bk</backup><s>3</s><pr>1</pr><l>1</l><pu>1</pu>"
        "<optJoinNoVoip>true</optJoinNoVoip><OS_ID>4</OS_ID><sesurl>https://ses</sesurl><msg>hello</msg>"
        "<account>acc</account></xps>");
    CAccountInfo a;
    Xps::readAccount(body, a);
    QVERIFY(a.createAdhoc);
    // The reply carries the opposite flag: guestaccount false means host.
    QVERIFY(a.isHost);
    QCOMPARE(a.id, QStringLiteral("17"));
    QVERIFY(a.fm);
    QCOMPARE(a.mid, QStringLiteral("m9"));
    QVERIFY(a.ge);
    QVERIFY(a.sal); // absent: takes ge
    QCOMPARE(a.username, QStringLiteral("ann@example.org"));
    // The reply has no element for the mail address; it is filled from the user name.
    QCOMPARE(a.email, QStringLiteral("ann@example.org"));
    QCOMPARE(a.password, QStringLiteral("pw&1"));
    QVERIFY(!a.st);
    QCOMPARE(a.firstname, QStringLiteral("Ann"));
    QCOMPARE(a.lastname, QStringLiteral("Lee"));
    QCOMPARE(a.company, QStringLiteral("Acme"));
    QCOMPARE(a.title, QStringLiteral("Boss"));
    QCOMPARE(a.phone, QStringLiteral("+1 555"));
    QCOMPARE(a.skin, QStringLiteral("pella"));
    QCOMPARE(a.voipdns, QStringLiteral("sip.example.org"));
    QCOMPARE(a.voipip, QStringLiteral("10.0.0.5"));
    QVERIFY(a.voipEnabled && a.voipTelephone && a.voipToll && a.voipTollfree && a.voipMailbox);
    QCOMPARE(a.voipUser, QStringLiteral("u1"));
    // Kept because the reply names a voice user; without one the voice values would be cleared, as
    // accountRules shows.
    QCOMPARE(a.voipPassword, QStringLiteral("vp"));
    QCOMPARE(a.voipCallerid, QStringLiteral("cid"));
    // The empty fixed alias does not override the alias sent in the reply.
    QCOMPARE(a.alias, QStringLiteral("Annie"));
    QCOMPARE(a.fixedAlias, QString());
    QVERIFY(a.isActive);
    QCOMPARE(a.seats, 25);
    QVERIFY(a.premium);
    QVERIFY(a.wb);
    QCOMPARE(a.urlsync_snr, QStringLiteral("http://sync/x"));
    QCOMPARE(a.basic, QStringLiteral("b1"));
    QCOMPARE(a.toll, QStringLiteral("t1"));
    QCOMPARE(a.tollfree, QStringLiteral("tf1"));
    QCOMPARE(a.backup, QStringLiteral("bk"));
    QCOMPARE(a.s, 3);
    QVERIFY(a.pr && a.l && a.pu && a.optJoinNoVoip);
    // The one field here whose element has an unrelated name: it is read from OS_ID.
    QCOMPARE(a.locationId, 4);
    QCOMPARE(a.sesurl, QStringLiteral("https://ses"));
    QCOMPARE(a.msg, QStringLiteral("hello"));
    QCOMPARE(a.account, QStringLiteral("acc"));
}

void TestXpsRecords::accountDefaults()
{
    CAccountInfo a;
    Xps::readAccount(QStringLiteral("<xps><guestaccount>true</guestaccount></xps>"), a);
    QVERIFY(!a.isHost);
    QCOMPARE(a.skin, QStringLiteral("tq"));
    // A reply without s gives 0, although a new or cleared record starts at 2. Reading a reply
    // therefore does not keep the record's initial value.
    QCOMPARE(a.s, 0);
    QCOMPARE(a.seats, 0);
    QCOMPARE(a.locationId, 0);
    // The sal flag follows ge when absent, and ge is absent too, so both end up false.
    QVERIFY(!a.sal && !a.wb && !a.voipEnabled);
    QVERIFY(a.username.isEmpty() && a.email.isEmpty());
}

void TestXpsRecords::activeSession()
{
    // A valid UUID in braces, which must come through unchanged; activeSessionDefaults covers the
    // invalid case.
    const QString guid = QStringLiteral("{6f1c6a4e-0d1b-4c5e-9a57-3f2b8e9d7a10}");
    // The values differ from the defaults wherever a default could hide an unread field. The four
    // permissions, for example, are true in a new record and therefore sent as false or 0.
    const QString body = QStringLiteral(
        "<xps><pin>123456</pin><title>Weekly &amp; more</title><fm>1</fm><cid>1</cid><v>1</v><vt>2</vt>"
        "<lvRecordUserId>lv</lvRecordUserId><ar>1</ar><rec>1</rec><recduration>90</recduration><vf>vf1</vf>"
        "<moj>1</moj><unmuteSelf>1</unmuteSelf><cvn>111</cvn><cvn2>222</cvn2><cvnCustom>333</cvnCustom>"
        "<cvnAll>all</cvnAll><cvg>cg</cvg><vp>vp1</vp><l>1</l><pr>1</pr><prlm>1</prlm><pu>1</pu><s>5</s>"
        "<app>ap</app><ipdns>ds.example.org</ipdns><ip>10.1.1.1</ip><natip>1.2.3.4</natip><ip2>10.1.1.2</ip2>"
        "<port>4433</port><adv>1</adv><voipdns>v.example.org</voipdns><voipip>10.2.2.2</voipip>"
        "<voippin>777</voippin><guid>sess-1</guid><host>1</host><mod>1</mod><modLim>1</modLim>"
        "<valGuest>1</valGuest><clientGuid>%1</clientGuid><userType>3</userType><alias>Ann</alias>"
        "<recLimitControl>1</recLimitControl><canSupAsk>false</canSupAsk><canSupOffer>0</canSupOffer>"
        "<canRC>false</canRC><canMakePresenter>false</canMakePresenter></xps>").arg(guid);
    CActiveSession s;
    Xps::readActiveSession(body, s);
    QCOMPARE(s.pin, QStringLiteral("123456"));
    QCOMPARE(s.title, QStringLiteral("Weekly & more"));
    QVERIFY(s.fm && s.cid && s.v && s.ar && s.rec && s.moj && s.unmuteSelf);
    QCOMPARE(s.vt, 2);
    QCOMPARE(s.lvRecordUserId, QStringLiteral("lv"));
    QCOMPARE(s.recduration, 90);
    QCOMPARE(s.vf, QStringLiteral("vf1"));
    QCOMPARE(s.cvn, QStringLiteral("111"));
    QCOMPARE(s.cvn2, QStringLiteral("222"));
    QCOMPARE(s.cvnCustom, QStringLiteral("333"));
    QCOMPARE(s.cvnAll, QStringLiteral("all"));
    QCOMPARE(s.cvg, QStringLiteral("cg"));
    QCOMPARE(s.vp, QStringLiteral("vp1"));
    QVERIFY(s.l && s.pr && s.prlm && s.pu && s.adv);
    QCOMPARE(s.s, 5);
    QCOMPARE(s.app, QStringLiteral("ap"));
    QCOMPARE(s.ipdns, QStringLiteral("ds.example.org"));
    QCOMPARE(s.ip, QStringLiteral("10.1.1.1"));
    QCOMPARE(s.natip, QStringLiteral("1.2.3.4"));
    QCOMPARE(s.ip2, QStringLiteral("10.1.1.2"));
    QCOMPARE(s.port, 4433);
    QCOMPARE(s.voipdns, QStringLiteral("v.example.org"));
    QCOMPARE(s.voipip, QStringLiteral("10.2.2.2"));
    QCOMPARE(s.voippin, QStringLiteral("777"));
    QCOMPARE(s.guid, QStringLiteral("sess-1"));
    QVERIFY(s.host && s.mod && s.modLim && s.valGuest && s.recLimitControl);
    QCOMPARE(s.clientGuid, guid);
    QCOMPARE(s.userType, 3);
    // One userType element fills two fields, which start out equal after parsing.
    QCOMPARE(s.userTypeCopy, 3);
    QCOMPARE(s.alias, QStringLiteral("Ann"));
    QVERIFY(!s.canSupAsk && !s.canSupOffer && !s.canRC && !s.canMakePresenter);
}

void TestXpsRecords::activeSessionDefaults()
{
    CActiveSession fresh;
    // A new session has -1 here, which keeps an unknown duration apart from one of 0.
    QCOMPARE(fresh.recduration, -1);
    QCOMPARE(fresh.s, 2);
    QVERIFY(fresh.canSupAsk && fresh.canSupOffer && fresh.canRC && fresh.canMakePresenter);

    CActiveSession s;
    // The only element sent is an invalid identifier, so everything else must take its default.
    Xps::readActiveSession(QStringLiteral("<xps><clientGuid>not-a-uuid</clientGuid></xps>"), s);
    QCOMPARE(s.recduration, -1);
    // An absent s gives 2 for a session, whereas the account parser gives 0 for the same omission.
    QCOMPARE(s.s, 2);
    QVERIFY(s.canSupAsk && s.canSupOffer && s.canRC && s.canMakePresenter);
    // The unusable identifier has been replaced by a proper one in braces. Its value is not known
    // in advance, so only its form is checked.
    QVERIFY(!QUuid::fromString(s.clientGuid).isNull());
    QVERIFY(s.clientGuid.startsWith(QLatin1Char('{')));
    s.clear();
    QCOMPARE(s.recduration, -1);
}

void TestXpsRecords::meetingListReadsEveryFieldAndStopsAtAnEmptyItem()
{
    // Of the four items, the first is full, the second has only a name, the third is empty and the
    // fourth must not be reached.
    const QString body = QStringLiteral(
        "<xps><r><i>18446744073709551615</i><n>Board &lt;Q1&gt;</n><p>4242</p><cd>1</cd><ce>1</ce><pn>1</pn>"
        "<v>1</v><vtn>3</vtn><unmuteSelf>1</unmuteSelf><vi>9</vi><vf>f</vf><vp>p</vp><vn>n</vn><vg>g</vg>"
        "<l>1</l><pr>1</pr><pu>1</pu><s>4</s><o>1</o><open>1</open><d>desc</d><cvn>555-1, 555-2</cvn>"
        "<cvg>cg</cvg><curSeat>12</curSeat><curMod>mod</curMod><curRec>TRUE</curRec></r>"
        "<r><n>Bare</n></r><r></r><r><n>after empty</n></r></xps>");
    const CPlannedSessionVector list = Xps::readMeetings(body);
    QCOMPARE(list.size(), 2); // an empty item ends the list
    const CPlannedSession &m = list.at(0);
    // The full unsigned 64-bit range has to survive; a signed or 32-bit conversion would lose this
    // number.
    QCOMPARE(m.i, Q_UINT64_C(18446744073709551615));
    QCOMPARE(m.n, QStringLiteral("Board <Q1>"));
    QCOMPARE(m.p, QStringLiteral("4242"));
    QVERIFY(m.cd && m.ce && m.pn && m.v && m.unmuteSelf && m.l && m.pr && m.pu && m.o && m.open && m.curRec);
    QCOMPARE(m.vtn, 3);
    QCOMPARE(m.vi, 9);
    QCOMPARE(m.vf, QStringLiteral("f"));
    QCOMPARE(m.vp, QStringLiteral("p"));
    QCOMPARE(m.vn, QStringLiteral("n"));
    QCOMPARE(m.vg, QStringLiteral("g"));
    QCOMPARE(m.s, 4);
    QCOMPARE(m.d, QStringLiteral("desc"));
    QCOMPARE(m.cvn, QStringLiteral("555-1, 555-2"));
    QCOMPARE(m.cvg, QStringLiteral("cg"));
    QCOMPARE(m.curSeat, 12);
    QCOMPARE(m.curMod, QStringLiteral("mod"));
    // Derived from cvn: the comma between the two numbers becomes " or ".
    QCOMPARE(m.dialInText, QStringLiteral("555-1 or 555-2"));
    // Derived from p by appending the "#" that ends the input on a telephone keypad.
    QCOMPARE(m.pinText, QStringLiteral("4242#"));

    const CPlannedSession &bare = list.at(1);
    QCOMPARE(bare.n, QStringLiteral("Bare"));
    QCOMPARE(bare.i, quint64(0));
    QVERIFY(!bare.unmuteSelf); // absent in a list item: false, unlike a new record
    QCOMPARE(bare.s, 0);
    QVERIFY(!bare.curRec);
    // Without any number the derived text is empty too, with no leftover separator.
    QVERIFY(bare.dialInText.isEmpty());
    QVERIFY(CPlannedSession().unmuteSelf);
}

void TestXpsRecords::recordings()
{
    // The first record gives every field a value and the second only a key and an empty share
    // list, which brings out the defaults.
    const QString body = QStringLiteral(
        "<xps><records><record><h>key1</h><n>Rec</n><t>1700000000</t><pw>pw</pw><d>dd</d><u>uu</u><ac>55</ac>"
        "<trash>1</trash><locked>1</locked><hd>false</hd><hv>0</hv><au>1</au><cr>cr</cr><o>1</o><mp>1</mp>"
        "<shares>a,,b</shares></record><record><h>key2</h><shares></shares></record></records></xps>");
    const CRecordedSessionVector list = Xps::readRecordings(body);
    QCOMPARE(list.size(), 2);
    const CRecordedSession &r = list.at(0);
    QCOMPARE(r.h, QStringLiteral("key1"));
    QCOMPARE(r.n, QStringLiteral("Rec"));
    QCOMPARE(r.t, Q_INT64_C(1700000000));
    QCOMPARE(r.pw, QStringLiteral("pw"));
    QCOMPARE(r.d, QStringLiteral("dd"));
    QCOMPARE(r.u, QStringLiteral("uu"));
    QCOMPARE(r.ac, QStringLiteral("55"));
    QVERIFY(r.trash && r.locked && r.au && r.o && r.mp);
    QVERIFY(!r.hd && !r.hv);
    QCOMPARE(r.cr, QStringLiteral("cr"));
    // The text is split at each comma and empty pieces are kept, so "a,,b" gives three entries
    // with an empty one in the middle.
    QCOMPARE(r.shares, (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")}));
    const CRecordedSession &bare = list.at(1);
    // These two flags default to true when absent, which is why the first record sends them as
    // false and 0.
    QVERIFY(bare.hd && bare.hv);
    QCOMPARE(bare.t, Q_INT64_C(0));
    // Splitting an empty text still gives one empty piece, so callers get a list of size 1 and
    // cannot use isEmpty to detect a recording without shares.
    QCOMPARE(bare.shares, QStringList{QString()});
    // A new record holds -1, but one parsed from a reply without the element holds 0, as checked
    // above.
    QCOMPARE(CRecordedSession().t, Q_INT64_C(-1));
    QVERIFY(Xps::readRecordings(QStringLiteral("<xps><records></records></xps>")).isEmpty());
}

void TestXpsRecords::archives()
{
    const QString body = QStringLiteral(
        "<xps><records><record><id>9007199254740993</id><h>hh</h><oid>2</oid><gid>3</gid><on>on</on><of>of</of>"
        "<ou>ou</ou><n>Doc</n><fn>doc.pdf</fn><s>1234567890123</s><desc>d &amp; e</desc><date>2026-01-02</date>"
        "<ms><mac>m1</mac><mac></mac><mac>m3</mac></ms></record><record><n>plain</n></record></records></xps>");
    const CArchiveList list = Xps::readArchives(body);
    QCOMPARE(list.size(), 2);
    const CArchive &a = list.at(0);
    // This is 2 to the power of 53 plus 1, the first whole number a double cannot represent, so it
    // shows that the text is converted as an integer throughout.
    QCOMPARE(a.id, Q_UINT64_C(9007199254740993));
    QCOMPARE(a.h, QStringLiteral("hh"));
    QCOMPARE(a.oid, quint64(2));
    QCOMPARE(a.gid, quint64(3));
    QCOMPARE(a.on, QStringLiteral("on"));
    QCOMPARE(a.of, QStringLiteral("of"));
    QCOMPARE(a.ou, QStringLiteral("ou"));
    QCOMPARE(a.n, QStringLiteral("Doc"));
    QCOMPARE(a.fn, QStringLiteral("doc.pdf"));
    // Larger than 32 bits can hold, so a narrower conversion anywhere on the way would show.
    QCOMPARE(a.s, Q_INT64_C(1234567890123));
    QCOMPARE(a.desc, QStringLiteral("d & e"));
    QCOMPARE(a.date, QStringLiteral("2026-01-02"));
    // An empty entry ends the inner list just as an empty item ends the meeting list: m3 comes
    // after it and is not read.
    QCOMPARE(a.ms, QStringList{QStringLiteral("m1")});
    QCOMPARE(list.at(1).id, quint64(0));
    QVERIFY(list.at(1).ms.isEmpty());
}

void TestXpsRecords::voiceParticipants()
{
    const QString g = QStringLiteral("{11111111-2222-3333-4444-555555555555}");
    // The same identifier is put in twice: in the first participant's g and in the second one's
    // name, whose own g is empty.
    const QString body = QStringLiteral("<xps><p><c>SIP/1</c><i>555</i><n>Ann</n><m>1</m><g>%1</g></p>"
                                        "<p><c>SIP/2</c><n>%1</n><g></g></p></xps>").arg(g);
    const CVoiceParticipantList list = Xps::readVoiceParticipants(body);
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).c, QStringLiteral("SIP/1"));
    QCOMPARE(list.at(0).i, QStringLiteral("555"));
    QCOMPARE(list.at(0).n, QStringLiteral("Ann"));
    QVERIFY(list.at(0).m);
    QCOMPARE(list.at(0).g, QUuid::fromString(g));
    // When g is empty and the name is an identifier, the identifier moves to g and the name
    // becomes "$:".
    QCOMPARE(list.at(1).g, QUuid::fromString(g));
    QCOMPARE(list.at(1).n, QStringLiteral("$:"));
    QVERIFY(!list.at(1).m);
}

void TestXpsRecords::voiceQueues()
{
    // Unlike the static parsers used elsewhere, readVoiceQueues works on the shared instance,
    // because it also updates the queue count of its account.
    Xps *xps = Xps::instance();
    // Other code may already have counted queues on the shared account, so the checks compare with
    // this value and not with 0.
    const int before = xps->account().queueCount;
    CVoipQueueList none;
    // A reply without queues is no error: the call reports KR_S_FALSE and leaves both the list and
    // the count alone.
    QCOMPARE(xps->readVoiceQueues(QStringLiteral("<xps></xps>"), none), KR_S_FALSE);
    QVERIFY(none.isEmpty());
    QCOMPARE(xps->account().queueCount, before);

    CVoipQueueList list;
    QCOMPARE(xps->readVoiceQueues(QStringLiteral("<xps><qs><q><i>q1</i><d>Sales</d><n>s</n><ac>2</ac><vm>vm</vm>"
                                                 "<l>true</l><vc>3</vc><vco>4</vco><hc>5</hc></q><q><i>q2</i></q>"
                                                 "</qs></xps>"),
                                  list),
             KR_S_OK);
    QCOMPARE(list.size(), 2);
    // The two queues are added to the count already there. Reading the same reply again would
    // therefore count them twice unless the account is reset in between.
    QCOMPARE(xps->account().queueCount, before + 2);
    const CVoipQueue &q = list.at(0);
    QCOMPARE(q.i, QStringLiteral("q1"));
    QCOMPARE(q.d, QStringLiteral("Sales"));
    QCOMPARE(q.n, QStringLiteral("s"));
    QCOMPARE(q.vm, QStringLiteral("vm"));
    QCOMPARE(q.ac, 2);
    QVERIFY(q.l);
    QCOMPARE(q.vc, 3);
    QCOMPARE(q.vco, 4);
    QCOMPARE(q.hc, 5);
    QCOMPARE(list.at(1).ac, 0);
    QVERIFY(!list.at(1).l);
}

void TestXpsRecords::four11AndModule()
{
    const CFour11 f = Xps::readFour11(QStringLiteral(
        "<xps><id>1</id><cnam>ACME</cnam><number>555</number><company>Acme</company><fname>A</fname>"
        "<lname>B</lname><type>biz</type><city>C</city><state>S</state><zip>Z</zip><country>US</country>"
        "<show>1</show></xps>"));
    // The fields are joined into one list and compared in a single step; both lists must keep the
    // same order when a field is added.
    QCOMPARE(QStringList({f.id, f.cnam, f.number, f.company, f.fname, f.lname, f.type, f.city, f.state, f.zip,
                          f.country, f.show}),
             QStringList({"1", "ACME", "555", "Acme", "A", "B", "biz", "C", "S", "Z", "US", "1"}));

    // The takes consume the body: a url after the version element is no longer found.
    CFileInfo info;
    // Preset to show that a file name in the reply replaces the one the caller asked for.
    info.filename = QStringLiteral("asked");
    // The elements stand in the order in which the parser takes them, and each take drops all that
    // comes before it. Reordering this text would lose fields even though it would still be valid
    // XML.
    Xps::readModuleInfo(QStringLiteral("<xps><module>pm</module><filename>pm.bin</filename><url>http://u/pm</url>"
                                       "<version>1.2</version><last-modified>Mon</last-modified><size>4096</size>"
                                       "<minversion>1.0</minversion><recversion>1.1</recversion></xps>"),
                        info);
    QCOMPARE(info.module, QStringLiteral("pm"));
    QCOMPARE(info.filename, QStringLiteral("pm.bin"));
    QCOMPARE(info.url, QStringLiteral("http://u/pm"));
    QCOMPARE(info.version, QStringLiteral("1.2"));
    QCOMPARE(info.lastModified, QStringLiteral("Mon"));
    QCOMPARE(info.size, Q_INT64_C(4096));
    QCOMPARE(info.minversion, QStringLiteral("1.0"));
    QCOMPARE(info.recversion, QStringLiteral("1.1"));
    const CFileInfo copy = info;
    QCOMPARE(copy.module, info.module);
    QCOMPARE(copy.url, info.url);
}

void TestXpsRecords::participantText()
{
    CVoiceParticipant p;
    p.n = QStringLiteral("Ann");
    p.i = QStringLiteral("555");
    p.c = QStringLiteral("SIP/1");
    p.m = true;
    // No identifier was set, so the null UUID is printed in full and not left out. The flag is
    // printed as a word.
    QCOMPARE(p.toString(), QStringLiteral("caller-name:'Ann' caller-id:'555' channel:'SIP/1' "
                                          "client-guid:'{00000000-0000-0000-0000-000000000000}' muted:'true'"));
}

QTEST_MAIN(TestXpsRecords)
#include "tst_xps_records.moc"
