// A 1920x1080 shared screen changing completely at 10 frames a second, shown in the presentation
// area (the viewer hosted by the shared-screen item, the floating view tool bar visible over it)
// and, in the same run, in a plain widget window: start-up of the scene with its components loaded
// and CPU per second of wall time.

#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <ctime>

#include "qmlui/data/krqmlsettings.h"
#include "qmlui/scene/krelementmodule.h"
#include "qmlui/scene/krscenenames.h"
#include "qmlui/scene/krwidgethost.h"
#include "qmlui/data/krscene.h"
#include "qmlui/scene/krwidgetregistry.h"

namespace {

constexpr int kMeasureMs = 4000;
// Sizes the viewer in both runs; the two windows and the scene's presentation area are derived
// from it.
const QSize kScreen(1920, 1080);

// The viewer's stand-in: a full new picture 10 times a second, with the properties the scene reads.
class Viewer : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool scaled MEMBER scaled)
    Q_PROPERTY(int zoomPercent MEMBER zoom)
    Q_PROPERTY(QRect regionOfInterest MEMBER roi)
    Q_PROPERTY(bool remoteControlEnabled MEMBER remote)
public:
    Viewer()
    {
        // paintEvent() fills the whole rectangle, so Qt need not erase the background first; a
        // smaller fill would leave stale pixels.
        setAttribute(Qt::WA_OpaquePaintEvent);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            ++m_frame;
            update();
        });
        m_timer.start(100);
    }
    // These members back the properties above, where zoom, roi and remote appear as zoomPercent,
    // regionOfInterest and remoteControlEnabled. A MEMBER property without NOTIFY does not tell
    // bindings when its value changes.
    bool scaled = false;
    int zoom = 100;
    QRect roi{QPoint(0, 0), kScreen};
    bool remote = false;
    // Counts paints since the viewer was made, not timer ticks; measure() takes the difference
    // over its own interval.
    int frames = 0;

signals:
    void SignalRemoteResize();
    void SignalRepaintQml();
    void SignalSetCursor(const QCursor &cursor);
    void SignalRemoteControlEnabledChanged();
    void SignalGotTile();

public slots:
    // The picture is drawn to fit whatever size the widget has, so there is no canvas to resize.
    void SlotCanvasResize() {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // Each tick moves the hue by 7 degrees, so the whole background changes: tick 51 gives
        // 357, tick 52 wraps from 364 to 4.
        p.fillRect(rect(), QColor::fromHsv((m_frame * 7) % 360, 120, 200));
        p.drawText(rect(), Qt::AlignCenter, QString::number(m_frame));
        ++frames;
    }

private:
    QTimer m_timer;
    int m_frame = 0;
};

// Sums the CPU time of all threads in the process, so the percentage made from it can exceed 100.
double cpuSeconds()
{
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

struct Result
{
    double startMs = 0;
    double cpuPercent = 0;
    int frames = 0;
};

// startNs is the reading of start from which start-up is counted; 0 counts from the moment the
// timer was started.
Result measure(QWidget *window, Viewer *viewer, qint64 startNs, const QElapsedTimer &start)
{
    Result r;
    window->show();
    (void)QTest::qWaitForWindowExposed(window);
    QCoreApplication::processEvents();
    r.startMs = (start.nsecsElapsed() - startNs) / 1e6;
    QTest::qWait(500);
    // Start-up and the half-second of settling are excluded by taking the frame and CPU baselines
    // here.
    const int before = viewer->frames;
    const double cpu0 = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QTest::qWait(kMeasureMs);
    // The wall clock is read again because the wait may run past kMeasureMs; 2 s of CPU over 4 s
    // gives 50.
    r.cpuPercent = 100.0 * (cpuSeconds() - cpu0) / (wall.nsecsElapsed() / 1e9);
    r.frames = viewer->frames - before;
    return r;
}

Result runPlain()
{
    QElapsedTimer start;
    start.start();
    QWidget window;
    Viewer viewer; // goes before the window, which would delete it otherwise
    // This makes 2180x1190, enough for the viewer at (5, 105), whose edges end at 1925 and 1185.
    // runScene() uses the same window size, so the two compare like with like.
    window.resize(kScreen.width() + 260, kScreen.height() + 110);
    viewer.setParent(&window);
    viewer.setGeometry(QRect(QPoint(5, 105), kScreen));
    return measure(&window, &viewer, 0, start);
}

Result runScene(const QString &sceneFile)
{
    QElapsedTimer start;
    start.start();
    // Declared outside the host's block so that it outlives the scene showing it.
    Viewer viewer;
    const QString name = KrSceneNames::widget(KrSceneWidget::SharedScreen);
    // The viewer is registered before the scene is loaded, under the name KrSceneNames gives for
    // the shared screen.
    KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(name, &viewer);
    Result r;
    {
        KrWidgetHost host;
        // The import path has to be set before setSource(), which loads the scene and resolves its
        // imports.
        host.engine()->addImportPath(QStringLiteral("qrc:/qml/qml"));
        host.resize(kScreen.width() + 260, kScreen.height() + 110);
        host.setSource(QUrl::fromLocalFile(sceneFile));
        // A scene that failed to load would still give timings, but of an empty window, so the QML
        // errors are printed and the benchmark stops.
        if (host.status() != QQuickWidget::Ready) {
            for (const QQmlError &e : host.errors())
                std::fprintf(stderr, "%s\n", qPrintable(e.toString()));
            std::exit(1);
        }
        r = measure(&host, &viewer, 0, start);
    }
    // The registry outlives this call, so the name is set to null before the local viewer goes.
    KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(name, nullptr);
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    // Offscreen and software rendering are only defaults; they must be in the environment before
    // QApplication starts Qt.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    // The settings type is provided first, then the types are registered, both before a scene that
    // imports them is loaded.
    KrElementModule::provide(QStringLiteral("KrSettings"), KrElementModule::registerAs<KR::KrQmlSettings>);
    KrElementModule::registerTypes();

    QTemporaryDir dir;
    const QString sceneFile = dir.filePath(QStringLiteral("scene.qml"));
    {
        QFile f(sceneFile);
        f.open(QIODevice::WriteOnly);
        // The presentation area with a remote presenter's screen only, its whiteboard area loaded,
        // and the floating view tool bar over the hosted viewer.
        f.write(QStringLiteral(R"(import QtQuick 2.15
import KrSceneHost 1.0
import Kr.Main 1.0
import "qrc:/qml/qml"
Rectangle {
    id: root
    color: "#999999"
    QtObject {
        id: session
        property bool isSessionInProgress: true
        property bool hasPresenter: true
        property bool isPresenter: false
        property bool isWbSharing: false
        function isPresentationPaused() { return false }
        function isLocalParticipantHost() { return false }
        function isModeratorFull() { return false }
        function isModeratorLimited() { return false }
        function currentPresenterName() { return "A" }
    }
    QtObject { id: account; property bool canWb: true; property bool isValidated: true }
    Config { id: config }
    PresentationArea {
        id: area
        x: 5; y: 105; width: %1 + 10; height: %2
        config: config; sessionOptions: session; accountInfo: account; scene: root
        Component.onCompleted: { handlePresenterChange(); showScreenOnly() }
    }
    Overlay {
        anchors { top: parent.top; right: parent.right; topMargin: 74; rightMargin: 20 }
        width: bar.width; height: bar.height
        ViewToolBar { id: bar; area: area; scene: root; config: config; sessionOptions: session }
    }
}
)")
                    .arg(kScreen.width())
                    .arg(kScreen.height())
                    .toUtf8());
    }

    // One discarded run of each pays for first-use costs such as fonts and QML loading, so the
    // measured rounds start warm.
    runPlain();
    runScene(sceneFile);
    Result plain[2], scene[2];
    // The two kinds take turns so that a slow change in the machine's load falls on both.
    for (int round = 0; round < 2; ++round) {
        plain[round] = runPlain();
        scene[round] = runScene(sceneFile);
    }
    // Averages one field over the two rounds; the pointer to member lets the same lambda serve any
    // double in Result.
    auto avg = [](const Result *r, double Result::*field) { return (r[0].*field + r[1].*field) / 2; };
    const double plainCpu = avg(plain, &Result::cpuPercent), sceneCpu = avg(scene, &Result::cpuPercent);
    std::printf("platform %s, scene graph %s, %dx%d shared screen changing at 10 frames/s, %d ms per run\n",
                qPrintable(QGuiApplication::platformName()), qgetenv("QT_QUICK_BACKEND").constData(), kScreen.width(),
                kScreen.height(), kMeasureMs);
    std::printf("plain window: start-up %.1f / %.1f ms, CPU %.1f / %.1f %% of a core, %d / %d frames\n",
                plain[0].startMs, plain[1].startMs, plain[0].cpuPercent, plain[1].cpuPercent, plain[0].frames,
                plain[1].frames);
    std::printf("presentation area: start-up %.1f / %.1f ms, CPU %.1f / %.1f %% of a core, %d / %d frames\n",
                scene[0].startMs, scene[1].startMs, scene[0].cpuPercent, scene[1].cpuPercent, scene[0].frames,
                scene[1].frames);
    std::printf("CPU ratio scene/plain: %.2f\n", plainCpu > 0 ? sceneCpu / plainCpu : 0.0);
    return 0;
}

#include "main.moc"
