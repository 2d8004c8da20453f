#pragma once
// UninstallPrompts: the uninstaller's two questions to the user. The program asks with message
// boxes; tests answer from a script.

class UninstallPrompts
{
public:
    enum Answer { Yes, No, Cancel };
    virtual ~UninstallPrompts() = default;
    // "Previous Version of TQ4 Is Still Running": terminate what would not quit?
    virtual Answer askTerminate() = 0;
    // "Confirm Uninstallation": remove the preferences too?
    virtual Answer askRemovePreferences() = 0;
};
