/*
 * Feeds chat text, senders and line breaks to ChatDockWidget and compares the HTML it returns
 * character by character. The slots ending in _data fill a table, and Qt Test runs the slot of the
 * same name once per row, fetching columns by name. Expected markup comes from two small helpers,
 * so a change to the widget's tags or attribute order has to be repeated there. The last test goes
 * further and loads the result into a QTextDocument to see that the pictures resolve.
 */
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtTest/QtTest>

#include "panels/chat/chatdockwidget.h"
#include "meeting/cparticipant.h"

namespace {
QString pic(const char *image, const char *alt, const char *title)
{
    // The three-argument arg() fills all markers in one pass, so a percent sign in an emoticon
    // code is not taken for a marker. Only alt is escaped, because it repeats what the user typed:
    // "(&)" becomes "(&amp;)".
    return QStringLiteral("<img src=\":/Images/Resources/%1.png\" alt=\"%2\" title=\"%3\" />")
        .arg(QLatin1String(image), QString::fromLatin1(alt).toHtmlEscaped(), QLatin1String(title));
}
// Inserts href unchanged as both target and visible text, so callers pass it already escaped, with
// "&amp;" for "&".
QString link(const QString &href) { return QStringLiteral("<a href=\"%1\">%1</a>").arg(href); }
} // namespace

// Chat line formatting: escaping, links, emoticons, line kinds and line breaks.
class TestChatLineFormat : public QObject
{
    Q_OBJECT
private slots:
    void formatText_data()
    {
        QTest::addColumn<bool>("emoticons");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");
        QTest::newRow("escaped completely") << true << "a<b>c \"q\" & 'x'" << "a&lt;b&gt;c &quot;q&quot; &amp; 'x'";
        QTest::newRow("same address twice")
            << true << "see http://x.org/a?b=1&c=2 and http://x.org/a?b=1&c=2"
            << "see " + link("http://x.org/a?b=1&amp;c=2") + " and " + link("http://x.org/a?b=1&amp;c=2");
        QTest::newRow("address ends at a quote") << true << "https://x.org/\"onmouseover=\"y"
                                                 << link("https://x.org/") + "&quot;onmouseover=&quot;y";
        QTest::newRow("mail address") << true << "mailto:a@b.c" << link("mailto:a@b.c");
        QTest::newRow("ftp is no link") << true << "ftp://x.org/f" << "ftp://x.org/f";
        QTest::newRow("script is no link") << true << "javascript:alert(1)" << "javascript:alert(1)";
        QTest::newRow("a longer address sharing the start")
            << true << "http://a.com http://a.com/x" << link("http://a.com") + " " + link("http://a.com/x");
        QTest::newRow("user text with an old-style placeholder") << true << "b@r@o@x1" << "b@r@o@x1";
        QTest::newRow("private-use characters are not tokens")
            << true << QString(QChar(0xE000)) + "1" + QChar(0xE002) << QString(QChar::ReplacementCharacter) + "1" + QChar::ReplacementCharacter;
        // The view stands in for breaks and pictures with noncharacters while it parses.
        QTest::newRow("noncharacters are replaced")
            << true << QString(QChar(0xFDEF)) + QChar(0xFDD0) + QChar(0xFFFF) + "a" + QChar(0xD83F) + QChar(0xDFFF) + QChar(0xD83D) + QChar(0xDE00)
            << QString(4, QChar::ReplacementCharacter).insert(3, "a") + QChar(0xD83D) + QChar(0xDE00);
        // The limit counts per base character: 35 marks after "a" are cut to 30, while the 2 after
        // "b" stay because the count starts again.
        QTest::newRow("marks beyond thirty on one character are left out")
            << true << "a" + QString(35, QChar(0x0301)) + "b" + QString(2, QChar(0x0301))
            << "a" + QString(30, QChar(0x0301)) + "b" + QString(2, QChar(0x0301));
        QTest::newRow("code inside an address stays") << true << "http://x.org/(a):-)" << link("http://x.org/(a):-)");
        QTest::newRow("emoticons off") << false << ":-) (a)" << ":-) (a)";
        // The alt text repeats the code, so a second pass over finished markup would put a picture
        // inside the attribute of another.
        QTest::newRow("smile replaced once") << true << ":-) :)"
                                             << pic("regular_smile", ":-)", "Smile") + " " + pic("regular_smile", ":)", "Smile");
        // Once "<" has become "&lt;", the rest still holds ":o", which turns into its picture and
        // leaves the ")" behind.
        QTest::newRow("party never appears") << true << "<:o)" << "&lt;" + pic("omg_smile", ":o", "Surprised") + ")";
        QTest::newRow("dog face survives escaping") << true << "(&)" << pic("dog", "(&)", "Dog face");
        // Escaping "<" gives "&lt;", and its semicolon followed by ")" would read as ";)" if codes
        // were matched without regard to entities.
        QTest::newRow("no wink inside an entity") << true << "<)" << "&lt;)";
        QTest::newRow("crying keeps its quote") << true << ":'(" << pic("cry_smile", ":'(", "Crying");
        QTest::newRow("case-sensitive codes") << true << "(S) (s)" << pic("moon", "(S)", "Sleeping half-moon") + " (s)";
    }

    void formatText()
    {
        QFETCH(bool, emoticons);
        QFETCH(QString, text);
        // A new widget for each row keeps the emoticon setting of one row from reaching the next.
        ChatDockWidget chat;
        chat.setEmoticonsEnabled(emoticons);
        QTEST(chat.formatChatText(text), "html");
    }

    void manyAddressesKeepTheirOwnTargets()
    {
        ChatDockWidget chat;
        QStringList words, expected;
        for (int n = 1; n <= 12; ++n) {
            words << QStringLiteral("http://h.org/%1").arg(n);
            expected << link(QStringLiteral("http://h.org/%1").arg(n));
        }
        QCOMPARE(chat.formatChatText(words.join(QLatin1Char(' '))), expected.join(QLatin1Char(' ')));
    }

    void lineKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("raw");
        QTest::addColumn<QString>("line");
        QTest::newRow("public") << 0 << false << "<font color=\"#000000\"><strong>Ann &amp; Bo</strong>: x &lt; y</font>";
        QTest::newRow("private") << 1 << false << "<font color=\"#FF6666\"><i><strong>Ann &amp; Bo</strong></i>: x &lt; y</font>";
        QTest::newRow("privately to") << 2 << false
                                      << "<font color=\"#FF6666\"><i><strong>Privately to Ann &amp; Bo</strong></i>: x &lt; y</font>";
        QTest::newRow("publicly") << 3 << false << "<font color=\"#000000\"><strong>Ann &amp; Bo (publicly)</strong>: x &lt; y</font>";
        // A kind outside 0 to 3 is laid out like kind 0 instead of being rejected.
        QTest::newRow("unknown kind") << 9 << false << "<font color=\"#000000\"><strong>Ann &amp; Bo</strong>: x &lt; y</font>";
        // Raw applies to the message only: "x < y" passes through as it is, while the sender's
        // name is still escaped.
        QTest::newRow("raw keeps markup") << 0 << true << "<font color=\"#000000\"><strong>Ann &amp; Bo</strong>: x < y</font>";
    }

    void lineKinds()
    {
        QFETCH(int, kind);
        QFETCH(bool, raw);
        ChatDockWidget chat;
        CParticipant sender(false, QStringLiteral("Ann & Bo"));
        QString line;
        QCOMPARE(chat.formatChatLine(line, &sender, QStringLiteral("x < y"), kind, raw), 0L);
        QTEST(line, "line");
        // The same string is reused on purpose: it still holds the formatted line, so the check
        // below proves that a null sender replaces the old content as well as returning 1. The
        // outcome is the same for each kind and raw value in the table.
        QCOMPARE(chat.formatChatLine(line, nullptr, QStringLiteral("x"), kind, raw), 1L);
        QCOMPARE(line, QStringLiteral("Chat from unknown removed"));
    }

    void lineBreaks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        const QString br = QStringLiteral("<br />\r\n");
        // Runs of breaks shrink rather than map one to one: 3 and 4 give one break, 5 gives two.
        QTest::newRow("three become one") << "a\n\n\nb" << "a" + br + "b";
        QTest::newRow("four become one") << "a\n\n\n\nb" << "a" + br + "b";
        QTest::newRow("five become two") << "a\n\n\n\n\nb" << "a" + br + br + "b";
        // "\r\n" counts as one break, not two, and a lone "\r" counts as well.
        QTest::newRow("every kind of break") << "a<br/>b<br />c\r\nd\re" << "a" + br + "b" + br + "c" + br + "d" + br + "e";
    }

    void lineBreaks()
    {
        QFETCH(QString, text);
        QTEST(ChatDockWidget::normaliseLineBreaks(text), "line");
    }

    // The pictures a line with emoticons names are there, each its own.
    void emoticonsShowTheirPictures()
    {
        ChatDockWidget chat;
        QTextDocument doc;
        // The emoticon setting is left untouched here, so the test relies on a new widget having
        // emoticons on.
        doc.setHtml(chat.formatChatText(QStringLiteral(":-) (Y) (sn) (mo) :'(")));
        QStringList names;
        QList<QImage> images;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                // Qt keeps an image as a character whose format carries the name; for ordinary
                // text the conversion gives an invalid format, and the fragment is skipped.
                const QTextImageFormat format = it.fragment().charFormat().toImageFormat();
                if (!format.isValid())
                    continue;
                names << format.name();
                const QVariant data = doc.resource(QTextDocument::ImageResource, QUrl(format.name()));
                // The resource may arrive as encoded file bytes or as a decoded image, so both
                // forms are brought to QImage before checking.
                const QImage image = data.type() == QVariant::ByteArray ? QImage::fromData(data.toByteArray())
                                                                          : data.value<QImage>();
                QVERIFY2(!image.isNull(), qPrintable(format.name()));
                QVERIFY(image.size().width() >= 16);
                images << image;
            }
        }
        // Checking the count first catches codes that stayed plain text, which the loop above
        // passes over silently. Names and images are appended in the same round, so an index means
        // the same picture in both lists.
        QCOMPARE(names.size(), 5);
        for (int i = 1; i < images.size(); ++i)
            QVERIFY2(images[i] != images[0], qPrintable(names[i]));
    }
};

QTEST_MAIN(TestChatLineFormat)
#include "tst_chatlineformat.moc"
