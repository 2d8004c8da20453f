#pragma once
// WbToolState: the window's Properties tool bar (pen width, polygon sides, fill style and the text
// font controls) and the state that keeps it and the colour picker in step with the current
// drawing tool and the selection. A control the user changes becomes the default for new shapes
// of the current slide and, for the selected shapes, one undo command per shape, each sent to the
// participants while sharing.
//
// The updating flags are set only while the state itself writes into a control, so that the
// control's own slot ignores the write; they are plain re-entry guards on the GUI thread.

#include "whiteboard/items/item.h"
#include "wbpropertiesbar.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QPen>
#include <functional>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;
class QTextCharFormat;
class QToolBar;

namespace KR {

class Document;
class WbPickerPort;
class WhiteBoardWindow;

class WbToolState : public QObject
{
    Q_OBJECT
public:
    explicit WbToolState(WhiteBoardWindow *window);
    ~WbToolState() override;

    // What the state needs of the drawing tool bar; each may stay empty.
    struct DrawingToolBarLink
    {
        std::function<void(int style)> setCurrentStyle;
        std::function<void(int sides)> setPolygonSides;
        std::function<bool()> isUrlTextChecked;
    };
    void setDrawingToolBarLink(const DrawingToolBarLink &link) { m_drawingToolBar = link; }
    DrawingToolBarLink drawingToolBarLink() const { return m_drawingToolBar; }

    // The colour picker; not owned, null for none (the colours then only reach the slide).
    void setPicker(WbPickerPort *picker) { m_picker = picker; }
    WbPickerPort *picker() const { return m_picker; }

    // --- Building (once, by the window's form set-up) ---
    // The Properties tool bar, without parent, with its width, sides and style groups (hidden).
    void createPropertiesToolBar();
    // The font frame, third widget of the Properties tool bar; its controls hidden.
    void createFontToolBar();
    // Shows or hides the eight font controls together; the frame stays.
    void setFontControlsVisible(bool visible) { m_bar.setFontControlsVisible(visible); }
    // Enabled or disabled together (disabled while the slide's text editor is open).
    void setFontControlsEnabled(bool enabled) { m_bar.setFontControlsEnabled(enabled); }
    // The font controls show this font (the text tool's default) without taking it for a change.
    void showFont(const QFont &font);

    QToolBar *propertiesToolBar() const { return m_bar.toolBar; }
    QFrame *widthGroup() const { return m_bar.widthGroup; }
    QFrame *sidesGroup() const { return m_bar.sidesGroup; }
    QFrame *styleGroup() const { return m_bar.styleGroup; }
    QSpinBox *widthSpin() const { return m_bar.widthSpin; }
    QSpinBox *sidesSpin() const { return m_bar.sidesSpin; }
    QComboBox *styleCombo() const { return m_bar.styleCombo; }
    QFrame *fontFrame() const { return m_bar.fontFrame; }
    QComboBox *fontFamilyCombo() const { return m_bar.fontFamilyCombo; }
    QComboBox *fontSizeCombo() const { return m_bar.fontSizeCombo; }
    QButtonGroup *fontStyleGroup() const { return m_bar.fontStyleGroup; }
    QButtonGroup *fontAlignGroup() const { return m_bar.fontAlignGroup; }
    QPushButton *boldButton() const { return m_bar.boldButton; }
    QPushButton *italicButton() const { return m_bar.italicButton; }
    QPushButton *underlineButton() const { return m_bar.underlineButton; }
    QPushButton *strikeButton() const { return m_bar.strikeButton; }
    QPushButton *alignLeftButton() const { return m_bar.alignLeftButton; }
    QPushButton *alignCenterButton() const { return m_bar.alignCenterButton; }
    QPushButton *alignRightButton() const { return m_bar.alignRightButton; }
    QPushButton *alignJustifyButton() const { return m_bar.alignJustifyButton; }
    // The widgets setFontControlsVisible shows and hides.
    QList<QWidget *> fontControls() const { return m_bar.fontControls(); }

    // --- Saved palettes ---
    QPen highlighterPen() const { return m_highlighterPen; }
    QBrush highlighterBrush() const { return m_highlighterBrush; }

    bool isUpdatingColors() const { return m_updatingColors; }
    bool isUpdatingSides() const { return m_updatingSides; }
    // The colours in use: the picker's, or the last ones given without a picker.
    QColor primaryColor() const;
    QColor secondaryColor() const;

    // A pen of a colour and width as the tools draw with it (round cap and join).
    static QPen toolPen(const QColor &color, int width);

public slots:
    // --- Following the tool ---
    void setPropertiesFromItemType(int tool, int oldTool, int style, int oldStyle);
    void setPropertiesFromItemStyle(int style);
    void slotSetSidesFromItemStyle(int style);
    // --- Following the selection ---
    void updateShapeActions();
    // --- Controls changed by the user ---
    void styleChanged(int index);
    void lineWidthChanged(int width);
    void opacitySliderPressed();
    void opacitySliderMoved(int percent);
    void opacitySliderReleased();
    void setCurrentPrimaryColor(const QColor &color);
    void setCurrentSecondaryColor(const QColor &color);
    void getColorFromDialog(Qt::MouseButton button);
    void setToDefaultColors();
    void swapColors();
    void fontFamilyChanged(const QString &family);
    void fontSizeChanged(const QString &size);
    void fontStyleChanged(QAbstractButton *button);
    void fontAlignmentChanged(QAbstractButton *button);
    // --- Forwarders for the slide's keys ---
    void setColorKeyHintsVisible(bool firstRow);
    void adjustLineWidth(int delta);
    void setWidthUpdating(bool on) { m_updatingWidth = on; }

private:
    Document *slide() const;
    // The current slide when its view is editable.
    Document *editableSlide() const;
    void selectStyleText(const QString &text);
    void setGroupsVisible(bool width, bool sides, bool style) { m_bar.setGroupsVisible(width, sides, style); }
    void writeWidth(int width);
    void writeSides(int sides);
    // Into the highlighter's palette or back out of it.
    void changePalette(bool toHighlighter);
    void switchPalette(bool highlighter);
    void primaryToPicker(const QColor &color);
    // The slide's tool pen takes the colour, and the picker shows it as the primary colour.
    void setToolPenColor(Document *doc, const QColor &color);
    void secondaryToPicker(const QColor &color);
    void showSingleItem(Document *slide, Item *item);
    void showTextItem(Item *item);
    void showSeveralItems(Document *slide, const QList<Item *> &items);
    void applyTextFormat(Document *slide, const std::function<void(QTextCharFormat &)> &change);

    WhiteBoardWindow *m_window;
    WbPickerPort *m_picker = nullptr;
    DrawingToolBarLink m_drawingToolBar;
    WbPropertiesBar m_bar;

    QPen m_textPen;
    QPen m_normalPen;
    QBrush m_normalBrush;
    QPen m_highlighterPen;
    QBrush m_highlighterBrush;
    // Where the picker would be without one: the colours the state last gave it.
    QColor m_primary = Qt::black;
    QColor m_secondary = Qt::white;

    bool m_updatingWidth = false;
    bool m_updatingOpacity = false;
    bool m_updatingColors = false;
    bool m_updatingStyle = false;
    bool m_updatingSides = false;
    bool m_updatingFont = false;
};

} // namespace KR
