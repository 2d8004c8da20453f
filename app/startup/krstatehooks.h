#pragma once
// What the start-up state needs from subsystems that build on the application core.
// main installs these before the pre-start step; an empty hook means "not available" and the
// option or call that needs it does nothing.

#include <QtCore/QString>
#include <functional>

struct KrStateHooks
{
    // Main window: "TQ<version> on <operating system>".
    std::function<QString()> clientVersionDescription;
    // Crash reporting: an error report of the running process now; false when no reporter is installed.
    std::function<bool()> generateErrorReport;
    // Crash reporting: a test of the installed reporter.
    std::function<void()> crashTest;
    // Preferences: create/remove shortcuts and the URL protocol registration.
    std::function<void()> applyShortcutLinks;
    std::function<void()> removeLegacyShortcuts;
    // Web-service client: the account's display alias and e-mail (see Xps::getDisplayName, Xps::setAccountEmail).
    std::function<QString(const QString &)> displayName;
    std::function<QString(const QString &)> accountEmail;
    // Replaces the information box of KrState::showMessageWithoutApp (text already has CR LF line ends).
    std::function<void(const QString &)> showMessage;
};
