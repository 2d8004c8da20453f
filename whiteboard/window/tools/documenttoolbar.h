#pragma once
// DocumentToolBar: the whiteboard's drawing tool bar ("Paint"). One tool button per drawing tool;
// eight of them carry a menu of the tool's styles (outline, filled, solid; kinds of line,
// highlighter and text; the sides of a regular polygon). Every choice is announced by
// signalCurrentToolChanged; a regular polygon's kind also by signalPolygonToolChanged. Each button
// shows the icon of the style last chosen for it. When the client's scene is too narrow, its
// overflow menu lists the hidden tools (fillExtensionMenu).

#include "whiteboard/items/item.h"

#include <QtCore/QVector>
#include <QtWidgets/QToolBar>

#include <utility>

class QAbstractButton;
class QActionGroup;
class QButtonGroup;
class QMenu;

namespace KR {

class KrToolButtonStyle;
class ToolBarAction;
class ToolBarButton;

class DocumentToolBar : public QToolBar
{
    Q_OBJECT
public:
    explicit DocumentToolBar(QWidget *parent = nullptr);
    ~DocumentToolBar() override;

    // Checks the button of that tool and announces it; an unknown tool changes nothing.
    void setCurrentTool(int itemType);
    // Chooses that style in the menu of the checked tool; a style the menu lacks changes nothing.
    void setCurrentStyle(int itemStyle);
    // The regular polygon's number of sides; refreshes its icons, announces nothing.
    void setPolygonSides(int sides);
    int polygonSides() const { return m_polygonSides; }
    bool isUrlTextChecked() const;
    // Fills the overflow menu with the tools the tool bar had to hide; null does nothing.
    void fillExtensionMenu(QMenu *menu);

    // The buttons in their order on the tool bar, and the one of a tool (null for none).
    QList<ToolBarButton *> buttons() const;
    ToolBarButton *button(int itemType) const;
    // The style menu of a tool's button; null for the tools without one.
    QMenu *styleMenu(int itemType) const;
    // The resource name of a polygon picture: "triangle-" to "octagon-" for 3 to 8 sides, "ngon-"
    // for any other count, then "outline.png" (style 2), "filled.png" (0) or "solid.png" (1).
    static QString polygonIconName(int sides, int style);
    // The regular-polygon kind (Item::EItemStyle) of a side count; -1 for counts outside 3..8.
    static int polygonKindForSides(int sides);

signals:
    void signalCurrentToolChanged(KR::Item::EItem itemType, KR::Item::EItemStyle itemStyle);
    void signalPolygonToolChanged(KR::Item::EItemStyle polygonKind);

public slots:
    void slotCurrentToolChanged(QAbstractButton *button);
    void slotMenuActionsPressed(QAction *entry);
    void slotPolygonActionsPressed(QAction *entry);
    void slotExtensionMenuActionTriggered();

protected:
    // Style menus open at the mouse cursor.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void createTools();
    void retranslate();
    // The button of a tool, with the text and icon of its row in the shape table; the text is a
    // source text, translated here and again on a language change.
    ToolBarButton *addTool(int itemType, QActionGroup *styles, QActionGroup *extra = nullptr);
    QIcon polygonIcon(int sides, int style);
    void refreshPolygonStyleIcons(int sides);

    QButtonGroup *m_buttonGroup = nullptr;
    int m_polygonSides = 3;
    QActionGroup *m_freehandGroup = nullptr;
    QActionGroup *m_polygonGroup = nullptr;
    QActionGroup *m_sidesGroup = nullptr;
    // The regular polygon's outline, filled and solid entries.
    ToolBarAction *m_polygonStyles[3] = {};
    QList<QMenu *> m_menus;
    // Shared by the buttons; gives their menus the short pop-up delay.
    KrToolButtonStyle *m_style = nullptr;
    // The source texts of the style entries and of the buttons' tooltips.
    QVector<std::pair<QAction *, const char *>> m_entrySources;
    QVector<std::pair<ToolBarButton *, const char *>> m_buttonSources;
};

} // namespace KR
