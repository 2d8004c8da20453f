#pragma once
// KrOverlay: QML content that must lie above the hosted widgets (a dimming panel over a web view,
// a floating tool bar over the presentation area, balloons). Its children are moved into the
// surface's overlay view; the placeholder stays in the scene and its rectangle, visibility and
// opacity are mirrored onto the moved content once per frame, in the scene's paint order.

#include <QtCore/QPointer>
#include <QtQuick/QQuickItem>

#include "qmlui/scene/krwidgethost.h"

class KrOverlay : public QQuickItem
{
    Q_OBJECT
public:
    explicit KrOverlay(QQuickItem *parent = nullptr);
    ~KrOverlay() override;

    // The item in the overlay view that carries the content.
    QQuickItem *carrier() const { return m_carrier; }
    bool isEffectivelyShown() const;
    void moveContentTo(QQuickItem *carrier);

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void attach();

    QPointer<KrWidgetHost> m_host;
    QPointer<QQuickItem> m_carrier;
    bool m_complete = false;
};
