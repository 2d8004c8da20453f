#include "mainwindow/wiring/wiring.h"

#include "mainwindow/hosts/meetingcallwindowhost.h"
#include "mainwindow/mainwindowparts.h"
#include "preferences/setup.h"
#include "qmlui/data/krscene.h"
#include "telephony/ui/dialogvoiptuner.h"
#include "telephony/ui/tqphonetunerphone.h"

void HubWiring::audioTuner(MainWindowParts &parts)
{
    DialogVoipTuner *tuner = parts.audioTuner();
    if (!tuner)
        return;
    check(parts, QObject::connect(&parts.callHost(), &MeetingCallWindowHost::SignalShowAudioTuningWizard, tuner,
                                  [tuner] { tuner->showWizard(); }),
          "MeetingCallWindowHost::SignalShowAudioTuningWizard");
    check(parts, QObject::connect(&parts.setup(), &Setup::SignalAudioDevicesChanged, tuner, &DialogVoipTuner::Initialize),
          "Setup::SignalAudioDevicesChanged");
    // The scene's gain-slider items give the sliders back while the wizard is open.
    KR::KrScene *scene = KR::KrScene::instance();
    check(parts, QObject::connect(tuner, &DialogVoipTuner::SignalOpened, scene, &KR::KrScene::SignalAudioTunerOpened),
          "DialogVoipTuner::SignalOpened");
    check(parts, QObject::connect(tuner, &DialogVoipTuner::SignalClosed, scene, &KR::KrScene::SignalAudioTunerClosed),
          "DialogVoipTuner::SignalClosed");
    // Without a telephony controller the sliders show no level and the gains stay as they are.
    TqphoneTunerPhone::connect(tuner);
}
