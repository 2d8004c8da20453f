/*
 * Shows a line of text in a small window of its own, placed at a point or beside a scene item.
 * start() ties the object to a scene, and the scene's loaded signal makes initialize() build the
 * window. Until then m_window is null, and setting the text, showing and hiding leave the tip
 * alone. The scene's signals for minimising and deactivation hide the window, and a press on it
 * comes in through eventFilter().
 */
#include "qmlui/scene/krfloatingtooltip.h"

#include <QtGui/QMouseEvent>
#include <QtQuick/QQuickItem>

#include <cstdio>

#include "qmlui/data/krscene.h"
#include "qmlui/scene/krwidgethost.h"

KrFloatingToolTip::KrFloatingToolTip(QObject *parent) : QObject(parent)
{
}

KrFloatingToolTip::KrFloatingToolTip(KR::KrScene *scene, QObject *parent) : QObject(parent)
{
    start(scene);
}

void KrFloatingToolTip::classBegin()
{
    // An object made in code already has its scene; starting again would connect the signals
    // twice.
    if (!m_scene)
        start(KR::KrScene::of(this));
}

void KrFloatingToolTip::start(KR::KrScene *scene)
{
    m_scene = scene;
    connect(scene, &KR::KrScene::SignalQmlViewFinishedLoaded, this, &KrFloatingToolTip::initialize);
    connect(scene, &KR::KrScene::SignalIsMinimized, this, qOverload<bool>(&KrFloatingToolTip::hide));
    connect(scene, &KR::KrScene::SignalWindowDeactivated, this, qOverload<>(&KrFloatingToolTip::hide));
}

KrFloatingToolTip::~KrFloatingToolTip()
{
    // The main widget, as parent, may have deleted the window already. The QPointer is null then,
    // and deleting null does nothing.
    delete m_window.data();
}

void KrFloatingToolTip::initialize()
{
    // The newest scene gets the window; one window is enough for the run.
    if (m_window)
        return;
    m_window = new KrWidgetHost(mainWidget(),
                                Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Attached before setSource(), so that the document's objects are created on an engine that
    // already has its scene.
    KR::KrScene::attach(m_window->engine(), m_scene);
    m_window->view()->installEventFilter(this);
    m_window->setMinimumSize(1, 1);
    m_window->setAttribute(Qt::WA_TranslucentBackground);
    m_window->setStyleSheet(QStringLiteral("background:transparent"));
    m_window->setAutoFillBackground(false);
    // The host window, the inner view and its clear colour must all be transparent, or a filled
    // rectangle would show behind the tip.
    m_window->view()->setClearColor(Qt::transparent);
    m_window->view()->setAttribute(Qt::WA_TranslucentBackground);
    m_window->setResizeMode(QQuickWidget::SizeViewToRootObject);
    m_window->setSource(QUrl(QStringLiteral("qrc:/qml/qml/FloatingToolTip.qml")));
    if (m_window->status() == QQuickWidget::Error) {
        const QList<QQmlError> errors = m_window->errors();
        for (const QQmlError &error : errors)
            std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
    }
    // The resize mode fits the view to the document but not the window around it, so the window is
    // given the view's size here and after each change of text.
    m_window->resize(m_window->view()->size());
}

void KrFloatingToolTip::setText(const QString &text)
{
    // Without a loaded document the call changes nothing, m_text included.
    if (!m_window || !m_window->rootObject())
        return;
    m_window->rootObject()->setProperty("floatingText", text);
    m_text = text;
    m_window->resize(m_window->view()->size());
}

QWidget *KrFloatingToolTip::mainWidget() const
{
    return m_scene ? m_scene->mainWidget() : nullptr;
}

void KrFloatingToolTip::activateMainWindow()
{
    if (QWidget *main = mainWidget())
        main->activateWindow();
}

void KrFloatingToolTip::showFloatingToolTip(int x, int y, bool useGlobalCoordinates)
{
    if (m_window) {
        QPoint at(x, y);
        if (!useGlobalCoordinates) {
            QWidget *main = mainWidget();
            // With the main widget's origin at (10, 20) on the screen, the point (100, 50) becomes
            // (108, 54).
            at += main ? main->mapToGlobal(QPoint(-2, -16)) : QPoint(-2, -16);
        }
        m_window->move(at);
        m_window->show();
    }
    // Showing the tip can take the activation from the main window, so it is asked for again.
    activateMainWindow();
}

void KrFloatingToolTip::showFloatingToolTip(int x, int y, QObject *obj)
{
    QWidget *main = mainWidget();
    if (!main || !main->isVisible() || !main->isActiveWindow())
        return;
    auto *item = qobject_cast<QQuickItem *>(obj);
    if (item && m_window) {
        // The offsets -16 and 22 leave 6: an item at scene (40, 60), with the main widget at (10,
        // 20) and x and y 0, puts the tip at (48, 86).
        const QPointF p = item->mapToScene(QPointF(0, 0)) + QPointF(main->mapToGlobal(QPoint(-2, -16)))
                          + QPointF(x, y + 22);
        m_window->move(int(p.x()), int(p.y()));
        m_window->show();
    }
    activateMainWindow();
}

void KrFloatingToolTip::hide()
{
    if (m_window)
        m_window->hide();
}

void KrFloatingToolTip::hide(bool b)
{
    // A false value, sent when the window is not minimised, does not bring the tip back.
    if (b)
        hide();
}

bool KrFloatingToolTip::eventFilter(QObject *watched, QEvent *event)
{
    if (m_window && watched == m_window->view() && event->type() == QEvent::MouseButtonPress) {
        // Hidden before the signal goes out, so a slot of clicked() may show the tip again.
        // Returning true keeps the press from the document.
        m_window->hide();
        emit clicked();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

#include "moc_krfloatingtooltip.cpp"
