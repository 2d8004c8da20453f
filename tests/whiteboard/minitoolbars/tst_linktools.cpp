// The link tools: the address check and scheme completion of the URL dialog, and the bar over
// link texts, which reports its buttons only while it is shown.

#include "whiteboard/minitoolbars/dialogurltext.h"
#include "whiteboard/minitoolbars/urlminitoolbar.h"

#include <QtTest/QtTest>

using namespace KR;

// Drives the URL dialog and the link bar through their own fields and buttons and compares what
// they report. The address test starts each row from an address that gives no warning, so a
// warning afterwards can only come from the typed text. The bar test takes one bar from hidden to
// shown to closed, so its steps depend on their order.
class TestLinkTools : public QObject
{
    Q_OBJECT
private slots:
    void addresses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<QString>("url");
        QTest::newRow("bare host") << "example.com" << false << "http://example.com";
        QTest::newRow("host and path") << "docs.example.org/a/b?c=1" << false << "http://docs.example.org/a/b?c=1";
        QTest::newRow("dashed host") << "my-site.example.co" << false << "http://my-site.example.co";
        // Warning and completion are independent: the capital draws the warning, yet the scheme is
        // still added and the capital kept.
        QTest::newRow("capitals") << "Example.com" << true << "http://Example.com";
        QTest::newRow("http kept, but warned") << "http://example.com" << true << "http://example.com";
        QTest::newRow("https kept") << "https://example.com" << true << "https://example.com";
        QTest::newRow("ftp kept") << "ftp://files.example.com" << true << "ftp://files.example.com";
        // The upper-case scheme does not count as one, so a second scheme is put in front of it.
        QTest::newRow("scheme compared case-sensitively") << "HTTP://example.com" << true
                                                          << "http://HTTP://example.com";
        QTest::newRow("no top-level domain") << "localhost" << true << "http://localhost";
        QTest::newRow("leading dash") << "-x.example.com" << true << "http://-x.example.com";
        // An empty field still yields the bare scheme, so url() being non-empty does not mean that
        // something was typed.
        QTest::newRow("empty") << "" << true << "http://";
    }
    void addresses()
    {
        QFETCH(QString, typed);
        QFETCH(bool, warned);
        QFETCH(QString, url);
        DialogUrlText dialog;
        dialog.setValues(QStringLiteral("shown"), QStringLiteral("seed.example.com"));
        QVERIFY(!dialog.isWarningShown());
        dialog.urlField()->setText(typed);
        QCOMPARE(dialog.isWarningShown(), warned);
        QCOMPARE(dialog.urlField()->palette().color(QPalette::Text), warned ? QColor(Qt::red) : QColor(Qt::black));
        QCOMPARE(dialog.url(), url);
        QCOMPARE(dialog.text(), QStringLiteral("shown"));
    }

    void focusOnTheText()
    {
        DialogUrlText dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Adding URL"));
        dialog.show();
        // Qt names a focus widget only while a window of the application is active, hence the wait
        // before the check.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(dialog.textField()));
    }

    void barReportsWhileShown()
    {
        UrlMiniToolbar bar;
        QCOMPARE(bar.size(), QSize(374, 35));
        QList<int> pressed;
        connect(&bar, &UrlMiniToolbar::SignalButtonPressed, this,
                [&](UrlMiniToolbar::EButtonEnum b) { pressed << int(b); });
        // click() works on a hidden button as long as it is enabled, so the silence expected here
        // has to come from the bar itself.
        bar.everyoneButton()->click();
        QCOMPARE(pressed, QList<int>());
        bar.show();
        bar.everyoneButton()->click();
        bar.meButton()->click();
        bar.editButton()->click();
        // The click made while hidden is not delivered later either.
        QCOMPARE(pressed, QList<int>({0, 1, 2}));
        bar.setLaunchForEveryoneEnabled(false);
        QVERIFY(!bar.everyoneButton()->isEnabled());
        bar.closeButton()->click();
        QVERIFY(bar.isHidden());
    }
};

QTEST_MAIN(TestLinkTools)
#include "tst_linktools.moc"
