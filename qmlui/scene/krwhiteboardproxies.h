#pragma once
// The host items of the whiteboard window's pieces in the scene: eight tool bars, the history
// panel (or the custom history list), the menu bar and the workbook tabs. The whiteboard window
// registers its pieces with KrWidgetRegistry under the names below; until it does, the items stay
// empty.

#include "qmlui/scene/krproxyitem.h"
#include "qmlui/scene/krscenenames.h"

class QToolBar;

// A tool bar item: "orientation" ("hor" or "ver"), and "height"/"width" that fix the tool bar's
// size (the item takes the same size so the scene lays it out).
class KrWbToolBarItem : public KrProxyItem
{
    Q_OBJECT
    Q_PROPERTY(QString orientation READ orientation WRITE setOrientation)
    Q_PROPERTY(qreal height READ barHeight WRITE setBarHeight)
    Q_PROPERTY(qreal width READ barWidth WRITE setBarWidth)
public:
    KrWbToolBarItem(KrSceneWidget widget, const QString &orientation, QQuickItem *parent);
    QString widgetName() const override { return m_name; }
    QToolBar *toolBar() const;

    QString orientation() const { return m_orientation; }
    void setOrientation(const QString &orientation);
    qreal barHeight() const;
    void setBarHeight(qreal height);
    qreal barWidth() const;
    void setBarWidth(qreal width);

protected:
    void widgetEmbedded(QWidget *widget) override;

private:
    QString m_name;
    QString m_orientation;
    int m_fixedHeight = -1;
    int m_fixedWidth = -1;
};

class WbMainToolBar : public KrWbToolBarItem
{
    Q_OBJECT
public:
    explicit WbMainToolBar(QQuickItem *parent = nullptr) : KrWbToolBarItem(KrSceneWidget::WbMainToolBar, QStringLiteral("hor"), parent) {}
};

class WbEditToolBar : public KrWbToolBarItem
{
    Q_OBJECT
public:
    explicit WbEditToolBar(QQuickItem *parent = nullptr) : KrWbToolBarItem(KrSceneWidget::WbEditToolBar, QStringLiteral("hor"), parent) {}
};

class WbViewToolBar : public KrWbToolBarItem
{
    Q_OBJECT
public:
    explicit WbViewToolBar(QQuickItem *parent = nullptr) : KrWbToolBarItem(KrSceneWidget::WbViewToolBar, QStringLiteral("hor"), parent) {}
};

class WbShapeToolBar : public KrWbToolBarItem
{
    Q_OBJECT
public:
    explicit WbShapeToolBar(QQuickItem *parent = nullptr) : KrWbToolBarItem(KrSceneWidget::WbShapeToolBar, QStringLiteral("hor"), parent) {}
};

class WbColorToolBar : public KrWbToolBarItem
{
    Q_OBJECT
public:
    explicit WbColorToolBar(QQuickItem *parent = nullptr) : KrWbToolBarItem(KrSceneWidget::WbColorToolBar, QStringLiteral("hor"), parent) {}
};

class WbPropertiesToolBar : public KrWbToolBarItem
{
    Q_OBJECT
public:
    explicit WbPropertiesToolBar(QQuickItem *parent = nullptr) : KrWbToolBarItem(KrSceneWidget::WbPropertiesToolBar, QStringLiteral("hor"), parent) {}
};

class WbSessionToolBar : public KrWbToolBarItem
{
    Q_OBJECT
public:
    explicit WbSessionToolBar(QQuickItem *parent = nullptr) : KrWbToolBarItem(KrSceneWidget::WbSessionToolBar, QStringLiteral("ver"), parent) {}
};

class WbPaintToolBar : public KrWbToolBarItem
{
    Q_OBJECT
public:
    explicit WbPaintToolBar(QQuickItem *parent = nullptr) : KrWbToolBarItem(KrSceneWidget::WbPaintToolBar, QStringLiteral("ver"), parent) {}
};

// The history panel, or the custom history list while the whiteboard window asks for it.
class WbHistoryWidget : public KrProxyItem
{
    Q_OBJECT
public:
    explicit WbHistoryWidget(QQuickItem *parent = nullptr);
    QString widgetName() const override;
signals:
    void showHistory();
    void hideHistory();
public slots:
    void closeHistory();
protected:
    void sceneJoined(KR::KrScene *scene) override;
private slots:
    void SlotIsHistoryVisibleChanged(bool b);
    void SlotUseCustomHistoryView(bool bUseCustom);
private:
    bool m_useCustom = false;
};

class WbMenuBar : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return KrSceneNames::widget(KrSceneWidget::WbMenuBar); }
    using KrProxyItem::KrProxyItem;
};

class WbWorkbookTabWidget : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return KrSceneNames::widget(KrSceneWidget::WbWorkbookBar); }
    using KrProxyItem::KrProxyItem;
public slots:
};
