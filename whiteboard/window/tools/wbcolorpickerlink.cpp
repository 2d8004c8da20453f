/*
 * Passes colours between a ColorPicker and the window's tool state. User actions travel as picker
 * signals, wired in connectPicker, to slots of the state; writes from the state go through
 * quietly, which blocks the picker's signals and raises m_quiet while the write runs. The flag is
 * needed beside the blocker because the picker also calls its host directly, through
 * isUpdatingColors and setCurrentSecondaryColor, and a blocked signal does not stop a direct call.
 * setPicker has to come before connectPicker, which does nothing without a picker.
 */
#include "wbcolorpickerlink.h"

#include "wbtoolstate.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QToolBar>

namespace KR {

WbColorPickerLink::WbColorPickerLink(WbToolState *state, std::function<void()> requestViewUpdate)
    : m_state(state)
    , m_requestViewUpdate(std::move(requestViewUpdate))
{
}

WbColorPickerLink::~WbColorPickerLink() = default;

// Run this once per picker: a second run would connect the same signals again, and the state's
// slots would then be called twice for one action.
void WbColorPickerLink::connectPicker()
{
    if (!m_picker)
        return;
    QObject::connect(m_picker, &ColorPicker::primaryColorChanged, m_state, &WbToolState::setCurrentPrimaryColor);
    QObject::connect(m_picker, &ColorPicker::secondaryColorChanged, m_state, &WbToolState::setCurrentSecondaryColor);
    QObject::connect(m_picker, &ColorPicker::primarySliderPressed, m_state, &WbToolState::opacitySliderPressed);
    QObject::connect(m_picker, &ColorPicker::primarySliderMoved, m_state, &WbToolState::opacitySliderMoved);
    QObject::connect(m_picker, &ColorPicker::primarySliderReleased, m_state, &WbToolState::opacitySliderReleased);
    QObject::connect(m_picker, &ColorPicker::moreButtonPressed, m_state, &WbToolState::getColorFromDialog);
}

template <class Write>
void WbColorPickerLink::quietly(Write write)
{
    if (!m_picker)
        return;
    // The former value is put back instead of false, so a quiet write started inside another one
    // does not end the outer silence early.
    const bool was = m_quiet;
    m_quiet = true;
    {
        const QSignalBlocker blocker(m_picker.data());
        write(m_picker.data());
    }
    m_quiet = was;
}

bool WbColorPickerLink::isUpdatingColors() const
{
    return m_quiet || m_state->isUpdatingColors();
}

void WbColorPickerLink::setCurrentSecondaryColor(const QColor &color)
{
    if (!m_quiet)
        m_state->setCurrentSecondaryColor(color);
}

void WbColorPickerLink::RequestQmlViewUpdate()
{
    if (m_requestViewUpdate)
        m_requestViewUpdate();
}

QColor WbColorPickerLink::primaryColor() const
{
    // The guarded pointer turns null when the picker is deleted. The answers are then black here
    // and white in secondaryColor, the pair WbToolState starts its normal palette with.
    return m_picker ? m_picker->primaryColor() : QColor(Qt::black);
}

QColor WbColorPickerLink::secondaryColor() const
{
    return m_picker ? m_picker->secondaryColor() : QColor(Qt::white);
}

void WbColorPickerLink::setPrimaryColor(const QColor &color)
{
    quietly([&](ColorPicker *p) { p->setPrimaryColor(color); });
}

void WbColorPickerLink::setSecondaryColor(const QColor &color, bool noFillLook)
{
    quietly([&](ColorPicker *p) { p->setSecondaryColor(color, noFillLook); });
}

void WbColorPickerLink::setOpacityValue(int percent)
{
    quietly([&](ColorPicker *p) { p->setOpacityValue(percent); });
}

bool WbColorPickerLink::isHighlighterMode() const
{
    return m_picker && m_picker->isHighlighterMode();
}

void WbColorPickerLink::clearColorGrid()
{
    quietly([](ColorPicker *p) { p->clearColorGrid(); });
}

void WbColorPickerLink::buildColorGrid()
{
    quietly([](ColorPicker *p) { p->buildColorGrid(); });
}

void WbColorPickerLink::buildHighlighterColorGrid()
{
    quietly([](ColorPicker *p) { p->buildHighlighterColorGrid(); });
}

void WbColorPickerLink::updateSecondaryLabel()
{
    quietly([](ColorPicker *p) { p->updateSecondaryLabel(); });
}

void WbColorPickerLink::resetToBlackAndWhite()
{
    quietly([](ColorPicker *p) { p->resetToBlackAndWhite(); });
}

void WbColorPickerLink::switchColors()
{
    quietly([](ColorPicker *p) { p->switchColors(); });
}

void WbColorPickerLink::setKeyHintsVisible(bool firstRow)
{
    quietly([&](ColorPicker *p) { p->setKeyHintsVisible(firstRow); });
}

} // namespace KR
