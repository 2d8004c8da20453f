// CPresentation: the playback state of the viewer and the commands that steer a recorder in the call.
#include "corvaview/presentation.h"
#include "corvaview/ui/krviewer.h"

namespace KR {

long CPresentation::GetWasRecorded(bool &out)
{
    out = m_wasRecorded;
    return KR_S_OK;
}

long CPresentation::SetWasRecorded(bool on)
{
    m_wasRecorded = on;
    // The flag is stored before this test, so the call succeeds without a viewer too, and
    // GetWasRecorded() then still returns the new value.
    if (m_viewer)
        m_viewer->SetWasRecorded(on, false);
    return KR_S_OK;
}

long CPresentation::SetPlaybackDuration(long long length)
{
    // Nothing is stored here, so without a viewer the length is dropped and the caller learns it
    // from the error.
    if (!m_viewer)
        return KR_E_UNEXPECTED;
    return m_viewer->SetPlaybackDuration(length);
}

// The command goes privately to the recorder's call, as a command text (no leading space).
long CPresentation::SendRecorderCommand(const QString &text, bool resetsChat)
{
    if (m_recorderCall.isNull())
        return KR_E_FAIL;
    const long hr = SendCommand(m_recorderCall, text);
    // The chat is reset after a successful send, so a command that failed leaves it as it was. The
    // sink is optional and has no effect on the result.
    if (resetsChat && KR_SUCCEEDED(hr) && m_sink)
        m_sink->EventChatReset();
    return hr;
}

long CPresentation::RecorderDedicated(bool)
{
    return SendRecorderCommand(QStringLiteral("recorder:dedicated"), false);
}

// The false case sends a stop, not a pause; pausing and resuming go through RecorderPause().
long CPresentation::RecorderPlay(bool fromStart)
{
    return SendRecorderCommand(fromStart ? QStringLiteral("recorder:playfromstart") : QStringLiteral("recorder:stop"),
                               false);
}

long CPresentation::RecorderPause(bool pause)
{
    return SendRecorderCommand(pause ? QStringLiteral("recorder:pause") : QStringLiteral("recorder:unpause"), false);
}

long CPresentation::RecorderPlayFast(bool fast)
{
    return SendRecorderCommand(fast ? QStringLiteral("recorder:playfast") : QStringLiteral("recorder:playnormal"),
                               false);
}

// The position is appended in decimal, so 90 gives "recorder:jumpto:90"; its range is not checked
// here. Both jump commands ask for the chat reset.
long CPresentation::RecorderJumpTo(int position)
{
    return SendRecorderCommand(QStringLiteral("recorder:jumpto:") + QString::number(position), true);
}

long CPresentation::RecorderJump(bool forward)
{
    return SendRecorderCommand(forward ? QStringLiteral("recorder:jumpforward") : QStringLiteral("recorder:jumpback"),
                               true);
}

// The result tells whether the request was sent; the duration itself is not returned here.
long CPresentation::RecorderGetDuration()
{
    return SendRecorderCommand(QStringLiteral("recorder:getduration"), false);
}

long CPresentation::RecorderPlayChat(bool on)
{
    return SendRecorderCommand(QStringLiteral("recorder:playchat:") + QLatin1Char(on ? '1' : '0'), false);
}

} // namespace KR
