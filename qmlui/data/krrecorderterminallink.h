#pragma once
// KrRecorderTerminalLink: the meeting recorder terminal as the recordings model and the recording
// facade command it through the sharing client: whether there is one, and its playback (pause,
// play, jump to a position). The sharing client's adaptor answers it beside KrSharingLink; tests
// use a fake.

namespace KR {

class KrRecorderTerminalLink
{
public:
    virtual ~KrRecorderTerminalLink() = default;

    virtual bool hasRecorder() const = 0;
    virtual void recorderPause(bool pause) = 0;
    virtual void recorderPlay(bool play) = 0;
    virtual void recorderJumpTo(int position) = 0;
};

} // namespace KR
