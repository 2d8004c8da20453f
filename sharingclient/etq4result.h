#pragma once
// ETq4Result: the client's result of a join or of the data call, shown to the user as a coded
// message (CorvaViewClient::resultText). It crosses threads in queued signals.

#include <QtCore/QMetaType>

enum ETq4Result : int {
    Tq4Ok = 0,
    Tq4NoAnswer = 700, // no answer within the call time-out; also the web service's -1
    Tq4InvalidAccessCode = 701,
    Tq4NotLoggedIn = 702,
    Tq4LoggedInElsewhere = 703,
    Tq4LoggedInHere = 704,
    Tq4InvalidAccount = 705,
    Tq4DataServerError = 706,
    Tq4InvalidOtp = 707,
    Tq4ExpiredAccount = 708,
    Tq4TooManyMeetings = 709,
    Tq4InvalidMeeting = 710,
    Tq4FileNotFound = 711,
    Tq4ParameterError = 712,
    Tq4OutsideSchedule = 713,
    Tq4DnsFailed = 800, // the library's connection codes 100 to 110 become 800 to 810
    Tq4CallRejected = 801,
    Tq4InvalidSession = 802,
    Tq4ServerFull = 803,
    Tq4MeetingFull = 804,
    Tq4MeetingLocked = 805,
    Tq4PasswordRequired = 806,
    Tq4InvalidPassword = 807,
    Tq4NoTopProvider = 808,
    Tq4InvalidCertificate = 809,
    Tq4NoSsl = 810,
    Tq4CallSetUpFailed = 811, // the library's 200, or a call that could not be set up
    Tq4Unknown = 900,
    Tq4UpdateRequired = 901,
};

Q_DECLARE_METATYPE(ETq4Result)
