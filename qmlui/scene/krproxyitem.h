#pragma once
// KrProxyItem: the QML item that stands in for one real widget of the client in the scene. The
// surface (KrWidgetHost) puts the widget on the item's rectangle each frame; the widget shows only
// while the item is effectively visible with an opacity above 0. The widget comes from the widget
// registry under widgetName() (the object name unless a type fixes it); while the item is
// "frozen", the widget is hidden and the item paints a picture of it instead (under a modal
// dimming). The item is the focus proxy of its widget for Tab and programmatic focus.
// An item belongs to one scene (KR::KrScene): the engine that makes it hands it the scene attached
// to that engine when it begins the item; an item made in code joins the scene it is given.

#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtQuick/QQuickPaintedItem>

#include "qmlui/scene/krwidgetholder.h"
#include "qmlui/scene/krwidgethost.h"

namespace KR {
class KrScene;
}

class KrProxyItem : public QQuickPaintedItem, public KrWidgetHolder
{
    Q_OBJECT
    Q_PROPERTY(bool frozen READ isFrozen WRITE setFrozen NOTIFY frozenChanged)
public:
    explicit KrProxyItem(QQuickItem *parent = nullptr);
    ~KrProxyItem() override;

    virtual QString widgetName() const;
    QWidget *widget() const { return m_widget; }
    // This item was the first holder of its widget (the docked place of a panel's widget).
    bool isPrimary() const;

    bool isFrozen() const { return m_frozen; }
    void setFrozen(bool frozen);

    // Visible along the whole parent chain with an opacity above 0 (items at opacity 0 still take
    // clicks in QtQuick, but a widget there must not).
    bool isEffectivelyShown() const;
    KrWidgetHost *host() const { return m_host; }

    void embedWidget(QWidget *widget) override;
    void releaseWidget(QWidget *widget) override;

    void paint(QPainter *painter) override;

    // The scene the item belongs to; null until it joined one.
    KR::KrScene *scene() const;
    // Joins the scene (an item made in code; once, before it is shown).
    void joinScene(KR::KrScene *scene);

signals:
    void frozenChanged();

protected:
    void classBegin() override;
    void componentComplete() override;
    // Class steps once the item belongs to its scene: connections to its announcements.
    virtual void sceneJoined(KR::KrScene *scene) { Q_UNUSED(scene) }
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void focusInEvent(QFocusEvent *event) override;
    // Class steps when a widget arrives or leaves (attributes, connections, geometry).
    virtual void widgetEmbedded(QWidget *widget) { Q_UNUSED(widget) }
    virtual void widgetReleased(QWidget *widget) { Q_UNUSED(widget) }
    // Takes the widget of widgetName() from the registry again (after the name changed).
    void claimWidget();

private:
    void attachToHost(KrWidgetHost *host);

    QPointer<QWidget> m_widget;
    QPointer<KrWidgetHost> m_host;
    QPointer<KR::KrScene> m_scene;
    QString m_claimedName;
    QImage m_snapshot;
    bool m_frozen = false;
    bool m_complete = false;
};
