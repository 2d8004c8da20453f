#include "qmlui/data/krrecordingoptions.h"

#include "meeting/meetingsession.h"
#include "qmlui/data/krrecordedvideolist.h"
#include "qmlui/data/krrecorderlink.h"
#include "qmlui/data/krrecorderterminallink.h"
#include "qmlui/data/krscene.h"
#include "qmlui/data/krviewerlink.h"

namespace KR {

KrRecordingOptions::KrRecordingOptions(QObject *parent) : QObject(parent)
{
    if (!sceneHost())
        return;
    KrScene::instance()->registerRecordingOptions(this);
    if (MeetingSession *session = sceneSession())
        connect(session, &MeetingSession::inCallChanged, this, &KrRecordingOptions::SlotConnectedChanged);
    m_recordings = sceneHost()->recordedVideos();
    m_recorder = sceneSharingHost()->recordDialog();
    if (m_recorder)
        connect(m_recorder, &KrRecorderLink::SignalIsPlayingRecordingChanged, this,
                &KrRecordingOptions::SlotIsPlayingRecordingChanged);
    // The viewer exists only once the scene is loaded.
    connect(KrScene::instance(), &KrScene::SignalQmlViewFinishedLoaded, this, &KrRecordingOptions::initializeViewerConnections);
}

void KrRecordingOptions::setPlaying(bool playing)
{
    if (m_playing == playing)
        return;
    m_playing = playing;
    emit isPlayingRecordingChanged();
}

void KrRecordingOptions::refreshList()
{
    if (m_recordings)
        m_recordings->refreshList();
}

void KrRecordingOptions::recordSession()
{
    if (m_recordings)
        m_recordings->recordSession();
}

void KrRecordingOptions::gotoBeginning()
{
    if (m_recordings)
        m_recordings->gotoBeginning();
}

void KrRecordingOptions::lastSection()
{
    if (m_recordings)
        m_recordings->lastSection();
}

void KrRecordingOptions::nextSection()
{
    if (m_recordings)
        m_recordings->nextSection();
}

void KrRecordingOptions::manageOnline()
{
    if (m_recordings)
        m_recordings->manageOnline();
}

void KrRecordingOptions::renameCurrent()
{
    if (m_recordings)
        m_recordings->renameCurrent();
}

void KrRecordingOptions::removeSelected()
{
    if (m_recordings)
        m_recordings->removeSelected();
}

void KrRecordingOptions::getRecordingsForSession(const QString &accessCode)
{
    if (m_recordings)
        m_recordings->getRecordingsForSession(accessCode);
}

void KrRecordingOptions::playCurrent()
{
    m_paused = false;
    setPlaying(true);
    if (m_recordings)
        m_recordings->playCurrent();
}

void KrRecordingOptions::stopAndDisconnectPlayback()
{
    setPlaying(false);
    if (m_recordings)
        m_recordings->stopAndDisconnectPlayback();
}

void KrRecordingOptions::stopRecording()
{
    setPlaying(false);
    if (m_recordings) {
        m_recordings->setStopAlreadyRequested(true);
        m_recordings->stopRecording();
    }
}

void KrRecordingOptions::pausePlayback()
{
    if (KrRecorderTerminalLink *t = sceneSharingHost() ? sceneSharingHost()->recorderTerminal() : nullptr)
        t->recorderPause(true);
    m_paused = true;
    if (sceneInCall() && m_recorder)
        m_recorder->pausePlayback();
}

void KrRecordingOptions::resumePlayback()
{
    if (KrRecorderTerminalLink *t = sceneSharingHost() ? sceneSharingHost()->recorderTerminal() : nullptr)
        t->recorderPause(false);
    m_paused = false;
    if (sceneInCall() && m_recorder)
        m_recorder->playbackStartGo();
}

void KrRecordingOptions::SlotIsPlayingRecordingChanged(bool playing)
{
    if (playing)
        m_paused = false;
    setPlaying(playing);
}

void KrRecordingOptions::SlotConnectedChanged(bool connected)
{
    if (!connected || !m_recorder)
        return;
    if (m_recorder->playbackPaused())
        m_recorder->pausePlayback();
    else
        m_recorder->playbackStartGo();
}

void KrRecordingOptions::SlotPlaybackResumed()
{
    m_paused = false;
    m_playing = true;
    emit isPlayingRecordingChanged();
    if (sceneInCall() && m_recorder)
        m_recorder->playbackStartGo();
}

void KrRecordingOptions::initializeViewerConnections()
{
    KrViewerLink *viewer = sceneSharingHost() ? sceneSharingHost()->viewer() : nullptr;
    if (!viewer || m_viewerConnected)
        return;
    m_viewerConnected = true;
    connect(viewer, &KrViewerLink::SignalPlaybackResume, this, &KrRecordingOptions::SlotPlaybackResumed);
}

} // namespace KR

#include "moc_krrecordingoptions.cpp"
