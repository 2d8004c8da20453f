/*
 * Runs a KrViewer without any connection: the tests feed it the presenter's displays, regions,
 * tiles and cursors directly and press its buttons through their slots. Tiles collect in a canvas
 * image and reach the display image when their frame ends, while the pan offset or the scale
 * factor maps between viewer and remote coordinates. Many tests also call the timer slots by hand,
 * so that one call is one tick and positions come out exactly. FakeOwner records the commands the
 * viewer sends, FakeSink its log lines and visibility reports.
 */
#include "corvaview/ui/customframe.h"
#include "corvaview/ui/krviewer.h"
#include "corvaview/ui/titlebar.h"
#include "fakeowner.h"
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <thread>

using namespace KR;

namespace {

// In this format pixel() returns an alpha of 0xff, so the expected colours are written with ff in
// front.
QImage filled(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

class TestViewer : public QObject
{
    Q_OBJECT

    FakeOwner m_owner;
    // Declared after m_owner, to which the viewer gets a pointer: members are destroyed in reverse
    // order, so the viewer goes first.
    QScopedPointer<KrViewer> m_viewer;

    // A viewer of 600 x 400 with a display of the given size known.
    void known(const QSize &display)
    {
        // The size comes first, as the pan range is the viewer's size less the display's: 600 -
        // 1000 lets the view move 400 to the left. KR_S_OK means that the display was new;
        // announcing the same one twice in a row is refused, so a test calls this once for a size.
        m_viewer->resize(600, 400);
        QCOMPARE(m_viewer->EventRemoteDisplay(display, 24, 32, 32, 32, 16, 8, 4), KR_S_OK);
    }

private slots:
    void init()
    {
        // The owner is shared by all tests while the viewer is made anew, so commands left by an
        // earlier test would spoil the comparison.
        m_owner.commands.clear();
        m_viewer.reset(new KrViewer(nullptr, &m_owner, 0));
        m_viewer->RecordRepaints(true);
    }
    void cleanup() { m_viewer.reset(); }

    void tilesAppearOnlyWhenTheirFrameEnds()
    {
        m_viewer->resize(200, 200);
        m_viewer->EventRemoteDisplay(QSize(128, 64), 24, 4, 2, 32, 32, 32, 32);
        // Drops the requests caused by the announcement of the display, so that what is taken
        // later comes from the tiles.
        m_viewer->TakeRepaintRequests();
        // The false says that the frame goes on. The tile is then in the canvas image only, the
        // display image stays black and the result is KR_S_FALSE.
        QCOMPARE(m_viewer->EventRemoteTile(0, QRect(0, 0, 32, 32), false, filled(32, 32, 0xffff0000), 10), KR_S_FALSE);
        QCOMPARE(m_viewer->CanvasImage().pixel(5, 5), 0xffff0000);
        QCOMPARE(m_viewer->DisplayImage().pixel(5, 5), 0xff000000);
        QVERIFY(m_viewer->TakeRepaintRequests().isEmpty());
        // The last tile of the frame brings over the earlier one too. The tiles end at 64 + 32 =
        // 96 and 32 + 32 = 64, which gives the union expected below.
        QCOMPARE(m_viewer->EventRemoteTile(65, QRect(64, 32, 32, 32), true, filled(32, 32, 0xff00ff00), 10), KR_S_OK);
        QCOMPARE(m_viewer->DisplayImage().pixel(5, 5), 0xffff0000);
        QCOMPARE(m_viewer->DisplayImage().pixel(70, 40), 0xff00ff00);
        // One repaint of the union of both tiles, nothing of the canvas elsewhere.
        QCOMPARE(m_viewer->TakeRepaintRequests(), QList<QRect>{QRect(0, 0, 96, 64)});
        QCOMPARE(m_viewer->DisplayImage().pixel(100, 10), 0xff000000);
    }

    // The presenter's pointer is drawn with the shape's hot spot on the point the presenter points
    // at, in the normal view also when the view is panned.
    void remoteCursorIsDrawnAtThePresentersPointer_data()
    {
        QTest::addColumn<QPoint>("pan");
        QTest::addColumn<int>("shape");
        QTest::newRow("arrow") << QPoint(0, 0) << 2;
        QTest::newRow("arrow, panned") << QPoint(-100, -50) << 2;
        QTest::newRow("text beam, panned") << QPoint(-100, -50) << 6;
    }
    void remoteCursorIsDrawnAtThePresentersPointer()
    {
        QFETCH(QPoint, pan);
        QFETCH(int, shape);
        // The viewer takes its size from its frame's layout.
        customframe *frame = m_viewer->Frame();
        frame->setBounds(QRect(0, 0, 4000, 4000));
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        // Only the frame can be resized here, so it is changed by what the viewer lacks. That
        // gives 600 x 400 whatever the title bar and borders take up.
        frame->resize(frame->size() + QSize(600 - m_viewer->width(), 400 - m_viewer->height()));
        QTRY_COMPARE(m_viewer->size(), QSize(600, 400));
        QCOMPARE(m_viewer->EventRemoteDisplay(QSize(1000, 500), 24, 32, 32, 32, 16, 8, 4), KR_S_OK);
        if (!pan.isNull())
            QVERIFY(m_viewer->PanTo(pan));
        // One picture without and one with the pointer: the pixels that differ between them show
        // where it was drawn, with no need to know its shape.
        const QImage before = m_viewer->grab().toImage();
        const QPoint pointer(300, 200);
        QCOMPARE(m_viewer->EventRemoteCursor(shape, pointer.x(), pointer.y()), KR_S_OK);
        const QImage after = m_viewer->grab().toImage();
        QRect drawn;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (after.pixel(x, y) != before.pixel(x, y))
                    drawn |= QRect(x, y, 1, 1);
        // The pointer comes in remote coordinates and moves with the view: (300, 200) panned by
        // (-100, -50) appears at (200, 150).
        const QPoint at = pointer + pan;
        QVERIFY2(!drawn.isEmpty(), "no pointer drawn");
        QVERIFY2(drawn.width() <= 32 && drawn.height() <= 32, qPrintable(QStringLiteral("%1 x %2").arg(drawn.width()).arg(drawn.height())));
        QVERIFY2(drawn.adjusted(-2, -2, 2, 2).contains(at), qPrintable(QStringLiteral("drawn at %1,%2 %3 x %4")
                                                                        .arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height())));
        if (shape == 2) // the arrow's tip is the hot spot: nothing drawn above or left of it
            QVERIFY(drawn.left() >= at.x() - 2 && drawn.top() >= at.y() - 2);
    }

    void tilesLandAtThePanOffset()
    {
        known(QSize(1000, 500));
        QVERIFY(m_viewer->PanTo(QPoint(-100, -50)));
        // With the pan, remote (200, 100) lies at (100, 50) in the viewer, so the pixel at (105,
        // 55) is inside the tile. Mapping back subtracts the offset: 105 + 100 = 205 and 55 + 50 =
        // 105.
        m_viewer->EventRemoteTile(100, QRect(200, 100, 32, 32), true, filled(32, 32, 0xff0000ff), 10);
        QCOMPARE(m_viewer->DisplayImage().pixel(105, 55), 0xff0000ff);
        QCOMPARE(m_viewer->MapToRemoteX(105), 205);
        QCOMPARE(m_viewer->MapToRemoteY(55), 105);
    }

    void sameDisplayTwiceIsRefused()
    {
        QSignalSpy resized(m_viewer.data(), &KrViewer::SignalRemoteResize);
        known(QSize(800, 600));
        QCOMPARE(resized.count(), 1);
        // The size decides: it is the same although the other figures differ. A refused display
        // must not announce a resize either.
        QCOMPARE(m_viewer->EventRemoteDisplay(QSize(800, 600), 24, 32, 32, 25, 19, 25, 11), KR_E_UNEXPECTED);
        QCOMPARE(resized.count(), 1);
    }

    void narrowRegionForcesTheNormalView_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("offered");
        QTest::newRow("600 pixels") << 600 << false;
        QTest::newRow("601 pixels") << 601 << true;
    }
    void narrowRegionForcesTheNormalView()
    {
        QFETCH(int, width);
        QFETCH(bool, offered);
        known(QSize(1280, 1024));
        // Switched to the scaled view first, so that a region of 600 pixels has to bring the
        // normal view back and not merely keep it.
        m_viewer->SetScaled(true, false);
        QCOMPARE(m_viewer->EventRemoteROI(QRect(0, 0, width, 400)), KR_S_OK);
        // isHidden() tells whether the button itself was hidden. isVisible() would be false in
        // both cases, as the viewer is not on the screen.
        QCOMPARE(!m_viewer->ScaleButton()->isHidden(), offered);
        QCOMPARE(!m_viewer->LockButton()->isHidden(), offered);
        QCOMPARE(m_viewer->IsScaled(), offered);
        // The pan timer exists in the normal view only, so it shows that the whole switch was made
        // and not just a flag changed.
        QCOMPARE(m_viewer->HasPanTimer(), !offered);
        QCOMPARE(m_viewer->EventRemoteROI(QRect(0, 0, width, 400)), KR_S_FALSE);
    }

    void gotTileFiresAtMostOncePerFourSeconds()
    {
        known(QSize(64, 64));
        QSignalSpy got(m_viewer.data(), &KrViewer::SignalGotTile);
        QElapsedTimer clock;
        clock.start();
        // Runs past four seconds on purpose. A signal at the first tile and another four seconds
        // later would count 2, but exactly one is expected.
        while (clock.elapsed() < 4600) {
            m_viewer->EventRemoteTile(0, QRect(0, 0, 32, 32), true, filled(32, 32, 0xff808080), 10);
            QTest::qWait(100);
        }
        QCOMPARE(got.count(), 1);
    }

    void scaledViewFitsTheFrameToTheContent()
    {
        customframe *frame = m_viewer->Frame();
        frame->setBounds(QRect(0, 0, 4000, 4000));
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        m_viewer->EventRemoteDisplay(QSize(1000, 500), 24, 32, 32, 32, 16, 8, 4);
        m_viewer->EventRemoteROI(QRect(0, 0, 1000, 500));
        const auto viewerAt = [&](int w, int h) {
            // Asks the frame for the difference only, then waits until the layout has given the
            // viewer its new size.
            frame->resize(frame->size() + QSize(w - m_viewer->width(), h - m_viewer->height()));
            QTRY_COMPARE(m_viewer->size(), QSize(w, h));
        };
        viewerAt(600, 400);
        // Scaling fits: 1000 x 500 at 0.6 is 600 x 300, so the frame loses 100 pixels of height.
        const QSize before = frame->size();
        m_viewer->SetScaled(true, false);
        QTRY_COMPARE(frame->size(), before - QSize(0, 100));
        QCOMPARE(m_viewer->CurrentViewScale().Factor(), 0.6);
        // Growing the frame by 100 in height: 1000 x 400 / 500 = 800 against 600, 200 more width.
        const QSize fitted = frame->size();
        frame->resize(fitted + QSize(0, 100));
        // The viewer ends at 800 x 400. The check below multiplies crosswise to avoid fractions:
        // 800 x 500 and 400 x 1000 are both 400000.
        QTRY_COMPARE(frame->size(), fitted + QSize(200, 100));
        // The viewer's own resize of the frame starts no second round.
        QCOMPARE(m_viewer->size().width() * 500, m_viewer->size().height() * 1000);
        frame->hide();
    }

    void scaledViewMapsFromTheRegionOrigin()
    {
        known(QSize(2000, 1000));
        m_viewer->EventRemoteROI(QRect(1000, 0, 1000, 500));
        m_viewer->SetScaled(true, false);
        m_viewer->resize(500, 250);
        // Qt holds back the resize event of a widget that is not shown, so the slot is called by
        // hand to fit the scale to the new size.
        m_viewer->SlotCanvasResize();
        QCOMPARE(m_viewer->CurrentViewScale().Factor(), 0.5);
        // The point is divided by the factor, then the region's origin is added: 100 / 0.5 + 1000
        // = 1200. Vertically the origin is 0, which leaves 200.
        QCOMPARE(m_viewer->MapToRemoteX(100), 1200);
        QCOMPARE(m_viewer->MapToRemoteY(100), 200);
    }

    void panStepsStayInTheContent_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("x");
        // The flags combine a direction with a step: 0x02 is right and 0x08 left, 0x40 makes a
        // step of 20 instead of 5, and 0x80 goes all the way. The end is at 600 - 1000 = -400.
        QTest::newRow("Shift+End goes to the end") << 0x82 << 0 << -400;
        QTest::newRow("End steps 20") << 0x42 << 0 << -20;
        QTest::newRow("Right steps 5") << 0x02 << 0 << -5;
        // -390 - 20 would be -410, beyond the end, so the offset is held at -400. In the next row
        // -10 + 20 = 10 is held at 0.
        QTest::newRow("Right stops at the end") << 0x42 << -390 << -400;
        QTest::newRow("Left stops at 0") << 0x48 << -10 << 0;
        QTest::newRow("Shift+Home goes to 0") << 0x88 << -300 << 0;
    }
    void panStepsStayInTheContent()
    {
        QFETCH(int, flags);
        QFETCH(int, start);
        QFETCH(int, x);
        known(QSize(1000, 500));
        if (start)
            m_viewer->PanTo(QPoint(start, 0));
        QVERIFY(m_viewer->PanStep(flags));
        QCOMPARE(m_viewer->PanOffset().x(), x);
        QVERIFY(m_viewer->PanOffset().y() <= 0);
    }

    void panningActsOnlyInTheUnlockedNormalView()
    {
        known(QSize(1000, 500));
        // The slot toggles the lock. This call locks the view and the second one below unlocks it,
        // so the refusal after that is due to the scaled view alone.
        m_viewer->SlotBtnPanEnabled();
        QVERIFY(!m_viewer->PanStep(0x02));
        QCOMPARE(m_viewer->LockButton()->text(), QStringLiteral("View Locked"));
        m_viewer->SlotBtnPanEnabled();
        m_viewer->SetScaled(true, false);
        QVERIFY(!m_viewer->PanTo(QPoint(-10, 0)));
        QCOMPARE(m_viewer->PanOffset(), QPoint(0, 0));
    }

    void heldKeysPanTheView()
    {
        known(QSize(1000, 500));
        QTest::keyPress(m_viewer.data(), Qt::Key_End);
        // The viewer is not connected, so its pan timer does not tick by itself and each call here
        // is one step. The key only has to be held: two ticks give -40, and after the release a
        // tick moves nothing.
        m_viewer->SlotPanTimeOut();
        QCOMPARE(m_viewer->PanOffset().x(), -20);
        m_viewer->SlotPanTimeOut();
        QCOMPARE(m_viewer->PanOffset().x(), -40);
        QTest::keyRelease(m_viewer.data(), Qt::Key_End);
        m_viewer->SlotPanTimeOut();
        QCOMPARE(m_viewer->PanOffset().x(), -40);
    }

    void edgeFlagsFollowTheDistances_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("flags");
        // Distances count from the last pixel of the 600 x 400 viewer: 599 - 569 = 30 from the
        // right. The top gives 0x01, the right 0x02, and the closer distance adds 0x40.
        QTest::newRow("60 from the top, 30 from the right") << QPoint(569, 60) << 0x43;
        QTest::newRow("top-left corner") << QPoint(0, 0) << (0x01 | 0x08 | 0x40);
        // 399 - 319 = 80 is near enough for the direction 0x04 but too far for the faster 0x40.
        QTest::newRow("80 from the bottom") << QPoint(300, 319) << 0x04;
        QTest::newRow("middle") << QPoint(300, 200) << 0;
        QTest::newRow("101 from the left") << QPoint(101, 200) << 0;
        // 100 is the last distance that counts as near; 101 in the row above no longer does.
        QTest::newRow("100 from the left") << QPoint(100, 200) << 0x08;
    }
    void edgeFlagsFollowTheDistances()
    {
        QFETCH(QPoint, point);
        QFETCH(int, flags);
        m_viewer->resize(600, 400);
        QCOMPARE(m_viewer->EdgeFlags(point), flags);
    }

    void restingNearAnEdgePansAfterASecond()
    {
        known(QSize(1000, 500));
        m_viewer->SetRemoteControlEnabled(true);
        // The first call near the edge only starts the wait. The second comes at once, before the
        // second is over, and must not pan either.
        QVERIFY(!m_viewer->EdgePan(QPoint(599, 200)));
        QVERIFY(!m_viewer->EdgePan(QPoint(599, 200)));
        QTest::qWait(1100);
        QVERIFY(m_viewer->EdgePan(QPoint(599, 200)));
        // The point is on the right edge itself, so the step is the fast one of 20.
        QCOMPARE(m_viewer->PanOffset().x(), -20);
        // Leaving the edges restarts the wait.
        QVERIFY(!m_viewer->EdgePan(QPoint(300, 200)));
        QVERIFY(!m_viewer->EdgePan(QPoint(599, 200)));
    }

    void remoteCursorIsDrawnAroundItsPoint()
    {
        known(QSize(1000, 500));
        m_viewer->EventRemoteROI(QRect(100, 50, 700, 400));
        QSignalSpy repaint(m_viewer.data(), &KrViewer::SignalRepaintQml);
        m_viewer->TakeRepaintRequests();
        // The event arrives on another thread, as the viewer must accept it from outside the GUI
        // thread. Joining at once makes sure that it has been handled before the checks.
        std::thread input([this] { m_viewer->EventRemoteCursor(2, 100, 50); });
        input.join();
        // The point is the region's origin, so it falls on (0, 0) of the viewer, and the shape's
        // hot spot lies 12 pixels in from its corner. Of the 32 pixels 20 remain inside the
        // viewer, hence the repaint of 20 x 20.
        QCOMPARE(m_viewer->RemoteCursorRect(), QRect(-12, -12, 32, 32));
        // The repaint is the GUI thread's: it waits for the event loop.
        QCOMPARE(repaint.count(), 0);
        QTRY_COMPARE(repaint.count(), 1);
        QCOMPARE(m_viewer->TakeRepaintRequests(), QList<QRect>{QRect(0, 0, 20, 20)});
    }

    void durationsAreFormatted_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "00:00";
        QTest::newRow("negative") << -5 << "00:00";
        QTest::newRow("59") << 59 << "00:59";
        QTest::newRow("65") << 65 << "01:05";
        // 3725 is 3600 + 2 x 60 + 5. The hours appear only when there are some.
        QTest::newRow("3725") << 3725 << "01:02:05";
        // Whole days go in front with a dot. The hours are left out when they are 0 here as well,
        // so the rest is minutes and seconds; 90061 has one hour more and shows it.
        QTest::newRow("86400") << 86400 << "1.00:00";
        QTest::newRow("90061") << 90061 << "1.01:01:01";
    }
    void durationsAreFormatted()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(KrViewer::FormatDuration(seconds), text);
    }

    void buttonsSendRecorderCommands_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<qint64>("position");
        QTest::addColumn<QStringList>("commands");
        QTest::newRow("play from beginning") << "SlotBtnPlayGotoBegin" << qint64(0) << QStringList{"play 1"};
        // A step is 30 seconds: from 100 it leads to 130, and back to 70. The viewer moves its own
        // position along with the command and then sends \"pause 0\" after the jump.
        QTest::newRow("step forward") << "SlotBtnPlayStepForward" << qint64(130) << QStringList{"jump 1", "pause 0"};
        QTest::newRow("step back") << "SlotBtnPlayStepBack" << qint64(70) << QStringList{"jump 0", "pause 0"};
        QTest::newRow("goto end") << "SlotBtnPlayGotoEnd" << qint64(600) << QStringList{"jumpto 600", "pause 0"};
        QTest::newRow("play toggles pause") << "SlotBtnPlayStart" << qint64(100) << QStringList{"pause 1"};
        QTest::newRow("fast forward") << "SlotBtnPlayFastForward" << qint64(100) << QStringList{"fast 1"};
        QTest::newRow("stop hangs up") << "SlotBtnPlayStop" << qint64(100) << QStringList{"hangup"};
    }
    void buttonsSendRecorderCommands()
    {
        QFETCH(QString, slot);
        QFETCH(qint64, position);
        QFETCH(QStringList, commands);
        m_viewer->SetConnected(true, false);
        m_viewer->SetPlaybackDuration(600);
        m_viewer->SlotPlayGo();
        // One tick counts one second, so the position is 100 when the button is pressed.
        for (int i = 0; i < 100; ++i)
            m_viewer->SlotPlayTimer();
        // The slot is found by its name, so invokeMethod() returns false, and the test fails, if a
        // slot is renamed or is no longer known to the meta-object.
        QVERIFY(QMetaObject::invokeMethod(m_viewer.data(), slot.toLatin1().constData()));
        QCOMPARE(m_owner.commands, commands);
        QCOMPARE(m_viewer->PlaybackPosition(), position);
    }

    // The client reaches the viewer only through its controls, found on the bare widget: the
    // playback commands land as the buttons' do, and each listener (added twice, heard once)
    // hears each report once with its values, until it is removed.
    void clientReachesTheViewerThroughItsControls()
    {
        QWidget *widget = m_viewer.data();
        // The cast succeeds only if the viewer's class declares the interface to Qt's meta-object
        // system; otherwise it gives null.
        IViewerControls *controls = qobject_cast<IViewerControls *>(widget);
        QVERIFY(controls);
        controls->ViewerSetConnected(true, false);
        m_viewer->SetPlaybackDuration(600);
        controls->ViewerPlayGo();
        for (int i = 0; i < 100; ++i)
            m_viewer->SlotPlayTimer();
        controls->ViewerPlayStepForward();
        QCOMPARE(m_owner.commands, (QStringList{"jump 1", "pause 0"}));

        // Turns each report and its values into a text. The object is local, so it has to be
        // unregistered however the function is left, also by a failed check; the scope guard below
        // sees to that.
        struct Heard : IViewerListener {
            QStringList reports;
            void ViewerRemoteResize() override { reports << "resize"; }
            void ViewerRepaintQml() override { reports << "repaint"; }
            void ViewerSetCursor(const QCursor &c) override { reports << QStringLiteral("cursor %1").arg(c.shape()); }
            void ViewerRemoteControlEnabledChanged() override { reports << "control"; }
            void ViewerGotTile() override { reports << "tile"; }
            void ViewerShowSliderToolTip(const QPoint &p, const QString &t) override
            {
                reports << QStringLiteral("tip %1,%2 %3").arg(p.x()).arg(p.y()).arg(t);
            }
            void ViewerPlayPositionChanged(const QString &t) override { reports << "position " + t; }
            void ViewerPlayDurationChanged(const QString &t) override { reports << "duration " + t; }
            void ViewerPlaybackResume() override { reports << "resume"; }
        } heard;
        controls->AddViewerListener(&heard);
        controls->AddViewerListener(&heard);
        // Gone before the viewer, as a listener must.
        const auto removeHeard = qScopeGuard([controls, &heard] { controls->RemoveViewerListener(&heard); });
        // Emits the signals directly, so that the forwarding to listeners is tested apart from
        // what normally causes them.
        const auto emitAll = [this] {
            emit m_viewer->SignalRemoteResize();
            emit m_viewer->SignalRepaintQml();
            emit m_viewer->SignalSetCursor(QCursor(Qt::IBeamCursor));
            emit m_viewer->SignalRemoteControlEnabledChanged();
            emit m_viewer->SignalGotTile();
            emit m_viewer->SignalShowSliderToolTip(QPoint(3, 4), QStringLiteral("0:01"));
            emit m_viewer->SignalPlayPositionChanged(QStringLiteral("0:02"));
            emit m_viewer->SignalPlayDurationChanged(QStringLiteral("0:10"));
            emit m_viewer->SignalPlaybackResume();
        };
        emitAll();
        // (A report may bring others first: the library's own receivers hear each signal before
        // the listeners, and a resize repaints.)
        const QStringList expected{"resize", "repaint", QStringLiteral("cursor %1").arg(Qt::IBeamCursor),
                                   "control", "tile", "tip 3,4 0:01", "position 0:02", "duration 0:10", "resume"};
        for (const QString &report : expected)
            QVERIFY2(heard.reports.contains(report), qPrintable(heard.reports.join(QLatin1Char(','))));
        // Only a report that nothing else brings along can be counted. A 2 would mean that adding
        // the listener twice had registered it twice.
        QCOMPARE(heard.reports.count(QStringLiteral("tile")), 1);
        // The scope guard removes the listener once more at the end, so removing one that is no
        // longer registered must be allowed.
        controls->RemoveViewerListener(&heard);
        heard.reports.clear();
        emitAll();
        QVERIFY(heard.reports.isEmpty());
    }

    // The recording's length is handed over with the call's settings, before the call connects;
    // it lasts as long as that call. Used to be: dropped at the connection, so the counter read
    // "02:25/<1min".
    void durationGivenBeforeTheCallLastsTheCall()
    {
        QSignalSpy duration(m_viewer.data(), &KrViewer::SignalPlayDurationChanged);
        // Both the recording mark and the length are set while there is no connection, and
        // SetConnected(true) has to keep them.
        m_viewer->SetWasRecorded(true, false);
        QCOMPARE(m_viewer->SetPlaybackDuration(600), KR_S_OK);
        m_viewer->SetConnected(true, false);
        QCOMPARE(duration.last().first().toString(), QStringLiteral("10:00"));
        // 145 seconds are 2 x 60 + 25, which the label shows as 02:25.
        for (int i = 0; i < 145; ++i)
            m_viewer->SlotPlayTimer();
        QCOMPARE(m_viewer->DurationLabel()->text(), QStringLiteral("[02:25 - 10:00]"));
        QCOMPARE(m_viewer->Slider()->maximum(), 600);
        // The next call, of no recording, knows no length.
        m_viewer->SetConnected(false, false);
        QCOMPARE(duration.last().first().toString(), QStringLiteral("00:00"));
        QCOMPARE(m_viewer->SetPlaybackDuration(-1), KR_S_FALSE);
        m_viewer->SetConnected(true, false);
        QCOMPARE(duration.last().first().toString(), QStringLiteral("00:00"));
    }

    void stepForwardStopsAtTheDuration()
    {
        m_viewer->SetConnected(true, false);
        m_viewer->SetPlaybackDuration(20);
        m_viewer->SlotPlayTimer();
        // From 1 a full step would lead to 31, so the position is held at the duration of 20.
        m_viewer->SlotBtnPlayStepForward();
        QCOMPARE(m_viewer->PlaybackPosition(), qint64(20));
    }

    void playTimerGrowsTheSliderWithoutADuration()
    {
        m_viewer->SetConnected(true, false);
        // No duration is known, so the slider's range must follow the position. The tick that
        // reaches 101 passes the maximum of 100 and moves it 50 beyond the position, to 151. The
        // label then shows the position alone.
        m_viewer->Slider()->setMaximum(100);
        for (int i = 0; i < 101; ++i)
            m_viewer->SlotPlayTimer();
        QCOMPARE(m_viewer->Slider()->maximum(), 151);
        QCOMPARE(m_viewer->DurationLabel()->text(), QStringLiteral("[01:41]"));
    }

    void pausedLabelShowsFromTheFirstTick()
    {
        m_viewer->SetConnected(true, false);
        m_viewer->SetPlaybackDuration(3725);
        m_viewer->SlotPauseGo();
        // While paused a tick still refreshes the label but does not count, so the position stays
        // at 0.
        m_viewer->SlotPlayTimer();
        QCOMPARE(m_viewer->DurationLabel()->text(), QStringLiteral("Paused [00:00 - 01:02:05]"));
        QCOMPARE(m_viewer->PlaybackPosition(), qint64(0));
    }

    void sliderActionsJumpOnlyWhenThePositionMoves()
    {
        m_viewer->SetConnected(true, false);
        m_viewer->SetPlaybackDuration(600);
        m_viewer->Slider()->setSliderPosition(0);
        // The slider stands where the playback already is, so the action is no jump and no command
        // may be sent.
        m_viewer->SlotSliderPlayAction(QAbstractSlider::SliderPageStepAdd);
        QVERIFY(m_owner.commands.isEmpty());
        m_viewer->Slider()->setSliderPosition(90);
        m_viewer->SlotSliderPlayAction(QAbstractSlider::SliderMove);
        QCOMPARE(m_owner.commands, QStringList{"jumpto 90"});
        QCOMPARE(m_viewer->PlaybackPosition(), qint64(90));
    }

    void sliderWithoutARangeGivesAFiniteTip()
    {
        // Minimum and maximum are equal, so a place worked out as a share of the range would
        // divide by zero. The tip must still come, at the slider's own corner moved by (-40, -15).
        m_viewer->Slider()->setRange(0, 0);
        QSignalSpy tip(m_viewer.data(), &KrViewer::SignalShowSliderToolTip);
        m_viewer->SlotSliderPlayMoved(0);
        QCOMPARE(tip.count(), 1);
        QCOMPARE(tip[0][0].toPoint(), m_viewer->Slider()->pos() + QPoint(-40, -15));
    }

    void positionReceiversMayReadThePosition()
    {
        // Receivers connected directly call back into the viewer: no lock may be held then.
        QList<qint64> seen;
        // A direct connection runs the function inside the emit. If the viewer still held a
        // non-recursive lock that PlaybackPosition() needs, the test would hang here.
        connect(m_viewer.data(), &KrViewer::SignalPlayPositionChanged, this,
                [&] { seen << m_viewer->PlaybackPosition(); }, Qt::DirectConnection);
        m_viewer->SetConnected(true, false);
        m_viewer->SetPlaybackDuration(2);
        for (int i = 0; i < 3; ++i)
            m_viewer->SlotPlayTimer();
        m_viewer->Slider()->setValue(1);
        m_viewer->SlotSliderPlayReleased();
        // The position does not pass the duration of 2 although there are three ticks. The final 1
        // comes from letting go of the slider.
        QCOMPARE(seen, (QList<qint64>{0, 1, 2, 2, 2, 1}));
        // The connected function refers to the local list, so it is cut off before that list goes
        // out of scope; the viewer itself lives on until cleanup().
        m_viewer->disconnect(this);
    }

    void wasRecordedShowsTheControlsOnce()
    {
        QSignalSpy visible(m_viewer.data(), &KrViewer::SignalRemoteResize);
        QCOMPARE(m_viewer->SetWasRecorded(true, false), KR_S_OK);
        QCOMPARE(m_viewer->SetWasRecorded(true, false), KR_S_FALSE);
        QVERIFY(!m_viewer->PlaybackButton(0)->isHidden());
        // The title bar has its spacer exactly when the playback buttons are hidden, so both must
        // change together. Disconnecting reverses them again and forgets the recording mark.
        QVERIFY(!m_viewer->Frame()->titleBar()->hasButtonSpacer());
        m_viewer->SetConnected(true, false);
        m_viewer->SetConnected(false, false);
        QVERIFY(!m_viewer->WasRecorded());
        QVERIFY(m_viewer->PlaybackButton(0)->isHidden());
        QVERIFY(m_viewer->Frame()->titleBar()->hasButtonSpacer());
    }

    void setConnectedLogsAndResets()
    {
        FakeSink sink;
        m_viewer->SetEventSink(&sink);
        QCOMPARE(m_viewer->SetConnected(true, false), KR_S_OK);
        QCOMPARE(m_viewer->SetConnected(true, false), KR_S_FALSE);
        // The call is logged before it is known whether anything changes, so the second one leaves
        // a line too although it returns KR_S_FALSE.
        QCOMPARE(sink.log, QStringList({"In KrViewer SetConnected=1", "In KrViewer SetConnected=1"}));
        known(QSize(1000, 500));
        m_viewer->PanTo(QPoint(-50, 0));
        m_viewer->EventRemoteTile(0, QRect(0, 0, 32, 32), true, filled(32, 32, 0xffffffff), 10);
        // The second argument forces the reset although the viewer is connected already. The view
        // returns to its origin and the canvas to the viewer's size.
        QCOMPARE(m_viewer->SetConnected(true, true), KR_S_OK);
        QCOMPARE(m_viewer->PanOffset(), QPoint(0, 0));
        QCOMPARE(m_viewer->CanvasSize(), QSize(600, 400));
        // A forced reset keeps the pictures.
        QCOMPARE(m_viewer->CanvasImage().pixel(1, 1), 0xffffffff);
        // The sink is a local object, so the viewer must let go of it before the function returns.
        m_viewer->SetEventSink(nullptr);
    }

    void visibilityIsReportedToTheSink()
    {
        FakeSink sink;
        m_viewer->SetEventSink(&sink);
        // The events are sent by hand, so the window system has no say in their order. Four events
        // give three reports: the sink is not told once per event.
        QEvent hide(QEvent::Hide), show(QEvent::Show), close(QEvent::Close);
        QCoreApplication::sendEvent(m_viewer.data(), &hide);
        QCoreApplication::sendEvent(m_viewer.data(), &show);
        QCoreApplication::sendEvent(m_viewer.data(), &hide);
        QCoreApplication::sendEvent(m_viewer.data(), &close);
        QCOMPARE(sink.visibility, QStringList({"1 0", "1 1", "0 0"}));
        m_viewer->SetEventSink(nullptr);
    }

    void viewerVisibilityRequests()
    {
        m_viewer->Frame()->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_viewer->Frame()));
        QCOMPARE(m_viewer->SetViewerVisible(false), KR_S_OK);
        QVERIFY(m_viewer->isHidden());
        QCOMPARE(m_viewer->SetViewerVisible(true), KR_S_OK); // the canvas size of 600 x 400 is enough
        m_viewer->Frame()->hide();
    }

    void menuOffersTitleToolTipAndView_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("both") << "Weekly" << "Ann's screen"
                              << QStringList{"Meeting: 'Weekly'", "'Ann's screen'", "Show Scaled", "", "Minimize",
                                             "Maximize", "Close"};
        // An empty title or tool tip leaves its entry out altogether. The empty text that remains
        // belongs to the separator.
        QTest::newRow("none") << "" << "" << QStringList{"Show Scaled", "", "Minimize", "Maximize", "Close"};
    }
    void menuOffersTitleToolTipAndView()
    {
        QFETCH(QString, title);
        QFETCH(QString, toolTip);
        QFETCH(QStringList, entries);
        m_viewer->SetTitle(title);
        m_viewer->SetToolTip(toolTip);
        titlebar *bar = m_viewer->Frame()->titleBar();
        // Stands in for opening the menu, which would wait for a user, and chooses the first
        // entry. That is the title if there is one; without it, it is \"Show Scaled\", so the view
        // changes only in the second row.
        bar->setMenuRunner([](QMenu *menu) { return menu->actions().value(0); });
        bar->SlotBtnMenu();
        QCOMPARE(bar->lastMenuTexts(), entries);
        // Choosing the title does nothing; choosing the view item switches the view.
        QCOMPARE(m_viewer->IsScaled(), title.isEmpty());
    }

    void normalViewTwiceKeepsOnePanTimer()
    {
        m_viewer->SetScaled(false, true);
        m_viewer->SetScaled(false, true);
        QVERIFY(m_viewer->HasPanTimer());
        // However often the normal view was asked for, a single switch to the scaled view must
        // leave no pan timer behind.
        m_viewer->SetScaled(true, false);
        QVERIFY(!m_viewer->HasPanTimer());
    }

    // The pan timer ticks only while a shared screen is shown (connected, from the presenter's
    // display to its end), in whichever order the view, the connection and the display change.
    void panTimerTicksOnlyWhileAScreenIsShown()
    {
        m_viewer->SetScaled(false, true);
        // Having the timer and running it are separate: the normal view creates it, while the
        // connection together with a display starts it.
        QVERIFY(m_viewer->HasPanTimer());
        QVERIFY(!m_viewer->IsPanTimerRunning());
        m_viewer->SetConnected(true);
        QVERIFY(!m_viewer->IsPanTimerRunning()); // in the meeting, nobody shares yet
        QCOMPARE(m_viewer->EventRemoteDisplay(QSize(1000, 500), 24, 32, 32, 32, 16, 8, 4), KR_S_OK);
        QVERIFY(m_viewer->IsPanTimerRunning());
        m_viewer->SetScaled(true, false);
        // The scaled view gave up the timer, so this one is new. It must start at once, as the
        // display is still being shown and no further event would start it.
        m_viewer->SetScaled(false, true);
        QVERIFY(m_viewer->IsPanTimerRunning());
        m_viewer->EventRemoteEnd(); // the presenter stopped sharing
        QVERIFY(!m_viewer->IsPanTimerRunning());
        // The same display as before is accepted here because the end of sharing made the viewer
        // forget it.
        QCOMPARE(m_viewer->EventRemoteDisplay(QSize(1000, 500), 24, 32, 32, 32, 16, 8, 4), KR_S_OK);
        QVERIFY(m_viewer->IsPanTimerRunning());
        m_viewer->SetConnected(false);
        QVERIFY(m_viewer->HasPanTimer());
        QVERIFY(!m_viewer->IsPanTimerRunning());
        m_viewer->SetConnected(true); // connected again: no screen until one is announced
        QVERIFY(!m_viewer->IsPanTimerRunning());
    }

    // The playback position counts only while a recording plays, whether the call is known to be
    // one before it connects or after; a live meeting's viewer does not tick.
    void playTimerTicksOnlyForARecording()
    {
        m_viewer->SetConnected(true);
        QVERIFY(!m_viewer->IsPlayTimerRunning());
        // The mark can arrive after the connection and must then start the timer by itself.
        m_viewer->SetWasRecorded(true);
        QVERIFY(m_viewer->IsPlayTimerRunning());
        m_viewer->SetConnected(false);
        QVERIFY(!m_viewer->IsPlayTimerRunning());
        // Disconnecting dropped the mark, so it is set again, this time first, and the connection
        // has to start the timer.
        m_viewer->SetWasRecorded(true);
        m_viewer->SetConnected(true);
        QVERIFY(m_viewer->IsPlayTimerRunning());
    }

    void saturationNeedsWholePixels_data()
    {
        QTest::addColumn<int>("encoded");
        QTest::addColumn<int>("decoded");
        QTest::addColumn<int>("bytesPerPixel");
        QTest::addColumn<int>("percent"); // -1: not defined
        // 4000 bytes at 4 bytes per pixel are 1000 pixels, and 250 encoded bytes are 25 percent of
        // them. In the next row 5000 would be 500 percent and is held at 100.
        QTest::newRow("a quarter") << 250 << 4000 << 4 << 25;
        QTest::newRow("more bytes than pixels") << 5000 << 4000 << 4 << 100;
        // 3 / 4 is 0 whole pixels, which cannot be divided by. The depth of 0 in the last row
        // would fail one division earlier, so both are refused.
        QTest::newRow("less than a pixel decoded") << 10 << 3 << 4 << -1;
        QTest::newRow("nothing encoded") << 0 << 4000 << 4 << -1;
        QTest::newRow("no depth") << 10 << 4000 << 0 << -1;
    }
    void saturationNeedsWholePixels()
    {
        QFETCH(int, encoded);
        QFETCH(int, decoded);
        QFETCH(int, bytesPerPixel);
        QFETCH(int, percent);
        // Starts at the value that the table uses for undefined, so the last comparison also
        // proves that a refused call leaves the output alone.
        int out = -1;
        QCOMPARE(KrViewer::Saturation(quint32(encoded), quint32(decoded), bytesPerPixel, &out), percent >= 0);
        QCOMPARE(out, percent);
    }

    void scaledViewWithoutARegionPaints()
    {
        // No display or region has been announced, so there is no content size to work out a
        // factor from. Painting must still get through, and the zoom counts as 100 percent.
        m_viewer->SetScaled(true, true);
        m_viewer->resize(300, 200);
        QImage target(300, 200, QImage::Format_RGB32);
        m_viewer->render(&target);
        QCOMPARE(m_viewer->ZoomPercent(), 100);
    }
};

QTEST_MAIN(TestViewer)
#include "tst_viewer.moc"
