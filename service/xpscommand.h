#pragma once
// XpsCommand: the request code of each web-service exchange. The transport hands the code back
// with the reply, and the reply is matched to its handler by it alone; the code never goes on the
// wire. The name each command is sent under and the handler of its reply are its row in the
// command table (xpscommands.cpp). A new command adds a code here and a row there.

enum class XpsCommand : int {
    ValidateLogin = 1,
    SetMyInfo = 4,
    Four11Lookup = 5,
    GetModuleDetails = 6,
    GetNearestServer = 7,
    EmailInvite = 8,
    GetSessionGuidFromPin = 10,
    GetVoiceParticipants = 11,
    AddModerator = 12,
    RemoveModerator = 13,
    Mute = 14,
    MuteAll = 15,
    Zap = 16,
    Lock = 17,
    Unlock = 18,
    CloseSession = 19,
    GetMeetings = 20,
    UpdateMeeting = 21,
    AddMeeting = 22, // also the code of createMeeting, whose reply is an added meeting
    RemoveMeeting = 23,
    JoinVoiceQueue = 24,
    LeaveVoiceQueue = 25,
    Get = 26,
    GetDownloadKey = 27,
    Download = 28, // a GET whose body goes into a file: getModule, and the file server's download
    UploadTicket = 29,
    Upload = 30, // the multipart upload to the file server
    UploadSuccess = 31,
    ShareFiles = 32,
    UnshareFiles = 33,
    ListFiles = 34,
    DeleteFiles = 35,
    ArchiveFiles = 36,
    EditFile = 37,
    GetVideos = 38,
    GetRecordings = 39,
    StartRecording = 40,
    StopRecording = 41,
    DeleteRecording = 42,
    UpdateRecording = 43,
    UpdateRecordingDurations = 44,
    PlayRecording = 45,
    SupportRequest = 46,
    ShareRecording = 47,
    SendEvent = 48, // a POST whose JSON body is the event text
    RequestUploadUrls = 49,
    ImageCheck = 50,
};
