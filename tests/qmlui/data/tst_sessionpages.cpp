// The session facade's second half: the guest copy list and the slide copies it sends through the
// whiteboard, the whiteboard right of a single guest, and the page commands it forwards to the
// learning platform's bridge and the troubleshooting API, with their answers relayed to the page.

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

#include "../fakescene.h"
#include "qmlui/data/krlearningplatformlink.h"
#include "qmlui/data/krsessionoptions.h"
#include "qmlui/data/krtroubleshootinglink.h"

namespace {

// Points at the log of the FakeHost that init() has just built. It is null before the first init()
// and stale between cleanup() and the next init(), so note() may run only inside a test function.
CallLog *g_calls = nullptr;
void note(const QString &line) { g_calls->add(line); }

class FakeLearningPlatform : public KrLearningPlatformLink
{
public:
    using KrLearningPlatformLink::KrLearningPlatformLink;
    void downloadFiles(const QString &json) override { note(QStringLiteral("lp:download:") + json); }
    // Answers instead of logging, so a getItem() call leaves no line in the log; its trace is the
    // returned text, "item:x" for x.
    QString getItem(const QString &name) override { return QStringLiteral("item:") + name; }
    bool updateItem(const QString &name, const QString &text) override
    {
        note(QStringLiteral("lp:update:%1:%2").arg(name, text));
        return true;
    }
    void openFile(const QString &name) override { note(QStringLiteral("lp:open:") + name); }
    void revealFile(const QString &name) override { note(QStringLiteral("lp:reveal:") + name); }
    void changeDirectory() override { note(QStringLiteral("lp:changeDirectory")); }
    bool uploadFiles(const QString &url, const QString &json) override
    {
        note(QStringLiteral("lp:upload:%1:%2").arg(url, json));
        return true;
    }
    void listFiles() override { note(QStringLiteral("lp:list")); }
    void deleteFile(const QString &name) override { note(QStringLiteral("lp:delete:") + name); }
    void checkIfOnline(const QString &id) override { note(QStringLiteral("lp:online:") + id); }
    void setAccount(const QString &user, const QString &password, const QString &agent, const QString &account) override
    {
        // The agent text is reduced to the word "agent", or to "-" when it is empty, so the
        // expected line can check that one was passed without depending on its wording.
        note(QStringLiteral("lp:account:%1:%2:%3:%4").arg(user, password, agent.isEmpty() ? "-" : "agent", account));
    }
};

class FakeTroubleShooting : public KrTroubleShootingLink
{
public:
    using KrTroubleShootingLink::KrTroubleShootingLink;
    void dialAccessCode(const QString &id, const QString &code) override { note(QStringLiteral("ts:dial:%1:%2").arg(id, code)); }
    void hangUpCall(const QString &id) override { note(QStringLiteral("ts:hangUp:") + id); }
    void muteMic(const QString &id) override { note(QStringLiteral("ts:mute:") + id); }
    void unmuteMic(const QString &id) override { note(QStringLiteral("ts:unmute:") + id); }
    void installPacketCaptureDriver(const QString &id) override { note(QStringLiteral("ts:driver:") + id); }
    void startPacketCapture(const QString &id) override { note(QStringLiteral("ts:startCapture:") + id); }
    void stopPacketCapture(const QString &id) override { note(QStringLiteral("ts:stopCapture:") + id); }
    void uploadLastCapture(const QString &id) override { note(QStringLiteral("ts:upload:") + id); }
    void getInfo(const QString &id) override { note(QStringLiteral("ts:info:") + id); }
    void downloadUpdate(const QString &id) override { note(QStringLiteral("ts:update:") + id); }
};

// Both ids are upper case: the copy list test needs a lower-case form that differs, and the
// expected grant line needs an id that upper-casing leaves alone.
const QString A = QStringLiteral("AAAA-1111");
const QString B = QStringLiteral("BBBB-2222");

} // namespace

class TestSessionPages : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<FakeHost> m_host;

    // Empties the whole log but returns only whiteboard lines and media grants, in call order.
    // Lines of other kinds are lost, so a test that also wants those has to use log.take()
    // directly.
    QStringList wbCalls()
    {
        QStringList out;
        for (const QString &c : m_host->log.take()) {
            if (c.startsWith(QLatin1String("wb:")) || c.startsWith(QLatin1String("grantMedia")))
                out << c;
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        // Set once for the run: the lambdas capture nothing, and each invocation builds a new fake
        // parented to the owner it is given. The fakes read g_calls only when a command runs, so
        // it may still be null here.
        KrSessionOptions::PageApiFactory factory;
        factory.learningPlatform = [](QObject *owner) { return new FakeLearningPlatform(owner); };
        factory.troubleShooting = [](QObject *owner) { return new FakeTroubleShooting(owner); };
        KrSessionOptions::setPageApiFactory(factory);
    }
    void init()
    {
        // A new host gives each test an empty log and default state. Its constructor installs it
        // in the scene, so it has to exist before a test builds its KrSessionOptions on that
        // scene.
        m_host.reset(new FakeHost);
        g_calls = &m_host->log;
    }
    // Facades are locals of the test functions, so they and the page fakes they own are gone
    // before the host they report to is destroyed.
    void cleanup() { m_host.reset(); }

    void guestCopyListToggles()
    {
        KrSessionOptions facade(KR::KrScene::instance());
        facade.toggleGuestCallGuidToShareCopyOfWb(A);
        facade.toggleGuestCallGuidToShareCopyOfWb(A);
        QCOMPARE(facade.guestCopyList(), QStringList());
        facade.addGuestCallGuidToShareCopyOfWb(A);
        facade.addGuestCallGuidToShareCopyOfWb(A);
        facade.addGuestCallGuidToShareCopyOfWb(B);
        // Adding does not filter duplicates, so A stands in the list twice. The toggle that
        // follows takes out both entries at once and leaves only B.
        QCOMPARE(facade.guestCopyList(), (QStringList{A, A, B}));
        facade.toggleGuestCallGuidToShareCopyOfWb(A);
        QCOMPARE(facade.guestCopyList(), QStringList{B});
        QVERIFY(facade.isChecked(B));
        // The lookup is case-sensitive: "bbbb-2222" does not match the stored "BBBB-2222".
        QVERIFY(!facade.isChecked(B.toLower()));
        facade.removeGuestCallGuidToShareCopyOfWb(B);
        facade.addGuestCallGuidToShareCopyOfWb(A);
        facade.clearGuestCallGuidToShareCopyOfWb();
        QCOMPARE(facade.guestCopyList(), QStringList());
    }

    void slideCopiesGoThroughTheWhiteboard_data()
    {
        QTest::addColumn<QStringList>("guests");
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("slide");
        QTest::addColumn<QStringList>("expected");
        // The fake joins the command's map entries with semicolons in key order, so the slide and
        // workbook names follow dupplicateSharedSlide. They are expected only in rows where the
        // whiteboard reports a current slide.
        const QString names = QStringLiteral(";slideName=Slide 2;workbookName=Book*");
        const QString grantA = QStringLiteral("grantMedia:%1:%2:1").arg(A).arg(krFourCc("BWRK"), 0, 16);
        const QString marker = QStringLiteral("wb:guestCopyMarker:1");
        QTest::newRow("two guests") << QStringList{A, B} << "guests" << true
                                    << QStringList{"wb:generic:dupplicateSharedSlide=" + A + "," + B + names};
        QTest::newRow("no slide document") << QStringList{A, B} << "guests" << false
                                           << QStringList{"wb:generic:dupplicateSharedSlide=" + A + "," + B};
        // An empty list suppresses the plain guest copy completely, whereas the "present to
        // nobody" row below still sends the command with an empty value and sets the marker.
        QTest::newRow("empty list sends nothing") << QStringList() << "guests" << true << QStringList();
        QTest::newRow("all guests") << QStringList{A} << "all" << true
                                    << QStringList{"wb:generic:dupplicateSharedSlide=all" + names, marker};
        // With exactly one guest the presenting copy also grants that guest the whiteboard medium,
        // between the slide command and the marker. With two guests or none, the rows below expect
        // no grant.
        QTest::newRow("present to one guest") << QStringList{A} << "present" << true
                                              << QStringList{"wb:generic:dupplicateSharedSlide=" + A + names, grantA, marker};
        QTest::newRow("present to two guests") << QStringList{A, B} << "present" << false
                                               << QStringList{"wb:generic:dupplicateSharedSlide=" + A + "," + B, marker};
        QTest::newRow("present to nobody") << QStringList() << "present" << false
                                           << QStringList{"wb:generic:dupplicateSharedSlide=", marker};
    }
    void slideCopiesGoThroughTheWhiteboard()
    {
        QFETCH(QStringList, guests);
        QFETCH(QString, call);
        QFETCH(bool, slide);
        QFETCH(QStringList, expected);
        // The fake whiteboard reports a current slide only when slideName is not empty, so leaving
        // both names unset is what produces the rows without a slide document.
        if (slide) {
            m_host->wb.slideName = QStringLiteral("Slide 2");
            m_host->wb.workbookName = QStringLiteral("Book*");
        }
        KrSessionOptions facade(KR::KrScene::instance());
        for (const QString &g : guests)
            facade.addGuestCallGuidToShareCopyOfWb(g);
        // Throws away whatever was logged while the facade was built and filled, so the comparison
        // sees only the call under test.
        wbCalls();
        if (call == QLatin1String("guests"))
            facade.shareCopyOfSharedSlideToGuests();
        else if (call == QLatin1String("all"))
            facade.shareCopyOfSharedSlideToAllGuests();
        else
            facade.sharePresentCopyOfSharedSlideToGuests();
        QCOMPARE(wbCalls(), expected);
    }

    void whiteboardRightOnlyWhileModerating()
    {
        KrSessionOptions facade(KR::KrScene::instance());
        const QString media = QString::number(krFourCc("BWRK"), 16);
        wbCalls();
        facade.grantWhiteboardPresentationToGuest(QStringLiteral("guest-a"));
        // Without limited moderation the guest gets no media grant, but the guest copy marker is
        // still set.
        QCOMPARE(wbCalls(), QStringList{"wb:guestCopyMarker:1"});
        m_host->setModerationLimited(true);
        facade.grantWhiteboardPresentationToGuest(QStringLiteral("guest-a"));
        // The id given as "guest-a" reaches the sharing client in upper case, and the grant comes
        // before the marker.
        QCOMPARE(wbCalls(), (QStringList{"grantMedia:GUEST-A:" + media + ":1", "wb:guestCopyMarker:1"}));
        facade.startWbSharing();
        facade.pauseWbSharing();
        facade.resumeWbSharing();
        // Start, pause and resume all end in the same whiteboard call. The fake only logs it and
        // leaves its paused flag false, so the three calls start from the same state.
        QCOMPARE(wbCalls(), (QStringList{"wb:pausePresentation", "wb:pausePresentation", "wb:pausePresentation"}));
    }

    void pageCommandsAreForwardedAndAnswered()
    {
        m_host->xps.accountRecord.username = QStringLiteral("ann");
        m_host->xps.accountRecord.password = QStringLiteral("pw");
        m_host->xps.accountRecord.account = QStringLiteral("acme");
        KrSessionOptions facade(KR::KrScene::instance());
        QVERIFY(facade.learningPlatform() && facade.troubleShooting());
        // The facade must be the parent, so that the link is destroyed together with it.
        QCOMPARE(facade.learningPlatform()->parent(), &facade);
        // Both spies are connected before the first command. The js spy therefore also shows that
        // none of the forwarded commands calls a script: it holds exactly the five answers at the
        // end.
        QSignalSpy js(&facade, &KrSessionOptions::SignalCallJS);
        QSignalSpy mute(&facade, &KrSessionOptions::myVoipMuteChanged);
        m_host->log.take();
        facade.downloadFiles(QStringLiteral("{}"));
        facade.updateItem(QStringLiteral("a"), QStringLiteral("t"));
        facade.openFileDialog(QStringLiteral("b"));
        facade.uploadFiles(QStringLiteral("https://u"), QStringLiteral("{}"));
        facade.deleteFile(QStringLiteral("c"));
        facade.checkIfOnline(QStringLiteral("-123"));
        facade.dialAccessCode(QStringLiteral("1"), QStringLiteral("555"));
        facade.muteMic(QStringLiteral("2"));
        facade.unmuteMic(QStringLiteral("3"));
        facade.uploadLastCapture(QStringLiteral("4"));
        // A successful validation makes the facade pass the web service's account record to the
        // learning platform, which is the last line expected below.
        emit KrScene::instance()->SignalValidateSuccess();
        QCOMPARE(m_host->log.take(),
                 (QStringList{"lp:download:{}", "lp:update:a:t", "lp:reveal:b", "lp:upload:https://u:{}", "lp:delete:c",
                              "lp:online:-123", "ts:dial:1:555", "ts:mute:2", "ts:unmute:3", "ts:upload:4",
                              "lp:account:ann:pw:agent:acme"}));
        // One muteMic and one unmuteMic were sent, and together they announce two changes.
        QCOMPARE(mute.size(), 2);
        // Answers reach the page unchanged; getItem's at once, the disk space query's empty.
        facade.getItem(QStringLiteral("x"));
        facade.getAvailableDiskSpace();
        emit facade.learningPlatform()->SignalMethodResult(QStringLiteral("m"));
        emit facade.learningPlatform()->SignalOfflineMode(QStringLiteral("o"));
        emit facade.troubleShooting()->SignalCallbackResult(QStringLiteral("p"));
        QStringList scripts;
        for (const QList<QVariant> &args : js)
            scripts << args.at(0).toString();
        QCOMPARE(scripts, (QStringList{"item:x", "", "m", "o", "p"}));
    }

    void feedbackValues()
    {
        KrSessionOptions facade(KR::KrScene::instance());
        // The cast spells out the signature without arguments, so the spy attaches to that form of
        // setFeedbackTitle even if the name is overloaded.
        QSignalSpy title(&facade, static_cast<void (KrSessionOptions::*)()>(&KrSessionOptions::setFeedbackTitle));
        QCOMPARE(facade.GetFeedbackTitle(), QStringLiteral("Feedback"));
        QCOMPARE(facade.GetFeedbackHeight(), 140);
        facade.changeFeedbackTitle(QStringLiteral("Rate us"));
        QCOMPARE(facade.GetFeedbackTitle(), QStringLiteral("Rate us"));
        QCOMPARE(title.size(), 1);
        // Without the main window's feedback link there is no feedback address.
        QVERIFY(!facade.hasFeedbackUrl());
        QVERIFY(!facade.hasSurveyUrl());
    }
};

// FakeHost contains a QWidget, which needs a running QApplication; this macro creates it before
// any test function runs when the Qt Widgets module is in use.
QTEST_MAIN(TestSessionPages)
#include "tst_sessionpages.moc"
