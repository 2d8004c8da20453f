// The General page: closing and start-up behaviour, shortcuts of the desktop and the programs
// menu, the screen capture delay, the log level and encryption.

#include "preferences/setup.h"

#include "app/core/kr.h"
#include "app/core/krwin.h"
#include "app/core/pref.h"
#include "preferences/isetupphone.h"
#include "preferences/setupform.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

namespace {

const char kShortcutName[] = "TQ5";
// Has to differ from kShortcutName: removeLegacyShortcuts clears the links under this name, and
// with equal names it would delete those made by applyShortcutLinks.
const char kLegacyShortcutName[] = "TQ4";
const char kProtocol[] = "corvaview";
const char kProtocolDescription[] = "CorvaView Dialer";

QString g_programPath;

QString generalKey(const char *k) { return QString::fromLatin1(k); }

} // namespace

void Setup::on_radioCloseExit_toggled(bool checked)
{
    // Moving between radio buttons toggles both; only the one becoming checked may write, or the
    // one being left would store its own value too. 1 stands for exit, 0 for hide.
    if (checked)
        Pref::set(generalKey("pref_closeOption"), 1, false);
}

void Setup::on_radioCloseHide_toggled(bool checked)
{
    if (checked)
        Pref::set(generalKey("pref_closeOption"), 0, false);
}

void Setup::SlotCaptureDelayChanged(int ms)
{
    Pref::set(generalKey("pref_captureDelay"), ms, true);
    ui()->lblDelay->setText(tr("(%1ms)").arg(ms));
}

void Setup::SlotLogLevelChanged(const QString &text)
{
    // The text is compared with the translation from the form's own context, so the match holds in
    // a translated interface as well.
    const bool all = text == SetupForm::tr("All");
    // Read before setDebugLogging overwrites it. The restart notice appears only for a real change
    // made while the dialog is visible.
    const bool wasOn = Pref::getBool(generalKey("custom_debug_to_log"));
    if (all != wasOn && isVisible() && m_ui)
        m_ui->lblLogDetails->setText(tr("Log Details (Restart Required)"));
    setDebugLogging(all);
}

void Setup::setDebugLogging(bool on)
{
    // Both keys are written together so that they stay equal; SlotLogLevelChanged reads only the
    // second one.
    Pref::set(generalKey("custom_debug"), on, true);
    Pref::set(generalKey("custom_debug_to_log"), on, true);
    if (m_phone)
        m_phone->setDebugLogging(on);
}

void Setup::SlotSslAvailable(bool available)
{
    m_sslAvailable = available;
    // Without the secure connection, encryption is off and cannot be chosen.
    Pref *encryption = Pref::find(generalKey("pref_encryption"));
    if (!encryption)
        return;
    if (!available && Pref::getBool(generalKey("pref_encryption"), false)) {
        // The click must come before the editor is disabled below, since click() does nothing on a
        // disabled button.
        if (m_ui)
            m_ui->chkEncrypt->click();
        else
            Pref::set(generalKey("pref_encryption"), false, false);
    }
    encryption->setEditorEnabled(available);
}

QString Setup::programPath()
{
    return g_programPath.isEmpty() ? QCoreApplication::applicationFilePath() : g_programPath;
}

void Setup::setProgramPath(const QString &path) { g_programPath = path; }

// Links whose preference is off are passed on as false too, so a later call also applies a
// switch-off. The protocol is registered whatever the preferences say.
int Setup::applyShortcutLinks()
{
    const QString program = programPath();
    const QString name = generalKey(kShortcutName);
    KrWin::setStartupLink(name, program, Pref::getBool(generalKey("pref_link_autoStart"), false));
    KrWin::setDesktopLink(name, program, Pref::getBool(generalKey("pref_link_autoDesktop2"), false), false);
    KrWin::setProgramsLink(name, program, Pref::getBool(generalKey("pref_link_autoPrograms"), false));
    KrWin::registerProtocol(generalKey(kProtocol), generalKey(kProtocolDescription), program);
    return 0;
}

int Setup::removeLegacyShortcuts()
{
    const QString program = programPath();
    const QString name = generalKey(kLegacyShortcutName);
    KrWin::setStartupLink(name, program, false);
    KrWin::setDesktopLink(name, program, false, false);
    KrWin::setDesktopLink(name, program, false, true);
    KrWin::setProgramsLink(name, program, false);
    // The protocol name is shared with applyShortcutLinks, so that method has to run after this
    // one if the protocol is to stay registered.
    KrWin::unregisterProtocol(generalKey(kProtocol));
    return 0;
}

// Turns on the desktop and programs menu links; the start-up link keeps following its stored
// preference.
void Setup::setDefaultShortcutLinks()
{
    Pref::set(generalKey("pref_link_autoDesktop2"), true, true);
    Pref::set(generalKey("pref_link_autoPrograms"), true, true);
    applyShortcutLinks();
}
