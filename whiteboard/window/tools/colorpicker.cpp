/*
 * Builds the colour picker and turns clicks, digit keys, drops and slider moves into colour and
 * opacity changes. The current colours live in a dynamic property of the two swatch labels, so
 * setting a swatch is what changes the state. A primary colour leaves through a signal unless the
 * host is pushing colours in, a secondary colour goes straight to the host, and a switch to
 * transparent has its own signal. The grid holds one palette at a time: clearColorGrid() has to
 * run before the other one is built, and m_highlighterMode then steers keys, hints, default pair
 * and retranslation.
 */
#include "colorpicker.h"

#include "colorlabel.h"

#include <QtCore/QMimeData>
#include <QtGui/QCursor>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QIcon>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>
#include <QtWidgets/QToolTip>

namespace KR {

namespace {

const char ColorProperty[] = "color";
// buildGrid() fixes the whole picker to one of these sizes; the highlighter palette is narrower
// because it has 7 columns against 10.
const QSize NormalSize(290, 44);
const QSize HighlighterSize(235, 44);

// The tip stays untranslated source text, so buildGrid() and changeEvent() can each run it through
// tr() for the language of the moment; whiteText selects white instead of black for the cell's
// digit.
struct Cell {
    const char *tip;
    QRgb color;
    bool whiteText;
};

// Row 0 then row 1 of each palette; the digit of a row-0 cell is its column + 1.
const Cell NormalFirst[] = {{QT_TRANSLATE_NOOP("KR::ColorPicker", "Black"), qRgb(0, 0, 0), true},
                            {QT_TRANSLATE_NOOP("KR::ColorPicker", "White"), qRgb(255, 255, 255), false},
                            {QT_TRANSLATE_NOOP("KR::ColorPicker", "Red"), qRgb(255, 0, 0), false},
                            {QT_TRANSLATE_NOOP("KR::ColorPicker", "Orange"), qRgb(255, 127, 0), false},
                            {QT_TRANSLATE_NOOP("KR::ColorPicker", "Yellow"), qRgb(255, 255, 0), false},
                            {QT_TRANSLATE_NOOP("KR::ColorPicker", "Green"), qRgb(0, 255, 0), false},
                            {QT_TRANSLATE_NOOP("KR::ColorPicker", "Cyan"), qRgb(0, 255, 255), false},
                            {QT_TRANSLATE_NOOP("KR::ColorPicker", "Blue"), qRgb(0, 0, 255), true},
                            {QT_TRANSLATE_NOOP("KR::ColorPicker", "Pink"), qRgb(255, 0, 255), false}};
// Each entry sits under the NormalFirst entry of the same index: index 2 pairs Red (255, 0, 0)
// with Dark Red (127, 0, 0). An insertion in one row shifts the pairs and the digit keys, and no
// row may outgrow CellCount, the size of the cell arrays.
const Cell NormalSecond[] = {{QT_TRANSLATE_NOOP("KR::ColorPicker", "Gray"), qRgb(64, 64, 64), true},
                             {QT_TRANSLATE_NOOP("KR::ColorPicker", "Light Gray"), qRgb(192, 192, 192), false},
                             {QT_TRANSLATE_NOOP("KR::ColorPicker", "Dark Red"), qRgb(127, 0, 0), true},
                             {QT_TRANSLATE_NOOP("KR::ColorPicker", "Dark Orange"), qRgb(127, 63, 0), true},
                             {QT_TRANSLATE_NOOP("KR::ColorPicker", "Dark Yellow"), qRgb(127, 127, 0), true},
                             {QT_TRANSLATE_NOOP("KR::ColorPicker", "Dark Green"), qRgb(0, 127, 0), true},
                             {QT_TRANSLATE_NOOP("KR::ColorPicker", "Dark Cyan"), qRgb(0, 127, 127), true},
                             {QT_TRANSLATE_NOOP("KR::ColorPicker", "Dark Blue"), qRgb(0, 0, 127), true},
                             {QT_TRANSLATE_NOOP("KR::ColorPicker", "Dark Pink"), qRgb(127, 0, 127), true}};
const Cell HighlighterFirst[] = {{QT_TRANSLATE_NOOP("KR::ColorPicker", "Yellow"), qRgb(255, 255, 0), false},
                                 {QT_TRANSLATE_NOOP("KR::ColorPicker", "Magenta"), qRgb(255, 0, 255), false},
                                 {QT_TRANSLATE_NOOP("KR::ColorPicker", "Cyan"), qRgb(0, 255, 255), false},
                                 {QT_TRANSLATE_NOOP("KR::ColorPicker", "Green"), qRgb(0, 255, 0), false},
                                 {QT_TRANSLATE_NOOP("KR::ColorPicker", "Orange"), qRgb(255, 127, 0), false},
                                 {QT_TRANSLATE_NOOP("KR::ColorPicker", "Red"), qRgb(255, 0, 0), false},
                                 {QT_TRANSLATE_NOOP("KR::ColorPicker", "Blue"), qRgb(0, 0, 255), true}};
// One entry shorter than the row above, which leaves column 6 for the More Colors cell. The counts
// 7 and 6 are repeated as literals in buildGrid() and changeEvent() and have to follow these
// arrays.
const Cell HighlighterSecond[] = {{QT_TRANSLATE_NOOP("KR::ColorPicker", "Dark Yellow"), qRgb(127, 127, 0), true},
                                  {QT_TRANSLATE_NOOP("KR::ColorPicker", "Dark Magenta"), qRgb(127, 0, 127), false},
                                  {QT_TRANSLATE_NOOP("KR::ColorPicker", "Dark Cyan"), qRgb(0, 127, 127), true},
                                  {QT_TRANSLATE_NOOP("KR::ColorPicker", "Dark Green"), qRgb(0, 127, 0), true},
                                  {QT_TRANSLATE_NOOP("KR::ColorPicker", "Dark Orange"), qRgb(127, 63, 0), true},
                                  {QT_TRANSLATE_NOOP("KR::ColorPicker", "Dark Red"), qRgb(127, 0, 0), true}};

// Stretches the picture to a square without smoothing. The swatches ask for 23, their own fixed
// side, the Transparent cell for 18.
QPixmap pattern(int side)
{
    return QPixmap(QStringLiteral(":/wb/Resources/opaque.png"))
        .scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QLabel *swatch(QWidget *parent, const QPoint &at, const QString &tip)
{
    auto *label = new QLabel(parent);
    label->move(at);
    label->setFixedSize(23, 23);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    // Without this the Window colour that setSwatchColor() puts in the palette would not be
    // painted.
    label->setAutoFillBackground(true);
    label->setToolTip(tip);
    return label;
}

// Changes the stored value and the background together and sends no signal. A pixmap on the label
// is drawn over that background, so callers set or clear it themselves.
void setSwatchColor(QLabel *label, const QColor &color)
{
    label->setProperty(ColorProperty, color);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, color);
    label->setPalette(p);
}

QString percent(int value)
{
    return QStringLiteral("%1%").arg(value);
}

} // namespace

// The host is already called from here, through buildColorGrid() and setPrimaryColor(), so it has
// to be able to answer before this constructor returns; a null host is allowed.
ColorPicker::ColorPicker(IColorPickerHost *host, QWidget *parent)
    : QWidget(parent)
    , m_host(host)
{
    setObjectName(QStringLiteral("ColorPicker"));
    resize(341, 135);
    setStyleSheet(QStringLiteral("QWidget#ColorPicker { background-color: qlineargradient(x1: 0, y1: 0, x2: 1, "
                                 "y2: 1, stop: 0 #dadbde, stop: 1 #f6f7fa);}"));
    setWindowIcon(QIcon(QStringLiteral(":/wb/Resources/quillmark-new-logo.png")));

    m_layout = new QHBoxLayout(this);
    m_showerFrame = new QFrame(this);
    m_showerFrame->setObjectName(QStringLiteral("colorShowerFrame"));
    m_showerFrame->setFixedSize(105, 43);
    m_showerFrame->setFrameShape(QFrame::NoFrame);
    m_gridFrame = new QFrame(this);
    m_gridFrame->setObjectName(QStringLiteral("colorGridFrame"));
    m_gridFrame->setFrameShape(QFrame::NoFrame);
    m_layout->addWidget(m_showerFrame);
    m_layout->addWidget(m_gridFrame);
    m_grid = new QGridLayout(m_gridFrame);
    m_grid->setSpacing(0);
    m_grid->setContentsMargins(0, 0, 0, 0);

    // Created before the primary swatch so that it lies beneath it: the two 23-pixel squares start
    // 10 pixels apart and share a 13-pixel corner.
    m_secondaryLabel = swatch(m_showerFrame, QPoint(15, 14), tr("Secondary Color"));
    m_primaryLabel = swatch(m_showerFrame, QPoint(5, 4), tr("Primary Color"));
    m_slider = new QSlider(Qt::Horizontal, m_showerFrame);
    m_slider->setGeometry(40, 15, 61, 21);
    // The slider clamps to this range, so opacityValue() never returns 0. The value is set before
    // the connections below, which keeps the start value from being reported as a change.
    m_slider->setRange(1, 100);
    m_slider->setValue(100);
    m_slider->setFocusPolicy(Qt::NoFocus);
    m_opacityLabel = new QLabel(tr("Opacity:"), m_showerFrame);
    m_opacityLabel->setAlignment(Qt::AlignCenter);
    fitOpacityLabel();
    setSwatchColor(m_primaryLabel, Qt::black);
    setSwatchColor(m_secondaryLabel, Qt::white);

    connect(m_slider, &QSlider::sliderPressed, this, &ColorPicker::primarySliderPressing);
    connect(m_slider, &QSlider::sliderMoved, this, &ColorPicker::primarySliderMoving);
    connect(m_slider, &QSlider::sliderReleased, this, &ColorPicker::primarySliderReleasing);
    connect(m_slider, &QSlider::valueChanged, this, &ColorPicker::primarySliderValueChanged);

    // These two buttons reach under the swatches' corners; lower() keeps the swatches on top, both
    // for painting and for mouse clicks.
    m_defaultColors = new ColorLabel(m_showerFrame, tr("Default Colors"));
    m_defaultColors->setColorSwatch(false);
    m_defaultColors->move(0, 24);
    m_defaultColors->lower();
    m_swap = new ColorLabel(m_showerFrame, tr("Swap Colors"));
    m_swap->setPicture(QPixmap(QStringLiteral(":/wb/Resources/switchArrow.png")));
    m_swap->move(25, 0);
    m_swap->setColorSwatch(false);
    m_swap->lower();
    // Made once and kept across palette changes: buildGrid() only moves it, and clearColorGrid()
    // leaves it alone.
    m_moreColors = new ColorLabel(m_gridFrame, tr("More Colors"));
    m_moreColors->setText(QStringLiteral("..."));
    m_moreColors->setColorSwatch(false);
    connect(m_defaultColors, &ColorLabel::clicked, this, &ColorPicker::resetToBlackAndWhite);
    connect(m_swap, &ColorLabel::clicked, this, &ColorPicker::switchColors);
    connect(m_moreColors, &ColorLabel::clicked, this, &ColorPicker::moreColorsPressed);

    buildColorGrid();

    setAcceptDrops(true);
    m_slider->setToolTip(percent(100));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    setPrimaryColor(Qt::black);
    // The picker starts with the pattern on the secondary swatch, so switchColors() does nothing
    // until a secondary colour is set.
    updateSecondaryLabel();
}

// The widgets are children of the picker or its frames and go with it; the host is not owned and
// is not deleted.
ColorPicker::~ColorPicker() = default;

void ColorPicker::fitOpacityLabel()
{
    // The word sits over the slider, beside the swap arrows: a longer one widens the frame to
    // the right rather than running over the arrows or being cut.
    const int width = qMax(61, m_opacityLabel->fontMetrics().horizontalAdvance(m_opacityLabel->text()) + 4);
    // A text 50 pixels wide gives max(61, 54) = 61 and a frame of 40 + 61 + 4 = 105, the normal
    // width; one of 80 pixels gives 84 and a frame of 128.
    m_opacityLabel->setGeometry(40, 0, width, 20);
    m_showerFrame->setFixedSize(qMax(105, 40 + width + 4), 43);
}

// The picker's own words follow a language switch; the colour cells' names come with the grid.
void ColorPicker::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    m_opacityLabel->setText(tr("Opacity:"));
    fitOpacityLabel();
    m_primaryLabel->setToolTip(tr("Primary Color"));
    m_secondaryLabel->setToolTip(tr("Secondary Color"));
    m_defaultColors->setToolTip(tr("Default Colors"));
    m_swap->setToolTip(tr("Swap Colors"));
    m_moreColors->setToolTip(tr("More Colors"));
    if (m_transparent)
        m_transparent->setToolTip(tr("Transparent"));
    // The table has to be the one the present cells were built from, which m_highlighterMode
    // records. The null checks cover the time between clearColorGrid() and the next build, when
    // the arrays are empty.
    const Cell *first = m_highlighterMode ? HighlighterFirst : NormalFirst;
    const Cell *second = m_highlighterMode ? HighlighterSecond : NormalSecond;
    for (int c = 0; c < (m_highlighterMode ? 7 : 9); ++c)
        if (m_firstRow[c])
            m_firstRow[c]->setToolTip(tr(first[c].tip));
    for (int c = 0; c < (m_highlighterMode ? 6 : 9); ++c)
        if (m_secondRow[c])
            m_secondRow[c]->setToolTip(tr(second[c].tip));
}

void ColorPicker::buildColorGrid()
{
    buildGrid(false);
}

void ColorPicker::buildHighlighterColorGrid()
{
    buildGrid(true);
}

// Expects an empty grid: it overwrites the cell pointers without deleting what they pointed to, so
// cells of an earlier palette would stay in the layout with no pointer left for clearColorGrid()
// to find them.
void ColorPicker::buildGrid(bool highlighter)
{
    m_highlighterMode = highlighter;
    const QSize size = highlighter ? HighlighterSize : NormalSize;
    setFixedSize(size);
    setGeometry(QRect(QPoint(0, 0), size));

    const Cell *first = highlighter ? HighlighterFirst : NormalFirst;
    const Cell *second = highlighter ? HighlighterSecond : NormalSecond;
    const int firstCount = highlighter ? 7 : 9;
    const int secondCount = highlighter ? 6 : 9;
    const auto make = [this](const Cell &row) {
        auto *cell = new ColorLabel(m_gridFrame, tr(row.tip));
        cell->setColor(QColor(row.color));
        cell->setTextColor(row.whiteText ? Qt::white : Qt::black);
        connect(cell, &ColorLabel::clicked, this, &ColorPicker::gridColorPressed);
        return cell;
    };
    for (int c = 0; c < firstCount; ++c) {
        m_firstRow[c] = make(first[c]);
        m_firstRow[c]->setText(QString::number(c + 1));
        m_grid->addWidget(m_firstRow[c], 0, c);
    }
    for (int c = 0; c < secondCount; ++c) {
        m_secondRow[c] = make(second[c]);
        m_grid->addWidget(m_secondRow[c], 1, c);
    }
    // Takes the cell out of its old position first, then puts it after the last colour of row 1:
    // column 9 in the normal palette, column 6 in the highlighter's.
    m_grid->removeWidget(m_moreColors);
    m_grid->addWidget(m_moreColors, 1, highlighter ? 6 : 9);

    // Only the normal palette has this cell, so m_transparent stays null in highlighter mode. Its
    // text "0" names the key that does the same.
    if (!highlighter) {
        m_transparent = new ColorLabel(m_gridFrame, tr("Transparent"));
        m_transparent->setPicture(pattern(18));
        m_transparent->setText(QStringLiteral("0"));
        m_transparent->setColorSwatch(false);
        connect(m_transparent, &ColorLabel::clicked, this, &ColorPicker::gridColorPressed);
        m_grid->addWidget(m_transparent, 0, 9);
    }
    // The picture follows the pair that resetToBlackAndWhite() sets for this palette.
    m_defaultColors->setPicture(QPixmap(highlighter ? QStringLiteral(":/wb/Resources/yellowandmagenta.png")
                                                    : QStringLiteral(":/wb/Resources/balckandwhite.png")));
    if (m_host)
        m_host->RequestQmlViewUpdate();

    // Widgets added to a parent that is already on screen start hidden, as after a palette change.
    // The cast also skips the grid layout, which is a child of the frame too.
    for (QObject *child : m_gridFrame->children()) {
        if (auto *w = qobject_cast<ColorLabel *>(child))
            w->show();
    }
    m_grid->update();
    updateGeometry();
}

// Leaves m_highlighterMode as it was until the next build, which sets it.
void ColorPicker::clearColorGrid()
{
    QList<ColorLabel *> cells;
    // The loop variable refers to the array slot itself, so the assignment empties the slot and
    // not a copy.
    for (ColorLabel *&c : m_firstRow) {
        if (c)
            cells << c;
        c = nullptr;
    }
    for (ColorLabel *&c : m_secondRow) {
        if (c)
            cells << c;
        c = nullptr;
    }
    if (m_transparent)
        cells << m_transparent;
    m_transparent = nullptr;
    // The delete is immediate, so this must not run inside a slot called by a cell's own clicked
    // signal.
    for (ColorLabel *c : cells) {
        m_grid->removeWidget(c);
        disconnect(c, &ColorLabel::clicked, this, &ColorPicker::gridColorPressed);
        delete c;
    }
}

// Looks in the layout rather than in the arrays, so it also finds the Transparent and More Colors
// cells; an empty or outside position gives null.
ColorLabel *ColorPicker::cell(int row, int column) const
{
    QLayoutItem *item = m_grid->itemAtPosition(row, column);
    return item ? qobject_cast<ColorLabel *>(item->widget()) : nullptr;
}

QColor ColorPicker::primaryColor() const
{
    return m_primaryLabel->property(ColorProperty).value<QColor>();
}

// While the pattern shows, the result depends on who put it there: white after
// updateSecondaryLabel(), Qt::transparent after makeSecondaryTransparent(). Use
// isSecondaryTransparent() to tell a pattern from a colour.
QColor ColorPicker::secondaryColor() const
{
    return m_secondaryLabel->property(ColorProperty).value<QColor>();
}

// The swatch is updated before the signal, so a slot that calls primaryColor() gets the new value.
// The signal is sent even when the colour is unchanged.
void ColorPicker::setPrimaryColor(const QColor &color)
{
    QPixmap filled(m_primaryLabel->size());
    filled.fill(color);
    m_primaryLabel->setPixmap(filled);
    setSwatchColor(m_primaryLabel, color);
    if (!m_host || !m_host->isUpdatingColors())
        emit primaryColorChanged(color);
}

// With repaintOnly the colour argument is ignored: the swatch goes back to the pattern and the
// host hears nothing.
void ColorPicker::setSecondaryColor(const QColor &color, bool repaintOnly)
{
    if (repaintOnly) {
        updateSecondaryLabel();
        return;
    }
    setSwatchColor(m_secondaryLabel, color);
    // An empty pixmap uncovers the background colour; otherwise an earlier pattern would stay on
    // top of it.
    m_secondaryLabel->setPixmap(QPixmap());
    m_secondaryPattern = false;
    if (m_host)
        m_host->setCurrentSecondaryColor(color);
}

void ColorPicker::updateSecondaryLabel()
{
    setSwatchColor(m_secondaryLabel, Qt::white);
    m_secondaryLabel->setPixmap(pattern(23));
    m_secondaryPattern = true;
}

// Unlike updateSecondaryLabel() this reports the change, and does so even while the host is
// updating colours. setCurrentSecondaryColor() is not called on this path.
void ColorPicker::makeSecondaryTransparent()
{
    m_secondaryLabel->setPixmap(pattern(23));
    m_secondaryPattern = true;
    setSwatchColor(m_secondaryLabel, Qt::transparent);
    emit secondaryColorChanged(QColor(Qt::transparent));
}

void ColorPicker::gridColorPressed(Qt::MouseButton button)
{
    // sender() is null unless a signal led here, so a direct call has no effect.
    auto *cell = qobject_cast<ColorLabel *>(sender());
    if (!cell)
        return;
    // Tested before the button: a click on Transparent concerns the secondary colour whichever
    // mouse button was used.
    if (cell == m_transparent)
        makeSecondaryTransparent();
    else if (button == Qt::LeftButton)
        setPrimaryColor(cell->color());
    else if (button == Qt::RightButton)
        setSecondaryColor(cell->color(), false);
}

void ColorPicker::moreColorsPressed(Qt::MouseButton button)
{
    emit moreButtonPressed(button);
}

void ColorPicker::switchColors()
{
    // With the pattern showing there is no secondary colour to trade. Otherwise both values are
    // read first, because setPrimaryColor() overwrites the one that the secondary swatch needs.
    if (m_secondaryPattern)
        return;
    const QColor p = primaryColor();
    const QColor s = secondaryColor();
    setPrimaryColor(s);
    setSecondaryColor(p, false);
}

void ColorPicker::resetToBlackAndWhite()
{
    if (m_highlighterMode) {
        setPrimaryColor(QColor(255, 255, 0));
        setSecondaryColor(QColor(255, 0, 255), false);
    } else {
        setPrimaryColor(Qt::black);
        setSecondaryColor(Qt::white, false);
    }
}

// Digit d means column d - 1, so 7 in row 0 of the highlighter palette gives column 6, Blue. Digit
// 0 is refused here because the callers deal with it beforehand.
ColorLabel *ColorPicker::keyCell(int digit, int row) const
{
    if (digit < 1 || digit > 9 || row < 0 || row > 1)
        return nullptr;
    ColorLabel *c = cell(row, digit - 1);
    // The highlighter palette's More-colours cell sits where the second row's digit 7 points.
    return c && c->isColorSwatch() ? c : nullptr;
}

void ColorPicker::selectPrimaryColorByKey(int digit, int row)
{
    if (m_highlighterMode && digit > 7)
        return;
    // Zero never reaches keyCell(): row 1 asks for more colours with the left button, which stands
    // for primary, and row 0 makes the secondary colour transparent, in highlighter mode as well.
    if (digit == 0) {
        if (row == 1)
            emit moreButtonPressed(Qt::LeftButton);
        else
            makeSecondaryTransparent();
        return;
    }
    if (ColorLabel *c = keyCell(digit, row))
        setPrimaryColor(c->color());
}

void ColorPicker::selectSecondaryColorByKey(int digit, int row)
{
    if (m_highlighterMode && digit > 7)
        return;
    if (digit == 0) {
        // The right button marks the request as one for the secondary colour, whatever the row.
        emit moreButtonPressed(Qt::RightButton);
        return;
    }
    if (ColorLabel *c = keyCell(digit, row))
        setSecondaryColor(c->color(), false);
}

void ColorPicker::setKeyHintsVisible(bool firstRow)
{
    const int columns = m_highlighterMode ? 7 : 10;
    if (firstRow) {
        for (int c = 0; c < columns; ++c) {
            // The remainder turns column 9, the Transparent cell, into 0 instead of 10, matching
            // its key.
            if (ColorLabel *top = cell(0, c))
                top->setText(QString::number((c + 1) % 10));
            if (ColorLabel *bottom = cell(1, c))
                bottom->setText(bottom == m_moreColors ? QStringLiteral("...") : QString());
        }
        return;
    }
    // Leaves the digits on the first row, as the highlighter palette shows no hints on its second.
    if (m_highlighterMode)
        return;
    for (int c = 0; c < columns; ++c) {
        if (ColorLabel *top = cell(0, c))
            top->setText(QString());
        if (ColorLabel *bottom = cell(1, c))
            bottom->setText(bottom == m_moreColors ? QStringLiteral(".0.") : QString::number(c + 1));
    }
}

// The tool tip is set here because primarySliderValueChanged() does not touch it. A value that
// differs from the present one is reported through that slot like a user's change; an equal one
// sends no signal.
void ColorPicker::setOpacityValue(int value)
{
    m_slider->setToolTip(percent(value));
    m_slider->setValue(value);
}

int ColorPicker::opacityValue() const
{
    return m_slider->value();
}

void ColorPicker::primarySliderPressing()
{
    m_sliderPressed = true;
    emit primarySliderPressed();
}

void ColorPicker::primarySliderMoving(int value)
{
    m_slider->setToolTip(percent(value));
    // Shows the number during the drag; the tool tip set above would appear only on a later hover.
    QToolTip::showText(QCursor::pos(), percent(value));
    emit primarySliderMoved(value);
}

void ColorPicker::primarySliderReleasing()
{
    // The flag is cleared after the signal, so a value set by a listener still counts as part of
    // this drag and starts no second press-move-release.
    emit primarySliderReleased();
    m_sliderPressed = false;
}

void ColorPicker::primarySliderValueChanged(int value)
{
    // During a drag primarySliderMoving() already reports each step; passing on valueChanged too
    // would report it twice.
    if (m_sliderPressed)
        return;
    // A click on the groove, a key, the wheel or a set value: one whole press-move-release.
    emit primarySliderPressed();
    emit primarySliderMoved(value);
    emit primarySliderReleased();
}

// The swatch geometry is relative to its frame while pos is relative to the picker, hence the
// mapping.
bool ColorPicker::overSwatch(const QPoint &pos, QLabel *swatch) const
{
    const QRect r(m_showerFrame->mapTo(this, swatch->geometry().topLeft()), swatch->size());
    return r.contains(pos);
}

namespace {

bool isColourCopy(const QDropEvent *event)
{
    return event->mimeData() && event->mimeData()->hasColor() && event->dropAction() == Qt::CopyAction;
}

} // namespace

void ColorPicker::dragEnterEvent(QDragEnterEvent *event)
{
    if (isColourCopy(event)
        && (overSwatch(event->pos(), m_primaryLabel) || overSwatch(event->pos(), m_secondaryLabel)))
        event->acceptProposedAction();
}

// The position is judged anew at each move, and the explicit ignore() withdraws an earlier
// acceptance once the pointer leaves a swatch.
void ColorPicker::dragMoveEvent(QDragMoveEvent *event)
{
    if (isColourCopy(event)
        && (overSwatch(event->pos(), m_primaryLabel) || overSwatch(event->pos(), m_secondaryLabel)))
        event->acceptProposedAction();
    else
        event->ignore();
}

// The drag handlers keep no state and draw no highlight, so there is nothing to undo.
void ColorPicker::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
}

void ColorPicker::dropEvent(QDropEvent *event)
{
    if (!isColourCopy(event)) {
        event->ignore();
        return;
    }
    const QColor color = qvariant_cast<QColor>(event->mimeData()->colorData());
    // The primary swatch is tested first because it lies on top: a drop on the shared corner
    // belongs to it. From here a dropped colour takes the same path as a clicked one.
    if (overSwatch(event->pos(), m_primaryLabel)) {
        event->acceptProposedAction();
        setPrimaryColor(color);
    } else if (overSwatch(event->pos(), m_secondaryLabel)) {
        event->acceptProposedAction();
        setSecondaryColor(color, false);
    } else {
        event->ignore();
    }
}

} // namespace KR

#include "moc_colorpicker.cpp"
