/*
 * Keeps pen, fill, opacity and font in step between the colour picker, the Properties bar, the
 * slide and its selected shapes. Changes by the user enter through slots that update the slide's
 * defaults and push commands for the selected shapes. In the other direction, updateShapeActions
 * and the setPropertiesFrom methods write the selection's or the tool's values into the controls.
 * Such a write can set off the same slots, so flags like m_updatingStyle and m_updatingWidth are
 * raised around it to keep a display from becoming an edit. m_primary and m_secondary stand in for
 * the picker's colours when there is no picker.
 */
#include "wbtoolstate.h"

#include "wbpickerport.h"

#include "whiteboard/colorpicker/wbdialogseam.h"
#include "whiteboard/commands/abstractcommand.h"
#include "whiteboard/commands/setshapebrushcommand.h"
#include "whiteboard/commands/setshapeopacitycommand.h"
#include "whiteboard/commands/setshapepencommand.h"
#include "whiteboard/commands/setshapestylecommand.h"
#include "whiteboard/commands/setshapetextcommand.h"
#include "whiteboard/document/document.h"
#include "whiteboard/document/shapetable.h"
#include "whiteboard/items/polygonshape.h"
#include "whiteboard/items/textshape.h"
#include "whiteboard/scene/graphicsview.h"
#include "whiteboard/shapes/image.h"
#include "whiteboard/window/whiteboardwindow.h"
#include "whiteboard/tools/wbcombobox.h"
#include "whiteboard/window/whiteboardwindowform.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QTextCharFormat>
#include <QtGui/QTextCursor>
#include <QtWidgets/QAction>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGraphicsItem>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolBar>
#include <cmath>
#include <typeinfo>

namespace KR {

namespace {

const char kToolBarStyle[] = "QToolBar { spacing: 0px; background-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, "
                             "stop: 0 #dadbde, stop: 1 #f6f7fa);}";

// The pen the palettes keep (square cap, bevel join).
QPen savedPen(const QColor &color, int width)
{
    return QPen(QBrush(color, Qt::SolidPattern), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// Takes the number of points as the number of sides; an item of another class gives 0.
int pointCount(Item *item)
{
    auto *polygon = dynamic_cast<PolygonShape *>(item);
    return polygon ? polygon->polygon().size() : 0;
}

// Loads HTML into an editor with the whole text selected.
void loadSelected(QTextEdit &editor, const QString &html)
{
    // The selection matters to the callers: a merged character format or an alignment applies to
    // the selected text, so selecting everything makes it reach the whole shape.
    editor.setHtml(html);
    editor.selectAll();
}

} // namespace

// The normal palette starts as black on white at width 2, the highlighters as yellow with magenta
// at width 15. changePalette saves into one pair and reads from the other. The object has no
// QObject parent, so its owner must delete it.
WbToolState::WbToolState(WhiteBoardWindow *window)
    : QObject(nullptr)
    , m_window(window)
    , m_textPen(savedPen(Qt::black, 2))
    , m_normalPen(savedPen(Qt::black, 2))
    , m_normalBrush(Qt::white)
    , m_highlighterPen(savedPen(Qt::yellow, 15))
    , m_highlighterBrush(Qt::magenta)
{
}

// The bar's guarded pointer is null after this, so the destructor of m_bar finds nothing left to
// delete.
WbToolState::~WbToolState()
{
    // The tool bar's widgets go while this state can still take their last signals.
    delete m_bar.toolBar.data();
}

// Round cap and join, unlike savedPen: this is the pen handed to the slide, while savedPen keeps a
// colour and a width for a later return.
QPen WbToolState::toolPen(const QColor &color, int width)
{
    return QPen(QBrush(color, Qt::SolidPattern), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A picker, when there is one, decides; the stored member answers otherwise. secondaryColor
// follows the same rule.
QColor WbToolState::primaryColor() const
{
    return m_picker ? m_picker->primaryColor() : m_primary;
}

QColor WbToolState::secondaryColor() const
{
    return m_picker ? m_picker->secondaryColor() : m_secondary;
}

Document *WbToolState::slide() const
{
    return m_window ? m_window->currentDocument() : nullptr;
}

// Null when there is no slide, when the slide has no view, or when the view is not editable, so a
// caller has one result to test.
Document *WbToolState::editableSlide() const
{
    Document *doc = slide();
    GraphicsView *view = doc ? doc->view() : nullptr;
    return view && view->isEditable() ? doc : nullptr;
}

// --- Building -----------------------------------------------------------------------------------------

void WbToolState::createPropertiesToolBar()
{
    // Without a built form there is no restore action, and the bar is made without it.
    QAction *restore =
        m_window && m_window->isFormBuilt() ? m_window->form()->actionRestoreImageToOriginalSize : nullptr;
    // False means the bar exists already. Leaving here keeps its controls from being connected a
    // second time.
    if (!m_bar.buildToolBar(restore))
        return;
    connect(m_bar.widthSpin, qOverload<int>(&QSpinBox::valueChanged), this, &WbToolState::lineWidthChanged);
    connect(m_bar.sidesSpin, qOverload<int>(&QSpinBox::valueChanged), m_window,
            [this](int sides) { m_window->ngonpoly(sides); });
    connect(m_bar.styleCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &WbToolState::styleChanged);
}

void WbToolState::createFontToolBar()
{
    if (!m_bar.buildFontFrame())
        return;
    QComboBox *family = m_bar.fontFamilyCombo;
    QComboBox *size = m_bar.fontSizeCombo;
    // The slots work with the entry's text, not its position. An index of -1 gives an empty text.
    connect(family, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this, family](int index) { fontFamilyChanged(family->itemText(index)); });
    connect(size, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this, size](int index) { fontSizeChanged(size->itemText(index)); });
    // buttonClicked follows a click and not a setChecked call, so ticking the buttons from code
    // does not reach these slots.
    connect(m_bar.fontStyleGroup, qOverload<QAbstractButton *>(&QButtonGroup::buttonClicked), this,
            &WbToolState::fontStyleChanged);
    connect(m_bar.fontAlignGroup, qOverload<QAbstractButton *>(&QButtonGroup::buttonClicked), this,
            &WbToolState::fontAlignmentChanged);
    // The bar reads what the text tool writes with, not the form's first entries.
    if (m_window)
        showFont(m_window->defaultTextFont());
}

// Shows a font without applying it to anything: the blockers keep the combos and buttons from
// reporting the change to the font slots.
void WbToolState::showFont(const QFont &font)
{
    if (!m_bar.fontFamilyCombo)
        return;
    QComboBox *family = m_bar.fontFamilyCombo;
    QComboBox *size = m_bar.fontSizeCombo;
    const QSignalBlocker blockFamily(family);
    const QSignalBlocker blockSize(size);
    // findText gives -1 for a family outside the list, and index -1 leaves the combo without a
    // selected entry. The size works alike: 13 is not among the sizes, so a 13 point font leaves
    // the size blank.
    family->setCurrentIndex(family->findText(font.family(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    size->setCurrentIndex(size->findText(QString::number(font.pointSize()), Qt::MatchExactly | Qt::MatchCaseSensitive));
    const std::pair<QPushButton *, bool> styles[] = {{m_bar.boldButton, font.bold()},
                                                     {m_bar.italicButton, font.italic()},
                                                     {m_bar.strikeButton, font.strikeOut()},
                                                     {m_bar.underlineButton, font.underline()}};
    for (const auto &style : styles) {
        if (!style.first)
            continue;
        const QSignalBlocker blockButton(style.first);
        style.first->setChecked(style.second);
    }
}

// --- Small writers --------------------------------------------------------------------------------------

void WbToolState::writeWidth(int width)
{
    if (!m_bar.widthSpin)
        return;
    // lineWidthChanged returns at once while the flag is up, so showing a width edits no shape.
    // The former value is put back so that an inner call does not lower an outer guard.
    const bool was = m_updatingWidth;
    m_updatingWidth = true;
    // The spin box keeps to its range of 1 to 100: a width of 120 is shown as 100.
    m_bar.widthSpin->setValue(width);
    m_updatingWidth = was;
}

void WbToolState::writeSides(int sides)
{
    if (!m_bar.sidesSpin)
        return;
    // A changed value still calls the window's ngonpoly through the connection made in
    // createPropertiesToolBar; the flag marks that call as coming from the code and not from the
    // user.
    const bool was = m_updatingSides;
    m_updatingSides = true;
    m_bar.sidesSpin->setValue(sides);
    m_updatingSides = was;
}

// Takes the untranslated name. A name that is not found gives index -1 and clears the choice.
// Unless m_updatingStyle is up, a change of entry runs styleChanged, which also restyles the
// selected shapes, so callers that only display must raise the flag first.
void WbToolState::selectStyleText(const QString &text)
{
    if (!m_bar.styleCombo)
        return;
    m_bar.styleCombo->setCurrentIndex(m_bar.styleCombo->findData(text, WbPropertiesBar::FillStyleNameRole));
}

// The picker takes the colour quietly and reports nothing, so the slide has to be told by the
// explicit call at the end. That call also recolours the selected shapes, unless m_updatingColors
// is up.
void WbToolState::primaryToPicker(const QColor &color)
{
    m_primary = color;
    if (m_picker)
        m_picker->setPrimaryColor(color);
    setCurrentPrimaryColor(color);
}

// Puts the colour into the slide's present pen first. setCurrentPrimaryColor, reached through
// primaryToPicker, then replaces that pen with a round one of the spin box's width.
void WbToolState::setToolPenColor(Document *doc, const QColor &color)
{
    QPen pen = doc->currentPen();
    pen.setColor(color);
    doc->setCurrentPen(pen);
    primaryToPicker(color);
}

// The picker is given the plain look even for a transparent colour; setCurrentSecondaryColor then
// turns the swatch to the no-fill pattern through updateSecondaryLabel.
void WbToolState::secondaryToPicker(const QColor &color)
{
    m_secondary = color;
    if (m_picker)
        m_picker->setSecondaryColor(color, false);
    setCurrentSecondaryColor(color);
}

// --- Following the tool ---------------------------------------------------------------------------------

void WbToolState::changePalette(bool toHighlighter)
{
    // The palette left keeps the picker's colours and the width for its return.
    QPen &leftPen = toHighlighter ? m_normalPen : m_highlighterPen;
    // These are references to the members, so the saves below land in them directly and no copying
    // back is needed.
    QBrush &leftBrush = toHighlighter ? m_normalBrush : m_highlighterBrush;
    const QPen &enteredPen = toHighlighter ? m_highlighterPen : m_normalPen;
    const QBrush &enteredBrush = toHighlighter ? m_highlighterBrush : m_normalBrush;
    // Width and colours are read before anything is written, because the steps below replace what
    // the controls show.
    const int width = m_bar.widthSpin ? m_bar.widthSpin->value() : leftPen.width();
    leftPen = savedPen(m_picker ? m_picker->primaryColor() : m_primary, width);
    QColor fill = m_picker ? m_picker->secondaryColor() : m_secondary;
    // The transparent cell is no highlighter colour to come back to.
    if (!toHighlighter && fill == QColor(Qt::transparent))
        fill = Qt::magenta;
    leftBrush = QBrush(fill);
    // The palette changes before the colours go in, because setCurrentSecondaryColor asks for the
    // picker's mode before it writes m_normalBrush. In the other order, entering the highlighters
    // would store their magenta as the normal fill.
    switchPalette(toHighlighter);
    primaryToPicker(enteredPen.color());
    secondaryToPicker(enteredBrush.color());
    // Highlighters draw half through by default.
    const int opacity = toHighlighter ? 50 : 100;
    // The picker counts in percent and the slide from 0 to 1, so 50 here is 0.5 below.
    if (m_picker)
        m_picker->setOpacityValue(opacity);
    if (Document *doc = slide())
        doc->setOpacity(opacity / 100.0);
    // m_updatingWidth is deliberately not raised: lineWidthChanged has to run to bring the width
    // into the slide's pen. Going from width 2 to a highlighter saved at 15 sets the spin box to
    // 15 and the pen follows, as do selected shapes that take a width.
    if (m_bar.widthSpin)
        m_bar.widthSpin->setValue(enteredPen.width());
}

// Chooses the colours first and the visible controls second. A change of palette is tested before
// the text styles, since it brings its own colours; the link and plain text cases count only while
// the palette stays.
void WbToolState::setPropertiesFromItemType(int tool, int oldTool, int style, int oldStyle)
{
    Q_UNUSED(oldStyle)
    const ShapeRow *toolRow = shapeRow(tool);
    // A tool without a row counts as one of the normal palette and shows none of the control
    // groups.
    const bool highlighterTool = toolRow && toolRow->highlighterPalette;
    const bool inHighlighter = m_picker && m_picker->isHighlighterMode();
    Document *doc = slide();
    if (highlighterTool && !inHighlighter && m_picker) {
        changePalette(true);
    } else if (!highlighterTool && inHighlighter) {
        changePalette(false);
    } else if (tool == Item::TextItem && style == Item::UrlStyle) {
        // Links are written in blue; the text's own colour is kept for the plain text style.
        if (doc) {
            m_textPen = doc->currentPen();
            setToolPenColor(doc, Qt::blue);
        }
    } else if (oldTool == Item::TextItem
               && ((tool == Item::TextItem && style == Item::TextStyle)
                   || (m_drawingToolBar.isUrlTextChecked && m_drawingToolBar.isUrlTextChecked()))) {
        // Back from the link style: the text's own colour again.
        if (doc)
            setToolPenColor(doc, m_textPen.color());
    } else if (doc) {
        // A plain change of tool keeps the slide's colour: it is shown in the picker and applied
        // again.
        primaryToPicker(doc->currentPen().color());
    }

    const int groups = toolRow ? toolRow->groups : ShapeRow::NoGroup;
    // Each mask gives one control's visibility: a row with the width and style bits shows those
    // two and hides the sides.
    setGroupsVisible(groups & ShapeRow::WidthGroup, groups & ShapeRow::SidesGroup, groups & ShapeRow::StyleGroup);
    setFontControlsVisible(groups & ShapeRow::FontGroup);
    if (m_window && m_window->isFormBuilt())
        m_window->form()->actionRestoreImageToOriginalSize->setVisible(groups & ShapeRow::RestoreSizeGroup);
}

void WbToolState::setPropertiesFromItemStyle(int style)
{
    Document *doc = slide();
    if (!doc)
        return;
    switch (style) {
    case Item::OutlineStyle:
    case Item::SolidStyle: {
        const QColor colour = doc->currentBrush().color();
        // Remembers the fill, so that choosing the filled style later can bring it back after an
        // outline or solid one.
        m_normalBrush = QBrush(colour);
        // A QBrush made from a colour alone has the solid pattern too, so the two cases differ in
        // the style passed along and not in the brush.
        doc->setToolBrush(style == Item::OutlineStyle ? QBrush(colour, Qt::SolidPattern) : QBrush(colour), style);
        if (m_picker)
            m_picker->updateSecondaryLabel();
        selectStyleText(style == Item::OutlineStyle ? QStringLiteral("Outline") : QStringLiteral("Solid"));
        break;
    }
    case Item::FilledStyle:
        // No setToolBrush is needed in this case: secondaryToPicker ends in
        // setCurrentSecondaryColor, which sets the slide's brush and style.
        secondaryToPicker(m_normalBrush.color());
        selectStyleText(QStringLiteral("Filled"));
        break;
    default:
        break;
    }
}

// Styles without a fixed number of sides leave the 0, and the spin box then keeps its value. The
// listed ones run from 3 to 8, so 0 is free to mean none.
void WbToolState::slotSetSidesFromItemStyle(int style)
{
    int sides = 0;
    switch (style) {
    case Item::HeptagonStyle: sides = 7; break;
    case Item::HexagonStyle: sides = 6; break;
    case Item::OctagonStyle: sides = 8; break;
    case Item::PentagonStyle: sides = 5; break;
    case Item::SquareStyle: sides = 4; break;
    case Item::TriangleStyle: sides = 3; break;
    default: break;
    }
    if (sides > 0)
        writeSides(sides);
}

// --- Following the selection ------------------------------------------------------------------------------

void WbToolState::updateShapeActions()
{
    // Shows the selection in the actions, the picker and the bar. Everything is left as it stands
    // when the slide cannot be edited, the form is not built or the window is closing.
    Document *doc = editableSlide();
    if (!doc || !m_window || !m_window->isFormBuilt() || m_window->isClosing())
        return;
    WhiteBoardWindowForm *ui = m_window->form();
    const QList<QGraphicsItem *> selected = doc->currentSelection();
    const QList<QAction *> always{ui->actionRemoveShape,     ui->actionDeselectAll,     ui->actionFlipShape45,
                                  ui->actionFlipShape315,    ui->actionRotate90,        ui->actionRotate180,
                                  ui->actionRotate270,       ui->actionMirrorShapeHorizontally,
                                  ui->actionMirrorShapeVertically, ui->actionCopy,     ui->actionCut};
    // These are enabled for a single selected shape and disabled when nothing is selected.
    const QList<QAction *> single{ui->actionZOrderSendToBack, ui->actionZOrderBringToFront,
                                  ui->actionZOrderBringForward, ui->actionZOrderSendBackward, ui->actionRotateCustom};
    if (selected.isEmpty()) {
        ui->actionRestoreImageToOriginalSize->setVisible(false);
        ui->actionSetPolygonClosed->setVisible(false);
        doc->deleteItemHandles();
        for (QAction *a : always + single)
            a->setEnabled(false);
        return;
    }
    for (QAction *a : always)
        a->setEnabled(true);
    // With both flags up, the colour and style slots push no commands for the shapes being shown.
    // Without them, selecting a shape could already edit it.
    m_updatingColors = true;
    m_updatingStyle = true;
    if (selected.size() == 1) {
        // A graphics item without an Item behind it leaves the controls showing what they showed.
        if (Item *item = doc->itemFromGraphicsItem(selected.first())) {
            for (QAction *a : single)
                a->setEnabled(true);
            showSingleItem(doc, item);
        }
    } else {
        const QList<Item *> items = doc->selectedShapes();
        ui->actionRotateCustom->setEnabled(false);
        ui->actionSetPolygonClosed->setEnabled(false);
        if (!items.isEmpty())
            showSeveralItems(doc, items);
    }
    // The flags are lowered outright and not set back to a former value, so a caller cannot hold
    // them up across this method; setCurrentSecondaryColor raises them again after its call.
    m_updatingColors = false;
    m_updatingStyle = false;
    doc->setItemHandlesFor(selected);
}

// Does nothing when the picker already has the wanted palette, so selecting one shape after
// another does not rebuild the grid. The old cells are cleared before the new ones are built.
void WbToolState::switchPalette(bool highlighter)
{
    if (!m_picker || m_picker->isHighlighterMode() == highlighter)
        return;
    m_picker->clearColorGrid();
    if (highlighter)
        m_picker->buildHighlighterColorGrid();
    else
        m_picker->buildColorGrid();
}

// Shows one shape in the controls and, for kinds other than text and those without colours, makes
// its pen and brush the slide's current ones. It counts on the caller to have raised
// m_updatingColors and m_updatingStyle.
void WbToolState::showSingleItem(Document *doc, Item *item)
{
    WhiteBoardWindowForm *ui = m_window->form();
    const ShapeRow *row = shapeRow(item->type());
    auto *polygon = dynamic_cast<PolygonShape *>(item);
    if (polygon) {
        ui->actionSetPolygonClosed->setChecked(polygon->isClosed());
        ui->actionSetPolygonClosed->setVisible(true);
        ui->actionSetPolygonClosed->setEnabled(true);
    } else {
        ui->actionSetPolygonClosed->setVisible(false);
    }
    // The slider slots return while this is up, so showing an opacity is not taken for a drag.
    m_updatingOpacity = true;
    // Rounded and not cut: 0.29 * 100 comes to a little under 29 in floating point, and a plain
    // conversion to int would show 28.
    if (m_picker)
        m_picker->setOpacityValue(int(std::lround(item->opacity() * 100)));
    doc->setOpacity(item->opacity());
    m_updatingOpacity = false;

    // Colour and width come from the shape; its cap and join are replaced by the round ones of
    // toolPen.
    const QPen itemPen = toolPen(item->pen().color(), item->pen().width());
    const QBrush itemBrush = item->brush();
    switchPalette(row && row->highlighterPalette);

    auto takeDefaults = [&]() {
        doc->setCurrentPen(itemPen);
        doc->setToolBrush(itemBrush, item->style());
    };
    // noFill changes the look of the swatch alone. The brush's colour is still stored and handed
    // to the picker.
    auto fillToPicker = [&](bool noFill) {
        m_secondary = itemBrush.color();
        if (m_picker)
            m_picker->setSecondaryColor(itemBrush.color(), noFill);
    };
    auto penToPicker = [&]() {
        m_primary = itemPen.color();
        if (m_picker)
            m_picker->setPrimaryColor(itemPen.color());
    };
    // Read before setGroupsVisible at the end changes it. isVisible is also false while a parent
    // is hidden, so sides are written for a bar that is really on show.
    const bool wasSidesShown = m_bar.sidesGroup && m_bar.sidesGroup->isVisible();
    const int groups = shapeGroups(item);
    if (groups & ShapeRow::WidthGroup)
        writeWidth(itemPen.width());
    // A kind without a row is treated as having a pen and a fill.
    switch (row ? row->colors : ShapeRow::PenAndFill) {
    case ShapeRow::PenOnWhite:
        penToPicker();
        m_secondary = Qt::white;
        if (m_picker)
            m_picker->setSecondaryColor(Qt::white, false);
        takeDefaults();
        break;
    case ShapeRow::PenOnly:
        penToPicker();
        takeDefaults();
        break;
    case ShapeRow::PenAndStrokeFill:
        penToPicker();
        fillToPicker(item->style() == Item::OutlineStyle);
        takeDefaults();
        break;
    // Text goes its own way: its colours come from the character format in its HTML, and the
    // slide's pen and brush stay as they are.
    case ShapeRow::TextColors:
        showTextItem(item);
        break;
    case ShapeRow::NoColors:
        break;
    case ShapeRow::PenAndFill:
        if (polygon && wasSidesShown)
            writeSides(pointCount(item));
        penToPicker();
        fillToPicker(item->style() == Item::OutlineStyle || item->style() == Item::SolidStyle);
        takeDefaults();
        break;
    }
    if (groups & ShapeRow::RestoreSizeGroup) {
        const auto *image = dynamic_cast<const Image *>(item);
        // Either side differing from the picture's own size enables the action. An item that is no
        // Image counts as not resized.
        const bool resized = image && (image->rect().width() != image->pictureRect().width()
                                       || image->rect().height() != image->pictureRect().height());
        ui->actionRestoreImageToOriginalSize->setEnabled(resized);
    }
    const int itemStyle = item->style();
    // Any style other than filled or solid reads as Outline. The caller's m_updatingStyle keeps
    // the change from being applied to the shape.
    selectStyleText(itemStyle == Item::FilledStyle  ? QStringLiteral("Filled")
                    : itemStyle == Item::SolidStyle ? QStringLiteral("Solid")
                                                    : QStringLiteral("Outline"));
    setFontControlsVisible(groups & ShapeRow::FontGroup);
    setGroupsVisible(groups & ShapeRow::WidthGroup, groups & ShapeRow::SidesGroup, groups & ShapeRow::StyleGroup);
    ui->actionRestoreImageToOriginalSize->setVisible(groups & ShapeRow::RestoreSizeGroup);
}

void WbToolState::showTextItem(Item *item)
{
    auto *text = dynamic_cast<TextShape *>(item);
    if (!text || !m_bar.fontFamilyCombo)
        return;
    // The family and size slots return while this is up. Otherwise choosing the entries below
    // would rewrite the text through applyTextFormat.
    m_updatingFont = true;
    m_primary = item->pen().color();
    m_secondary = Qt::transparent;
    if (m_picker) {
        m_picker->setPrimaryColor(item->pen().color());
        m_picker->setSecondaryColor(Qt::transparent, true);
    }
    QTextEdit editor;
    loadSelected(editor, text->toHtml());
    // After selecting everything the cursor stands at the end, and charFormat describes the
    // character before it. A text of mixed formats is therefore shown by its last character, and
    // the alignment by its last paragraph.
    const QTextCharFormat format = editor.textCursor().charFormat();
    QFont font = format.font();
    QString family = font.family();
    // A family outside the list is shown as Courier New; the text itself keeps its own.
    if (m_bar.fontFamilyCombo->findText(family, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        family = QStringLiteral("Courier New");
    m_bar.boldButton->setChecked(font.bold());
    m_bar.italicButton->setChecked(font.italic());
    m_bar.strikeButton->setChecked(font.strikeOut());
    m_bar.underlineButton->setChecked(font.underline());
    const Qt::Alignment alignment = editor.alignment();
    // An exclusive group keeps one button checked: drop it to none first.
    m_bar.fontAlignGroup->setExclusive(false);
    m_bar.alignLeftButton->setChecked(alignment == Qt::AlignLeft);
    m_bar.alignRightButton->setChecked(alignment == Qt::AlignRight);
    m_bar.alignCenterButton->setChecked(alignment == Qt::AlignCenter);
    m_bar.alignJustifyButton->setChecked(alignment == Qt::AlignJustify);
    // Exclusive again once the four states are written, so that a click releases the other buttons
    // as before.
    m_bar.fontAlignGroup->setExclusive(true);
    const int size = m_bar.fontSizeCombo->findText(QString::number(font.pointSize()), Qt::MatchExactly);
    // A size outside the list leaves the former entry selected, unlike showFont, which blanks the
    // combo.
    if (size >= 0)
        m_bar.fontSizeCombo->setCurrentIndex(size);
    const int familyIndex = m_bar.fontFamilyCombo->findText(family, Qt::MatchContains);
    if (familyIndex >= 0)
        m_bar.fontFamilyCombo->setCurrentIndex(familyIndex);
    // The foreground of the text replaces the shape's pen colour that was put in above. A format
    // without a foreground gives a default brush, whose colour is black.
    m_primary = format.foreground().color();
    if (m_picker)
        m_picker->setPrimaryColor(m_primary);
    // A background that was never set must be told from a black one: its default brush also
    // answers black as a colour, so the brush's style decides and transparent is shown instead.
    const bool noBackground = format.background().style() == Qt::NoBrush;
    m_secondary = noBackground ? QColor(Qt::transparent) : format.background().color();
    if (m_picker)
        m_picker->setSecondaryColor(m_secondary, noBackground);
    m_updatingFont = false;
}

void WbToolState::showSeveralItems(Document *doc, const QList<Item *> &items)
{
    Q_UNUSED(doc)
    Item *first = items.first();
    // The first shape gives the values the others are compared with, and the first difference
    // marks a control as mixed.
    int w = first->pen().width();
    // 3 is the spin box's lowest number of sides and is used when the first shape is no polygon.
    int s = dynamic_cast<PolygonShape *>(first) ? pointCount(first) : 3;
    const int t = first->style();
    bool widthsMixed = false, sidesMixed = false;
    // The groups every kind of the selection has; the width alone when no kind narrows them.
    int groups = ShapeRow::WidthGroup | ShapeRow::SidesGroup | ShapeRow::StyleGroup;
    // While this stays false, no kind had a say in the mask, and after the loop it is replaced by
    // the width alone.
    bool narrowed = false;
    bool styleMixed = false;
    // A kind's row, and a class's being a polygon, are looked up once for a run of shapes of one
    // kind and class, and a control shown as mixed is not looked at again: a table search and a
    // cross cast for each of 160,000 selected shapes held the window for some 40 ms.
    int kind = -1;
    const ShapeRow *row = nullptr;
    const std::type_info *shapeClass = nullptr;
    bool polygonClass = false;
    for (Item *item : items) {
        const int type = item->type();
        // A null row leads to a lookup as well, which covers the first shape and kinds the table
        // does not list.
        if (!row || type != kind) {
            kind = type;
            row = shapeRow(type);
            if (row && row->narrowsMixedSelection) {
                // Keeps the groups common to both: width and sides met by width and style leaves
                // the width.
                groups &= row->groups;
                narrowed = true;
            }
        }
        const bool narrows = row && row->narrowsMixedSelection;
        // typeid of the dereferenced pointer gives the object's real class. Should one class have
        // two type_info objects, the comparison costs a repeated cast and the answer stays right.
        const std::type_info *cls = &typeid(*item);
        if (cls != shapeClass) {
            shapeClass = cls;
            polygonClass = dynamic_cast<PolygonShape *>(item) != nullptr;
        }
        if (!sidesMixed && polygonClass && pointCount(item) != s) {
            // clear empties the text on show and leaves the spin box's value as it was.
            if (m_bar.sidesSpin)
                m_bar.sidesSpin->clear();
            s = pointCount(item);
            sidesMixed = true;
        }
        if (!widthsMixed && item->pen().width() != w) {
            if (m_bar.widthSpin)
                m_bar.widthSpin->clear();
            w = item->pen().width();
            widthsMixed = true;
        }
        // Kinds that do not narrow the selection, or have no style group, cannot make the style
        // mixed.
        const bool styled = narrows && (row->groups & ShapeRow::StyleGroup);
        if (!styleMixed && styled && item->style() != t && m_bar.styleCombo) {
            // The blank entry carries -1 under the default user role, where findData looks, and no
            // name under FillStyleNameRole. It is added once and stays until styleChanged removes
            // it.
            if (m_bar.styleCombo->findData(-1) < 0)
                m_bar.styleCombo->addItem(QStringLiteral(" "), -1);
            m_bar.styleCombo->setCurrentIndex(m_bar.styleCombo->findData(-1));
            styleMixed = true;
        }
    }
    if (!narrowed)
        groups = ShapeRow::WidthGroup;
    const bool width = groups & ShapeRow::WidthGroup;
    const bool sides = groups & ShapeRow::SidesGroup;
    const bool style = groups & ShapeRow::StyleGroup;
    // A mixed width stays blank, since writing w would show one shape's number for all of them.
    // The sides are handled the same way.
    if (!widthsMixed && width)
        writeWidth(w);
    if (!sidesMixed && sides)
        writeSides(s);
    setFontControlsVisible(false);
    m_window->form()->actionRestoreImageToOriginalSize->setVisible(false);
    setGroupsVisible(width, sides, style);
}

// --- Controls changed by the user ---------------------------------------------------------------------------

void WbToolState::styleChanged(int index)
{
    if (m_updatingStyle || !m_bar.styleCombo)
        return;
    const QString text = m_bar.styleCombo->itemData(index, WbPropertiesBar::FillStyleNameRole).toString();
    // The untranslated name decides, so the language on show does not matter. The blank entry has
    // no name and gives -1.
    int style = text == QLatin1String("Outline") ? 2 : text == QLatin1String("Filled") ? 0
                                                     : text == QLatin1String("Solid")  ? 1
                                                                                        : -1;
    if (m_drawingToolBar.setCurrentStyle)
        m_drawingToolBar.setCurrentStyle(style);
    if (Document *doc = slide()) {
        for (QGraphicsItem *g : doc->selectedItems()) {
            Item *item = doc->itemFromGraphicsItem(g);
            if (!item)
                continue;
            // The blank entry of a mixed selection: the first shape gives its style to the rest.
            if (style == -1)
                style = item->style();
            pushCommand(std::make_unique<SetShapeStyleCommand>(doc, item, int(item->style()), style, true, -1));
        }
    }
    // Removing an entry and choosing one can both report a changed index, and the flag keeps this
    // method from running again inside itself.
    m_updatingStyle = true;
    const int blank = m_bar.styleCombo->findData(-1);
    if (blank >= 0)
        m_bar.styleCombo->removeItem(blank);
    // The entry is found again by name because the removal may have moved the current index. With
    // no name the combo is left without a choice.
    m_bar.styleCombo->setCurrentIndex(text.isEmpty() ? -1 : m_bar.styleCombo->findData(text, WbPropertiesBar::FillStyleNameRole));
    m_updatingStyle = false;
}

void WbToolState::lineWidthChanged(int width)
{
    if (m_updatingWidth)
        return;
    if (Document *doc = slide()) {
        if (m_picker && m_picker->isHighlighterMode())
            m_highlighterPen.setWidth(width);
        // The slide's pen changes even when nothing is selected; the shapes follow in the loop.
        doc->setCurrentPen(toolPen(m_picker ? m_picker->primaryColor() : m_primary, width));
        for (QGraphicsItem *g : doc->selectedItems()) {
            Item *item = doc->itemFromGraphicsItem(g);
            if (!item || !shapeTakes(item, ShapeRow::TakesPenWidth))
                continue;
            QPen pen = item->pen();
            // The width is changed in a copy of the shape's own pen, so colour, cap and join stay.
            // The command receives the old pen and the new one.
            pen.setWidth(width);
            pushCommand(std::make_unique<SetShapePenCommand>(doc, item, item->pen(), pen, true, -1));
        }
    }
    updateShapeActions();
}

// Press, move and release form one edit. Press notes each shape's opacity through setOldPos, moves
// change the shapes directly, and release pushes one command per shape from the noted value to the
// present one. A drag from 1.0 over 0.8 to 0.5 thus becomes a single step from 1.0 to 0.5.
void WbToolState::opacitySliderPressed()
{
    Document *doc = slide();
    if (m_updatingOpacity || !doc)
        return;
    for (QGraphicsItem *g : doc->selectedItems()) {
        if (Item *item = doc->itemFromGraphicsItem(g))
            item->setOldPos(QVariant(item->opacity()));
    }
}

void WbToolState::opacitySliderMoved(int percent)
{
    Document *doc = slide();
    if (m_updatingOpacity || !doc)
        return;
    const double opacity = percent / 100.0;
    doc->setOpacity(opacity);
    // A live preview: the commands come at release.
    for (QGraphicsItem *g : doc->selectedItems())
        g->setOpacity(opacity);
}

void WbToolState::opacitySliderReleased()
{
    Document *doc = slide();
    if (m_updatingOpacity || !doc)
        return;
    for (QGraphicsItem *g : doc->selectedItems()) {
        Item *item = doc->itemFromGraphicsItem(g);
        if (!item)
            continue;
        bool ok = false;
        // When what was noted does not convert to a number, ok is false and the present opacity
        // serves as the old one as well.
        const double old = item->oldPos().toDouble(&ok);
        pushCommand(std::make_unique<SetShapeOpacityCommand>(doc, item, ok ? old : item->opacity(), item->opacity(),
                                                             true, -1));
    }
}

// Sets the slide's pen first and the selected shapes second. The test of m_updatingColors stands
// between the two, so showing a shape can still change the pen without pushing commands. An
// invalid colour or a missing slide changes nothing.
void WbToolState::setCurrentPrimaryColor(const QColor &color)
{
    Document *doc = slide();
    if (!color.isValid() || !doc)
        return;
    m_primary = color;
    doc->setCurrentPen(toolPen(color, m_bar.widthSpin ? m_bar.widthSpin->value() : doc->currentPen().width()));
    if (m_updatingColors)
        return;
    for (QGraphicsItem *g : doc->selectedItems()) {
        Item *item = doc->itemFromGraphicsItem(g);
        if (!item || !shapeTakes(item, ShapeRow::TakesPenColor))
            continue;
        QPen pen = item->pen();
        pen.setColor(color);
        pushCommand(std::make_unique<SetShapePenCommand>(doc, item, item->pen(), pen, true, -1));
    }
}

// Gives the fill to the slide, then to the selected shapes that take one. A transparent colour
// means no fill and brings the outline style, any other the filled style. As with the primary
// colour, m_updatingColors stops it after the slide's part.
void WbToolState::setCurrentSecondaryColor(const QColor &color)
{
    Document *doc = slide();
    if (!color.isValid() || !doc)
        return;
    m_secondary = color;
    // The comparison covers every component, and Qt::transparent is black with alpha 0: red with
    // alpha 0 is not equal to it and counts as a fill.
    const bool transparent = color == QColor(Qt::transparent);
    if (transparent) {
        // If this changes the entry while m_updatingStyle is down, styleChanged runs and pushes
        // outline commands for the selected shapes before the loop below starts.
        selectStyleText(QStringLiteral("Outline"));
        if (m_picker)
            m_picker->updateSecondaryLabel();
        doc->setToolBrush(QBrush(Qt::transparent, Qt::SolidPattern), Item::OutlineStyle);
    } else {
        // A highlighter fill stays out of m_normalBrush, which has to last until the normal
        // palette returns.
        if (!m_picker || !m_picker->isHighlighterMode())
            m_normalBrush.setColor(color);
        doc->setToolBrush(QBrush(color, Qt::SolidPattern), Item::FilledStyle);
        // With the select tool the combo describes the selection and is left to
        // updateShapeActions.
        if (!m_updatingStyle && doc->currentTool() != Item::SelectTool)
            selectStyleText(QStringLiteral("Filled"));
    }
    if (m_updatingColors)
        return;
    const QBrush fill(m_picker ? m_picker->secondaryColor() : color, Qt::SolidPattern);
    const QList<QGraphicsItem *> selected = doc->selectedItems();
    for (QGraphicsItem *g : selected) {
        Item *item = doc->itemFromGraphicsItem(g);
        if (!item || !shapeTakes(item, ShapeRow::TakesFill))
            continue;
        const int style = item->style();
        if (style == Item::OutlineStyle || style == Item::SolidStyle) {
            // A fill in the pen's own colour is expressed by the solid style without touching the
            // brush. With a red pen, a red fill makes the shape solid, while a blue one makes it
            // filled and then sets a blue brush.
            if (item->pen().color() == fill.color()) {
                pushCommand(std::make_unique<SetShapeStyleCommand>(doc, item, style, int(Item::SolidStyle), true, -1));
            } else {
                pushCommand(std::make_unique<SetShapeStyleCommand>(doc, item, style, int(Item::FilledStyle), true, -1));
                pushCommand(std::make_unique<SetShapeBrushCommand>(doc, item, item->brush(), fill, true, -1));
            }
        } else if (style == Item::FilledStyle) {
            pushCommand(std::make_unique<SetShapeBrushCommand>(doc, item, item->brush(), fill, true, -1));
        }
    }
    updateShapeActions();
    // updateShapeActions may have given the picker the shape's brush colour again, so for a lone
    // shape the outline entry and the no-fill swatch are put back. The flags keep this from
    // becoming another edit.
    if (selected.size() == 1 && transparent && doc->itemFromGraphicsItem(selected.first())) {
        m_updatingStyle = m_updatingColors = true;
        selectStyleText(QStringLiteral("Outline"));
        if (m_picker)
            m_picker->updateSecondaryLabel();
        m_updatingStyle = m_updatingColors = false;
    }
}

void WbToolState::getColorFromDialog(Qt::MouseButton button)
{
    if (!slide())
        return;
    // The left button stands for the primary colour and any other for the secondary.
    const QColor initial = button == Qt::LeftButton ? m_primary : m_secondary;
    const QColor chosen = WbDialogSeam::instance()->getColor(initial, m_window);
    // An invalid answer leaves both colours alone; the key hints below are shown either way.
    if (chosen.isValid()) {
        if (button == Qt::LeftButton)
            primaryToPicker(chosen);
        else
            secondaryToPicker(chosen);
    }
    setColorKeyHintsVisible(true);
}

void WbToolState::setToDefaultColors()
{
    if (m_picker) {
        // The reset is quiet, so the colours are read back from the picker and applied here to the
        // slide and the selection.
        m_picker->resetToBlackAndWhite();
        setCurrentPrimaryColor(m_picker->primaryColor());
        setCurrentSecondaryColor(m_picker->secondaryColor());
    } else {
        setCurrentPrimaryColor(Qt::black);
        setCurrentSecondaryColor(Qt::white);
    }
}

void WbToolState::swapColors()
{
    if (m_picker) {
        m_picker->switchColors();
        setCurrentPrimaryColor(m_picker->primaryColor());
        setCurrentSecondaryColor(m_picker->secondaryColor());
    } else {
        // Kept aside because setCurrentPrimaryColor overwrites m_primary; without the copy, both
        // colours would end up as the old secondary.
        const QColor primary = m_primary;
        setCurrentPrimaryColor(m_secondary);
        setCurrentSecondaryColor(primary);
    }
}

// Runs one change over each selected text: its HTML is loaded into an editor, altered and pushed
// as a command with the old and the new HTML. Other shapes are skipped.
void WbToolState::applyTextFormat(Document *doc, const std::function<void(QTextCharFormat &)> &change)
{
    for (QGraphicsItem *g : doc->selectedItems()) {
        Item *item = doc->itemFromGraphicsItem(g);
        auto *text = dynamic_cast<TextShape *>(item);
        if (!text)
            continue;
        QTextEdit editor;
        loadSelected(editor, text->toHtml());
        // Starts empty, and change fills in what it wants altered. Merging then touches those
        // properties alone: making a text bold keeps its mixed sizes and colours.
        QTextCharFormat format;
        change(format);
        QTextCursor cursor = editor.textCursor();
        cursor.mergeCharFormat(format);
        editor.mergeCurrentCharFormat(format);
        pushCommand(std::make_unique<SetShapeTextCommand>(doc, item, text->toHtml(), editor.toHtml(), true, -1));
    }
}

void WbToolState::fontFamilyChanged(const QString &family)
{
    Document *doc = slide();
    if (!doc || m_updatingFont || !m_window)
        return;
    // The window's default font takes the family even when no text is selected. The size and style
    // slots do the same with their part.
    QFont font = m_window->defaultTextFont();
    font.setFamily(family);
    m_window->setDefaultTextFont(font);
    applyTextFormat(doc, [&](QTextCharFormat &f) { f.setFontFamily(family); });
}

void WbToolState::fontSizeChanged(const QString &size)
{
    Document *doc = slide();
    if (!doc || m_updatingFont || !m_window)
        return;
    QFont font = m_window->defaultTextFont();
    // A size that is no number is 0, which QFont refuses: the size stays.
    const int points = size.toInt();
    if (points > 0)
        font.setPointSize(points);
    m_window->setDefaultTextFont(font);
    // Takes the size from the font and not from points: when the entry is no number, the selected
    // texts get the default font's kept size instead of 0.
    applyTextFormat(doc, [&](QTextCharFormat &f) { f.setFontPointSize(font.pointSize()); });
}

void WbToolState::fontStyleChanged(QAbstractButton *button)
{
    Document *doc = slide();
    if (!doc || m_updatingFont || !m_window || !button)
        return;
    // The new state is read from the button, which has already toggled when the click is reported.
    // It goes to the default font first and then to the selected texts.
    const bool on = button->isChecked();
    QFont font = m_window->defaultTextFont();
    if (button == m_bar.boldButton)
        font.setBold(on);
    else if (button == m_bar.italicButton)
        font.setItalic(on);
    else if (button == m_bar.underlineButton)
        font.setUnderline(on);
    else if (button == m_bar.strikeButton)
        font.setStrikeOut(on);
    m_window->setDefaultTextFont(font);
    applyTextFormat(doc, [&](QTextCharFormat &f) {
        // A character format takes a weight in place of a bold flag; 75 and 50 equal QFont::Bold
        // and QFont::Normal on the scale of 0 to 99.
        if (button == m_bar.boldButton)
            f.setFontWeight(on ? 75 : 50);
        else if (button == m_bar.italicButton)
            f.setFontItalic(on);
        else if (button == m_bar.underlineButton)
            f.setFontUnderline(on);
        else if (button == m_bar.strikeButton)
            f.setFontStrikeOut(on);
    });
}

void WbToolState::fontAlignmentChanged(QAbstractButton *button)
{
    Document *doc = slide();
    if (!doc || m_updatingFont || !button)
        return;
    // Left is also the answer for a button that matches none of the three tests below.
    Qt::Alignment alignment = Qt::AlignLeft;
    if (button == m_bar.alignRightButton)
        alignment = Qt::AlignRight;
    else if (button == m_bar.alignCenterButton)
        alignment = Qt::AlignCenter;
    else if (button == m_bar.alignJustifyButton)
        alignment = Qt::AlignJustify;
    doc->setTextAlignment(alignment);
    for (QGraphicsItem *g : doc->selectedItems()) {
        Item *item = doc->itemFromGraphicsItem(g);
        auto *text = dynamic_cast<TextShape *>(item);
        if (!text)
            continue;
        QTextEdit editor;
        loadSelected(editor, text->toHtml());
        // loadSelected has selected the whole text, so all its paragraphs take the alignment.
        editor.setAlignment(alignment);
        button->setChecked(true);
        pushCommand(std::make_unique<SetShapeTextCommand>(doc, item, text->toHtml(), editor.toHtml(), true, -1));
    }
}

// --- Forwarders -----------------------------------------------------------------------------------------------

void WbToolState::setColorKeyHintsVisible(bool firstRow)
{
    if (m_picker)
        m_picker->setKeyHintsVisible(firstRow);
}

// The spin box limits the sum to its range: a width of 2 with a delta of -5 becomes 1. The change
// then runs lineWidthChanged as if the user had made it, selected shapes included.
void WbToolState::adjustLineWidth(int delta)
{
    if (m_bar.widthSpin)
        m_bar.widthSpin->setValue(m_bar.widthSpin->value() + delta);
}

} // namespace KR

#include "moc_wbtoolstate.cpp"
