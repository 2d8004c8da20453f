#include "mainwindow/wiring/wiring.h"

#include "mainwindow/mainwindowparts.h"
#include "mainwindow/tq4.h"
#include "telephony/tqphone.h"
#include "widgets/krslider.h"

// Not connected yet (the window's telephony slots come with the telephony part): the controller's
// subsystem failure (queued), voice mail, connected, disconnected, error connecting, out ringing and
// blocked, in ringing, received text and URL, microphone mute, gain changes, phone and error events;
// the sliders' valueChanged -> SlotVoipSetMicGain and SlotVoipSetSpeakerGain.
void HubWiring::telephony(MainWindowParts &parts)
{
    tqphone *phone = tqphone::existing();
    if (!phone)
        return;
    tq4Class &ui = parts.window().form();
    check(parts, QObject::connect(phone, &tqphone::SignalVoipMicLevelChanged, ui.sliderMic, &KrSlider::SlotVolume),
          "tqphone::SignalVoipMicLevelChanged");
    check(parts, QObject::connect(phone, &tqphone::SignalVoipSpeakerLevelChanged, ui.sliderSpeaker, &KrSlider::SlotVolume),
          "tqphone::SignalVoipSpeakerLevelChanged");
}
