/*
 * Keeps the pointers through which the scene's data reaches the main window's docks, links, views
 * and models, and makes the newest host reachable program-wide. Constructing a host installs it
 * and destroying it uninstalls it, so no separate install call exists. The setters only store what
 * they are given and the getters hand it back. Nothing here takes ownership or emits a signal, so
 * callers must expect null both before a setter has run and after the object it set is gone.
 */
#include "qmlui/data/krscenehost.h"

#include "panels/participants/participantlistdockwidget.h"
#include "qmlui/data/krnotifications.h"
#include "qmlui/data/krparticipantlist.h"
#include "qmlui/data/krrecordedvideolist.h"
#include "qmlui/data/krrecorderlink.h"
#include "qmlui/data/krrecordingoptions.h"
#include "qmlui/data/krservicelink.h"
#include "qmlui/data/krsessionlist.h"
#include "qmlui/data/krsessionoptions.h"
#include "qmlui/data/krsharinglink.h"

namespace KR {

namespace {
KrSceneHost *g_host = nullptr;
}

KrSceneHost::KrSceneHost(QObject *parent) : QObject(parent) { g_host = this; }

// Only the host that is still installed clears the pointer. If A is built and then B, destroying A
// leaves B installed; destroying B then gives null, and does not bring A back.
KrSceneHost::~KrSceneHost()
{
    if (g_host == this)
        g_host = nullptr;
}

KrSceneHost *KrSceneHost::instance() { return g_host; }

void KrSceneHost::setParticipantListDock(ParticipantListDockWidget *dock) { m_participantDock = dock; }
void KrSceneHost::setHandRaiseDock(HandRaiseDockWidget *dock) { m_handRaiseDock = dock; }
ParticipantListDockWidget *KrSceneHost::participantListDock() const { return m_participantDock; }
HandRaiseDockWidget *KrSceneHost::handRaiseDock() const { return m_handRaiseDock; }
KrSharingLink *KrSceneHost::sharingClient() const { return m_sharing; }
KrServiceLink *KrSceneHost::service() const { return m_service; }
KrRecorderLink *KrSceneHost::recordDialog() const { return m_recorder; }
KrAccountSetupLink *KrSceneHost::setup() const { return m_setup; }
QObject *KrSceneHost::sessionTableView() const { return m_sessionTable; }
QObject *KrSceneHost::recordedTableView() const { return m_recordedTable; }
QObject *KrSceneHost::whiteboardWindow() const { return m_whiteboard; }
QObject *KrSceneHost::sharedScreenViewer() const { return m_viewer; }
KrParticipantList *KrSceneHost::participants() const { return m_participants; }
KrSessionList *KrSceneHost::roomList() const { return m_roomList; }
KrRecordedVideoList *KrSceneHost::recordedVideos() const { return m_recordedVideos; }
KrNotifications *KrSceneHost::notifications() const { return m_notifications; }
void KrSceneHost::setSharingClient(KrSharingLink *link) { m_sharing = link; }
void KrSceneHost::setService(KrServiceLink *link) { m_service = link; }
void KrSceneHost::setRecordDialog(KrRecorderLink *link) { m_recorder = link; }
// The setup link is held by a plain pointer, unlike the others, which are QPointers and turn null
// by themselves. Whoever sets it must set null before the object is destroyed.
void KrSceneHost::setSetup(KrAccountSetupLink *setup) { m_setup = setup; }
void KrSceneHost::setSessionTableView(QObject *view) { m_sessionTable = view; }
void KrSceneHost::setRecordedTableView(QObject *view) { m_recordedTable = view; }
void KrSceneHost::setWhiteboardWindow(QObject *window) { m_whiteboard = window; }
void KrSceneHost::setSharedScreenViewer(QObject *viewer) { m_viewer = viewer; }
void KrSceneHost::setParticipants(KrParticipantList *model) { m_participants = model; }
void KrSceneHost::setRoomList(KrSessionList *model) { m_roomList = model; }
void KrSceneHost::setRecordedVideos(KrRecordedVideoList *model) { m_recordedVideos = model; }
void KrSceneHost::setNotifications(KrNotifications *hub) { m_notifications = hub; }
KrSessionOptions *KrSceneHost::sessionOptions() const { return m_sessionOptions; }
KrRecordingOptions *KrSceneHost::recordingOptions() const { return m_recordingOptions; }

// The first facade stays until it is destroyed; the QPointer is then null and the next one to
// register takes the place.
void KrSceneHost::registerSessionOptions(KrSessionOptions *facade)
{
    if (!m_sessionOptions)
        m_sessionOptions = facade;
}

void KrSceneHost::registerRecordingOptions(KrRecordingOptions *facade)
{
    if (!m_recordingOptions)
        m_recordingOptions = facade;
}

} // namespace KR
