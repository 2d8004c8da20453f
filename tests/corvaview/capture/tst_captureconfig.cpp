/*
 * Checks the settings object that says how to capture and what to share. One group of tests covers
 * how quality level, level mask, colour depth and palette follow from each other, and how settings
 * are copied, loaded and saved. The other covers the sets of shared and hidden processes, windows
 * and regions, including the calls made to a listener. The tests run against a settings folder and
 * a window-to-process lookup of their own, both installed before the first test.
 */
#include <QtTest/QtTest>
#include "corvaview/capture/captureconfig.h"
#include "corvaview/capture/iwindowsetlistener.h"

using namespace KR;

namespace {

// Writes each call down as text such as "shared 20", so one list comparison checks the kind, the
// window and the order of the calls.
struct Listener : IWindowSetListener {
    QStringList calls;
    long WindowShared(quintptr w) override { return record("shared", w); }
    long WindowUnshared(quintptr w) override { return record("unshared", w); }
    long WindowHidden(quintptr w) override { return record("hidden", w); }
    long WindowUnhidden(quintptr w) override { return record("unhidden", w); }
    long record(const char *what, quintptr w)
    {
        calls << QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(w);
        return 0;
    }
};

} // namespace

class TestCaptureConfig : public QObject
{
    Q_OBJECT

    QTemporaryDir m_settings;

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        // Must come before the first QSettings object is made. It keeps the tests from reading or
        // overwriting the settings of the user who runs them.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
        // Windows 10 and 20 belong to processes 100 and 200; every other window is gone.
        CaptureConfig::Platform platform;
        // Stands in for the window system: the process is ten times the window number, and false
        // means the window doesn't exist.
        platform.windowProcess = [](quintptr window, quint32 *process) {
            if (window != 10 && window != 20)
                return false;
            *process = quint32(window * 10);
            return true;
        };
        CaptureConfig::SetPlatform(platform);
    }
    // QtTest calls this after each test, so values stored by one can't reach the next.
    void cleanup()
    {
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"), QStringLiteral("CorvaView"))
            .clear();
    }

    // Levels are the bits 1, 2, 4 and 8, and the mask is the sum of those allowed: 15 allows all
    // four, 14 leaves out level 1. Without the palette codec they lead to depths of 4, 8, 16 and
    // 24 bits.
    void validateDerivesLevelsAndDepth_data()
    {
        QTest::addColumn<bool>("useGip");
        QTest::addColumn<bool>("useDriver");
        QTest::addColumn<bool>("autoRemote");
        QTest::addColumn<int>("requestedDepth");
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("quality");
        QTest::addColumn<int>("wantQuality");
        QTest::addColumn<int>("wantGetQuality");
        QTest::addColumn<int>("wantDepth");
        QTest::addColumn<int>("wantMin");
        QTest::addColumn<int>("wantMax");
        QTest::addColumn<int>("wantPalette");
        QTest::addColumn<int>("wantTolerance");
        // Mask 15 allows level 1, but without the driver the minimum is 4, so the level goes up to
        // 4 and the depth to 16.
        QTest::newRow("level 1 without driver rises to 4") << false << false << false << 24 << 15 << 1 << 4 << 4 << 16 << 4 << 8 << -1 << 2;
        QTest::newRow("level 8 takes 24 bits") << false << true << false << 24 << 14 << 8 << 8 << 8 << 24 << 1 << 8 << -1 << 2;
        QTest::newRow("level 2 takes 8 bits") << false << true << false << 24 << 14 << 2 << 2 << 2 << 8 << 1 << 8 << -1 << 2;
        QTest::newRow("level 1 with driver takes 4 bits") << false << true << false << 24 << 15 << 1 << 1 << 1 << 4 << 1 << 8 << -1 << 2;
        QTest::newRow("mask 0 gives level 4") << false << true << false << 24 << 0 << 8 << 4 << 4 << 16 << 1 << 8 << -1 << 2;
        QTest::newRow("level outside the mask falls to 4") << false << true << false << 24 << 14 << 1 << 4 << 4 << 16 << 1 << 8 << -1 << 2;
        QTest::newRow("16-bit display caps at level 4") << false << true << false << 16 << 14 << 8 << 4 << 4 << 16 << 1 << 4 << -1 << 2;
        // The limits cross here: no driver gives a minimum of 4, and an 8-bit request gives a
        // maximum of 1. The result is 1, although mask 14 doesn't contain it.
        QTest::newRow("maximum wins over minimum") << false << false << false << 8 << 14 << 8 << 1 << 1 << 4 << 4 << 1 << -1 << 2;
        // With the palette codec the depth stays at 24 for every level; the level shows in the
        // palette and the tolerance instead.
        QTest::newRow("palette codec level 4") << true << true << false << 24 << 14 << 4 << 4 << 4 << 24 << 1 << 8 << -1 << 7;
        QTest::newRow("palette codec level 2 uses the web palette") << true << true << false << 24 << 14 << 2 << 2 << 2 << 24 << 1 << 8 << 0 << 0;
        QTest::newRow("palette codec level 8 is adaptive") << true << true << false << 24 << 14 << 8 << 8 << 8 << 24 << 1 << 8 << -1 << 0;
        // The only row where the two quality columns differ: GetQuality answers 1 while remote
        // mode is on, and the stored level 8 is still there beneath it.
        QTest::newRow("remote support forces the grey palette") << true << true << true << 24 << 14 << 8 << 8 << 1 << 24 << 1 << 8 << 3 << 0;
    }
    void validateDerivesLevelsAndDepth()
    {
        QFETCH(bool, useGip);
        QFETCH(bool, useDriver);
        QFETCH(bool, autoRemote);
        QFETCH(int, requestedDepth);
        QFETCH(int, mask);
        QFETCH(int, quality);
        CaptureConfig config;
        config.SetAutoRemote(autoRemote);
        config.SetUseDriver(useDriver);
        config.SetUseGip(useGip);
        config.SetRequestedColorDepth(requestedDepth);
        config.SetQualityMask(mask);
        QCOMPARE(config.SetQuality(quality), KR_S_OK);
        config.SetAutoRemote(autoRemote);
        // The depth, limits, palette and tolerance are read after this call, which settles them
        // from the inputs set above.
        config.Validate();
        QTEST(config.GetQuality(), "wantGetQuality");
        QTEST(config.GetColorDepth(), "wantDepth");
        QTEST(config.GetMinQuality(), "wantMin");
        QTEST(config.GetMaxQuality(), "wantMax");
        QTEST(config.GetGipPalette(), "wantPalette");
        QTEST(config.GetGipTolerance(), "wantTolerance");
        // Remote mode hides the stored level, so it is switched off to compare the level itself.
        config.SetAutoRemote(false);
        QTEST(config.GetQuality(), "wantQuality");
    }

    void colorDepthChangesMarkARestart()
    {
        CaptureConfig config;
        config.SetUseGip(true);
        config.SetRestartNeeded(false);
        QCOMPARE(config.SetColorDepth(24), KR_S_FALSE);
        QVERIFY(!config.GetRestartNeeded());
        // The new depth is accepted and marks a restart, yet the depth reported stays at 24
        // because the palette codec is in use.
        QCOMPARE(config.SetColorDepth(16), KR_S_OK);
        QCOMPARE(config.GetColorDepth(), 24);
        QVERIFY(config.GetRestartNeeded());
    }

    // The dialog works on a copy: every setting comes along except the presentation's remote
    // mode (which stays as the copy had it) and HideMe (always off).
    void copyTakesEverySettingButAutoRemote()
    {
        // A setting that has the same value in a new object would compare equal even if CopyFrom
        // left it out, so a value set here should differ from the default.
        CaptureConfig source;
        source.SetRequestedColorDepth(16);
        source.SetQualityMask(6);
        source.SetQuality(2);
        source.SetUseDriver(false);
        source.SetUseJp2k(true);
        source.SetOutline(false);
        source.SetClipboard(false);
        source.SetAutoRecord(true);
        source.SetAllowRecord(true);
        source.SetPinned(false);
        source.SetRestartNeeded(true);
        source.SetShareDesktopChanged(true);
        source.SetFullFrameInterval(7);
        source.SetScreenId(1);
        source.SetAutoRemote(true);
        CaptureConfig copy;
        copy.CopyFrom(source);
        QVERIFY(!copy.GetAutoRemote());
        QVERIFY(!copy.GetHideMe());
        // GetQuality answers differently in remote mode, and the copy isn't in it, so the source
        // must leave that mode before the two are compared.
        source.SetAutoRemote(false);
        // Pairs a name with a getter; QVariant lets numbers and flags share one table. A new
        // setting needs a row here, or a copy that loses it goes unnoticed.
        const QList<QPair<const char *, std::function<QVariant(CaptureConfig &)>>> settings {
            {"Quality", [](CaptureConfig &c) { return QVariant(c.GetQuality()); }},
            {"MaxQuality", [](CaptureConfig &c) { return QVariant(c.GetMaxQuality()); }},
            {"MinQuality", [](CaptureConfig &c) { return QVariant(c.GetMinQuality()); }},
            {"QualityMask", [](CaptureConfig &c) { return QVariant(c.GetQualityMask()); }},
            {"GipPalette", [](CaptureConfig &c) { return QVariant(c.GetGipPalette()); }},
            {"ColorDepth", [](CaptureConfig &c) { return QVariant(c.GetColorDepth()); }},
            {"RequestedColorDepth", [](CaptureConfig &c) { return QVariant(c.GetRequestedColorDepth()); }},
            {"GipDepth", [](CaptureConfig &c) { return QVariant(c.GetGipDepth()); }},
            {"GipBits", [](CaptureConfig &c) { return QVariant(c.GetGipBits()); }},
            {"GipTolerance", [](CaptureConfig &c) { return QVariant(c.GetGipTolerance()); }},
            {"UseGip", [](CaptureConfig &c) { return QVariant(c.GetUseGip()); }},
            {"UseJp2k", [](CaptureConfig &c) { return QVariant(c.GetUseJp2k()); }},
            {"UseDriver", [](CaptureConfig &c) { return QVariant(c.GetUseDriver()); }},
            {"ShareDesktop", [](CaptureConfig &c) { return QVariant(c.GetShareDesktop()); }},
            {"Outline", [](CaptureConfig &c) { return QVariant(c.GetOutline()); }},
            {"Clipboard", [](CaptureConfig &c) { return QVariant(c.GetClipboard()); }},
            {"AutoRecord", [](CaptureConfig &c) { return QVariant(c.GetAutoRecord()); }},
            {"AllowRecord", [](CaptureConfig &c) { return QVariant(c.GetAllowRecord()); }},
            {"Pinned", [](CaptureConfig &c) { return QVariant(c.GetPinned()); }},
            {"RestartNeeded", [](CaptureConfig &c) { return QVariant(c.GetRestartNeeded()); }},
            {"ShareDesktopChanged", [](CaptureConfig &c) { return QVariant(c.GetShareDesktopChanged()); }},
            {"FullFrameInterval", [](CaptureConfig &c) { return QVariant(c.GetFullFrameInterval()); }},
            {"ScreenId", [](CaptureConfig &c) { return QVariant(c.GetScreenId()); }},
        };
        // Collects the names first, so a failure lists every setting that was lost and not just
        // the first.
        QStringList differing;
        for (const auto &setting : settings) {
            if (setting.second(copy) != setting.second(source))
                differing << QLatin1String(setting.first);
        }
        QCOMPARE(differing, QStringList());
    }

    void storedSettingsLoadAndSave()
    {
        {
            // The inner block ends the life of this object, and its destructor writes the values
            // out before Load runs.
            QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                            QStringLiteral("CorvaView"));
            store.setValue(QStringLiteral("Quality"), 1);
            store.setValue(QStringLiteral("QualityMask"), 15);
            store.setValue(QStringLiteral("Outline"), false);
            store.setValue(QStringLiteral("AllowRecord"), true);
            store.setValue(QStringLiteral("UseGip"), true); // written, never read back
        }
        CaptureConfig config;
        QCOMPARE(config.Load(), KR_S_OK);
        // The level is checked against the default mask before the stored mask is read.
        QCOMPARE(config.GetQuality(), 4);
        QCOMPARE(config.GetQualityMask(), 15);
        QVERIFY(!config.GetOutline());
        QVERIFY(config.GetAllowRecord());
        // Nothing was stored for the clipboard, so this is the default coming through Load
        // unchanged.
        QVERIFY(config.GetClipboard());
        QVERIFY(!config.GetUseGip());

        config.SetScreenId(2);
        // Allowed by the mask of 15 just loaded, so the level is saved as 8.
        config.SetQuality(8);
        QCOMPARE(config.Save(), KR_S_OK);
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                        QStringLiteral("CorvaView"));
        QCOMPARE(store.value(QStringLiteral("Quality")).toInt(), 8);
        QCOMPARE(store.value(QStringLiteral("QualityMask")).toInt(), 15);
        QCOMPARE(store.value(QStringLiteral("ScreenID")).toInt(), 2);
        QCOMPARE(store.value(QStringLiteral("HideMe")).toBool(), false);
        QCOMPARE(store.value(QStringLiteral("Pinned")).toBool(), true);
        QCOMPARE(store.value(QStringLiteral("UseGip")).toBool(), false);
        QCOMPARE(store.value(QStringLiteral("ShareDesktop")).toBool(), true);
        QCOMPARE(store.value(QStringLiteral("UseDriver")).toBool(), true);
        // Shows that the values went to the temporary folder and that the redirection in
        // initTestCase took effect.
        QVERIFY(QFile::exists(m_settings.filePath(QStringLiteral("Quillmark/CorvaView.conf"))));
    }

    void processesAndWindowsStayInOneSet()
    {
        CaptureConfig config;
        Listener listener;
        config.SetWindowListener(&listener);
        config.ShareProcess(100);
        // Hiding a shared process moves it: it leaves one set as it enters the other.
        config.HideProcess(100);
        QCOMPARE(config.IsProcessShared(100), KR_S_FALSE);
        QCOMPARE(config.IsProcessHidden(100), KR_S_OK);

        config.ShareWindow(20, true);
        // Starts as the opposite of the expected answer, so a call that writes nothing would fail
        // the check.
        bool shared = true;
        config.IsWindowShared(20, &shared);
        QVERIFY(!shared); // its process 200 is not shared
        // A shared window counts as shared only once its process is shared too; for window 20 that
        // is process 200.
        config.ShareProcess(200);
        config.IsWindowShared(20, &shared);
        QVERIFY(shared);
        config.HideWindow(20, true);
        CaptureConfig::WindowSet windows;
        config.GetSharedWindows(&windows);
        QVERIFY(windows.empty());
        // Two calls in all: sharing and hiding processes told the listener nothing, only the
        // window changes did.
        QCOMPARE(listener.calls, QStringList({QStringLiteral("shared 20"), QStringLiteral("hidden 20")}));

        // The lookup knows no window 99, so its process can't be found. That is a failure for this
        // call, while the next one answers 1 for the same window.
        QCOMPARE(config.IsWindowProcessShared(99), KR_E_FAIL);
        QCOMPARE(config.IsWindowInShare(99), 1L);
        // Window 20 is in the hidden set, but its process 200 is shared, and the answer is 0.
        QCOMPARE(config.IsWindowOutOfShare(20), 0L);
        QCOMPARE(config.IsWindowOutOfShare(10), 0L);  // process 100 hidden, not shared
        // The setter is accepted but has no effect; the flag reads false afterwards.
        config.SetHideMe(true);
        QVERIFY(!config.GetHideMe());

        // A copy reports to the same listener.
        CaptureConfig copy(config);
        // Only the copy is changed, so the new entry in the list shows that it took over the
        // listener pointer.
        copy.AddToHiddenWindows(10);
        QCOMPARE(listener.calls.last(), QStringLiteral("hidden 10"));
        CaptureConfig::ProcessSet processes;
        copy.GetHiddenProcesses(&processes);
        // Process 100 was hidden in the original, so the sets are copied along with the settings.
        QCOMPARE(processes, CaptureConfig::ProcessSet({100}));
    }

    void ownProcessIsNeverHidden()
    {
        CaptureConfig config;
        const quint32 own = quint32(QCoreApplication::applicationPid());
        // Tried once before SetHideMe and once after it, as neither order may put the test's own
        // process in the hidden set.
        config.HideProcess(own);
        config.SetHideMe(true);
        QCOMPARE(config.IsProcessHidden(own), KR_S_FALSE);
        config.HideProcess(own);
        config.ApplyShareDesktop(false);
        QCOMPARE(config.IsProcessHidden(own), KR_S_FALSE);
        QVERIFY(config.GetShareDesktopChanged());
        bool anything = true;
        // The answer is in the out parameter: it becomes false, while the return value is 1.
        QCOMPARE(config.IsSharingAnything(&anything), 1L);
        QVERIFY(!anything);
        QCOMPARE(config.IsNothingSelected(), 1L);
    }

    void regionsAreKeyedByText()
    {
        CaptureConfig config;
        QCOMPARE(config.HasRegions(), KR_E_FAIL);
        // Added twice but kept once, because a region is stored as the text of its left, top,
        // width and height, here "0,0,800,600".
        config.AddSharedRegion(QRect(0, 0, 800, 600));
        config.AddSharedRegion(QRect(0, 0, 800, 600));
        // Removing a region that was never added leaves the set as it was.
        config.RemoveSharedRegion(QRect(1, 1, 5, 5));
        CaptureConfig::RegionSet regions;
        config.GetSharedRegions(&regions);
        QCOMPARE(regions, CaptureConfig::RegionSet({QStringLiteral("0,0,800,600")}));
        QCOMPARE(config.HasRegions(), KR_S_OK);
        // Remote mode alone makes HasRegions fail; no region was removed.
        config.SetAutoRemote(true);
        QCOMPARE(config.HasRegions(), KR_E_FAIL);
    }

    void forEachRunsWithoutTheLock()
    {
        CaptureConfig config;
        config.ShareProcess(3);
        config.ShareProcess(1);
        QCOMPARE(config.ForEachSharedProcess(nullptr, nullptr), KR_E_FAIL);
        // The callback can't capture variables, so the object to change and the list to fill
        // travel through the void pointer.
        struct Context {
            CaptureConfig *config;
            QList<quint32> seen;
        } context{&config, {}};
        // The callback changes the set it walks: it walks a copy.
        QCOMPARE(config.ForEachSharedProcess(
                     [](quint32 p, void *c) {
                         auto *ctx = static_cast<Context *>(c);
                         ctx->seen << p;
                         // Calls back into the object in the middle of the walk; this has to work
                         // without blocking and without disturbing the numbers still to come.
                         ctx->config->UnshareProcess(p);
                     },
                     &context),
                 KR_S_OK);
        // Added as 3 then 1 but visited in ascending order, and removing 1 didn't make the walk
        // miss 3.
        QCOMPARE(context.seen, QList<quint32>({1, 3}));
        QCOMPARE(config.NoSharedProcesses(), 1L);
    }

    void settingsReadWhileAnotherThreadWrites()
    {
        CaptureConfig config;
        QAtomicInt stop(0);
        QThread *reader = QThread::create([&] {
            while (!stop.loadRelaxed()) {
                const int depth = config.GetColorDepth();
                // These are the depths of the four levels. Any other value would mean that the
                // reader saw a setting halfway through a change.
                QVERIFY(depth == 24 || depth == 8 || depth == 16 || depth == 4);
            }
        });
        reader->start();
        // The shift runs through levels 1, 2, 4 and 8 over and over while the reader keeps asking
        // for the depth.
        for (int i = 0; i < 20000; ++i)
            config.SetQuality(1 << (i % 4));
        stop.storeRelaxed(1);
        // The thread uses config and stop by reference, so it must have ended before they go out
        // of scope and before it is deleted.
        reader->wait();
        delete reader;
    }
};

QTEST_GUILESS_MAIN(TestCaptureConfig)
#include "tst_captureconfig.moc"
