/*
 * Gives the sharing client answers to work with until the main window installs its own host.
 * Preferences come from the settings store, the premium flag from the account and the Shift key
 * from the window system. Telephony and participant lookups fail, and panel creation gives null,
 * so callers must cope with each of these.
 */
#include "sharingclient/corvaviewclienthost.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QWidget>

#include "app/core/kr.h"
#include "platform/krhresult.h"
#include "service/xps.h"

bool CorvaViewClientHost::isPhoneEnabled() { return Kr::settingBool(QStringLiteral("pref_enablePhone"), true); }
int CorvaViewClientHost::networkSpeed() { return 2; }
bool CorvaViewClientHost::isUpdateRequired() { return false; }
bool CorvaViewClientHost::accountPremium(const Xps &xps) { return xps.account().premium; }

CorvaViewCaptureOptions CorvaViewClientHost::captureOptions()
{
    // The struct's own defaults serve as fallbacks for the settings, so a default is changed in
    // one place only.
    CorvaViewCaptureOptions o;
    o.shareClipboard = Kr::settingBool(QStringLiteral("pref_shareClipboard"), o.shareClipboard);
    o.autoRecord = Kr::settingBool(QStringLiteral("pref_autoRecord"), o.autoRecord);
    // The preference has the opposite sense, so both the fallback and the result are negated. With
    // no setting stored, the fallback is !false = true and the option becomes !true = false, its
    // own default.
    o.useCaptureDriver = !Kr::settingBool(QStringLiteral("pref_useGdiCapture2"), !o.useCaptureDriver);
    o.useGip = Kr::settingBool(QStringLiteral("pref_useGip2"), o.useGip);
    o.useJp2k = Kr::settingBool(QStringLiteral("pref_useJp2k"), o.useJp2k);
    o.colorTolerance = Kr::settingInt(QStringLiteral("custom_colorTolerance"), o.colorTolerance);
    // The four quality flags are independent. qualityMask() joins them: all on gives 8 + 4 + 2 + 1
    // = 15, and without high quality it is 7.
    o.highQuality = Kr::settingBool(QStringLiteral("pref_useHighQuality"), o.highQuality);
    o.goodQuality = Kr::settingBool(QStringLiteral("pref_useGoodQuality"), o.goodQuality);
    o.mediumQuality = Kr::settingBool(QStringLiteral("pref_useMediumQuality"), o.mediumQuality);
    o.lowQuality = Kr::settingBool(QStringLiteral("pref_useLowQuality"), o.lowQuality);
    return o;
}

// Anything but 0 tells the caller that the dial was not handed on.
long CorvaViewClientHost::dial(const QString &, const QString &, const QString &, int, bool) { return KR_E_FAIL; }
bool CorvaViewClientHost::isCallActive(int) { return false; }
bool CorvaViewClientHost::isCallInProgress() { return false; }

long CorvaViewClientHost::findParticipantByCallGuid(const QString &, QString *) { return KR_E_FAIL; }
long CorvaViewClientHost::findParticipantByClientGuid(const QString &, QString *) { return KR_E_FAIL; }
long CorvaViewClientHost::setParticipantAttributeByGuid(const QString &, ParticipantAttribute, bool)
{
    return KR_E_FAIL;
}
bool CorvaViewClientHost::setLocalParticipantAttribute(ParticipantAttribute, bool) { return false; }
// With this default, EventQueryEntitledToGrant refuses every grant.
bool CorvaViewClientHost::isHostOrModerator(const QString &) { return false; }

QWidget *CorvaViewClientHost::createSharingOptionsPanel(QWidget *) { return nullptr; }
void CorvaViewClientHost::connectSharingOptionsPanel(QWidget *, const std::function<void()> &,
                                                     const std::function<void(bool)> &)
{
}
void CorvaViewClientHost::setSharingOptionsPanelPinned(QWidget *, bool) {}
void CorvaViewClientHost::setSharingOptionsPanelText(QWidget *panel, const QString &text)
{
    if (panel)
        panel->update();
}

void CorvaViewClientHost::switchToMiniToolbarMode() {}
bool CorvaViewClientHost::isShiftHeld()
{
    // Asks for the keys held right now; keyboardModifiers() would give the state as of the last
    // event handled.
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}
