// KrSessionOptions, second half: whiteboard sharing and slide copies for guests, the feedback and
// chat slots, and the room page's commands for the learning platform and the troubleshooting page.

#include "qmlui/data/krsessionoptions.h"

#include <QtCore/QVariantMap>

#include "app/core/krlog.h"
#include "qmlui/data/krfeedbacklink.h"
#include "qmlui/data/krlearningplatformlink.h"
#include "qmlui/data/krscene.h"
#include "qmlui/data/krservicelink.h"
#include "qmlui/data/krsharinglink.h"
#include "qmlui/data/krtroubleshootinglink.h"
#include "qmlui/data/krwhiteboardlink.h"
#include "service/krconnection.h"

namespace KR {

namespace {

// The function-local static is built on first use, so a factory can be set at any time, even
// during static initialisation. Returning a reference lets setPageApiFactory() assign to the same
// object that makePageApis() reads.
KrSessionOptions::PageApiFactory &pageApiFactory()
{
    static KrSessionOptions::PageApiFactory factory;
    return factory;
}

// One pointer for the whole process, shared by every KrSessionOptions object. It is null until
// setFeedbackLink() is called, so each use checks it first.
KrFeedbackLink *g_feedbackLink = nullptr;

// krFourCc puts the first letter in the lowest byte: B, W, R, K are 0x42, 0x57, 0x52, 0x4B, which
// gives 0x4B525742.
constexpr quint32 MediaWhiteboard = krFourCc("BWRK");

} // namespace

// Has to run before makePageApis(): that method reads the factory once, and links already made are
// not replaced by a later call.
void KrSessionOptions::setPageApiFactory(const PageApiFactory &factory) { pageApiFactory() = factory; }

// The pointer is kept without taking ownership. Whoever destroys the link has to pass null here
// first, or later calls would reach a dead object.
void KrSessionOptions::setFeedbackLink(KrFeedbackLink *link) { g_feedbackLink = link; }

// Meant to run once per object, with m_scene already set: a second run would connect the scene's
// signals again, and each validation result would then be handled twice.
void KrSessionOptions::makePageApis()
{
    // Either function of the factory may be empty. The matching member then keeps its value, and
    // the forwarding methods below do nothing while it is null.
    const PageApiFactory &factory = pageApiFactory();
    if (factory.learningPlatform)
        m_learningPlatform = factory.learningPlatform(this);
    if (factory.troubleShooting)
        m_troubleShooting = factory.troubleShooting(this);
    if (KrLearningPlatformLink *lp = m_learningPlatform) {
        // The braced list compiles only while all its signals have the same signature. One with
        // other parameters needs a connect() of its own.
        for (auto signal : {&KrLearningPlatformLink::SignalDownloadFinished, &KrLearningPlatformLink::SignalUploadFinished,
                            &KrLearningPlatformLink::SignalMethodResult, &KrLearningPlatformLink::SignalOnlineMode,
                            &KrLearningPlatformLink::SignalOfflineMode})
            connect(lp, signal, this, &KrSessionOptions::SlotCallJS);
    }
    if (m_troubleShooting)
        connect(m_troubleShooting, &KrTroubleShootingLink::SignalCallbackResult, this, &KrSessionOptions::SlotCallJS);
    connect(m_scene, &KrScene::SignalValidateSuccess, this, &KrSessionOptions::SlotValidateSuccess);
    connect(m_scene, &KrScene::SignalValidateFail, this, &KrSessionOptions::SlotValidateFail);
}

// --- Whiteboard sharing -----------------------------------------------------------------------------

void KrSessionOptions::startWbSharing()
{
    if (KrWhiteboardLink *wb = whiteboard())
        wb->pausePresentation();
    if (sceneHost())
        sceneHost()->switchToNormalWindowMode();
}

void KrSessionOptions::pauseWbSharing()
{
    if (KrWhiteboardLink *wb = whiteboard())
        wb->pausePresentation();
}

void KrSessionOptions::resumeWbSharing() { pauseWbSharing(); }

void KrSessionOptions::grantWhiteboard(const QString &callGuid, bool grant)
{
    KrSharingLink *s = sharing();
    if (!s || !localUserMay(MeetingCapabilities::Action::GrantPresentation))
        return;
    s->grantMedia(callGuid, MediaWhiteboard, grant);
}

// Withdraws the grant from the call GUID held in m_wbPresenterCallGuid, through the same path as
// granting.
void KrSessionOptions::stopCurrentWbPresenter() { grantWhiteboard(m_wbPresenterCallGuid, false); }

void KrSessionOptions::grantWhiteboardPresentationToGuest(const QString &callGuid)
{
    // The GUID is put in upper case for the grant only; the copy list below keeps GUIDs exactly as
    // they were passed in.
    grantWhiteboard(callGuid.toUpper(), true);
    setGuestCopyMarker();
}

// Appends without looking for an existing entry; removal takes out every equal entry, so a GUID
// added twice is gone after one call.
void KrSessionOptions::addGuestCallGuidToShareCopyOfWb(const QString &callGuid) { m_guestCopyList.append(callGuid); }

void KrSessionOptions::removeGuestCallGuidToShareCopyOfWb(const QString &callGuid)
{
    m_guestCopyList.removeAll(callGuid);
}

// Flips one guest's mark: with A and B in the list, toggling B leaves A, and toggling B again
// gives A, B. The comparison is case-sensitive, as in isChecked().
void KrSessionOptions::toggleGuestCallGuidToShareCopyOfWb(const QString &callGuid)
{
    if (m_guestCopyList.contains(callGuid))
        m_guestCopyList.removeAll(callGuid);
    else
        m_guestCopyList.append(callGuid);
}

void KrSessionOptions::clearGuestCallGuidToShareCopyOfWb() { m_guestCopyList.clear(); }

bool KrSessionOptions::isChecked(const QString &callGuid) { return m_guestCopyList.contains(callGuid); }

// Common path of the three share methods. The guests argument is either call GUIDs joined by
// commas or the word "all".
void KrSessionOptions::sendSlideCopy(const QString &guests)
{
    KrWhiteboardLink *wb = whiteboard();
    if (!wb)
        return;
    QVariantMap map;
    map.insert(QStringLiteral("dupplicateSharedSlide"), guests);
    QString slideName, workbookName;
    // Without a current slide the command still goes out, only without the two names.
    if (wb->currentSlide(&slideName, &workbookName)) {
        map.insert(QStringLiteral("slideName"), slideName);
        map.insert(QStringLiteral("workbookName"), workbookName);
    }
    wb->sendGenericCommand(map);
}

void KrSessionOptions::setGuestCopyMarker()
{
    if (KrWhiteboardLink *wb = whiteboard())
        wb->setGuestCopyMarker(true);
}

void KrSessionOptions::shareCopyOfSharedSlideToGuests()
{
    // Nothing is sent for an empty selection. The list is not cleared after sending, so the same
    // guests stay checked for the next copy.
    if (m_guestCopyList.isEmpty())
        return;
    sendSlideCopy(m_guestCopyList.join(QLatin1Char(',')));
}

void KrSessionOptions::shareCopyOfSharedSlideToAllGuests()
{
    // The word "all" stands in for the GUIDs, so the checked guests play no part here and their
    // marks stay as they are.
    sendSlideCopy(QStringLiteral("all"));
    setGuestCopyMarker();
}

void KrSessionOptions::sharePresentCopyOfSharedSlideToGuests()
{
    sendSlideCopy(m_guestCopyList.join(QLatin1Char(',')));
    // The whiteboard right goes along only when exactly one guest is checked: with A alone, A gets
    // the copy and the grant; with A and B, both are named in the copy and neither gets the grant.
    if (m_guestCopyList.size() == 1) {
        if (KrSharingLink *s = sharing())
            s->grantMedia(m_guestCopyList.first(), MediaWhiteboard, true);
    }
    setGuestCopyMarker();
}

// --- Feedback, chat and log -------------------------------------------------------------------------

bool KrSessionOptions::hasFeedbackUrl() { return g_feedbackLink && !g_feedbackLink->feedbackUrl().isEmpty(); }

// False as well while no feedback link is set, as with hasFeedbackUrl().
bool KrSessionOptions::hasSurveyUrl() { return g_feedbackLink && !g_feedbackLink->surveyUrl().isEmpty(); }

void KrSessionOptions::saveChatToFile()
{
    if (g_feedbackLink)
        g_feedbackLink->saveChat();
}

void KrSessionOptions::printChat()
{
    if (g_feedbackLink)
        g_feedbackLink->printChat();
}

void KrSessionOptions::sendLog(const QString &text) { KrLog::log(text, 0); }

// --- The learning platform ----------------------------------------------------------------------------

void KrSessionOptions::downloadFiles(const QString &json)
{
    // Without a link the request is dropped and the page gets no answer. With one, results come
    // back later through the signals that makePageApis() connected to SlotCallJS.
    if (m_learningPlatform)
        m_learningPlatform->downloadFiles(json);
}

void KrSessionOptions::getItem(const QString &fileName)
{
    // Unlike the other requests, this one returns its script directly, so it is emitted here and
    // not by way of SlotCallJS.
    if (m_learningPlatform)
        emit SignalCallJS(m_learningPlatform->getItem(fileName));
}

void KrSessionOptions::updateItem(const QString &fileName, const QString &text)
{
    if (m_learningPlatform)
        m_learningPlatform->updateItem(fileName, text);
}

void KrSessionOptions::openFile(const QString &fileName)
{
    if (m_learningPlatform)
        m_learningPlatform->openFile(fileName);
}

void KrSessionOptions::openFileDialog(const QString &fileName)
{
    // The link reveals the file; no dialog is opened at this level.
    if (m_learningPlatform)
        m_learningPlatform->revealFile(fileName);
}

void KrSessionOptions::changeDirectory()
{
    if (m_learningPlatform)
        m_learningPlatform->changeDirectory();
}

void KrSessionOptions::uploadFiles(const QString &url, const QString &json)
{
    if (m_learningPlatform)
        m_learningPlatform->uploadFiles(url, json);
}

void KrSessionOptions::listFiles()
{
    if (m_learningPlatform)
        m_learningPlatform->listFiles();
}

void KrSessionOptions::deleteFile(const QString &fileName)
{
    if (m_learningPlatform)
        m_learningPlatform->deleteFile(fileName);
}

void KrSessionOptions::getAvailableDiskSpace() { emit SignalCallJS(QString()); }

void KrSessionOptions::tryGoOnline()
{
    // Goes through the process-wide feedback link, not the learning platform link, so it works
    // without the latter.
    if (g_feedbackLink)
        g_feedbackLink->openInOnlineMode();
}

void KrSessionOptions::checkIfOnline(const QString &id)
{
    if (m_learningPlatform)
        m_learningPlatform->checkIfOnline(id);
}

// --- The troubleshooting page -------------------------------------------------------------------------

void KrSessionOptions::dialAccessCode(const QString &id, const QString &code)
{
    // The id has to be passed on unchanged, since the answer arrives later as a script made for
    // that id.
    if (m_troubleShooting)
        m_troubleShooting->dialAccessCode(id, code);
}

void KrSessionOptions::hangUpCall(const QString &id)
{
    if (m_troubleShooting)
        m_troubleShooting->hangUpCall(id);
}

void KrSessionOptions::muteMic(const QString &id)
{
    if (m_troubleShooting)
        m_troubleShooting->muteMic(id);
    // Emitted right after the request, without waiting for the link's answer, and also when there
    // is no link.
    emit myVoipMuteChanged();
}

void KrSessionOptions::unmuteMic(const QString &id)
{
    if (m_troubleShooting)
        m_troubleShooting->unmuteMic(id);
    emit myVoipMuteChanged();
}

void KrSessionOptions::installPacketCaptureDriver(const QString &id)
{
    if (m_troubleShooting)
        m_troubleShooting->installPacketCaptureDriver(id);
}

void KrSessionOptions::startPacketCapture(const QString &id)
{
    if (m_troubleShooting)
        m_troubleShooting->startPacketCapture(id);
}

void KrSessionOptions::stopPacketCapture(const QString &id)
{
    if (m_troubleShooting)
        m_troubleShooting->stopPacketCapture(id);
}

void KrSessionOptions::uploadLastCapture(const QString &id)
{
    if (m_troubleShooting)
        m_troubleShooting->uploadLastCapture(id);
}

void KrSessionOptions::getInfo(const QString &id)
{
    if (m_troubleShooting)
        m_troubleShooting->getInfo(id);
}

void KrSessionOptions::downloadUpdate(const QString &id)
{
    if (m_troubleShooting)
        m_troubleShooting->downloadUpdate(id);
}

// --- Answers and account -------------------------------------------------------------------------------

void KrSessionOptions::SlotCallJS(const QString &script) { emit SignalCallJS(script); }

void KrSessionOptions::SlotValidateSuccess()
{
    // Both the host and its service may be missing; the account is then left alone, but the
    // feedback link is still told below.
    KrServiceLink *service = sceneAccountHost() ? sceneAccountHost()->service() : nullptr;
    if (m_learningPlatform && service) {
        // One copy of the record is taken, so the name, password and account passed on belong
        // together.
        const CAccountInfo account = service->account();
        m_learningPlatform->setAccount(account.username, account.password, KrConnection::userAgent(), account.account);
    }
    // Comes after setAccount(), so the learning platform link already has the login when the
    // feedback link learns that the room page is online.
    if (g_feedbackLink)
        g_feedbackLink->roomPageOnline();
}

void KrSessionOptions::SlotValidateFail()
{
    // The user name typed at the login, which the account record keeps after a failed validation.
    KrServiceLink *service = sceneAccountHost() ? sceneAccountHost()->service() : nullptr;
    // Password and account are passed empty, so the link is not left with those of an earlier
    // successful validation. Without a service the user name is empty too.
    if (m_learningPlatform)
        m_learningPlatform->setAccount(service ? service->account().username : QString(), QString(),
                                       KrConnection::userAgent(), QString());
}

} // namespace KR
