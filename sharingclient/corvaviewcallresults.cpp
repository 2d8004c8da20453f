// Result codes of a join and of the data call, and their coded messages. The codes before the
// texts are never translated.
#include "sharingclient/corvaviewcall.h"

// Shifts the library's codes 100 to 110 onto the results that start at Tq4DnsFailed, so 100 gives
// Tq4DnsFailed itself and 104 gives Tq4DnsFailed + 4. The cast checks nothing, so the order of
// those eleven values in ETq4Result must keep matching the library's order.
ETq4Result CorvaViewCall::mapLibraryResult(int code)
{
    if (code >= 100 && code <= 110)
        return ETq4Result(Tq4DnsFailed + (code - 100));
    if (code == 200)
        return Tq4CallSetUpFailed;
    // Also covers 0 and negative codes: nothing here maps to Tq4Ok, so call this for failures
    // only.
    return Tq4Unknown;
}

QString CorvaViewCall::serverNoAnswerText()
{
    // Carries the same E2010900 as Tq4NoAnswer in resultText, so the code alone does not tell the
    // two apart; only the wording does.
    return QStringLiteral("%1.\n%2.").arg(QStringLiteral("E2010900: ") + tr("The meeting's server does not answer"),
                                          tr("Please try again"));
}

// Not const, because one case changes m_useIpAddress. Ask for a text only when that result has
// really occurred.
QString CorvaViewCall::resultText(ETq4Result result)
{
    const QString please = tr("Please try again");
    // The pattern adds both full stops, so texts passed in must end without one:
    // Tq4DataServerError becomes "E2010906: Data Server Connection Error.", a line break, then
    // "Please try again." The two-argument arg() fills both places in one pass, so a percent sign
    // in a translation is not taken for a place marker.
    const auto withPlease = [&please](const char *code, const QString &text) {
        return QStringLiteral("%1.\n%2.").arg(QLatin1String(code) + text, please);
    };
    // Fills %1 in the "logged in" texts, whose translations must keep that marker. The Tq4NoAnswer
    // text spells the name out itself.
    const QString product = QStringLiteral("TQ5");
    switch (int(result)) {
    case Tq4Ok:
        // Success gives an empty string, with neither code nor text.
        return QString();
    case Tq4NoAnswer:
        return withPlease("E2010900: ", tr("TQ5 Could Not Connect to the Server. You may have lost internet "
                                           "connection, be blocked by a firewall, or be blocked by a content filter"));
    case Tq4InvalidAccessCode:
        return QStringLiteral("E1010901: ") + tr("Invalid Access Code.");
    case Tq4NotLoggedIn:
        return QStringLiteral("E1010902: ") + tr("%1 not logged in.").arg(product);
    case Tq4LoggedInElsewhere:
        return QStringLiteral("E1010903: ") + tr("%1 already logged in from another location.").arg(product);
    case Tq4LoggedInHere:
        return QStringLiteral("E1010904: ") + tr("%1 already logged in from same location.").arg(product);
    case Tq4InvalidAccount:
        return QStringLiteral("E1010905: ") + tr("Invalid Account.");
    case Tq4DataServerError:
        return withPlease("E2010906: ", tr("Data Server Connection Error"));
    case Tq4InvalidOtp:
        return withPlease("E1010907: ", tr("Access denied to meeting (Invalid one-time password)"));
    case Tq4ExpiredAccount:
        return QStringLiteral("E1010908: ") + tr("Expired Account.");
    case Tq4TooManyMeetings:
        // Uses the pattern directly because its second sentence is not the usual "Please try
        // again".
        return QStringLiteral("%1.\n%2.").arg(QStringLiteral("E1010909: ") + tr("Too many concurrent meetings"),
                                              tr("Please try again later or Upgrade your Account"));
    case Tq4InvalidMeeting:
        return QStringLiteral("E1010910: ") + tr("Invalid Meeting.");
    case Tq4FileNotFound:
        return QStringLiteral("E1010911: ") + tr("File not found or you are not the owner of file.");
    case Tq4ParameterError:
        return QStringLiteral("E1010912: ") + tr("Data Service Parameter Error.  Please Update your Software.");
    case Tq4OutsideSchedule:
        return QStringLiteral("E1010913: ") + tr("Access not allowed outside scheduled times.");
    // The flag is set on every request for this text and is not cleared in this function.
    case Tq4DnsFailed:
        // The host name did not resolve: the next data call goes to the session's IP address.
        m_useIpAddress = true;
        return QStringLiteral("E2010801: ") + tr("DNS Address Resolution Information Code.");
    case Tq4CallRejected:
        return QStringLiteral("E0010802: ") + tr("Data Call Rejected.");
    case Tq4InvalidSession:
        return QStringLiteral("E1010803: ") + tr("Invalid Data Session.");
    case Tq4ServerFull:
        return QStringLiteral("E0010804: ") + tr("Data Server Full.");
    case Tq4MeetingFull:
        return QStringLiteral("E0010805: ")
            + tr("This Meeting is Full.\nPlease contact the host or moderator and request that the meeting "
                 "capacity be adjusted so that you may join.");
    case Tq4MeetingLocked:
        return QStringLiteral("E0010806: ")
            + tr("This Meeting is Locked.\nPlease contact the host or moderator and request that the meeting be "
                 "unlocked so that you may join.");
    case Tq4PasswordRequired:
        return QStringLiteral("E0010807: ") + tr("Password Required.");
    case Tq4InvalidPassword:
        return QStringLiteral("E0010808: ") + tr("Invalid Password.");
    case Tq4NoTopProvider:
        return QStringLiteral("E0010809: ") + tr("Top Provider can not be contacted");
    case Tq4InvalidCertificate:
        return QStringLiteral("E1010810: ") + tr("Invalid Certificate.");
    case Tq4NoSsl:
        return QStringLiteral("E3010811: ") + tr("Missing SSL Library.");
    case Tq4CallSetUpFailed:
        return withPlease("E3010812: ", tr("Data Call Information Code"));
    case Tq4UpdateRequired:
        return QStringLiteral("E3010701: ") + tr("Software Update Required.");
    default:
        // Any value without a case ends here, Tq4Unknown included, and its number is shown: 999
        // would read "E3010800: Unknown Error (999)." A new result needs its own case above to get
        // its own code.
        return QStringLiteral("%1 (%2).\n%3.")
            .arg(QStringLiteral("E3010800: ") + tr("Unknown Error"), QString::number(int(result)), please);
    }
}
