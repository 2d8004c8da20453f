/*
 * Exercises the application object end to end: one tqApp, built in main(), serves the whole run,
 * and the test methods drive it through its public calls, signals, events and a real SIGTERM.
 * FakeMainWindow stands in for the main window, giving preset answers and recording what it is
 * asked. Instance state kept in KrState and the installed window are shared between methods, so
 * cleanup() resets both after a test. The order of the methods matters: the hot-key test for a
 * second instance comes before any first-instance registration, and the tests that leave the
 * application come at the end.
 */
#include <QtTest/QtTest>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include "app/desktop/hotkeymgr.h"
#include "app/core/kr.h"
#include "app/desktop/krdesktopevents.h"
#include "app/startup/itqapphost.h"
#include "platform/krhresult.h"
#include "app/startup/krstate.h"
#include "app/instance/qtlocalpeer.h"
#include "app/core/random.h"
#include "app/core/threadexec.h"
#include "app/startup/tqapp.h"
#include "tests/support/shortruntime.h"

#include <csignal>

namespace {
// Host double for tqApp: the tests set answer and inCall beforehand, then read the counters and
// the list of questions afterwards.
class FakeMainWindow : public QWidget, public ITqAppHost
{
public:
    bool ConfirmAndDisconnect(const QString &question, bool closing) override
    {
        // The closing flag is folded into the recorded text as a " [close]" suffix, so a single
        // list comparison checks wording, order and flag together.
        questions << question + (closing ? QStringLiteral(" [close]") : QString());
        return answer;
    }
    void SlotActionExit() override { ++exits; }
    bool isInCall() const override { return inCall; }
    void endCallForExit() override { ++callsEnded; }

    bool answer = true;
    bool inCall = false;
    int exits = 0;
    int callsEnded = 0;
    QStringList questions;
};

// Sends a message as another instance would, through a second QtLocalPeer with the same id on a
// worker thread. The listening side lives on the calling thread, so that thread has to keep
// processing events here; a plain blocking wait would leave the sender without an answer until its
// 5000 ms ran out.
bool sendFromOtherThread(const QString &message)
{
    bool delivered = false;
    std::unique_ptr<QThread> t(QThread::create([&] {
        QtLocalPeer peer(nullptr, QStringLiteral("CorvaView Client"));
        delivered = peer.sendMessage(message, 5000);
    }));
    t->start();
    // wait(10) returns false on its timeout, which gives one round of event processing about every
    // 10 ms. Once it returns true the thread has ended, so delivered can be read without a lock.
    while (!t->wait(10))
        QCoreApplication::processEvents();
    return delivered;
}

// Builds a datagram shaped like a kernel uevent: an "action@path" header, then KEY=value fields,
// each part closed by a NUL byte. The path contains "/sound/" whatever subsystem is passed, so a
// row can tell a check of the SUBSYSTEM field from a mere search for the word.
QByteArray uevent(const char *action, const char *subsystem)
{
    QByteArray b = QByteArray(action) + "@/devices/pci0000:00/sound/card1";
    // The NUL is appended as a char, because a NUL inside a string literal would end the text when
    // it is converted to a QByteArray.
    b += '\0';
    b += QByteArray("ACTION=") + action + '\0';
    b += QByteArray("DEVPATH=/devices/pci0000:00/sound/card1") + '\0';
    b += QByteArray("SUBSYSTEM=") + subsystem + '\0';
    b += QByteArray("SEQNUM=4711") + '\0';
    return b;
}
} // namespace

class TestTqApp : public QObject
{
    Q_OBJECT
    tqApp *app() const { return static_cast<tqApp *>(QCoreApplication::instance()); }

private slots:
    // QtTest calls this after each test method, and after each row of a data-driven one, also when
    // a check has failed and returned early.
    void cleanup()
    {
        app()->clearMainWindow();
        KrState::resetForTest();
    }

    void titleWindowAndIdentifier()
    {
        QCOMPARE(app()->id(), QStringLiteral("CorvaView Client"));
        QCOMPARE(app()->titleWindow()->windowTitle(), QStringLiteral("corvaviewMainApplicationWindowTitle"));
        QVERIFY(!app()->titleWindow()->isVisible());
        // These two names are aliases: they resolve to Qt's built-in ids for unsigned int and
        // 64-bit integer, not to new types of their own.
        QVERIFY(QMetaType::type("kruint32") == QMetaType::UInt);
        QVERIFY(QMetaType::type("krint64") == QMetaType::LongLong);
    }

    // Signals of several libraries name these types; start-up registers them before any is queued.
    void metaTypesByName_data()
    {
        // The size column guards the memory layout and the enumeration column the type flags, as
        // both belong to what Qt records for a registered type.
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("enumeration");
        QTest::newRow("krhandle") << QByteArray("krhandle") << 4 << false;
        QTest::newRow("kruid") << QByteArray("kruid") << 16 << false;
        QTest::newRow("ETerminalType") << QByteArray("ETerminalType") << 4 << true;
        QTest::newRow("ETq4Result") << QByteArray("ETq4Result") << 4 << true;
        QTest::newRow("QAudio::State") << QByteArray("QAudio::State") << 4 << true;
    }
    void metaTypesByName()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, size);
        QFETCH(bool, enumeration);
        const int id = QMetaType::type(name.constData());
        QVERIFY(id != QMetaType::UnknownType);
        QCOMPARE(QMetaType::sizeOf(id), size);
        QCOMPARE(bool(QMetaType::typeFlags(id) & QMetaType::IsEnumeration), enumeration);
        // The value survives a copy, as a queued signal makes one.
        QByteArray value(size, '\0');
        // Fills the value with distinct non-zero bytes: 0x11, 0x22, 0x33, 0x44 for a size of 4.
        // With 16 bytes the last product is 0x110, which the char cuts to 0x10, still different
        // from the other fifteen.
        for (int i = 0; i < size; ++i)
            value[i] = char(0x11 * (i + 1));
        // create() copy-constructs from the raw bytes, and the result belongs to the caller, who
        // must hand it back to destroy() with the same id.
        void *copy = QMetaType::create(id, value.constData());
        // Comparing bytes avoids the need for an equality operator on the registered types.
        QCOMPARE(QByteArray(static_cast<const char *>(copy), size), value);
        QMetaType::destroy(id, copy);
    }
    // The library that owns an enumeration registers it later under the same name.
    void ownerRegistersTheEnumerationLater()
    {
        // The int base makes this enumeration 4 bytes wide. Qt 5 accepts a repeated registration
        // under a known name only if size and type flags agree, and then returns the existing id.
        enum Owned : int { A, B };
        const int before = QMetaType::type("ETerminalType");
        QCOMPARE(qRegisterMetaType<Owned>("ETerminalType"), before);
    }

    // Runs before any first-instance registration: a second instance leaves the keys to the first.
    void secondInstanceRegistersNoHotKeys()
    {
        KrState::setFirstInstance(false);
        FakeMainWindow window;
        QCOMPARE(app()->setMainWindow(&window), KR_S_OK);
        QVERIFY(!app()->hotKeyManager());
    }

    // A null window yields KR_E_FAIL, yet SignalTq4Initialized is still emitted, so listeners must
    // not take the signal as proof that a window exists. clearMainWindow() likewise tells the
    // cases apart: 1 when there was no window to clear, 0 when there was one.
    void setMainWindowAnnouncesEvenWhenNull()
    {
        QSignalSpy initialized(app(), &tqApp::SignalTq4Initialized);
        QCOMPARE(app()->setMainWindow(nullptr), KR_E_FAIL);
        QCOMPARE(initialized.count(), 1);
        QCOMPARE(app()->clearMainWindow(), 1);
        FakeMainWindow window;
        QCOMPARE(app()->setMainWindow(&window), KR_S_OK);
        QCOMPARE(initialized.count(), 2);
        QVERIFY(app()->hotKeyManager()); // first instance: the hot keys belong to it
        QCOMPARE(app()->clearMainWindow(), 0);
    }

    // The uninstaller's "c:exit" arrives on the local channel and exits through the main window;
    // any other text goes on to the main window's dial slot.
    void exitMessageFromTheChannel()
    {
        FakeMainWindow window;
        app()->setMainWindow(&window);
        QSignalSpy received(app(), &QtSingleApplication::messageReceived);
        app()->sendMessage(QStringLiteral("brox"), 5000); // becomes the listening instance
        QVERIFY(sendFromOtherThread(QStringLiteral("c:exit")));
        QTRY_COMPARE(window.exits, 1);
        QVERIFY(sendFromOtherThread(QStringLiteral("c:exit ")));
        // One received message after two deliveries shows that "c:exit" was consumed and not
        // passed on, while the variant with a trailing space was passed on unchanged. The command
        // is therefore matched exactly, without trimming.
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("c:exit "));
        QCOMPARE(window.exits, 1);
    }

    // Both queries put the decision to the main window, but answer in different forms:
    // querySuspend() gives 1 or BroadcastQueryDeny, querySessionEnd() a bool. Only the session end
    // passes closing as true, which the " [close]" suffix in the expected list shows.
    void sessionEndAndSuspendAskTheMainWindow()
    {
        FakeMainWindow window;
        app()->setMainWindow(&window);
        window.answer = true;
        QCOMPARE(app()->querySuspend(), 1L);
        QVERIFY(app()->querySessionEnd());
        window.answer = false;
        QCOMPARE(app()->querySuspend(), tqApp::BroadcastQueryDeny);
        QVERIFY(!app()->querySessionEnd());
        QCOMPARE(window.questions,
                 (QStringList{"Disconnect from Call and Suspend?", "Disconnect from Call and Close Application? [close]",
                              "Disconnect from Call and Suspend?", "Disconnect from Call and Close Application? [close]"}));

    }

    void dockingAnnouncesThePositionAndEndsWithTheMainWindow()
    {
        FakeMainWindow window;
        window.setGeometry(10, 10, 200, 100);
        // winId() makes Qt create the native window now, so docking has a real window to work on
        // although this one is never shown.
        window.winId();
        app()->setMainWindow(&window);
        QSignalSpy position(app(), &tqApp::SignalDockPosition);
        QRect rect;
        QCOMPARE(app()->dockAppBar(&window, CAppBar::Top, rect), 0L);
        QCOMPARE(position.count(), 1);
        QCOMPARE(position.at(0).at(0).toRect(), app()->dockRect());
        QVERIFY(app()->isDocked());
        // Docking is not undone explicitly: clearing the main window has to end it.
        app()->clearMainWindow();
        QVERIFY(!app()->isDocked());
    }

    // A close event sent to the application object is turned into SignalTq4Exit and refused,
    // leaving it to the signal's receivers to carry out the exit. QCloseEvent starts out accepted,
    // so the last check proves that the handler ignored it.
    void closeEventToTheApplicationAsksToExit()
    {
        QSignalSpy exit(app(), &tqApp::SignalTq4Exit);
        QCloseEvent close;
        QCoreApplication::sendEvent(app(), &close);
        QCOMPARE(exit.count(), 1);
        QVERIFY(!close.isAccepted());
    }

    // Two reports 500 ms apart must produce a single signal, timed from the second one. If the
    // first report's timer kept running, the signal would come about 500 ms too early and fail the
    // elapsed check.
    void deviceChangesAreDebounced()
    {
        QSignalSpy changed(app(), &tqApp::SignalMediaDeviceChanged);
        app()->MediaDeviceChanged();
        QTest::qWait(500);
        QElapsedTimer sinceSecond;
        app()->MediaDeviceChanged();
        sinceSecond.start();
        QVERIFY(changed.wait(4000));
        // The 5 ms allowance covers timer granularity and the short gap between the second report
        // and the start of the clock.
        QVERIFY2(sinceSecond.elapsed() >= tqApp::DeviceChangeDelayMs - 5, qPrintable(QString::number(sinceSecond.elapsed())));
        // Waits a little longer so that a surplus second signal would be counted too.
        QTest::qWait(300);
        QCOMPARE(changed.count(), 1);
    }

    void soundDeviceUevents_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<bool>("change");
        QTest::newRow("sound add") << uevent("add", "sound") << true;
        QTest::newRow("sound remove") << uevent("remove", "sound") << true;
        QTest::newRow("sound change") << uevent("change", "sound") << false;
        QTest::newRow("usb add") << uevent("add", "usb") << false;
        // The header alone names a sound path but carries no ACTION or SUBSYSTEM field, so it does
        // not count.
        QTest::newRow("header only") << QByteArray("add@/devices/sound") << false;
        QTest::newRow("empty") << QByteArray() << false;
        // The subsystem must match as a whole: "soundwire" merely begins with "sound".
        QTest::newRow("subsystem prefix") << uevent("add", "soundwire") << false;
    }
    void soundDeviceUevents()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(bool, change);
        QCOMPARE(KrDesktopEvents::isSoundDeviceChange(datagram), change);
    }

    // A first start takes the system's language; Chinese by its script, as the files are named.
    void languageOfTheSystemLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("code");
        QTest::newRow("German") << "de_DE" << "de_DE";
        // Simplified script (mainland, Singapore) maps to "cn" and traditional script (Taiwan,
        // Hong Kong) to "zh"; the German code passes through unchanged.
        QTest::newRow("mainland") << "zh_CN" << "cn";
        QTest::newRow("Singapore") << "zh_SG" << "cn";
        QTest::newRow("Taiwan") << "zh_TW" << "zh";
        QTest::newRow("Hong Kong") << "zh_HK" << "zh";
    }
    void languageOfTheSystemLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, code);
        QCOMPARE(tqApp::languageOfLocale(locale), code);
    }

    // Loading the language already in use must succeed and leave its code in the pref_translation
    // setting.
    void translationOfTheCurrentLanguageIsKept()
    {
        QVERIFY(app()->loadTranslation(tqApp::language()));
        QCOMPARE(Kr::settingString(QStringLiteral("pref_translation")), tqApp::language());
    }

    // Qt's own buttons, and the way times and dates are written, follow the chosen language, and
    // go back with it.
    void standardButtonsFollowTheLanguage()
    {
        const QString before = tqApp::language();
        // Builds new boxes on each call, so the button texts come from the translations installed
        // at that moment. The result has the form "yes|no|close".
        const auto yesText = []() -> QString {
            QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
            QDialogButtonBox buttons(QDialogButtonBox::Close);
            return box.button(QMessageBox::Yes)->text() + QLatin1Char('|') + box.button(QMessageBox::No)->text()
                + QLatin1Char('|') + buttons.button(QDialogButtonBox::Close)->text();
        };
        app()->loadTranslation(QStringLiteral("de")); // the client's own texts are not linked in here
        QString german = yesText();
        // A default-constructed QLocale takes the default locale of the moment, so it has to be
        // created between two loads to capture the German one.
        const QLocale germanLocale;
        app()->loadTranslation(QStringLiteral("cn"));
        const QString chinese = yesText();
        const QLocale chineseLocale;
        // Picks any language but German, so that the later search for "Ja|" means something: with
        // "de" as the starting language, "fr" is loaded instead.
        app()->loadTranslation(before == QLatin1String("de") ? QStringLiteral("fr") : before);
        const QString other = yesText();
        // The original language is restored before the first check, because a failing QCOMPARE
        // returns at once and would leave later tests in a foreign language.
        app()->loadTranslation(before);
        QCOMPARE(germanLocale.language(), QLocale::German);
        QCOMPARE(chineseLocale.language(), QLocale::Chinese);
        QCOMPARE(chineseLocale.script(), QLocale::SimplifiedChineseScript);
        QCOMPARE(germanLocale.toString(QTime(15, 7), QLocale::ShortFormat), QStringLiteral("15:07"));
        // Button texts may carry an ampersand marking the shortcut key; it is removed so that only
        // the words are compared.
        QCOMPARE(german.remove(QLatin1Char('&')), QStringLiteral("Ja|Nein|Schließen"));
        QVERIFY2(!chinese.contains(QLatin1String("Yes")) && !chinese.contains(QLatin1String("Close")), qPrintable(chinese));
        QVERIFY2(!other.contains(QLatin1String("Ja|")), qPrintable(other));
    }

    // Constructing the manager already registers the keys, so a further registration fails.
    // Unregistering works once and fails the second time.
    void hotKeyRegistrationAndIndex()
    {
        HotKeyMgr keys; // offscreen: nothing is grabbed, the book-keeping still holds
        QVERIFY(keys.isRegistered());
        QCOMPARE(keys.registerHotKeys(), KR_E_FAIL);
        QCOMPARE(keys.unregisterHotKeys(), KR_S_OK);
        QCOMPARE(keys.unregisterHotKeys(), KR_E_FAIL);
        QSignalSpy hot(&keys, &HotKeyMgr::SignalHotKey);
        // The signal carries an index, not the raw id: 1238 arrives as 4, an offset of 1234.
        keys.emitHotKey(1238);
        QCOMPARE(hot.takeFirst().at(0).toInt(), 4);
    }

    // The generator computes state = state * 16807 mod 2147483647 and returns the new state minus
    // 1. From state 1 this gives state 16807 and result 16806.
    void randomNumbers()
    {
        Random::setStateForTest(1);
        QCOMPARE(Random::next(), qint64(16806));
        QCOMPARE(Random::stateForTest(), 16807u);
        // 2147483646 is congruent to -1, so the new state is 2147483647 - 16807 = 2147466840 and
        // the result 2147466839. In 32 bits the product would overflow and give something else.
        Random::setStateForTest(2147483646u); // the largest state: the product needs 64 bits
        QCOMPARE(Random::next(), qint64((quint64(16807) * 2147483646u) % 2147483647u) - 1);
    }

    void shellOpenTargets_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("opened");
        // The test's own executable serves as the file that surely exists on any machine.
        const QString existing = QCoreApplication::applicationFilePath();
        QTest::newRow("https") << "https://example.com/help?x=1" << "https://example.com/help?x=1";
        // Blanks around the target are trimmed before it is judged.
        QTest::newRow("http") << " http://example.com " << "http://example.com";
        QTest::newRow("mailto") << "mailto:support@example.com" << "mailto:support@example.com";
        QTest::newRow("local file") << existing << QUrl::fromLocalFile(existing).toString();
        QTest::newRow("file url") << QUrl::fromLocalFile(existing).toString() << QUrl::fromLocalFile(existing).toString();
        // Refused targets are expected as an empty string, because target() then returns an empty
        // QUrl. Besides unlisted schemes this covers missing files, relative paths and an http
        // address without a host.
        QTest::newRow("missing file") << "/no/such/file.txt" << QString();
        QTest::newRow("relative") << "notes.txt" << QString();
        QTest::newRow("javascript") << "javascript:alert(1)" << QString();
        QTest::newRow("ftp") << "ftp://example.com/x" << QString();
        QTest::newRow("no host") << "http://" << QString();
        QTest::newRow("shell text") << "x; rm -rf ~" << QString();
        QTest::newRow("empty") << "  " << QString();
    }
    void shellOpenTargets()
    {
        QFETCH(QString, path);
        QFETCH(QString, opened);
        QCOMPARE(ThreadExec::target(path).toString(), opened);
    }

    void shellOpenRunsOnItsOwnThread()
    {
        QMutex lock;
        QList<QUrl> urls;
        QThread *openedOn = nullptr;
        // The replacement opener keeps the test from launching a browser. It runs on the worker's
        // thread while the test thread waits, hence the mutex around the shared list.
        ThreadExec::setOpenerForTest([&](const QUrl &u) {
            QMutexLocker l(&lock);
            urls << u;
            openedOn = QThread::currentThread();
            return true;
        });
        // As parent, owner deletes both threads when it goes out of scope. It is declared after
        // the mutex and the list, so it is destroyed before them.
        QObject owner;
        auto *good = new ThreadExec(QStringLiteral("https://example.com"), false, &owner);
        auto *bad = new ThreadExec(QStringLiteral("javascript:x"), false, &owner);
        QCOMPARE(good->objectName(), QStringLiteral("QThread: ThreadExec"));
        QTRY_VERIFY(good->isFinished() && bad->isFinished());
        // The opener refers to locals of this method, so it is removed before the checks, any of
        // which may return early.
        ThreadExec::setOpenerForTest(nullptr);
        // A single entry shows that the javascript target was turned away before the opener was
        // reached.
        QCOMPARE(urls, QList<QUrl>{QUrl(QStringLiteral("https://example.com"))});
        QCOMPARE(openedOn, static_cast<QThread *>(good));
    }

    // Last: leaving the application ends every event loop of this process from here on.
    void sessionEndLeavesUnlessInCall()
    {
        FakeMainWindow window;
        app()->setMainWindow(&window);
        window.inCall = true;
        app()->sessionEnded(QStringLiteral("test"));
        QVERIFY(KrState::isApplicationRunning()); // a call in progress keeps the client
        window.inCall = false;
        app()->sessionEnded(QStringLiteral("test"));
        QVERIFY(!KrState::isApplicationRunning());
    }

    // SIGTERM during a call: nobody may be there to answer; the call is left and the client ends.
    void sigtermEndsACallWithoutAQuestion()
    {
        FakeMainWindow window;
        window.answer = false; // a question would keep the client
        app()->setMainWindow(&window);
        window.inCall = true;
        // Relies on cleanup() having reset KrState after the previous test, which left the
        // application marked as no longer running.
        QVERIFY(KrState::isApplicationRunning());
        ::raise(SIGTERM);
        // The test polls because the shutdown may be completed from the event loop after raise()
        // has returned.
        QTRY_VERIFY(!KrState::isApplicationRunning());
        QCOMPARE(window.callsEnded, 1);
        QVERIFY(window.questions.isEmpty());
    }
};

// Written by hand because the tests need a tqApp, where QTEST_MAIN would create a plain
// application object. The runtime folder is declared first and is thus destroyed last, after the
// application. Settings are opened before tqApp is constructed and closed when the tests are done.
int main(int argc, char *argv[])
{
    // The application's channel stays apart from other tests' (see shortruntime.h).
    const std::unique_ptr<QTemporaryDir> runtime = keepRuntimeFolderShort();
    Kr::initSettings();
    tqApp app(argc, argv);
    TestTqApp test;
    const int rc = QTest::qExec(&test, argc, argv);
    Kr::closeSettings();
    return rc;
}
#include "tst_tqapp.moc"
