#pragma once
// ColorPicker: the widget of the whiteboard's colour tool bar. Two overlapping swatches show the
// primary colour (pens and outlines) and the secondary colour (fills), an opacity slider, and a
// two-row grid of colour cells in one of two palettes: the normal one and the highlighter's.
// Colours come from clicks on cells (left: primary, right: secondary), digit keys typed on a slide,
// cells dragged onto a swatch, swapping, the palette's default pair, or the window's colour dialog.
// The picker keeps no colour of its own beyond what its swatches show.

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QSlider;

namespace KR {

class ColorLabel;

// What the picker asks of the window that owns it.
class IColorPickerHost
{
public:
    virtual ~IColorPickerHost() = default;
    // Set while the window itself pushes colours into the picker: the primary colour is then
    // not reported back.
    virtual bool isUpdatingColors() const = 0;
    // A secondary colour chosen in the picker (called directly, whatever isUpdatingColors says).
    virtual void setCurrentSecondaryColor(const QColor &color) = 0;
    // The picker changed its size: the window lays itself out and repaints.
    virtual void RequestQmlViewUpdate() = 0;
};

class ColorPicker : public QWidget
{
    Q_OBJECT
public:
    static constexpr int CellCount = 9;

    ColorPicker(IColorPickerHost *host, QWidget *parent = nullptr);
    ~ColorPicker() override;

    // Palettes: the window clears the grid, then builds exactly one of the two.
    void clearColorGrid();
    void buildColorGrid();
    void buildHighlighterColorGrid();
    bool isHighlighterMode() const { return m_highlighterMode; }

    QColor primaryColor() const;
    QColor secondaryColor() const;
    // The secondary swatch shows the transparency pattern (no fill) instead of a colour.
    bool isSecondaryTransparent() const { return m_secondaryPattern; }
    // Shows the transparency pattern on the secondary swatch, which then reads back as white.
    void updateSecondaryLabel();
    void setOpacityValue(int percent);
    int opacityValue() const;

    // Colour keys: digit 1 to 9 picks the cell in that column of the row (0 or 1); digit 0 stands
    // for "Transparent" (primary, row 0) or the colour dialog.
    void selectPrimaryColorByKey(int digit, int row);
    void selectSecondaryColorByKey(int digit, int row);
    // The digit hints on the first row (true) or on the second (false, normal palette only).
    void setKeyHintsVisible(bool firstRow);

    // The widgets, for the window's layout and for tests.
    ColorLabel *cell(int row, int column) const;
    ColorLabel *transparentCell() const { return m_transparent; }
    ColorLabel *moreColorsCell() const { return m_moreColors; }
    ColorLabel *defaultColorsButton() const { return m_defaultColors; }
    ColorLabel *swapButton() const { return m_swap; }
    QLabel *primaryColorLabel() const { return m_primaryLabel; }
    QLabel *secondaryColorLabel() const { return m_secondaryLabel; }
    QSlider *primarySlider() const { return m_slider; }
    QGridLayout *gridLayout() const { return m_grid; }

signals:
    void primarySliderPressed();
    void primarySliderMoved(int value);
    void primarySliderReleased();
    void primaryColorChanged(const QColor &color);
    void secondaryColorChanged(const QColor &color);
    void moreButtonPressed(Qt::MouseButton button);

public slots:
    void setPrimaryColor(const QColor &color);
    void setSecondaryColor(const QColor &color, bool repaintOnly);
    void setSecondaryColor(const QColor &color) { setSecondaryColor(color, false); }
    void switchColors();
    void resetToBlackAndWhite();
    void primarySliderPressing();
    void primarySliderMoving(int value);
    void primarySliderReleasing();
    void primarySliderValueChanged(int value);
    void gridColorPressed(Qt::MouseButton button);
    void moreColorsPressed(Qt::MouseButton button);

protected:
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildGrid(bool highlighter);
    void makeSecondaryTransparent();
    void fitOpacityLabel();
    // The colour cell a key addresses; null for an empty position or a cell that is no colour.
    ColorLabel *keyCell(int digit, int row) const;
    bool overSwatch(const QPoint &pos, QLabel *swatch) const;

    IColorPickerHost *m_host;
    ColorLabel *m_firstRow[CellCount] = {};
    ColorLabel *m_transparent = nullptr;
    ColorLabel *m_secondRow[CellCount] = {};
    ColorLabel *m_moreColors = nullptr;
    ColorLabel *m_defaultColors = nullptr;
    ColorLabel *m_swap = nullptr;
    bool m_highlighterMode = false;
    bool m_sliderPressed = false;
    bool m_secondaryPattern = false;
    QHBoxLayout *m_layout = nullptr;
    QFrame *m_showerFrame = nullptr;
    QFrame *m_gridFrame = nullptr;
    QGridLayout *m_grid = nullptr;
    QLabel *m_primaryLabel = nullptr;
    QLabel *m_secondaryLabel = nullptr;
    QSlider *m_slider = nullptr;
    QLabel *m_opacityLabel = nullptr;
};

} // namespace KR
