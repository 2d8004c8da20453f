// The rendering chosen before the application exists: on a display whose server cannot render in
// hardware (the test's Xvfb offers no DRI), the software scene graph with widget windows made
// without OpenGL, and a scene still drawn; anything that names the rendering or the display
// otherwise leaves the choice to the later test.

#include <QtGui/QImage>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtQuickWidgets/QQuickWidget>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include "qmlui/scene/krelementmodule.h"
#include "tests/support/x11testmain.h"

namespace {
// What chooseRendering() did for each start, before the application was made.
QStringList g_kept;  // starts that left the choice for later
bool g_chosen = false;
QStringList g_warnings;

void keepWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_warnings << message;
}

void tryStart(const char *name, const char *variable, const char *value, QByteArrayList arguments)
{
    if (variable)
        qputenv(variable, value);
    arguments.prepend("tq4");
    QVector<char *> argv;
    for (QByteArray &a : arguments)
        argv << a.data();
    KrElementModule::chooseRendering(argv.size(), argv.data());
    if (!KrElementModule::softwareChosen() && !QCoreApplication::testAttribute(Qt::AA_ForceRasterWidgets))
        g_kept << QString::fromLatin1(name);
    if (variable)
        qunsetenv(variable);
}
} // namespace

class TestRenderingChoice : public QObject
{
    Q_OBJECT
private slots:
    void namedRenderingOrDisplayLeavesTheChoice()
    {
        QCOMPARE(g_kept, QStringList({QStringLiteral("backend"), QStringLiteral("integration"), QStringLiteral("platform"),
                                      QStringLiteral("-display"), QStringLiteral("--platform")}));
    }

    void softwareOnADisplayWithoutDri()
    {
        QVERIFY(g_chosen);
        QVERIFY(QCoreApplication::testAttribute(Qt::AA_ForceRasterWidgets));
        KrElementModule::registerTypes();
        QCOMPARE(QQuickWindow::sceneGraphBackend(), QStringLiteral("software"));

        QQuickWidget view;
        view.setResizeMode(QQuickWidget::SizeRootObjectToView);
        QQmlComponent component(view.engine());
        component.setData("import QtQuick 2.0\nRectangle { width: 80; height: 60; color: \"#ff0000\" }", QUrl());
        QScopedPointer<QQuickItem> item(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(item, qPrintable(component.errorString()));
        view.setContent(QUrl(), &component, item.take());
        view.resize(80, 60);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_COMPARE(view.grabFramebuffer().pixel(40, 30), qRgb(255, 0, 0));
        QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(QLatin1Char('\n'))));
        // No OpenGL driver was loaded for it.
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY(!mapped.contains("_dri.so") && !mapped.contains("libGLX_mesa"));
    }
};

int main(int argc, char *argv[])
{
    QByteArray why;
    if (!krX11DisplayUsable(&why)) {
        std::printf("SKIP   : TestRenderingChoice needs an X display: %s\n", why.constData());
        return KR_SKIP_EXIT_CODE;
    }
    // The test runs on Xvfb with every choice of rendering left to the program.
    qunsetenv("QT_XCB_GL_INTEGRATION");
    qunsetenv("QT_QUICK_BACKEND");
    qputenv("QT_QPA_PLATFORM", "xcb");
    tryStart("backend", "QT_QUICK_BACKEND", "software", {});
    tryStart("integration", "QT_XCB_GL_INTEGRATION", "glx", {});
    tryStart("platform", "QT_QPA_PLATFORM", "offscreen", {});
    qputenv("QT_QPA_PLATFORM", "xcb");
    tryStart("-display", nullptr, nullptr, {"-display", ":0"});
    tryStart("--platform", nullptr, nullptr, {"--platform", "offscreen"});
    tryStart("plain", nullptr, nullptr, {});
    g_chosen = !g_kept.contains(QStringLiteral("plain"));
    qInstallMessageHandler(keepWarnings);
    QApplication app(argc, argv);
    TestRenderingChoice test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_renderingchoice.moc"
