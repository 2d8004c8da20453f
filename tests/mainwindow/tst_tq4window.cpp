#include <QtTest/QtTest>
#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/startup/krstate.h"
#include "app/startup/krstateengine.h"
#include "app/core/krlog.h"
#include "app/core/logwindow.h"
#include "app/startup/options.h"
#include "mainwindow/clientversion.h"
#include "mainwindow/tq4.h"
#include "meeting/meetingsession.h"

#include <QtWidgets/QMessageBox>
#include <QtCore/QVariantMap>

// Answers every box with one button and remembers the texts.
class AnsweringSeam : public KrDialogSeam
{
public:
    int answer = QMessageBox::No;
    QStringList asked;
    int exec(QMessageBox *box) override
    {
        asked << box->text();
        return answer;
    }
    void show(QMessageBox *) override {}
};

// What the application core relies on in the main window: it owns the log window, routes Qt's
// messages into the log, and interprets the texts a second start hands over.
class TestTq4Window : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Kr::initSettings(); }

    void cleanupTestCase()
    {
        delete tq4::existing();
        KrStateEngine::destroyInstance();
        Kr::closeSettings();
    }

    void ownsTheLog()
    {
        tq4 *w = tq4::FactoryCreate(nullptr);
        QVERIFY(w);
        QCOMPARE(tq4::FactoryCreate(nullptr), w);
        QCOMPARE(w->windowTitle(), QStringLiteral("TQ %1").arg(ClientVersion()));
        LogWindow *log = LogWindow::existing();
        QVERIFY(log);
        QCOMPARE(log->parentWidget(), w);
        QVERIFY(LogWindow::existing()->header().isEmpty());
        LogWindow::refreshInfoLater();
        QTRY_VERIFY(log->header().startsWith(ClientVersionDescription() + QStringLiteral("\r\n")));
    }

    void embeddedFontsLoadOrShowOneBox()
    {
        AnsweringSeam seam;
        Kr::setDialogSeam(&seam);
        QCOMPARE(tq4::LoadEmbeddedFonts(tq4::embeddedFontPaths(), nullptr), 0);
        QVERIFY(seam.asked.isEmpty());
        // Two broken files: one box for the set, naming the first; the start goes on.
        const QStringList paths{tq4::embeddedFontPaths().at(0), QStringLiteral(":/fonts/Resources/gone.ttf"),
                                QStringLiteral("/nonexistent/other.ttf")};
        QCOMPARE(tq4::LoadEmbeddedFonts(paths, nullptr), 2);
        QCOMPARE(seam.asked, QStringList{QStringLiteral("E1010001Error loading font :/fonts/Resources/gone.ttf")});
        Kr::setDialogSeam(nullptr);
    }

    void clientEventIsCompactSortedJson()
    {
        Kr::setScrambledSetting(QStringLiteral("pref_loginGuid"), QStringLiteral("{ab cd}&x"));
        QVariantMap details;
        details.insert(QStringLiteral("zeta"), 2);
        details.insert(QStringLiteral("alpha"), QStringLiteral("voice \"error\""));
        const QByteArray expected = QByteArrayLiteral("{\"eventdetails\":{\"alpha\":\"voice \\\"error\\\"\",\"zeta\":2},")
            + "\"locationid\":\"%7Bab%20cd%7D%26x\",\"os\":\"" + Kr::osVersionText().toUtf8() + "\",\"version\":\""
            + ClientVersion().toUtf8() + "\"}";
        QCOMPARE(tq4::ClientEventJson(details), expected);
        Kr::removeSetting(QStringLiteral("pref_loginGuid"));
    }

    void browserDial_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("dial");
        QTest::addColumn<QString>("options");
        QTest::newRow("dial with options") << "corvaview://4711|m" << "4711" << "m";
        QTest::newRow("scheme without case") << "CorvaView:1.2.3.4" << "16909060" << "zz";
        QTest::newRow("bring forward only") << "brox" << "before" << "zz";
        QTest::newRow("document path ignored") << "/tmp/plan.krd" << "before" << "zz";
    }
    void browserDial()
    {
        QFETCH(QString, text);
        QFETCH(QString, dial);
        QFETCH(QString, options);
        tq4 *w = tq4::FactoryCreate(nullptr);
        KrState::parseDialString(QStringLiteral("before"), false);
        Options::setText(QStringLiteral("zz"));
        w->SlotBrowserDial(text);
        QCOMPARE(KrState::dialString(), dial);
        QCOMPARE(Options::text(), options);
    }

    // A second start's letters that give rights away or keep a setting wait for the user's yes.
    void browserDialAsksBeforeGivingRightsAway()
    {
        tq4 *w = tq4::FactoryCreate(nullptr);
        AnsweringSeam seam;
        Kr::setDialogSeam(&seam);
        const QString key = QStringLiteral("pref_autoShare_tq5");
        Kr::removeSetting(key);

        w->SlotBrowserDial(QStringLiteral("corvaview:4711|sd"));
        QCOMPARE(KrState::dialString(), QStringLiteral("4711"));
        QCOMPARE(seam.asked.size(), 1);
        QVERIFY(seam.asked.at(0).contains(QStringLiteral("Auto-accept Support, remote-control and presentation requests")));
        QVERIFY(seam.asked.at(0).contains(QStringLiteral("Auto-share Desktop if you are the host")));
        QVERIFY(!Options::autoAccept());
        QVERIFY(!Kr::settingsStore()->contains(key));

        seam.answer = QMessageBox::Yes;
        w->SlotBrowserDial(QStringLiteral("corvaview:4712|d"));
        QCOMPARE(seam.asked.size(), 2);
        QCOMPARE(Kr::settingValue(key).toBool(), true);

        w->SlotBrowserDial(QStringLiteral("corvaview:4713|m"));
        QCOMPARE(seam.asked.size(), 2);
        Kr::setDialogSeam(nullptr);
        Kr::removeSetting(key);
    }

    void disconnectIsConfirmedOnlyDuringACall()
    {
        // Ending the session or suspending asks the window; only a running call makes it ask the user.
        tq4 *w = tq4::FactoryCreate(nullptr);
        AnsweringSeam seam;
        Kr::setDialogSeam(&seam);
        // Whether a call is up or being set up is the meeting state's answer (the hub feeds it from
        // the store).
        MeetingSession meeting;
        w->setMeetingSession(&meeting);
        const QString question = QStringLiteral("Disconnect from Call and Suspend?");

        QVERIFY(!w->isInCall());
        QVERIFY(w->ConfirmAndDisconnect(question, false));
        QVERIFY(seam.asked.isEmpty());

        meeting.setConnecting(true); // being connected counts as a call already
        QVERIFY(!w->isInCall());
        QVERIFY(!w->ConfirmAndDisconnect(question, false));
        QCOMPARE(seam.asked, QStringList{question});

        meeting.setConnecting(false);
        meeting.setVoiceConnected(true);
        meeting.setInCall(true);
        QVERIFY(w->isInCall());
        seam.answer = QMessageBox::Yes;
        QVERIFY(w->ConfirmAndDisconnect(question, true));
        QCOMPARE(seam.asked.size(), 2);

        meeting.setVoiceConnected(false);
        meeting.setInCall(false);
        QVERIFY(!w->isInCall());
        w->setMeetingSession(nullptr);
        Kr::setDialogSeam(nullptr);
    }

    void logGoesWithTheWindow()
    {
        delete tq4::existing();
        QVERIFY(!LogWindow::existing());
        QCOMPARE(KrLog::log(QStringLiteral("late"), 0), 0);
        // The accessor was reset: asking again makes a new log window rather than a dangling one.
        std::unique_ptr<LogWindow> again(LogWindow::instance());
        QVERIFY(again);
        QCOMPARE(LogWindow::existing(), again.get());
        QVERIFY(!again->parentWidget());
    }
};

QTEST_MAIN(TestTq4Window)
#include "tst_tq4window.moc"
