#pragma once
// WbPickerPort: what the window's tool state asks of the colour picker of the Colors tool bar.
// Every operation here is quiet: it changes what the picker shows and reports nothing back, because
// the tool state itself applies the colours to the slide afterwards. Colours the user picks reach
// the window through the picker's own signals.

#include <QtGui/QColor>

namespace KR {

class WbPickerPort
{
public:
    virtual ~WbPickerPort() = default;

    virtual QColor primaryColor() const = 0;
    virtual QColor secondaryColor() const = 0;
    virtual void setPrimaryColor(const QColor &color) = 0;
    // noFillLook: the secondary swatch shows the no-fill pattern instead of the colour.
    virtual void setSecondaryColor(const QColor &color, bool noFillLook) = 0;
    // 0 to 100.
    virtual void setOpacityValue(int percent) = 0;
    // The highlighter palette (yellow, magenta, ...) instead of the normal one.
    virtual bool isHighlighterMode() const = 0;
    virtual void clearColorGrid() = 0;
    virtual void buildColorGrid() = 0;
    virtual void buildHighlighterColorGrid() = 0;
    // The secondary swatch shows the no-fill pattern.
    virtual void updateSecondaryLabel() = 0;
    virtual void resetToBlackAndWhite() = 0;
    virtual void switchColors() = 0;
    // true puts the digit labels on the grid's first row, false on its second.
    virtual void setKeyHintsVisible(bool firstRow) = 0;
};

} // namespace KR
