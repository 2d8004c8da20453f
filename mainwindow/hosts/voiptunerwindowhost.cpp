/*
 * Carries out the tuning wizard's requests through the main window, the dial and phone
 * controllers, the preferences dialog and the desktop. The window is held by reference and must
 * outlive this host; the controllers and the dialog are guarded, and requests to them lapse once
 * they are gone. No call state is kept here: connection questions go to the window each time.
 */
#include "mainwindow/hosts/voiptunerwindowhost.h"

#include "app/core/kr.h"
#include "app/core/krwin.h"
#include "mainwindow/controllers/dialcontroller.h"
#include "mainwindow/controllers/phonecontroller.h"
#include "mainwindow/tq4.h"
#include "preferences/setup.h"
#include "qmlui/scene/krwindowmanager.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStandardPaths>
#include <QtCore/QUrl>

VoipTunerWindowHost::VoipTunerWindowHost(tq4 &window, DialController &dial, PhoneController &phone, Setup *setup,
                                         std::function<KrWindowManager *()> windowManager)
    : m_window(window), m_dial(&dial), m_phone(&phone), m_setup(setup), m_windowManager(std::move(windowManager))
{
}

VoipTunerWindowHost::~VoipTunerWindowHost() = default;

void VoipTunerWindowHost::dialVoice(const QString &number) { m_window.Dial(number, true, false, false); }
void VoipTunerWindowHost::hangUpAll()
{
    if (m_dial)
        m_dial->HangUp(-1, false);
}
void VoipTunerWindowHost::reportClientEvent(const QVariantMap &details) { m_window.ReportClientEvent(details); }
bool VoipTunerWindowHost::isConnectedCall() { return m_window.IsConnectedCall(); }
void VoipTunerWindowHost::disconnectMeeting() { m_window.SlotActionDisconnect(); }
void VoipTunerWindowHost::hideForModalDialog(bool hide) { m_window.HideForModalDialog(hide); }

void VoipTunerWindowHost::showAllWindows()
{
    // The manager is asked for on every call rather than stored, so one created or replaced after
    // construction is still found. Both an empty function and a null manager are accepted, and
    // then nothing is shown.
    if (KrWindowManager *manager = m_windowManager ? m_windowManager() : nullptr)
        manager->showAll();
}

void VoipTunerWindowHost::pressDialPadKey(char key)
{
    if (m_phone)
        m_phone->PressDialPadKey(key, true);
}

void VoipTunerWindowHost::testNetwork()
{
    if (m_setup)
        m_setup->testNetworkAtStartup();
}

void VoipTunerWindowHost::openUrl(const QUrl &url) { Kr::shellOpen(url.toString()); }

void VoipTunerWindowHost::openSoundControlPanel(int page)
{
    // The sound panel is an optional package.
    if (QStandardPaths::findExecutable(QStringLiteral("pavucontrol")).isEmpty()) {
        // The message gets the main window as parent only while that is visible;
        // hideForModalDialog may have hidden it, and then the message stands on its own.
        Kr::errorDialog(QCoreApplication::translate("VoipTunerWindowHost",
                                                    "The sound settings panel (pavucontrol) is not installed. Install "
                                                    "it, or use your desktop's sound settings."),
                        m_window.isVisible() ? static_cast<QWidget *>(&m_window) : nullptr);
        // Without the executable the launch below is not attempted, so the user gets the
        // explanation instead.
        return;
    }
    KrWin::openSoundControlPanel(page);
}
