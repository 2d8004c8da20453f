#include <QtTest/QtTest>
#include "../corvaview_engine/dataserversim.h"
#include "corvaview/corvaview.h"
#include "recordingevents.h"
#include "tests/support/privatedisplay.h"
#include <QtGui/QCursor>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <algorithm>

// Two users of the library on one private display, through the data-server simulator: Ann
// presents a test pattern in the left part of the screen, Bob shows what he receives in his
// viewer in the right part. What Bob's viewer paints is read back off the screen.

namespace {

constexpr int kScreenWidth = 1280, kScreenHeight = 520;
constexpr int kPatternWidth = 320, kPatternHeight = 240;
const QPoint kViewerAt(660, 0);

// Blocks of flat colour, so that any codec keeps them.
QImage pattern(const QColor &corner)
{
    QImage image(kPatternWidth, kPatternHeight, QImage::Format_RGB32);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta, Qt::white, Qt::gray};
    QPainter painter(&image);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            painter.fillRect(column * 80, row * 80, 80, 80, colours[(row * 4 + column) % 8]);
    painter.fillRect(0, 0, 80, 80, corner);
    return image;
}

class PatternWindow : public QWidget
{
public:
    PatternWindow()
    {
        setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        setGeometry(0, 0, kPatternWidth, kPatternHeight);
    }
    QImage image = pattern(Qt::black);

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(0, 0, image); }
};

struct Client {
    RecordingEvents events;
    ICorvaView *view = nullptr;
    ~Client()
    {
        if (view) {
            view->Stop();
            view->SetEventSink(nullptr);
            CorvaViewDestroy(view);
        }
    }
    bool join(quint16 port, const QString &name)
    {
        return CorvaViewCreate(nullptr, view, &events) == KR_S_OK && view->SetEventSink(&events) == KR_S_OK
               && view->SetServerAddress(QStringLiteral("127.0.0.1")) == KR_S_OK && KR_SUCCEEDED(view->SetServerPort(port))
               && KR_SUCCEEDED(view->SetUserName(name)) && KR_SUCCEEDED(view->Connect());
    }
};

// What is on the screen where Bob's viewer shows the top-left of the presenter's desktop.
QImage paintedPattern(QWidget *viewer)
{
    QPixmap screen;
    if (CorvaViewCaptureDesktop(0, screen) != KR_S_OK || screen.isNull())
        return QImage();
    const QPoint at = viewer->mapToGlobal(QPoint(0, 0));
    return screen.toImage().copy(QRect(at, QSize(kPatternWidth, kPatternHeight))).convertToFormat(QImage::Format_RGB32);
}

// Whether the painted image shows the pattern: the tiles travel through a lossy codec, which
// keeps flat colour but blurs the edges between blocks: the pixels near an edge are not compared,
// all others may differ only a little.
bool showsPattern(const QImage &painted, const QImage &wanted)
{
    if (painted.size() != wanted.size())
        return false;
    for (int y = 0; y < wanted.height(); ++y)
        for (int x = 0; x < wanted.width(); ++x) {
            if (x % 80 < 4 || x % 80 > 75 || y % 80 < 4 || y % 80 > 75)
                continue;
            const QRgb p = painted.pixel(x, y), q = wanted.pixel(x, y);
            const int worst =
                std::max({qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q))});
            if (worst > 24)
                return false;
        }
    return true;
}

} // namespace

class TestSharingEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void presenterScreenReachesTheViewer()
    {
        DataServerSim sim;
        QVERIFY(sim.start({QStringLiteral("--recorder"), QStringLiteral("Rec")}));
        PatternWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        Client ann, bob;
        QVERIFY(ann.join(sim.port, QStringLiteral("Ann")));
        QTRY_COMPARE(ann.events.count(QStringLiteral("EventConnected")), 1);
        QVERIFY(bob.join(sim.port, QStringLiteral("Bob")));
        QTRY_COMPARE(bob.events.count(QStringLiteral("EventConnected")), 1);
        QWidget *viewer = bob.events.viewer;
        QVERIFY(viewer);
        QCOMPARE(bob.view->SetScaled(false), KR_S_OK);
        viewer->window()->move(kViewerAt);
        viewer->window()->resize(kScreenWidth - kViewerAt.x(), kScreenHeight);
        viewer->window()->show();
        viewer->show();

        // The server gives Ann the presentation right; she shares her desktop.
        sim.command(QStringLiteral("GRANT %1 KMRP 0").arg(ann.events.callId.toString(QUuid::WithoutBraces)));
        QTRY_COMPARE(ann.events.count(QStringLiteral("EventPresentationGranted mine 1")), 1);
        QTRY_COMPARE(bob.events.count(QStringLiteral("EventPresentationGranted other 1")), 1);
        QCOMPARE(ann.view->SetQuality(8), KR_S_OK);
        // As the client starts sharing: the share settings, accepted at once.
        QCOMPARE(ann.view->ShowShareDialog(true), KR_S_OK);
        QTRY_COMPARE(ann.events.count(QStringLiteral("EventSharingSettingsClosed")), 1);
        bool presenting = false;
        QCOMPARE(ann.view->IsPresenting(presenting), KR_S_OK);
        QVERIFY(presenting);
        // The outline of the shared area is a translucent window, black without a compositor on
        // this display: the pattern goes on top of it.
        window.raise();
        QTRY_VERIFY_WITH_TIMEOUT(bob.events.count(QStringLiteral("EventDisplayChanged")) > 0, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(showsPattern(paintedPattern(viewer), window.image), 20000);

        // A change on Ann's screen, until Bob's viewer paints it.
        const QImage changed = pattern(Qt::darkGreen);
        QElapsedTimer clock;
        clock.start();
        window.image = changed;
        window.repaint();
        QTRY_VERIFY_WITH_TIMEOUT(showsPattern(paintedPattern(viewer), changed), 20000);
        qInfo("latency from a change on the presenter's screen to the viewer's painted image: %lld ms",
              clock.elapsed());

        // Ann grants Bob remote control; his pointer in the viewer moves hers.
        QVERIFY(KR_SUCCEEDED(bob.view->RequestControl(true)));
        QTRY_COMPARE(ann.events.count(QStringLiteral("EventControlRequested 1")), 1);
        QVERIFY(KR_SUCCEEDED(ann.view->GrantControl(bob.events.callId, true)));
        QTRY_COMPARE(bob.events.count(QStringLiteral("EventControlGranted mine 1")), 1);
        QCOMPARE(bob.view->StartControl(), KR_S_OK);
        const QPoint target(150, 100);
        // The injected position may round by a pixel on its way through the absolute scale.
        const auto atTarget = [&] { return (QCursor::pos() - target).manhattanLength() <= 2; };
        for (int i = 0; i < 10 && !atTarget(); ++i) {
            QTest::mouseMove(viewer, target);
            QTest::qWait(100);
            QTest::mouseClick(viewer, Qt::LeftButton, Qt::NoModifier, target);
            QTest::qWait(200);
        }
        QTRY_VERIFY2(atTarget(), qPrintable(QStringLiteral("pointer at %1,%2").arg(QCursor::pos().x()).arg(QCursor::pos().y())));

        // Recorder commands reach the recorder terminal.
        QTRY_COMPARE(bob.events.count(QStringLiteral("EventParticipantEnter 3 Rec")), 1);
        QVERIFY(KR_SUCCEEDED(bob.view->RecorderPlay(true)));
        QVERIFY(KR_SUCCEEDED(bob.view->RecorderJumpTo(42)));
        QVERIFY(sim.waitFor(QStringLiteral("RECORDER")));
        QTRY_VERIFY(sim.lines().filter(QStringLiteral("text=recorder:jumpto:42")).size() == 1);
        QCOMPARE(bob.events.count(QStringLiteral("EventChatReset")), 1);

        QCOMPARE(ann.view->StopPresentation(), KR_S_OK);
    }
};

int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(kScreenWidth, kScreenHeight, 24, &why)) {
        std::printf("SKIP   : TestSharingEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    QTEST_MAIN_IMPL(TestSharingEndToEnd)
}

#include "tst_sharingendtoend.moc"
