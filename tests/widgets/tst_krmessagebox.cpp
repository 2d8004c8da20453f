#include <QtGui/QDesktopServices>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <functional>

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "widgets/krmessagebox.h"
#include "widgets/krmessageboxdelayedaccept.h"
#include "tests/support/plaintextshown.h"

// Records what the desktop was asked to open, per scheme.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices invokes this by its name, given as a string in initTestCase, so it must
    // stay a slot taking one QUrl; a rename would still compile.
    void open(const QUrl &url) { opened << url; }
};

// Looks at the client's own dialogs as they are run, and leaves them.
class LookingDialogs : public KrDialogSeam
{
public:
    // Must be set before a dialog reaches execDialog, since calling an empty std::function throws.
    std::function<void(QDialog *)> look;
    int exec(QMessageBox *) override { return 0; }
    void show(QMessageBox *) override {}
    int execDialog(QDialog *dialog) override
    {
        look(dialog);
        // Answers without starting the dialog's event loop, so a modal call returns at once and
        // the test does not block.
        return QDialog::Accepted;
    }
};

// The client's own message box and the notice with a countdown.
class TestKrMessageBox : public QObject
{
    Q_OBJECT

    UrlCatcher m_urls;

    static QPushButton *okButton(KrMessageBoxDelayedAccept &box) { return box.findChild<QPushButton *>("btnOk"); }

private slots:
    void initTestCase()
    {
        Kr::initSettings();
        // The schemes that must not open are registered too: a link wrongly let through is then
        // recorded and fails the count, rather than starting a real program.
        for (const char *scheme : {"http", "https", "mailto", "file", "ftp", "javascript", "smb"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_urls, "open");
    }
    // Qt Test runs this before each data row as well, so the count of opened links starts from
    // zero for every link tried.
    void init() { m_urls.opened.clear(); }

    void checkBoxOnlyWhenAsked()
    {
        KrMessageBox asked(QStringLiteral("Title"), QStringLiteral("Text"), true, 0, 0);
        auto *box = asked.findChild<QCheckBox *>("chkDontShowThisAgain");
        // isHidden is asked because the box is never shown: isVisible would be false for any child
        // of an unshown dialog, whereas isHidden is true only for one that was hidden itself.
        QVERIFY(!box->isHidden());
        QCOMPARE(asked.windowTitle(), QStringLiteral("Title"));
        QCOMPARE(asked.text(), QStringLiteral("Text"));
        QVERIFY(!asked.isDontShowChecked());
        box->setChecked(true);
        QVERIFY(asked.isDontShowChecked());
        QVERIFY(!(asked.windowFlags() & Qt::WindowContextHelpButtonHint));

        KrMessageBox plain(QString(), QStringLiteral("Text"), false, 0, 0);
        auto *hidden = plain.findChild<QCheckBox *>("chkDontShowThisAgain");
        QVERIFY(hidden->isHidden());
        hidden->setChecked(true); // even set behind the user's back it reports nothing
        QVERIFY(!plain.isDontShowChecked());
    }

    void fixedSizeOnlyWithBothSizes_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("fixed");
        QTest::newRow("450 x 135") << 450 << 135 << true;
        QTest::newRow("width 0") << 0 << 135 << false;
        QTest::newRow("height 0") << 450 << 0 << false;
        QTest::newRow("negative") << -1 << 135 << false;
    }
    void fixedSizeOnlyWithBothSizes()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, fixed);
        KrMessageBox box(QString(), QStringLiteral("Text"), false, width, height);
        if (fixed) {
            QCOMPARE(box.size(), QSize(width, height));
            // Equal minimum and maximum sizes are what stop the user from resizing the box, so
            // this checks more than the current size.
            QCOMPARE(box.minimumSize(), box.maximumSize());
        } else {
            QCOMPARE(box.size(), QSize(400, 117)); // the form's size
            QVERIFY(box.minimumSize() != box.maximumSize());
        }
    }

    void centredButtonRejects()
    {
        KrMessageBox box(QStringLiteral("Automatic Remote Support Mode"), QStringLiteral("While in this mode"), false,
                         450, 135);
        box.showCenterButton(QStringLiteral("Exit Automatic Remote Support Mode"), 300);
        // Has to come before the checks below, since a child counts as visible only once its
        // window is shown.
        box.show();
        auto *button = box.findChild<QPushButton *>("btnCenter");
        QVERIFY(button->isVisible());
        QVERIFY(box.findChild<QLabel *>("lblIcon")->isVisible());
        QVERIFY(!box.findChild<QDialogButtonBox *>("buttonBox")->isVisible());
        QCOMPARE(button->text(), QStringLiteral("Exit Automatic Remote Support Mode"));
        // The button is centred on the 450 wide box: the middle is 225, less half the button's 300
        // gives x = 75, which leaves 75 on the right as well.
        QCOMPARE(button->geometry(), QRect(450 - 225 - 150, 90, 300, 32));
        QSignalSpy rejected(&box, &QDialog::rejected);
        button->click();
        QCOMPARE(rejected.size(), 1);
        QVERIFY(!box.isVisible());
    }

    void countdown_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<QStringList>("texts"); // at the start and after each tick
        QTest::newRow("5000 ms") << 5000 << QStringList{"OK (5)", "OK (4)", "OK (3)", "OK (2)", "OK (1)", "OK"};
        // The number is in whole seconds, rounded down: 1500 ms shows 1, the 500 ms left after one
        // tick shows 0, and only the second tick brings plain OK.
        QTest::newRow("1500 ms") << 1500 << QStringList{"OK (1)", "OK (0)", "OK"};
    }
    void countdown()
    {
        QFETCH(int, delay);
        QFETCH(QStringList, texts);
        KrMessageBoxDelayedAccept box(nullptr, QStringLiteral("Maintenance tonight"));
        QPushButton *ok = okButton(box);
        QVERIFY(!ok->isEnabled());
        box.setAcceptDelay(delay);
        QCOMPARE(ok->text(), texts.first());
        for (int tick = 1; tick < texts.size(); ++tick) {
            QVERIFY(!ok->isEnabled());
            // The timeout slot is called directly, so no real seconds pass, and as no events are
            // processed in this loop the box's own timer cannot add ticks. The button must still
            // be disabled before each call, even at "OK (0)".
            box.SlotTimerAcceptButtonTimeout();
            QCOMPARE(ok->text(), texts.at(tick));
        }
        QVERIFY(ok->isEnabled());
    }

    // The service's notice keeps its words and links and loads no picture it names; one whose
    // background would load something shows as plain text.
    void noticeShowsNoPicture_data()
    {
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("link");
        QTest::newRow("plain") << "Maintenance tonight" << "Maintenance tonight" << false;
        QTest::newRow("link and picture")
            << "<p>Maintenance <a href=\"https://status.example.org\">details</a><img src=\"/dev/zero\">budget.xlsx</p>"
            << "Maintenance detailsbudget.xlsx" << true;
        QTest::newRow("picture only") << "<img src=\"/dev/zero\" width=\"10\" height=\"10\">" << "" << false;
        QTest::newRow("background picture")
            << "<table background=\"/dev/zero\"><tr><td>Read <b>this</b></td></tr></table>" << "Read this" << false;
        QTest::newRow("page background")
            << "<body style=\"background-image: url(/dev/zero)\"><p>Hello</p></body>" << "Hello" << false;
    }
    void noticeShowsNoPicture()
    {
        QFETCH(QString, notice);
        QFETCH(QString, shown);
        QFETCH(bool, link);
        KrMessageBoxDelayedAccept box(nullptr, notice);
        // The box hands back the notice exactly as given; only what the label holds may differ.
        QCOMPARE(box.text(), notice);
        auto *label = box.findChild<QLabel *>(QStringLiteral("lblMessage"));
        QVERIFY(label);
        const PlainTextShown::Shown seen = PlainTextShown::shownText(label->text(), label->textFormat());
        QVERIFY2(seen.resources.isEmpty(), qPrintable(seen.resources.join(' ')));
        QCOMPARE(seen.text.simplified(), shown);
        // Looks in the label's markup, because the visible text alone would not tell whether the
        // word still carries its link.
        QCOMPARE(label->text().contains(QLatin1String("href=\"https://status.example.org\"")), link);
        const PlainTextShown::Cost cost = PlainTextShown::showLive(&box, QString());
        // Shows the box for real and bounds the cost: under one second and under 65536 KiB, that
        // is 64 MiB, of growth.
        QVERIFY2(cost.ms < 1000 && cost.grownKiB < 64 * 1024, qPrintable(QString::number(cost.grownKiB)));
    }

    void countdownRunsOnItsTimer()
    {
        KrMessageBoxDelayedAccept box(nullptr, QStringLiteral("Notice"));
        box.setAcceptDelay(1500);
        // Waiting here runs the event loop, so the box's own timer does the ticking. The limit is
        // well above the delay because 1500 ms takes two ticks to enable the button.
        QTRY_VERIFY_WITH_TIMEOUT(okButton(box)->isEnabled(), 4000);
        QCOMPARE(okButton(box)->text(), QStringLiteral("OK"));
    }

    void onlyOkClosesTheNotice()
    {
        KrMessageBoxDelayedAccept box(nullptr, QStringLiteral("Notice"));
        QVERIFY(box.windowFlags() & Qt::CustomizeWindowHint);
        QVERIFY(!(box.windowFlags() & Qt::WindowCloseButtonHint));
        box.setAcceptDelay(1000);
        box.show();
        QSignalSpy finished(&box, &QDialog::finished);
        // A failed QVERIFY returns only from this lambda; the failure is recorded, but the test
        // goes on.
        const auto dismissals = [&box] {
            QTest::keyClick(&box, Qt::Key_Escape);
            QVERIFY(box.isVisible());
            QVERIFY(!box.close()); // a close request: the window manager's close button, Alt+F4
            QVERIFY(box.isVisible());
        };
        dismissals(); // during the countdown
        QTest::mouseClick(okButton(box), Qt::LeftButton); // not yet usable
        QVERIFY(box.isVisible());
        // With a delay of 1000 ms a single tick ends the countdown.
        box.SlotTimerAcceptButtonTimeout();
        dismissals(); // and after it
        QCOMPARE(finished.size(), 0);
        QTest::mouseClick(okButton(box), Qt::LeftButton);
        QVERIFY(!box.isVisible());
        QCOMPARE(box.result(), int(QDialog::Accepted));
    }

    void importantNoticeRunsModallyWithFiveSeconds()
    {
        LookingDialogs dialogs;
        int looked = 0;
        dialogs.look = [&looked](QDialog *d) {
            // Counted first, so the check after the call can tell a dialog that never reached the
            // seam from one that failed a comparison here.
            ++looked;
            QCOMPARE(d->windowTitle(), QStringLiteral("Important Notice"));
            QCOMPARE(d->windowModality(), Qt::ApplicationModal);
            QCOMPARE(d->findChild<QLabel *>("lblMessage")->text(), QStringLiteral("Service maintenance at 22:00"));
            auto *ok = d->findChild<QPushButton *>("btnOk");
            QCOMPARE(ok->text(), QStringLiteral("OK (5)"));
            QVERIFY(!ok->isEnabled());
        };
        Kr::setDialogSeam(&dialogs);
        const int result = KrMessageBoxDelayedAccept::showImportantNotice(nullptr, "Service maintenance at 22:00");
        // The seam is a local object, so it must be taken out before the test ends or a dangling
        // pointer would remain.
        Kr::setDialogSeam(nullptr);
        QCOMPARE(looked, 1);
        QCOMPARE(result, int(QDialog::Accepted));
    }

    void onlyWebAndMailLinksOpen_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << "https://status.example.org/notice?id=4" << true;
        QTest::newRow("http") << "http://example.org/" << true;
        QTest::newRow("mailto") << "mailto:support@example.org" << true;
        QTest::newRow("upper-case scheme") << "HTTPS://example.org/" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("plain path") << "/etc/passwd" << false;
        QTest::newRow("ftp") << "ftp://example.org/x" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("smb") << "smb://host/share" << false;
    }
    void onlyWebAndMailLinksOpen()
    {
        QFETCH(QString, link);
        QFETCH(bool, opens);
        // The link as the service's text carries it, clicked in the label.
        KrMessageBoxDelayedAccept box(nullptr, QStringLiteral("See <a href=\"%1\">here</a>.").arg(link));
        auto *label = box.findChild<QLabel *>("lblMessage");
        // With this off, QLabel emits linkActivated instead of opening the link itself, which
        // gives the box the chance to choose by scheme.
        QVERIFY(!label->openExternalLinks());
        emit label->linkActivated(link);
        QCOMPARE(m_urls.opened.size(), opens ? 1 : 0);
        if (opens)
            QCOMPARE(m_urls.opened.first().host(), QUrl(link).host());
    }
};

QTEST_MAIN(TestKrMessageBox)
#include "tst_krmessagebox.moc"
