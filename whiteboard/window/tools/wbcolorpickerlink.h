#pragma once
// WbColorPickerLink: joins the colour picker of the Colors tool bar to the window's tool state,
// both ways. The state writes into the picker quietly (nothing is reported back while it does);
// what the user picks reaches the state through the picker's signals and host calls.

#include "colorpicker.h"
#include "wbpickerport.h"

#include <QtCore/QPointer>

namespace KR {

class WbToolState;

class WbColorPickerLink : public IColorPickerHost, public WbPickerPort
{
public:
    WbColorPickerLink(WbToolState *state, std::function<void()> requestViewUpdate);
    ~WbColorPickerLink() override;

    // The picker made with this link as its host; not owned.
    void setPicker(ColorPicker *picker) { m_picker = picker; }
    ColorPicker *colorPicker() const { return m_picker; }
    // The picker's signals to the state's slots.
    void connectPicker();

    // IColorPickerHost
    bool isUpdatingColors() const override;
    void setCurrentSecondaryColor(const QColor &color) override;
    void RequestQmlViewUpdate() override;

    // WbPickerPort
    QColor primaryColor() const override;
    QColor secondaryColor() const override;
    void setPrimaryColor(const QColor &color) override;
    void setSecondaryColor(const QColor &color, bool noFillLook) override;
    void setOpacityValue(int percent) override;
    bool isHighlighterMode() const override;
    void clearColorGrid() override;
    void buildColorGrid() override;
    void buildHighlighterColorGrid() override;
    void updateSecondaryLabel() override;
    void resetToBlackAndWhite() override;
    void switchColors() override;
    void setKeyHintsVisible(bool firstRow) override;

private:
    // Runs a write into the picker with its reports held back.
    template <class Write>
    void quietly(Write write);

    WbToolState *m_state;
    std::function<void()> m_requestViewUpdate;
    QPointer<ColorPicker> m_picker;
    bool m_quiet = false;
};

} // namespace KR
