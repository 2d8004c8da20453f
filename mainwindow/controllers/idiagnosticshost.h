#pragma once
// IDiagnosticsHost: what the diagnostics controller needs from the window itself: the values of
// the system-information text, the translation loader, the skin-dependent actions, the notice box,
// the call-information and shortcut dialogs. Its tools (log window, updater, About dialog, the
// system information tool) are IDiagnosticsToolsHost, the help hints, panels and web pages
// IDiagnosticsHelpHost. The
// hub's adaptor (hosts/diagnosticswindowhost.h) answers all three; tests answer them with a
// recorder.
//
// Threads: GUI thread only.

#include "mainwindow/controllers/systeminformation.h"

#include <QtCore/QString>

class IDiagnosticsHost
{
public:
    virtual ~IDiagnosticsHost() = default;

    virtual SystemInformation systemInformation() = 0;
    virtual void log(const QString &text, int level) = 0;

    // --- Languages: loads the translation, then every window and the scene are translated again ---
    virtual void loadTranslation(const QString &code) = 0;
    virtual void retranslateAll() = 0;

    // --- Skin ---
    virtual bool isPhoneEnabled() = 0;
    virtual void updateSpeakerPhoneAction() = 0;
    virtual void setPhoneActionVisible(bool visible) = 0;
    virtual bool isPhonePanelFloating() = 0;
    virtual void putAwayPhonePanel() = 0;
    virtual QString accountSkin() = 0;
    virtual void setAccountSetupTabShown(bool shown) = 0;
    virtual void setHandRaiseActionVisible(bool visible) = 0;
    virtual void updateCallControls() = 0;

    // --- Notices ---
    // An information box over the window, run to its end: the text, then, when not empty, the
    // details as preformatted lines.
    virtual void showNotice(const QString &title, const QString &text, const QString &details) = 0;

    // --- Dialogs: the call information (made once, kept) and the shortcut dialog (run modally) ---
    virtual void showCallInfoDialog() = 0;
    // Hides it when it exists (the call ended).
    virtual void hideCallInfoDialog() = 0;
    virtual void runShortcutDialog() = 0;
};
