// The command table of the web-service client: for each request code, the name the request is
// sent under and what its reply does. The request operations (xpsrequests.cpp) take the name from
// here; the reply handler (xpsreplies.cpp) runs the row of the code the transport hands back.

#include "service/xps.h"

#include <QtCore/QFile>
#include <QtCore/QSettings>

#include "app/core/krlog.h"
#include "service/xpshost.h"
#include "service/xpsreader.h"

namespace {
// Tells whether the service did what was asked, which is more than the exchange having succeeded:
// a reply can arrive in good order and still carry a false "result". False is the fallback handed
// to the reader, so a body without the field counts as a refusal.
bool resultFlag(const QString &body)
{
    return XpsReader(body).boolean(QStringLiteral("result"), false);
}
} // namespace

// Looks up the row of a code. The lambdas are written inside a member of Xps so that they share
// its access to the class, and they capture nothing: all they work on comes in through x and r.
// The row returned lives in a static table, so the pointer stays valid after the call and must not
// be deleted.
const Xps::Command *Xps::findCommand(XpsCommand code)
{
    using C = XpsCommand;
    // Columns are the code, the name sent, a second name for requests that share the code, and the
    // reply handler. Every column but the code may be null, so test before use: Get, Upload and
    // GetRecordings have no name, and JoinVoiceQueue, LeaveVoiceQueue, ShareRecording and
    // SendEvent have no handler. Names aren't unique either: StartRecording and StopRecording both
    // send "recorder.record", which is why rows are found by code.
    static const Command table[] = {
        {C::ValidateLogin, "validateLogin", nullptr,
         [](Xps &x, const Reply &r) {
             // The login handler gets the status, code and error text separately instead of the
             // single r.ok that most rows pass on.
             x.handleValidation(r.connection, r.status, r.code, r.errorText, r.body, r.requester, r.data);
         }},
        {C::SetMyInfo, "setMyInfo", nullptr, [](Xps &x, const Reply &r) { x.deliver(r.requester, &Xps::SignalXpsSetMyInfo, r.ok); }},
        {C::Four11Lookup, "four11.lookup", nullptr,
         [](Xps &x, const Reply &r) {
             // The body is parsed only on success; a failure delivers an empty CFour11. The string
             // kept with the request goes back too, so a receiver can tell which lookup was
             // answered.
             x.deliver(r.requester, &Xps::SignalXpsFour11, r.ok, r.data.toString(),
                       r.ok ? readFour11(r.body) : CFour11());
         }},
        {C::GetModuleDetails, "getModuleDetails", nullptr,
         [](Xps &x, const Reply &r) {
             // Starts from the info that went with the request and lets readModuleInfo fill it
             // from the body. After a failure the receiver therefore gets the info just as it was
             // sent.
             CFileInfo info = r.data.value<CFileInfo>();
             if (r.ok) {
                 readModuleInfo(r.body, info);
                 // Both versions are stored and passed to the host before the delivery, so a slot
                 // run by the signal already finds the new ones. A failed reply leaves the earlier
                 // values in place.
                 x.m_minVersion = info.minversion;
                 x.m_recVersion = info.recversion;
                 host()->setServerVersions(x.m_minVersion, x.m_recVersion);
             }
             x.deliver(r.requester, &Xps::SignalXpsModuleInfo, r.ok, info);
         }},
        {C::GetNearestServer, "getNearestServer", nullptr,
         [](Xps &x, const Reply &r) { x.handleNearestServers(r.connection, r.ok, r.code, r.body, r.data); }},
        {C::EmailInvite, "emailInvite", nullptr,
         [](Xps &x, const Reply &r) { x.deliver(r.requester, &Xps::SignalXpsSendEmailInvite, r.ok); }},
        {C::GetSessionGuidFromPin, "getSessionGuidFromPin", nullptr,
         [](Xps &x, const Reply &r) {
             x.handleSessionGuid(r.status, r.code, r.errorText, r.body, r.requester, r.data);
         }},
        {C::GetVoiceParticipants, "asterisk.getParticipants", nullptr,
         [](Xps &x, const Reply &r) {
             x.deliver(r.requester, &Xps::SignalXpsVoiceParticipants, r.ok,
                       r.ok ? readVoiceParticipants(r.body) : CVoiceParticipantList());
         }},
        {C::AddModerator, "addModerator", nullptr,
         [](Xps &x, const Reply &r) {
             // Adding and removing share this signal, and the last argument tells them apart: true
             // here, false in the RemoveModerator row. An add that the service refuses with a
             // false "result" is thus delivered as false, the string sent, true.
             x.deliver(r.requester, &Xps::SignalXpsModeratorStatus, r.ok && resultFlag(r.body), r.data.toString(),
                       true);
         }},
        {C::RemoveModerator, "removeModerator", nullptr,
         [](Xps &x, const Reply &r) {
             x.deliver(r.requester, &Xps::SignalXpsModeratorStatus, r.ok && resultFlag(r.body), r.data.toString(),
                       false);
         }},
        {C::Mute, "mute", nullptr, [](Xps &x, const Reply &r) { x.deliver(r.requester, &Xps::SignalXpsMute, r.ok, r.data.toBool()); }},
        {C::MuteAll, "muteAll", nullptr,
         [](Xps &x, const Reply &r) { x.deliver(r.requester, &Xps::SignalXpsMuteAll, r.ok, r.data.toBool()); }},
        {C::Zap, "zap", nullptr, [](Xps &x, const Reply &r) { emit x.SignalXpsZap(r.ok, r.data.toString()); }},
        {C::Lock, "lock", nullptr, [](Xps &x, const Reply &r) { x.deliver(r.requester, &Xps::SignalXpsLock, r.ok, r.data.toString()); }},
        {C::Unlock, "unlock", nullptr,
         [](Xps &x, const Reply &r) { x.deliver(r.requester, &Xps::SignalXpsUnLock, r.ok, r.data.toString()); }},
        {C::CloseSession, "closeSession", nullptr,
         [](Xps &x, const Reply &r) { x.deliver(r.requester, &Xps::SignalXpsEndSession, r.ok, r.data.toString()); }},
        {C::GetMeetings, "getMeetings", nullptr,
         [](Xps &x, const Reply &r) {
             KrLog::log(QStringLiteral("Received SessionList"), 0);
             // The host's scheduled dial comes before the delivery, and a failed list doesn't
             // start it.
             if (r.ok)
                 host()->runInitialDialIfScheduled();
             x.deliver(r.requester, &Xps::SignalXpsGetSessions, r.ok,
                       r.ok ? readMeetings(r.body) : CPlannedSessionVector());
         }},
        {C::UpdateMeeting, "updateMeeting", nullptr,
         [](Xps &x, const Reply &r) { x.deliver(r.requester, &Xps::SignalXpsUpdateSession, r.ok, x.meetingOf(r)); }},
        {C::AddMeeting, "addMeeting", "createMeeting",
         [](Xps &x, const Reply &r) {
             const CPlannedSession meeting = x.meetingOf(r);
             if (r.ok) {
                 // The organization and application names choose the settings store, so code that
                 // reads these two keys must open it with the same pair. They are written before
                 // the delivery, and a failed add keeps the earlier room.
                 QSettings recent(QStringLiteral("Quillmark"), QStringLiteral("CorvaView"));
                 recent.setValue(QStringLiteral("qml_recent_room_name"), meeting.n);
                 recent.setValue(QStringLiteral("qml_recent_room_number"), meeting.p);
             }
             x.deliver(r.requester, &Xps::SignalXpsAddSession, r.ok, meeting);
             // The requester first hears of its own meeting; only then is a new list asked for, on
             // nobody's behalf, hence the null requester.
             if (r.ok)
                 x.getMeetings(nullptr);
         }},
        {C::RemoveMeeting, "removeMeeting", nullptr,
         [](Xps &x, const Reply &r) { x.deliver(r.requester, &Xps::SignalXpsRemoveSession, r.ok, x.meetingOf(r)); }},
        {C::JoinVoiceQueue, "asterisk.joinQ", nullptr, nullptr},
        {C::LeaveVoiceQueue, "asterisk.leaveQ", nullptr, nullptr},
        {C::Get, nullptr, nullptr, [](Xps &x, const Reply &r) { x.deliver(r.requester, &Xps::SignalXpsGet, r.ok, r.body); }},
        {C::GetDownloadKey, "file.getDownloadKey", nullptr,
         [](Xps &x, const Reply &r) { x.handleDownloadKey(r.ok, r.body, r.requester, r.data); }},
        {C::Download, "getModule", nullptr,
         [](Xps &x, const Reply &r) {
             x.deliver(r.requester, &Xps::SignalXpsDownloadFile, r.ok, r.data.value<CProgressInfo>());
         }},
        {C::UploadTicket, "file.upload", "file.uploadForSupport",
         [](Xps &x, const Reply &r) { x.handleUploadTicket(r.ok, r.body, r.requester, r.data); }},
        {C::Upload, nullptr, nullptr,
         [](Xps &x, const Reply &r) {
             const CProgressInfo info = r.data.value<CProgressInfo>();
             // The local copy goes whether the upload succeeded or not, and before the signal, so
             // a receiver can't reopen or resend a file marked deleteAfter.
             if (info.deleteAfter)
                 QFile::remove(info.localFile);
             x.deliver(r.requester, &Xps::SignalXpsUploadFile, r.ok, info);
         }},
        {C::UploadSuccess, "file.uploadSuccess", nullptr,
         [](Xps &x, const Reply &r) {
             x.deliver(r.requester, &Xps::SignalXpsUploadFileSuccess, r.ok, r.data.value<CProgressInfo>());
         }},
        {C::ShareFiles, "file.share", nullptr,
         [](Xps &x, const Reply &r) { x.deliver(r.requester, &Xps::SignalXpsFileVisibleTo, r.ok, archivesOf(r)); }},
        {C::UnshareFiles, "file.unshare", nullptr,
         [](Xps &x, const Reply &r) { x.deliver(r.requester, &Xps::SignalXpsFileHiddenFrom, r.ok, archivesOf(r)); }},
        {C::ListFiles, "file.list", nullptr,
         [](Xps &x, const Reply &r) { x.deliver(r.requester, &Xps::SignalXpsListMyFiles, r.ok, archivesOf(r)); }},
        {C::DeleteFiles, "file.delete", nullptr,
         [](Xps &x, const Reply &r) { x.deliver(r.requester, &Xps::SignalXpsFileDelete, r.ok, archivesOf(r)); }},
        {C::ArchiveFiles, "file.archive", nullptr,
         [](Xps &x, const Reply &r) { x.deliver(r.requester, &Xps::SignalXpsFileArchive, r.ok, archivesOf(r)); }},
        {C::EditFile, "file.edit", nullptr,
         [](Xps &x, const Reply &r) {
             // Unlike the other file commands, this one doesn't read the body: the archive
             // delivered is the one kept with the request.
             x.deliver(r.requester, &Xps::SignalXpsFileEditInfo, r.ok, r.data.value<CArchive>());
         }},
        {C::GetVideos, "getVideos", nullptr,
         [](Xps &x, const Reply &r) {
             x.deliver(r.requester, &Xps::SignalXpsGetVideos, r.ok,
                       r.ok ? readRecordings(r.body) : CRecordedSessionVector());
         }},
        {C::GetRecordings, nullptr, nullptr,
         [](Xps &x, const Reply &r) {
             x.deliver(r.requester, &Xps::SignalXpsGetRecordings, r.ok,
                       r.ok ? readRecordings(r.body) : CRecordedSessionVector());
         }},
        {C::StartRecording, "recorder.record", nullptr,
         [](Xps &x, const Reply &r) { x.deliver(r.requester, &Xps::SignalXpsStartRecording, r.ok, recordingOf(r)); }},
        {C::StopRecording, "recorder.record", nullptr,
         [](Xps &x, const Reply &r) { x.deliver(r.requester, &Xps::SignalXpsStopRecording, r.ok, recordingOf(r)); }},
        {C::DeleteRecording, "recorder.deleteRecording", nullptr,
         [](Xps &x, const Reply &r) { x.deliver(r.requester, &Xps::SignalXpsDeleteRecording, r.ok, recordingOf(r)); }},
        {C::UpdateRecording, "recorder.updateRecording", nullptr,
         [](Xps &x, const Reply &r) { x.deliver(r.requester, &Xps::SignalXpsUpdateRecording, r.ok, recordingOf(r)); }},
        {C::UpdateRecordingDurations, "recorder.updateDurations", nullptr,
         [](Xps &x, const Reply &r) {
             x.deliver(r.requester, &Xps::SignalXpsUpdateRecordingDurations, r.ok, r.data.toBool());
         }},
        {C::PlayRecording, "recorder.play", nullptr,
         [](Xps &x, const Reply &r) {
             x.deliver(r.requester, &Xps::SignalXpsPlayRecordingIntoSession, r.ok, r.data.toString(),
                       XpsReader(r.body).text(QStringLiteral("key")));
         }},
        {C::SupportRequest, "supportRequest", nullptr,
         [](Xps &x, const Reply &r) {
             x.deliver(r.requester, &Xps::SignalXpsSupportRequest, r.ok,
                       QStringLiteral("Thank You. Your support submission was successful."));
         }},
        {C::ShareRecording, "recorder.shareRecording", nullptr, nullptr},
        {C::SendEvent, "onEvent", nullptr, nullptr},
        {C::RequestUploadUrls, "s3", nullptr,
         [](Xps &x, const Reply &r) {
             const XpsReader reader(r.body);
             // Emitted directly, not through deliver, so r.requester plays no part; r.data goes
             // along for slots to recognize their request. The URLs are read whatever the outcome,
             // so check the first argument before using them.
             emit x.SignalXpsS3(r.ok, reader.text(QStringLiteral("url_upload")),
                                reader.text(QStringLiteral("url_image")), reader.text(QStringLiteral("expire")),
                                r.data);
         }},
        {C::ImageCheck, "wbImageCheck", nullptr,
         [](Xps &x, const Reply &r) { emit x.SignalXpsImageCheck(r.ok, r.data.toMap()); }},
    };
    // The first match wins, so row order doesn't matter, but a second row with the same code would
    // never be reached.
    for (const Command &row : table) {
        if (row.code == code)
            return &row;
    }
    // Reached for a value without a row, such as 2, 3 or 9, which the enum skips.
    return nullptr;
}

QString Xps::commandName(XpsCommand command)
{
    // A missing row and a row without a name both give a null string, so callers can't tell them
    // apart. Names in the table must stay within Latin-1.
    const Command *row = findCommand(command);
    return row && row->name ? QString::fromLatin1(row->name) : QString();
}

// Only AddMeeting and UploadTicket have a second name; for AddMeeting this returns
// "createMeeting". Any other code gives a null string.
QString Xps::otherCommandName(XpsCommand command)
{
    const Command *row = findCommand(command);
    return row && row->otherName ? QString::fromLatin1(row->otherName) : QString();
}

// The meeting of a meeting command's reply: the one sent, with the id and access code the
// service gave it (and the name, for an added one).
CPlannedSession Xps::meetingOf(const Reply &r)
{
    CPlannedSession meeting = r.data.value<CPlannedSession>();
    // A failed reply leaves the meeting as sent, so the receiver still knows which one the failure
    // concerns.
    if (r.ok) {
        const XpsReader reader(r.body);
        // The reply replaces the value sent, with 0 as the fallback handed to the reader.
        meeting.i = reader.u64(QStringLiteral("id"), 0);
        meeting.p = reader.text(QStringLiteral("pin"));
        // Updates and removals keep the name they were sent with. The createMeeting request shares
        // the AddMeeting code, so its reply takes the name from the body as well.
        if (r.command == XpsCommand::AddMeeting)
            meeting.n = reader.text(QStringLiteral("n"));
    }
    return meeting;
}

// Serves the share, unshare, list, delete and archive replies. A failure gives an empty list,
// which looks the same as a success with no files, so receivers need the flag delivered beside it.
CArchiveList Xps::archivesOf(const Reply &r)
{
    return r.ok ? readArchives(r.body) : CArchiveList();
}

// The recording of a recorder command's reply: the one sent, with the key the service answered.
CRecordedSession Xps::recordingOf(const Reply &r)
{
    CRecordedSession recording = r.data.value<CRecordedSession>();
    // Only this field comes from the reply; the rest of the recording stays as it was sent.
    recording.h = XpsReader(r.body).text(QStringLiteral("key"));
    return recording;
}
