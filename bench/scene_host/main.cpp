// The scene with 24 hosted widgets (a 1920x1080 widget repainting at 10 frames a second, a web view,
// text, list and button widgets) against the same widgets in a plain widget window, in one run:
// start-up time until the window is shown and painted, and CPU per second of wall time.

#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtQml/QQmlEngine>
#include <QtTest/QtTest>
#include <QtWebKitWidgets/QWebView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QTextEdit>

#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include "qmlui/scene/krelementmodule.h"
#include "qmlui/scene/krproxyitem.h"
#include "qmlui/scene/krwidgethost.h"
#include "qmlui/data/krscene.h"
#include "qmlui/scene/krwidgetregistry.h"

namespace {

// Index 0 is the big repainting widget, 1 the web view and 2 to 23 the small controls;
// makeWidgets(), geometryOf() and the scene's names w0 to w23 share this numbering.
constexpr int kWidgets = 24;
constexpr int kMeasureMs = 4000;

// A shared screen's stand-in: repaints its whole area 10 times a second.
class Repainter : public QWidget
{
public:
    Repainter()
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        // update() only queues a paint, and requests waiting for the event loop merge into one, so
        // m_frame counts ticks while frames counts paints done.
        connect(&m_timer, &QTimer::timeout, this, [this] { ++m_frame; update(); });
        m_timer.start(100);
    }
    int frames = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // The fill must cover the whole widget, because WA_OpaquePaintEvent stops Qt from erasing
        // it first. The remainder keeps the hue within 0 to 359: tick 52 gives 364, which wraps to
        // 4.
        p.fillRect(rect(), QColor::fromHsv((m_frame * 7) % 360, 120, 200));
        p.drawText(rect(), Qt::AlignCenter, QString::number(m_frame));
        ++frames;
    }

private:
    QTimer m_timer;
    int m_frame = 0;
};

// The small widgets stack in a column right of the big one, 46 pixels apart: widget 1 at y = 0,
// widget 23 at y = 1012 and ending at 1054, inside the 2200x1120 windows.
QRect geometryOf(int i)
{
    if (i == 0)
        return QRect(0, 0, 1920, 1080);
    return QRect(1930, (i - 1) * 46, 260, 42);
}

std::vector<std::unique_ptr<QWidget>> makeWidgets()
{
    std::vector<std::unique_ptr<QWidget>> widgets;
    // Must stay first: both runs cast element 0 to Repainter without a check.
    widgets.emplace_back(new Repainter);
    auto *web = new QWebView;
    web->setHtml(QStringLiteral("<html><body><h3>Room</h3><input></body></html>"));
    widgets.emplace_back(web);
    for (int i = 2; i < kWidgets; ++i) {
        // Over 2 to 23 the remainder deals out six buttons, six sliders, five text edits and five
        // lists.
        switch (i % 4) {
        case 0: widgets.emplace_back(new QTextEdit(QStringLiteral("chat line %1").arg(i))); break;
        case 1: {
            auto *list = new QListWidget;
            list->addItems({QStringLiteral("Ann"), QStringLiteral("Bob")});
            widgets.emplace_back(list);
            break;
        }
        case 2: widgets.emplace_back(new QPushButton(QStringLiteral("Button %1").arg(i))); break;
        default: widgets.emplace_back(new QSlider(Qt::Horizontal)); break;
        }
    }
    return widgets;
}

// Processor time of the whole process with its threads added together, so work done off the main
// thread counts too.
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

// The caller starts the timer before it makes the widgets, so startMs covers building them as well
// as showing the window.
Result measure(QWidget *window, Repainter *repainter, const QElapsedTimer &start)
{
    Result r;
    window->show();
    (void)QTest::qWaitForWindowExposed(window);
    QCoreApplication::processEvents();
    r.startMs = start.nsecsElapsed() / 1e6;
    QTest::qWait(500); // settle (the web page lays out)
    // Both baselines are read after the settling wait, which keeps start-up work out of the frame
    // count and the CPU figure.
    const int framesBefore = repainter->frames;
    const double cpu0 = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QTest::qWait(kMeasureMs);
    // Divides by the time measured, not by kMeasureMs, since the wait can overrun. One second of
    // CPU in four of wall time gives 25; several busy threads can pass 100.
    r.cpuPercent = 100.0 * (cpuSeconds() - cpu0) / (wall.nsecsElapsed() / 1e9);
    r.frames = repainter->frames - framesBefore;
    return r;
}

Result runPlain()
{
    QElapsedTimer start;
    start.start();
    auto widgets = makeWidgets();
    QWidget window;
    window.resize(2200, 1120);
    for (int i = 0; i < kWidgets; ++i) {
        widgets[i]->setParent(&window);
        widgets[i]->setGeometry(geometryOf(i));
    }
    const Result r = measure(&window, static_cast<Repainter *>(widgets[0].get()), start);
    // The window is declared after the widgets and so is destroyed first. It would delete its
    // children, and the unique_ptrs would delete them again, so they are detached before
    // returning.
    for (auto &w : widgets)
        w->setParent(nullptr);
    return r;
}

Result runScene(const QString &sceneFile)
{
    QElapsedTimer start;
    start.start();
    auto widgets = makeWidgets();
    // Registered before the scene loads, under the names that the generated Host items carry as
    // objectName.
    for (int i = 0; i < kWidgets; ++i)
        KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(QStringLiteral("w%1").arg(i), widgets[i].get());
    Result r;
    {
        // The inner block destroys the host and its scene while the widgets still exist.
        KrWidgetHost host;
        host.resize(2200, 1120);
        host.setSource(QUrl::fromLocalFile(sceneFile));
        r = measure(&host, static_cast<Repainter *>(widgets[0].get()), start);
    }
    // The KrScene instance is used again by the next run, so each name is set to null before the
    // widgets are deleted on return.
    for (int i = 0; i < kWidgets; ++i)
        KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(QStringLiteral("w%1").arg(i), nullptr);
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    // Qt reads these variables as it starts, so they are set before QApplication is made. A value
    // already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    KrElementModule::registerTypes();
    qmlRegisterType<KrProxyItem>("Bench", 1, 0, "Host");

    QTemporaryDir dir;
    const QString sceneFile = dir.filePath(QStringLiteral("scene.qml"));
    {
        // The block closes the file, which flushes it, before a run loads it.
        QFile f(sceneFile);
        f.open(QIODevice::WriteOnly);
        QString qml = QStringLiteral("import QtQuick 2.15\nimport Bench 1.0\nRectangle {\n  color: \"#eeeeee\"\n");
        // Widget 1 becomes a Host named w1 at x 1930, y 0, 260 by 42, the same rectangle
        // runPlain() gives it.
        for (int i = 0; i < kWidgets; ++i) {
            const QRect g = geometryOf(i);
            qml += QStringLiteral("  Host { objectName: \"w%1\"; x: %2; y: %3; width: %4; height: %5 }\n")
                       .arg(i).arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
        }
        f.write((qml + QStringLiteral("}\n")).toUtf8());
    }

    // Warm both once (fonts, plug-ins, the web engine), then measure alternately.
    runPlain();
    runScene(sceneFile);
    Result plain[2], scene[2];
    for (int round = 0; round < 2; ++round) {
        plain[round] = runPlain();
        scene[round] = runScene(sceneFile);
    }
    auto avg = [](const Result *r, double Result::*field) { return (r[0].*field + r[1].*field) / 2; };
    const double plainCpu = avg(plain, &Result::cpuPercent), sceneCpu = avg(scene, &Result::cpuPercent);
    std::printf("platform %s, scene graph %s, %d widgets, one 1920x1080 repainting at 10 frames/s, %d ms per run\n",
                qPrintable(QGuiApplication::platformName()), qgetenv("QT_QUICK_BACKEND").constData(), kWidgets,
                kMeasureMs);
    std::printf("plain widget window: start-up %.1f / %.1f ms, CPU %.1f / %.1f %% of a core, %d / %d frames\n",
                plain[0].startMs, plain[1].startMs, plain[0].cpuPercent, plain[1].cpuPercent, plain[0].frames,
                plain[1].frames);
    std::printf("scene with hosted widgets: start-up %.1f / %.1f ms, CPU %.1f / %.1f %% of a core, %d / %d frames\n",
                scene[0].startMs, scene[1].startMs, scene[0].cpuPercent, scene[1].cpuPercent, scene[0].frames,
                scene[1].frames);
    // Prints 0 when the plain runs used no measurable CPU, instead of dividing by zero.
    std::printf("CPU ratio scene / plain: %.2f (goal <= 1.5)\n", plainCpu > 0 ? sceneCpu / plainCpu : 0.0);
    return 0;
}
