/*
 * Turns the scene's playback and recording commands into calls on the recordings list, the
 * recorder dialog and the recorder terminal, and tracks the playing and paused state. Joining the
 * scene comes first, since it finds those parts; a command whose target is missing or already
 * destroyed skips that call. State changes arrive from two sides: commands set the flags at once,
 * and the recorder's and viewer's signals correct them later.
 */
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
}

KrRecordingOptions::KrRecordingOptions(KrScene *scene, QObject *parent) : QObject(parent)
{
    start(scene);
}

void KrRecordingOptions::classBegin()
{
    // An object built with a scene has already joined it, and a second start would connect every
    // signal twice.
    if (!m_scene)
        start(KrScene::of(this));
}

void KrRecordingOptions::start(KrScene *scene)
{
    m_scene = scene;
    // Without a host the recordings and recorder pointers stay null, so the forwarding commands do
    // nothing.
    if (!m_scene->host())
        return;
    m_scene->registerRecordingOptions(this);
    if (MeetingSession *session = m_scene->session())
        connect(session, &MeetingSession::inCallChanged, this, &KrRecordingOptions::SlotConnectedChanged);
    m_recordings = m_scene->host()->recordedVideos();
    m_recorder = m_scene->sharingHost()->recordDialog();
    if (m_recorder)
        connect(m_recorder, &KrRecorderLink::SignalIsPlayingRecordingChanged, this,
                &KrRecordingOptions::SlotIsPlayingRecordingChanged);
    // The viewer exists only once the scene is loaded.
    connect(m_scene, &KrScene::SignalQmlViewFinishedLoaded, this, &KrRecordingOptions::initializeViewerConnections);
}

void KrRecordingOptions::setPlaying(bool playing)
{
    // A repeated value emits nothing: after playCurrent has set true, the recorder's own report of
    // true stays silent.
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
    // Cleared before the signal goes out, so a listener that reads both flags does not see a new
    // playback as paused.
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
        // Must precede the stop, so that a hang-up reading the list's flags already finds the stop
        // requested.
        m_recordings->setStopAlreadyRequested(true);
        m_recordings->stopRecording();
    }
}

void KrRecordingOptions::pausePlayback()
{
    if (KrRecorderTerminalLink *t = m_scene->sharingHost() ? m_scene->sharingHost()->recorderTerminal() : nullptr)
        t->recorderPause(true);
    m_paused = true;
    // The terminal is told in or out of a call, the dialog only during one; SlotConnectedChanged
    // brings the dialog up to date on joining.
    if (m_scene->inCall() && m_recorder)
        m_recorder->pausePlayback();
}

void KrRecordingOptions::resumePlayback()
{
    if (KrRecorderTerminalLink *t = m_scene->sharingHost() ? m_scene->sharingHost()->recorderTerminal() : nullptr)
        t->recorderPause(false);
    m_paused = false;
    if (m_scene->inCall() && m_recorder)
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
    // The dialog's own paused state decides here, not m_paused.
    if (m_recorder->playbackPaused())
        m_recorder->pausePlayback();
    else
        m_recorder->playbackStartGo();
}

void KrRecordingOptions::SlotPlaybackResumed()
{
    m_paused = false;
    m_playing = true;
    // Emitted even if playing was already true, unlike setPlaying, because the paused flag has no
    // signal of its own.
    emit isPlayingRecordingChanged();
    if (m_scene->inCall() && m_recorder)
        m_recorder->playbackStartGo();
}

void KrRecordingOptions::initializeViewerConnections()
{
    KrViewerLink *viewer = m_scene->sharingHost() ? m_scene->sharingHost()->viewer() : nullptr;
    // A missing viewer leaves the flag unset, so a later load tries again; once connected, further
    // loads must not connect twice, or each resume would run the slot twice.
    if (!viewer || m_viewerConnected)
        return;
    m_viewerConnected = true;
    connect(viewer, &KrViewerLink::SignalPlaybackResume, this, &KrRecordingOptions::SlotPlaybackResumed);
}

} // namespace KR

#include "moc_krrecordingoptions.cpp"
