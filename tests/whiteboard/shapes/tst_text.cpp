// Text items: the style-sheet link, renderings reduced by the display scale while the HTML keeps
// its sizes, link addresses rewritten on the slide, width from a rect, whole-text colours, the
// message map both ways, clones, and HTML that never reads a local file.

#include "../scene/slidefixture.h"
#include "shapefixture.h"

#include "whiteboard/shapes/text.h"
#include "whiteboard/scene/graphicsview.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

using namespace KR;

// Builds Text items directly, drives them through setters, load and save, and compares the
// resulting HTML, picture, geometry or message map. Many tests need no window. Those about the
// display scale, link substitutions or writing a slide put a TestWhiteBoard behind the item,
// declared before it. Where the text has to join a slide, a slide and a GraphicsView are made
// first and addToDocument comes last. Qt Test runs a method once for each row that its _data
// partner adds.
class TestText : public QObject
{
    Q_OBJECT
private slots:
    void withStyleSheet_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expected");
        // The link goes in as the first child of the head, ahead of the meta tag, and the body
        // loses its style attribute.
        QTest::newRow("head, no link, body with style")
            << "<html><head><meta name='x'></head><body style=\"font-size:9pt\"><p>a</p></body></html>"
            << "<html><head><link rel='stylesheet' type='text/css' href='css_text_win.css'><meta name='x'></head>"
               "<body><p>a</p></body></html>";
        // An existing link has its href changed in place, so no second link appears.
        QTest::newRow("linked to the Mac sheet")
            << "<html><head><link rel='stylesheet' href='css_text_mac.css'></head><body>a</body></html>"
            << "<html><head><link rel='stylesheet' href='css_text_win.css'></head><body>a</body></html>";
        // Without a head there is nowhere to put a link, and the string comes back unchanged.
        QTest::newRow("plain text") << "Enter Text"
                                    << "Enter Text";
    }
    void withStyleSheet()
    {
        QFETCH(QString, html);
        QFETCH(QString, expected);
        QCOMPARE(Text::withStyleSheet(html), expected);
    }

    void renderingDividesPointSizesByTheScale()
    {
        TestWhiteBoard window;
        const QString html = QStringLiteral("<p><span style=\" font-size:12pt;\">Scaled text</span></p>");
        Text scaled(1, QString(), nullptr);
        scaled.setWhiteBoard(&window);
        window.setScaleFactor(1.25f);
        // The window and its scale are set before this call because the picture is made here. At
        // 1.25 the 12pt text is drawn at 12 / 1.25 = 9.6pt, while toHtml must still say 12pt.
        scaled.setHtmlAndRender(html);
        QVERIFY(scaled.toHtml().contains(QLatin1String("font-size:12pt")));

        // This item has no window, so its 9.60pt is drawn as written and gives the size the
        // reduced picture must match.
        Text reference(2, QString(), nullptr);
        reference.setHtmlAndRender(QStringLiteral("<p><span style=\" font-size:9.60pt;\">Scaled text</span></p>"));
        QCOMPARE(scaled.textPicture().size(), reference.textPicture().size());

        Text unscaled(3, QString(), nullptr); // no window: nothing reduced
        unscaled.setHtmlAndRender(html);
        QVERIFY(unscaled.textPicture().width() > reference.textPicture().width());
        QVERIFY(unscaled.hasTextImage());
        QCOMPARE(SharedWhiteBoard::scaleFactorForDpi(96), 1.0f);
        QCOMPARE(SharedWhiteBoard::scaleFactorForDpi(120), 1.25f);
        QCOMPARE(SharedWhiteBoard::scaleFactorForDpi(144), 1.5f);
        // The factor is not the plain quotient: 145 / 96 is about 1.51, yet the result is 2.0, so
        // a value just past one step moves up to the next.
        QCOMPARE(SharedWhiteBoard::scaleFactorForDpi(145), 2.0f);
    }

    void localImagesAreNeverRead()
    {
        QTemporaryDir dir;
        QImage red(40, 40, QImage::Format_ARGB32);
        // Pure red is the marker: a single such pixel in the output would mean the file had been
        // read. Both ways in are tried, setHtmlAndRender and load.
        red.fill(Qt::red);
        const QString path = dir.filePath(QStringLiteral("red.png"));
        QVERIFY(red.save(path));
        const QString html = QStringLiteral("<p>x<img src=\"%1\"></p>").arg(QUrl::fromLocalFile(path).toString());
        Text text(1, html, nullptr);
        text.setHtmlAndRender(html);
        QCOMPARE(countPixels(text.textPicture().toImage(), qRgb(255, 0, 0)), 0);
        Text loaded(2, QString(), nullptr);
        loaded.load({{QStringLiteral("h"), html}});
        QCOMPARE(countPixels(painted(&loaded), qRgb(255, 0, 0)), 0);
    }

    void rectSetsOnlyTheWidth()
    {
        Text text(1, QStringLiteral("abc"), nullptr);
        text.setPos(QPointF(5, 6));
        // Only the width is taken, and its fraction is dropped: 150.7 becomes 150. The corner (40,
        // 40) and the height 3 have no effect.
        text.setRect(QRectF(40, 40, 150.7, 3));
        QCOMPARE(text.textWidth(), 150.0);
        QCOMPARE(text.pos(), QPointF(5, 6));
        QCOMPARE(text.handleRects().size(), 1);
        QCOMPARE(int(text.style()), -1);
        // A text reports style -1, and setting a style leaves that as it was.
        text.setStyle(Item::FilledStyle);
        QCOMPARE(int(text.style()), -1);
    }

    void colourAppliesToTheWholeText()
    {
        Text text(1, QStringLiteral("<p>one <b>two</b></p>"), nullptr);
        text.setPen(QPen(Qt::red));
        text.setBrush(QBrush(Qt::yellow));
        QCOMPARE(text.pen().color(), QColor(Qt::red));
        QCOMPARE(text.brush().color(), QColor(Qt::yellow));
        QCOMPARE(text.toPlainText(), QStringLiteral("one two"));
    }

    void linkAddressesAreRewrittenOnTheSlide_data()
    {
        QTest::addColumn<QString>("substitutions");
        QTest::addColumn<QString>("expected");
        QTest::newRow("every match") << "aaa\tbbb"
                                     << "x-bbb-y-bbb";
        // Blanks around the pattern and the replacement are trimmed, and a third field after
        // another tab is ignored.
        QTest::newRow("blanks ignored") << " aaa \t bbb \textra"
                                        << "x-bbb-y-bbb";
        // A line without a tab is no pair, so the address stays as it was.
        QTest::newRow("no tab") << "aaa bbb"
                                << "x-aaa-y-aaa";
        QTest::newRow("second line") << "zzz\tq\naaa\tc"
                                     << "x-c-y-c";
        // In "aaa" the group (a+) captures "aa", and the replacement reaches it as \2, not \1.
        // Group numbers in a replacement are therefore one higher than in the pattern as written.
        QTest::newRow("back reference") << "a(a+)\tZ\\2"
                                        << "x-Zaa-y-Zaa";
        // The pattern takes the first two letters of "aaa" and leaves one, which is too short for
        // another match, hence "ba".
        QTest::newRow("character class") << "[a]{2}\tb"
                                         << "x-ba-y-ba";
        // The unclosed bracket makes the first line invalid. It is skipped alone, and the line
        // after it still applies.
        QTest::newRow("bad pattern ignored") << "a(\tq\naaa\tc"
                                             << "x-c-y-c";
    }
    void linkAddressesAreRewrittenOnTheSlide()
    {
        QFETCH(QString, substitutions);
        QFETCH(QString, expected);
        TestWhiteBoard window;
        window.setUrlSubstitutions(substitutions);
        TestSlide *slide = window.addSlide(1);
        GraphicsView view(&window, &window.book, slide, QStringLiteral("s"));
        auto *text = new Text(-1, QStringLiteral("link"), nullptr);
        text->setUrlLink(QStringLiteral("x-aaa-y-aaa"));
        text->setIsUrlLink(true);
        // The substitutions, the slide and the view are all in place before this call; the checks
        // after it expect the rewritten address and an id of 0 instead of -1.
        text->addToDocument(slide);
        QCOMPARE(text->urlLink(), expected);
        QCOMPARE(text->id(), 0);
        QVERIFY(view.linkDoubleClicks());
    }

    void mapRoundTripAndDefaults()
    {
        Text text(4, QStringLiteral("hello"), nullptr);
        text.setPos(QPointF(10, 20));
        text.setTextWidth(120);
        QVariantMap map = throughStream(text.save());
        QCOMPARE(map.value(QStringLiteral("type")).toInt(), 4);
        // This also passes when the key is absent, because value() then gives an invalid variant
        // that converts to an empty array.
        QVERIFY(map.value(QStringLiteral("newTextImage")).toByteArray().isEmpty());
        QVERIFY(map.contains(QStringLiteral("tdw")));
        QCOMPARE(map.value(QStringLiteral("tabspacing")).toInt(), -1);

        Text copy(4, QString(), nullptr);
        copy.load(map);
        QCOMPARE(copy.pos(), QPointF(10, 20));
        QCOMPARE(copy.textWidth(), 120.0);
        QCOMPARE(copy.toPlainText(), QStringLiteral("hello"));
        QCOMPARE(copy.tabSpacing(), -1);
        // A missing key and a stored -1 are different cases: -1 is kept on loading, while a
        // missing key gives 8, even in an item that already holds -1.
        map.remove(QStringLiteral("tabspacing"));
        copy.load(map);
        QCOMPARE(copy.tabSpacing(), 8);

        // A slide being written leaves out the layout sizes.
        TestWhiteBoard window;
        TestSlide *slide = window.addSlide(1);
        GraphicsView view(&window, &window.book, slide, QStringLiteral("s"));
        auto *onSlide = new Text(-1, QStringLiteral("a"), slide);
        onSlide->addToDocument(slide);
        window.setSerializing(true);
        QVERIFY(!onSlide->save().contains(QStringLiteral("tdh")));
    }

    void cloneOfALinkIsAPlainTextWithTheSamePicture()
    {
        Text link(7, QStringLiteral("site"), nullptr);
        link.setUrlLink(QStringLiteral("http://example.org"));
        link.setIsUrlLink(true);
        // Rendered before cloning, so that there are picture bytes for the copy to share.
        link.renderTextImage();
        // The caller owns the clone, so it goes straight into a unique_ptr.
        std::unique_ptr<Item> copy(link.clone());
        auto *text = dynamic_cast<Text *>(copy.get());
        QVERIFY(text);
        QCOMPARE(text->id(), 7);
        QVERIFY(!text->isUrlLink());
        QVERIFY(text->urlLink().isEmpty());
        QCOMPARE(text->textImage(), link.textImage());
        QVERIFY(text->hasTextPicture());
    }

    void receivedRenderingIsShownAndBadBytesFallBack()
    {
        Text source(1, QStringLiteral("picture"), nullptr);
        source.renderTextImage();
        Text text(2, QStringLiteral("other"), nullptr);
        // The receiver's own text is different, so a size equal to the source's shows that the
        // received picture is in use.
        text.setTextImage(source.textImage());
        QCOMPARE(text.textPicture().size(), source.textPicture().size());
        // Bytes that cannot be decoded also drop the picture accepted just before.
        text.setTextImage(QByteArray("not a png"));
        QVERIFY(!text.hasTextPicture());
    }
};

QTEST_MAIN(TestText)
#include "tst_text.moc"
