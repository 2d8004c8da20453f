/*
 * Builds the drawing tool bar and reports the chosen tool and style through signals. createTools()
 * makes all buttons, style menus and action groups once; a button group keeps one tool checked,
 * and each style group keeps one style checked per tool. Clicks, menu choices and the programmatic
 * setters end in the same slots, so each of them sends signalCurrentToolChanged(). The polygon
 * tool has a side count besides its style, which is sent in a signal of its own. The source texts
 * are kept beside the entries and buttons for a later change of language.
 */
#include "documenttoolbar.h"

#include "krtoolbuttonstyle.h"
#include "whiteboard/document/shapetable.h"
#include "whiteboard/tools/toolbaraction.h"
#include "whiteboard/tools/toolbarbutton.h"

#include <QtCore/QEvent>
#include <QtGui/QCursor>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QMenu>
#include <tuple>

namespace KR {

namespace {

const char MenuMark[] = "isDocumentToolBarMenu";
// Carries the tool's item type on an overflow menu entry, from fillExtensionMenu() to
// slotExtensionMenuActionTriggered().
const char ItemTypeProperty[] = "itemType";

QString resource(const char *name)
{
    return QStringLiteral(":/wb/Resources/") + QLatin1String(name);
}

// The outline, filled and solid pictures of each shape, whole names so that each can be found.
using StyleIcons = const char *const[3];
// The order outline, filled, solid is fixed: addShapeStyles() and polygonIconName() pick a picture
// by its index.
StyleIcons kRectangleIcons = {"rectangle-outline.png", "rectangle-filled.png", "rectangle-solid.png"};
StyleIcons kEllipseIcons = {"ellipse-outline.png", "ellipse-filled.png", "ellipse-solid.png"};
StyleIcons kFreehandIcons = {"freehand-outline.png", "freehand-filled.png", "freehand-solid.png"};
// Regular polygons of 3 to 8 sides; more sides show the octagon's.
StyleIcons kPolygonIcons[] = {{"triangle-outline.png", "triangle-filled.png", "triangle-solid.png"},
                              {"square-outline.png", "square-filled.png", "square-solid.png"},
                              {"pentagon-outline.png", "pentagon-filled.png", "pentagon-solid.png"},
                              {"hexagon-outline.png", "hexagon-filled.png", "hexagon-solid.png"},
                              {"heptagon-outline.png", "heptagon-filled.png", "heptagon-solid.png"},
                              {"octagon-outline.png", "octagon-filled.png", "octagon-solid.png"}};

// Outline, filled and solid entries of a shape menu; without pictures the entries have no icons.
void addShapeStyles(QActionGroup *group, const StyleIcons *icons, QVector<std::pair<QAction *, const char *>> &sources,
                    ToolBarAction *made[3] = nullptr)
{
    // Row i goes with picture i of a triple. The texts are marked with the class's context because
    // this is a free function, and DocumentToolBar::tr() looks them up in that same context.
    static const struct {
        const char *text;
        int style;
    } rows[] = {{QT_TRANSLATE_NOOP("KR::DocumentToolBar", "Outline"), Item::OutlineStyle},
                {QT_TRANSLATE_NOOP("KR::DocumentToolBar", "Filled"), Item::FilledStyle},
                {QT_TRANSLATE_NOOP("KR::DocumentToolBar", "Solid"), Item::SolidStyle}};
    for (int i = 0; i < 3; ++i) {
        const QIcon icon = icons ? QIcon(resource((*icons)[i])) : QIcon();
        auto *entry = new ToolBarAction(icon, DocumentToolBar::tr(rows[i].text), rows[i].style, group, true);
        group->addAction(entry);
        // The first entry, Outline, starts checked, so a tool has a style before the user picks
        // one.
        entry->setChecked(i == 0);
        // Keeps the pointer to the literal, not the translated text; literals live as long as the
        // program, so retranslate() can use it at any time.
        sources.append({entry, rows[i].text});
        if (made)
            made[i] = entry;
    }
}

} // namespace

DocumentToolBar::DocumentToolBar(QWidget *parent)
    : QToolBar(tr("Paint"), parent)
{
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(24, 24));
    setObjectName(QStringLiteral("Paint"));
    // Matches the triangle pictures that createTools() gives the polygon's style entries.
    m_polygonSides = 3;
    createTools();
}

void DocumentToolBar::changeEvent(QEvent *event)
{
    QToolBar::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// The entries and buttons are built once with their texts: a language chosen at run time sets
// them again from the same sources.
void DocumentToolBar::retranslate()
{
    setWindowTitle(tr("Paint"));
    // Overflow menu entries are not in this list: fillExtensionMenu() makes them anew from the
    // buttons' tool tips, which are translated below.
    for (const auto &entry : qAsConst(m_entrySources)) {
        const QString text = tr(entry.second);
        entry.first->setText(text);
        entry.first->setToolTip(text);
    }
    for (const auto &button : qAsConst(m_buttonSources))
        button.first->setToolTip(tr(button.second));
}

// This body runs while the tool bar's actions still exist, which buttons() needs to find the
// buttons. It returns a finished list, so the deletions do not disturb the search.
DocumentToolBar::~DocumentToolBar()
{
    // The buttons use the shared style: they go before it.
    qDeleteAll(buttons());
}

// Clamps the count to the table: 5 gives index 2, the pentagon; 12 becomes 8 and gives index 5,
// the octagon; 1 becomes 3, the triangle. A style that is neither filled nor solid falls back to
// the outline.
QString DocumentToolBar::polygonIconName(int sides, int style)
{
    const StyleIcons &icons = kPolygonIcons[qBound(3, sides, 8) - 3];
    return resource(icons[style == Item::FilledStyle ? 1 : style == Item::SolidStyle ? 2 : 0]);
}

// Does not clamp as polygonIconName() does: 12 sides show the octagon's picture but give -1 here.
int DocumentToolBar::polygonKindForSides(int sides)
{
    switch (sides) {
    case 3: return Item::TriangleStyle;
    case 4: return Item::SquareStyle;
    case 5: return Item::PentagonStyle;
    case 6: return Item::HexagonStyle;
    case 7: return Item::HeptagonStyle;
    case 8: return Item::OctagonStyle;
    default: return -1;
    }
}

void DocumentToolBar::createTools()
{
    // One style object serves all buttons. QWidget::setStyle() takes no ownership, so the tool bar
    // is made its parent.
    m_style = new KrToolButtonStyle;
    m_style->setParent(this);
    m_buttonGroup = new QButtonGroup(this);
    m_buttonGroup->setExclusive(true);

    auto *rectangles = new QActionGroup(this);
    auto *ellipses = new QActionGroup(this);
    m_polygonGroup = new QActionGroup(this);
    m_freehandGroup = new QActionGroup(this);
    auto *brushes = new QActionGroup(this);
    auto *lines = new QActionGroup(this);
    auto *highlighters = new QActionGroup(this);
    auto *texts = new QActionGroup(this);
    lines->setExclusive(true);
    highlighters->setExclusive(true);
    texts->setExclusive(true);

    addShapeStyles(rectangles, &kRectangleIcons, m_entrySources);
    addShapeStyles(ellipses, &kEllipseIcons, m_entrySources);
    // The three polygon entries are also kept in m_polygonStyles, because their pictures change
    // with the side count.
    addShapeStyles(m_polygonGroup, &kPolygonIcons[0], m_entrySources, m_polygonStyles);
    addShapeStyles(m_freehandGroup, &kFreehandIcons, m_entrySources);
    // Brush entries have no pictures, so choosing one leaves the button's own icon in place.
    addShapeStyles(brushes, nullptr, m_entrySources);

    // Makes a group of checkable entries from rows of source text, style and picture name, with
    // the first row checked.
    const auto addEntries = [this](QActionGroup *group,
                                   std::initializer_list<std::tuple<const char *, int, const char *>> rows) {
        bool first = true;
        for (const auto &row : rows) {
            auto *entry = new ToolBarAction(QIcon(resource(std::get<2>(row))), tr(std::get<0>(row)), std::get<1>(row),
                                            this, true);
            group->addAction(entry);
            m_entrySources.append({entry, std::get<0>(row)});
            entry->setChecked(first);
            first = false;
        }
    };
    addEntries(lines, {{QT_TR_NOOP("Line"), Item::LineStyle, "line.png"},
                       {QT_TR_NOOP("Dashed Line"), Item::DashedLineStyle, "dashedline.png"},
                       {QT_TR_NOOP("Arrow"), Item::ArrowStyle, "arrow.png"}});
    addEntries(highlighters, {{QT_TR_NOOP("Brush"), Item::HighlighterBrushStyle, "highlighter.png"},
                              {QT_TR_NOOP("Rectangle"), Item::HighlighterRectangleStyle, "highlighter-rectangle.png"}});
    addEntries(texts, {{QT_TR_NOOP("Text"), Item::TextStyle, "font-wb.png"},
                       {QT_TR_NOOP("URL"), Item::UrlStyle, "font-url.png"}});

    ToolBarButton *select = addTool(Item::SelectTool, nullptr);
    // Setting the check from code is no click, so the start tool is not announced by a signal.
    select->setChecked(true);
    ToolBarButton *ellipse = addTool(Item::EllipseItem, ellipses);
    ToolBarButton *rectangle = addTool(Item::RectangleItem, rectangles);

    // The regular polygon: its styles, a separator, then the side counts, which are no choices
    // of their own (not checkable) but carry their count as data.
    m_sidesGroup = new QActionGroup(this);
    // m_sidesGroup is still empty at this point, so addTool() puts only the three styles in the
    // menu. Filled earlier, its entries would land ahead of the separator.
    ToolBarButton *polygon = addTool(Item::PolygonItem, m_polygonGroup, m_sidesGroup);
    static const struct {
        const char *text;
        int style;
        int sides;
    } counts[] = {{QT_TR_NOOP("Triangle"), Item::TriangleStyle, 3}, {QT_TR_NOOP("Square"), Item::SquareStyle, 4},
                  {QT_TR_NOOP("Pentagon"), Item::PentagonStyle, 5}, {QT_TR_NOOP("Hexagon"), Item::HexagonStyle, 6},
                  {QT_TR_NOOP("Heptagon"), Item::HeptagonStyle, 7}, {QT_TR_NOOP("Octagon"), Item::OctagonStyle, 8}};
    QMenu *polygonMenu = polygon->menu();
    auto *separator = new QAction(polygon);
    separator->setSeparator(true);
    polygonMenu->addAction(separator);
    for (const auto &c : counts) {
        auto *entry = new ToolBarAction(QIcon(polygonIconName(c.sides, Item::OutlineStyle)), tr(c.text), c.style,
                                        polygon, false);
        // The entry holds two values: its item style is the polygon kind sent in the signal, its
        // data the number of sides used to find the picture.
        entry->setData(c.sides);
        m_entrySources.append({entry, c.text});
        m_sidesGroup->addAction(entry);
        polygonMenu->addAction(entry);
    }
    // Joining the group before the other buttons puts the polygon at the very end of the overflow
    // menu.
    m_buttonGroup->addButton(polygon);

    ToolBarButton *freehand = addTool(Item::FreehandPolygonItem, m_freehandGroup);
    ToolBarButton *line = addTool(Item::LineItem, lines);
    ToolBarButton *brush = addTool(Item::BrushItem, brushes);
    ToolBarButton *highlighter = addTool(Item::HighLighterItem, highlighters);
    ToolBarButton *text = addTool(Item::TextItem, texts);
    addSeparator();
    ToolBarButton *capture = addTool(Item::ScreenCaptureTool, nullptr);
    ToolBarButton *image = addTool(Item::ImageItem, nullptr);
    ToolBarButton *imageUrl = addTool(Item::ImageUrlTool, nullptr);
    addSeparator();
    // These three cannot be checked, so a click on them is reported while the drawing tool checked
    // before stays checked.
    for (ToolBarButton *b : {capture, image, imageUrl})
        b->setCheckable(false);

    // This order is the overflow menu's, reversed.
    for (ToolBarButton *b : {imageUrl, image, capture, text, highlighter, brush, line, freehand, rectangle, ellipse,
                             select})
        m_buttonGroup->addButton(b);

    // buttonClicked is not sent for setChecked(), which is why setCurrentTool() calls the slot
    // itself. The overload has to be named because Qt 5 also has one that takes an id.
    connect(m_buttonGroup, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
            &DocumentToolBar::slotCurrentToolChanged);
    for (QActionGroup *g : {rectangles, ellipses, m_polygonGroup, m_freehandGroup, brushes, highlighters, lines, texts})
        connect(g, &QActionGroup::triggered, this, &DocumentToolBar::slotMenuActionsPressed);
    // Side counts need their own slot: they change the shape and keep the checked style.
    connect(m_sidesGroup, &QActionGroup::triggered, this, &DocumentToolBar::slotPolygonActionsPressed);
}

// The item type must have a row with text and icon in the shape table. The assertion is gone in
// release builds, and the row is used without a further check. A null styles group gives a plain
// button with no menu.
ToolBarButton *DocumentToolBar::addTool(int itemType, QActionGroup *styles, QActionGroup *extra)
{
    const ShapeRow *row = shapeRow(itemType);
    Q_ASSERT(row && row->toolText && row->toolIcon);
    const char *tooltip = row->toolText;
    auto *button = new ToolBarButton(QIcon(resource(row->toolIcon)), tr(tooltip), itemType, this);
    m_buttonSources.append({button, tooltip});
    button->setStyle(m_style);
    if (styles) {
        button->setPopupMode(QToolButton::MenuButtonPopup);
        // The button has to be the menu's parent: slotMenuActionsPressed() goes from an entry to
        // its menu and from there to the tool through parentWidget().
        auto *menu = new QMenu(button);
        menu->setProperty(MenuMark, true);
        menu->addActions(styles->actions());
        if (extra)
            menu->addActions(extra->actions());
        menu->installEventFilter(this);
        button->setMenu(menu);
        m_menus << menu;
    }
    addWidget(button);
    return button;
}

// Separators are actions as well, but their widgets are no ToolBarButton and fail the cast.
QList<ToolBarButton *> DocumentToolBar::buttons() const
{
    QList<ToolBarButton *> list;
    // Tool bar order: the order of the widget actions.
    for (QAction *a : actions()) {
        if (auto *b = qobject_cast<ToolBarButton *>(widgetForAction(a)))
            list << b;
    }
    return list;
}

ToolBarButton *DocumentToolBar::button(int itemType) const
{
    for (ToolBarButton *b : buttons()) {
        if (b->itemType() == itemType)
            return b;
    }
    return nullptr;
}

QMenu *DocumentToolBar::styleMenu(int itemType) const
{
    ToolBarButton *b = button(itemType);
    return b ? b->menu() : nullptr;
}

// Reports the tool with the style checked in its menu, or with -1 when it has no menu or no
// checked entry.
void DocumentToolBar::slotCurrentToolChanged(QAbstractButton *abstractButton)
{
    auto *tool = qobject_cast<ToolBarButton *>(abstractButton);
    if (!tool)
        return;
    const auto itemType = Item::EItem(tool->itemType());
    QMenu *menu = tool->menu();
    if (!menu || menu->actions().isEmpty()) {
        emit signalCurrentToolChanged(itemType, Item::EItemStyle(-1));
        return;
    }
    // The first entry belongs to the style group in each menu; in the polygon's, the separator and
    // the side counts come after it.
    QActionGroup *group = menu->actions().first()->actionGroup();
    QAction *checked = group ? group->checkedAction() : nullptr;
    auto *entry = qobject_cast<ToolBarAction *>(checked);
    const int style = entry ? entry->itemStyle() : -1;
    // The polygon kind is sent ahead of the tool and follows the count last given to
    // setPolygonSides(); with 5 it is PentagonStyle.
    if (itemType == Item::PolygonItem && checked)
        emit signalPolygonToolChanged(Item::EItemStyle(polygonKindForSides(m_polygonSides)));
    emit signalCurrentToolChanged(itemType, Item::EItemStyle(style));
}

// Finds the tool from the entry alone, through the menus that the entry has been added to. It
// works for user choices and for setCurrentStyle().
void DocumentToolBar::slotMenuActionsPressed(QAction *entry)
{
    if (!entry)
        return;
    const QList<QWidget *> widgets = entry->associatedWidgets();
    for (QWidget *w : widgets) {
        auto *menu = qobject_cast<QMenu *>(w);
        auto *tool = menu ? qobject_cast<ToolBarButton *>(menu->parentWidget()) : nullptr;
        if (!tool)
            continue;
        if (!entry->icon().isNull())
            tool->setIcon(entry->icon());
        // A menu choice is no click on the button, so the tool is checked here, the exclusive
        // group unchecks the previous one, and the signal is sent directly.
        tool->setChecked(true);
        if (auto *styled = qobject_cast<ToolBarAction *>(entry))
            emit signalCurrentToolChanged(Item::EItem(tool->itemType()), Item::EItemStyle(styled->itemStyle()));
    }
}

// Combines the chosen count with the style already checked: Pentagon with Filled checked shows
// pentagon-filled.png and sends FilledStyle, then PentagonStyle. The tool signal comes first here,
// the other way round from slotCurrentToolChanged().
void DocumentToolBar::slotPolygonActionsPressed(QAction *entry)
{
    auto *count = qobject_cast<ToolBarAction *>(entry);
    auto *checked = qobject_cast<ToolBarAction *>(m_polygonGroup->checkedAction());
    if (!count || !checked)
        return;
    const int style = checked->itemStyle();
    const QIcon icon = polygonIcon(count->data().toInt(), style);
    ToolBarButton *polygon = button(Item::PolygonItem);
    if (!icon.isNull())
        polygon->setIcon(icon);
    polygon->setChecked(true);
    emit signalCurrentToolChanged(Item::PolygonItem, Item::EItemStyle(style));
    emit signalPolygonToolChanged(Item::EItemStyle(count->itemStyle()));
}

void DocumentToolBar::refreshPolygonStyleIcons(int sides)
{
    for (ToolBarAction *entry : m_polygonStyles)
        entry->setIcon(QIcon(polygonIconName(sides, entry->itemStyle())));
}

// Also repaints the three style entries for the new count, even when the style is none of the
// three and the returned icon is null.
QIcon DocumentToolBar::polygonIcon(int sides, int style)
{
    refreshPolygonStyleIcons(sides);
    if (style != Item::OutlineStyle && style != Item::FilledStyle && style != Item::SolidStyle)
        return QIcon();
    return QIcon(polygonIconName(sides, style));
}

// Updates the stored count and the pictures but sends no signal. The count is stored unclamped;
// polygonIconName() limits only the picture.
void DocumentToolBar::setPolygonSides(int sides)
{
    m_polygonSides = sides;
    auto *checked = qobject_cast<ToolBarAction *>(m_polygonGroup->checkedAction());
    if (!checked)
        return;
    button(Item::PolygonItem)->setIcon(QIcon(polygonIconName(sides, checked->itemStyle())));
    refreshPolygonStyleIcons(sides);
}

// Acts like a click, signals included, even if the tool is checked already. For a button that
// cannot be checked setChecked() has no effect, yet the signal is still sent; an unknown type does
// nothing.
void DocumentToolBar::setCurrentTool(int itemType)
{
    const QList<QAbstractButton *> all = m_buttonGroup->buttons();
    for (QAbstractButton *b : all) {
        auto *tool = qobject_cast<ToolBarButton *>(b);
        if (tool && tool->itemType() == itemType) {
            tool->setChecked(true);
            slotCurrentToolChanged(tool);
        }
    }
}

// Works on the checked tool only, so call setCurrentTool() first when the style belongs to another
// one. A tool without a menu, or a style its menu lacks, changes nothing.
void DocumentToolBar::setCurrentStyle(int itemStyle)
{
    auto *tool = qobject_cast<ToolBarButton *>(m_buttonGroup->checkedButton());
    if (!tool || !tool->menu())
        return;
    const QList<QAction *> entries = tool->menu()->actions();
    for (QAction *a : entries) {
        // The polygon menu's separator is a plain QAction and is skipped by this cast.
        auto *entry = qobject_cast<ToolBarAction *>(a);
        if (entry && entry->itemStyle() == itemStyle) {
            entry->setChecked(true);
            slotMenuActionsPressed(entry);
        }
    }
}

// Tells which entry of the Text menu is checked, whether or not Text is the current tool.
bool DocumentToolBar::isUrlTextChecked() const
{
    QMenu *menu = styleMenu(Item::TextItem);
    if (!menu)
        return false;
    for (QAction *a : menu->actions()) {
        auto *entry = qobject_cast<ToolBarAction *>(a);
        if (entry && entry->itemStyle() == Item::UrlStyle)
            return entry->isChecked();
    }
    return false;
}

void DocumentToolBar::fillExtensionMenu(QMenu *menu)
{
    if (!menu)
        return;
    // Entries of an earlier filling are owned by the menu, so clear() deletes them and none
    // appears twice.
    menu->clear();
    QAction *previous = nullptr;
    const QList<QAbstractButton *> all = m_buttonGroup->buttons();
    for (QAbstractButton *b : all) {
        auto *tool = qobject_cast<ToolBarButton *>(b);
        // Lists only tools that are not on screen. While the whole tool bar is hidden no button
        // counts as visible, so all of them are listed.
        if (!tool || tool->isVisible())
            continue;
        auto *entry = new QAction(tool->icon(), tool->toolTip(), menu);
        // Inserting before a null action appends; each later entry goes ahead of the one before
        // it. Image URL, image, capture in the group thus become capture, image, image URL in the
        // menu.
        menu->insertAction(previous, entry);
        entry->setProperty(ItemTypeProperty, tool->itemType());
        connect(entry, &QAction::triggered, this, &DocumentToolBar::slotExtensionMenuActionTriggered);
        previous = entry;
    }
}

void DocumentToolBar::slotExtensionMenuActionTriggered()
{
    if (auto *entry = qobject_cast<QAction *>(sender()))
        setCurrentTool(entry->property(ItemTypeProperty).toInt());
}

// Moves a style menu to the pointer as it is shown. Returning false lets the event go on to the
// menu, which still needs it to appear.
bool DocumentToolBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        auto *menu = qobject_cast<QMenu *>(watched);
        if (menu && m_menus.contains(menu))
            menu->move(QCursor::pos());
    }
    return false;
}

} // namespace KR

#include "moc_documenttoolbar.cpp"
