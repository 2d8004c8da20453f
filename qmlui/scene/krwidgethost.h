#pragma once
// KrWidgetHost: a surface that shows a QtQuick scene with real widgets over it. It holds the
// scene's QQuickWidget, the hosted widgets as its children and, once some QML must lie above the
// widgets, an overlay QQuickWidget on the same engine. Once per frame it places every hosted widget
// on its item's rectangle (clipped by clipping ancestors), shows it only while the item is
// effectively visible, stacks widgets in the scene's paint order with the overlay on top.

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtQml/QQmlError>
#include <QtQuickWidgets/QQuickWidget>
#include <QtWidgets/QWidget>

class KrOverlay;
class KrProxyItem;
class QQmlContext;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

class KrWidgetHost : public QWidget
{
    Q_OBJECT
public:
    explicit KrWidgetHost(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~KrWidgetHost() override;

    // The host that shows the scene of this window (the scene's or the overlay's), or null.
    static KrWidgetHost *forWindow(QQuickWindow *window);

    QQuickWidget *view() const { return m_view; }
    QQmlEngine *engine() const;
    QQmlContext *rootContext() const;
    QQuickItem *rootObject() const;
    void setSource(const QUrl &url);
    QUrl source() const;
    QQuickWidget::Status status() const;
    QList<QQmlError> errors() const;
    // The view follows the root object's size (false) or sizes the root object (true, the default).
    void setResizeMode(QQuickWidget::ResizeMode mode);

    // The overlay view; null until some overlay content exists.
    QQuickWidget *overlayView() const { return m_overlay; }

    // Registration of the scene's host items and overlay placeholders (they call these).
    void addItem(KrProxyItem *item);
    void removeItem(KrProxyItem *item);
    void addOverlay(KrOverlay *overlay);
    void removeOverlay(KrOverlay *overlay);
    // The item that hosts widget or the widget that holds it, or null.
    KrProxyItem *itemForWidget(QWidget *widget) const;

    // Places the widgets and the overlay now (also done once per frame).
    void synchronize();
    // A widget is about to be shown by item: make it a child of the surface.
    void adoptWidget(QWidget *widget);

signals:
    void statusChanged(QQuickWidget::Status status);
    // The surface took its new size (the scene and its overlay follow it first).
    void SignalResized();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QQuickItem *overlayRoot();
    void onFocusChanged(QWidget *old, QWidget *now);

    QQuickWidget *m_view = nullptr;
    QQuickWidget *m_overlay = nullptr;
    QList<KrProxyItem *> m_items;
    QList<KrOverlay *> m_overlays;
    QList<QWidget *> m_stackOrder;
    QList<QPointer<QWidget>> m_adopted;
    bool m_dying = false;
};
