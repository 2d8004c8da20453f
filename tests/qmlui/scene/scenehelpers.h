#pragma once
// Helpers of the scene tests: the element module registered once (with a generic host type
// "Test.Host" that shows the widget registered under its object name), a scene loaded into a
// shown surface, and lookups.

#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QtTest>

#include "qmlui/scene/krelementmodule.h"
#include "qmlui/scene/krproxyitem.h"
#include "qmlui/scene/krwidgethost.h"

inline void registerSceneTypes()
{
    if (KrElementModule::isRegistered())
        return;
    KrElementModule::registerTypes();
    qmlRegisterType<KrProxyItem>("Test", 1, 0, "Host");
}

// Loads url into host, shows it at size and waits until it is exposed and the widgets placed.
inline bool loadScene(KrWidgetHost *host, const QString &url, const QSize &size = QSize(800, 600))
{
    registerSceneTypes();
    host->resize(size);
    host->setSource(QUrl(url));
    if (host->status() != QQuickWidget::Ready) {
        for (const QQmlError &e : host->errors())
            qWarning("%s", qPrintable(e.toString()));
        return false;
    }
    host->show();
    if (!QTest::qWaitForWindowExposed(host))
        return false;
    host->activateWindow();
    (void)QTest::qWaitForWindowActive(host);
    QTest::qWait(50);
    host->synchronize();
    return true;
}

template<class T = QQuickItem>
T *sceneItem(KrWidgetHost *host, const char *name)
{
    return host->rootObject() ? host->rootObject()->findChild<T *>(QString::fromLatin1(name)) : nullptr;
}

// Runs until the scene has drawn a frame (the widgets follow their items once per frame).
inline void waitFrame(KrWidgetHost *host)
{
    QSignalSpy frame(host->view()->quickWindow(), &QQuickWindow::afterRendering);
    host->rootObject()->update();
    host->view()->update();
    frame.wait(500);
}
