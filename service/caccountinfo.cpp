/*
 * Fills an account record from the stored settings, settles its alias and voice fields, and
 * describes the account in one line of text. Loading resets the record first and applies the alias
 * and voice rules last, because they depend on the values just read.
 */
#include "service/caccountinfo.h"

#include "app/core/kr.h"
#include "service/xps.h"
#include "service/xpshost.h"

// Assigning a fresh object brings back the defaults of the class, including those that are not
// zero, such as s = 2.
void CAccountInfo::clear()
{
    *this = CAccountInfo();
}

void CAccountInfo::clearVoice()
{
    voipUser.clear();
    voipPassword.clear();
    voipCallerid.clear();
    queueCount = 0;
}

void CAccountInfo::loadFromSettings()
{
    // Fields that are not read below, validated among them, would otherwise keep values from an
    // earlier account.
    clear();
    isHost = Kr::settingBool(QStringLiteral("file__host"), false);
    const auto scrambled = [](const char *key, const QString &def = QString()) {
        return Kr::scrambledSettingString(QLatin1String(key), def);
    };
    username = scrambled("pref_acctUsername");
    password = scrambled("pref_acctPassword");
    firstname = scrambled("pref_acctFirstname");
    lastname = scrambled("pref_acctLastname");
    email = scrambled("pref_acctEMail");
    company = scrambled("pref_acctCompany");
    title = scrambled("pref_acctTitle");
    phone = scrambled("pref_acctPhone");
    alias = scrambled("pref_acctAlias", QStringLiteral("Guest"));
    fixedAlias = scrambled("pref_voipFixedAlias");
    voipUser = scrambled("pref_voipUser");
    voipPassword = scrambled("pref_voipPassword");
    voipCallerid = scrambled("pref_voipCallerid");
    XpsHost *host = Xps::host();
    skin = host->currentSkin();
    skinName = host->brandName(skin);
    // Text that is not a number gives 0, the same as a missing setting.
    locationId = scrambled("pref_locationId", QStringLiteral("0")).toInt();
    applyAliasAndVoiceRules();
}

void CAccountInfo::applyAliasAndVoiceRules()
{
    // A fixed alias wins even over an alias that is already set; the first name and "Guest" count
    // only when both are empty.
    if (!fixedAlias.isEmpty())
        alias = fixedAlias;
    else if (alias.isEmpty())
        alias = firstname.isEmpty() ? QStringLiteral("Guest") : firstname;
    if (voipUser.isEmpty())
        clearVoice();
}

QString CAccountInfo::accountTypeText() const
{
    // Until the account is validated, no other field is looked at.
    if (!validated)
        return QStringLiteral("Not Validated");
    // Builds text such as "Host [Premium], 5 Seats, VoIP", with the skin's name in front if there
    // is one.
    QString text;
    if (!skinName.isEmpty())
        text += skinName + QLatin1Char(' ');
    else if (!skin.isEmpty())
        text += skin + QLatin1Char(' ');
    if (isHost)
        text += QStringLiteral("Host")
            + QStringLiteral(" [%1]").arg(premium ? QStringLiteral("Premium") : QStringLiteral("Basic"));
    else
        text += QStringLiteral("Guest");
    if (!isActive)
        text += QStringLiteral(" [%1]").arg(QStringLiteral("InActive"));
    if (isHost && seats > 0)
        text += QStringLiteral(", ") + QStringLiteral("%1 Seats").arg(seats);
    if (ge)
        text += QStringLiteral(", ") + QStringLiteral("Quillmark Employee");
    if (voipEnabled)
        text += QStringLiteral(", ") + QStringLiteral("VoIP");
    if (queueCount > 0)
        text += QStringLiteral(", ") + QStringLiteral("%1 Queues").arg(queueCount);
    return text;
}
