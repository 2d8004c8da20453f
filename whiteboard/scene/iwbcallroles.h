#pragma once
// IWbCallRoles: the local participant's part in the call and the window's reading state, as the
// slides, commands and senders ask about them. All are answered on the GUI thread.

#include <QtCore/QString>

namespace KR {

class IWbCallRoles
{
public:
    virtual bool isInCall() const = 0;
    // Only the presenter sends slides and commands to the others.
    virtual bool isPresenter() const = 0;
    virtual bool isModerator() const = 0;
    // While paused, what the presenter does is queued on the slide instead of sent.
    virtual bool isPresentationPaused() const = 0;
    // Set while a workbook file is read: commands are applied, not sent, and texts not rendered.
    virtual bool isLoadingFile() const = 0;
    virtual int localUserId() const = 0;
    virtual QString localCallId() const = 0;

protected:
    ~IWbCallRoles() = default;
};

} // namespace KR
