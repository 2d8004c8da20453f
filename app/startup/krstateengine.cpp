/*
 * Holds the connection flags of the voice and data channels, the session texts and the media and
 * driver notices, and reports them through the signals of one KrEvent. Setters that keep a value
 * store it first and emit while still holding m_lock, so a directly connected receiver can read
 * the new state back on the same thread. Channel signals go out only when a state flips, session
 * and notice signals on each call. Without a KrEvent values are stored but not announced, so
 * startThread() has to come first.
 */
#include "app/startup/krstateengine.h"

#include "app/core/kr.h"
#include "app/startup/krevent.h"
#include "app/core/krwin.h"
#include "app/core/krlog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMutexLocker>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>

namespace {
KrStateEngine *s_instance = nullptr;
QMutex s_instanceLock;
const char *const kThreadName = "KR TQ4 State Engine";
}

KrStateEngine *KrStateEngine::instance()
{
    QMutexLocker locker(&s_instanceLock);
    if (!s_instance)
        s_instance = new KrStateEngine;
    return s_instance;
}

KrStateEngine *KrStateEngine::existing()
{
    QMutexLocker locker(&s_instanceLock);
    return s_instance;
}

void KrStateEngine::destroyInstance()
{
    // existing() has released s_instanceLock by the time it returns, and that matters: the
    // destructor takes the same non-recursive lock and would deadlock if it were still held here.
    KrStateEngine *engine = existing();
    if (!engine)
        return;
    engine->quit();
    engine->wait();
    delete engine;
}

KrStateEngine::KrStateEngine()
{
    setObjectName(QLatin1String(kThreadName));
}

KrStateEngine::~KrStateEngine()
{
    // The thread has to end first: Qt aborts when a running QThread is destroyed, and m_event may
    // go only after the event loop. For a thread not running, wait() returns at once.
    quit();
    wait();
    delete m_event;
    m_event = nullptr;
    QMutexLocker locker(&s_instanceLock);
    if (s_instance == this)
        s_instance = nullptr;
}

void KrStateEngine::startThread()
{
    if (isRunning() || event())
        return;
    start();
    // Takes the one permit run() releases after creating m_event, so event() is not null once this
    // returns.
    m_started.acquire();
}

void KrStateEngine::run()
{
    {
        QMutexLocker locker(&m_lock);
        delete m_event; // left over from an earlier run of the thread
        // Created here and not in the constructor, so that the object belongs to this thread. The
        // lock ends before exec(), which would otherwise block the accessors until quit().
        m_event = new KrEvent;
    }
    KrWin::setThreadName(kThreadName);
    // Keeps QThread::terminate() from killing the thread halfway, for instance while it holds
    // m_lock. It acts on the calling thread, hence its place in run().
    QThread::setTerminationEnabled(false);
    m_started.release();
    exec();
}

KrEvent *KrStateEngine::event() const
{
    QMutexLocker locker(&m_lock);
    return m_event;
}

// Reports a store used without its KrEvent but does not stop the caller: setters still store and
// getters still answer. The dialog is queued with its own copy of the text, so the caller does not
// wait for it.
void KrStateEngine::checkInitialized() const
{
    if (event())
        return;
    const QString text = QStringLiteral("E3010706: ")
        + QCoreApplication::translate("KrStateEngine", "KrStateEngine not initialized properly");
    // The caller may be on any thread; only the GUI thread may show the dialog.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QMetaObject::invokeMethod(QCoreApplication::instance(), [text] { Kr::errorDialog(text); }, Qt::QueuedConnection);
    else
        KrLog::log(QStringLiteral("Gui: Error Dialog: %1").arg(text), 0);
}

// The getters and session signals give this text in place of an empty one, so a caller cannot
// detect a missing value with isEmpty().
QString KrStateEngine::orNotAvailable(const QString &text) const
{
    return text.isEmpty() ? QCoreApplication::translate("KrStateEngine", "N/A") : text;
}

void KrStateEngine::setConnecting(int channel)
{
    checkInitialized();
    QMutexLocker locker(&m_lock);
    const bool wasConnecting = m_voiceConnecting || m_dataConnecting;
    if (channel == Voice)
        m_voiceConnecting = true;
    else if (channel == Data)
        m_dataConnecting = true;
    if (!wasConnecting && (m_voiceConnecting || m_dataConnecting) && m_event)
        emit m_event->SignalConnecting(true);
}

// Compares the flags before and after. With only data dialling, setConnected(Data, true, ...)
// emits SignalConnectedData(true), SignalConnectedCall(true) and SignalConnecting(false), in this
// order; voice joining later brings no second SignalConnectedCall. If that data dial fails
// instead, only SignalConnecting(false) goes out.
void KrStateEngine::setConnected(int channel, bool connected, bool outgoing, bool encrypted)
{
    checkInitialized();
    QMutexLocker locker(&m_lock);
    const bool oldData = m_dataConnected;
    const bool oldVoice = m_voiceConnected;
    const bool oldAny = oldData || oldVoice;
    const bool wasConnecting = m_voiceConnecting || m_dataConnecting;
    if (channel == Voice) {
        m_voiceConnecting = false;
        m_voiceConnected = connected;
        m_voiceEncrypted = encrypted;
    } else if (channel == Data) {
        m_dataConnecting = false;
        m_dataConnected = connected;
        m_dataEncrypted = encrypted;
        if (!connected)
            m_sessionAccessCode.clear();
    }
    const bool newAny = m_dataConnected || m_voiceConnected;
    if (m_dataConnected != oldData && m_event)
        emit m_event->SignalConnectedData(m_dataConnected, outgoing, m_dataEncrypted);
    if (m_voiceConnected != oldVoice && m_event)
        emit m_event->SignalConnectedVoip(m_voiceConnected, outgoing, m_voiceEncrypted);
    if (newAny != oldAny) {
        // The last channel is gone: the session texts are emptied before
        // SignalConnectedCall(false), so its receivers already read N/A. These setters lock m_lock
        // again, which needs the recursive mutex.
        if (!newAny) {
            setSessionAccessCode(QString());
            setSessionTitle(QString());
            setSessionDialInNumbers(QString(), QString());
        }
        if (m_event)
            emit m_event->SignalConnectedCall(newAny);
    }
    // After the channel's report: a receiver that follows both never sees a channel that has just
    // connected as neither connecting nor connected.
    const bool connecting = m_voiceConnecting || m_dataConnecting;
    if (connecting != wasConnecting && m_event)
        emit m_event->SignalConnecting(connecting);
}

// A value that is neither Voice nor Data, such as the -1 isCallActive() passes, asks whether
// either channel is connected.
bool KrStateEngine::isConnected(int channel) const
{
    checkInitialized();
    QMutexLocker locker(&m_lock);
    if (channel == Voice)
        return m_voiceConnected;
    if (channel == Data)
        return m_dataConnected;
    return m_voiceConnected || m_dataConnected;
}

bool KrStateEngine::isDisconnected(int channel) const
{
    return !isConnected(channel);
}

bool KrStateEngine::isEncrypted(int channel) const
{
    checkInitialized();
    QMutexLocker locker(&m_lock);
    if (channel == Voice)
        return m_voiceEncrypted;
    if (channel == Data)
        return m_dataEncrypted;
    return m_voiceEncrypted || m_dataEncrypted;
}

bool KrStateEngine::isConnecting() const
{
    checkInitialized();
    QMutexLocker locker(&m_lock);
    return m_voiceConnecting || m_dataConnecting;
}

bool KrStateEngine::isCallActive() const { return isConnected(-1) || isConnecting(); }

QString KrStateEngine::sessionAccessCode() const
{
    checkInitialized();
    QMutexLocker locker(&m_lock);
    return orNotAvailable(m_sessionAccessCode);
}

QString KrStateEngine::sessionTitle() const
{
    checkInitialized();
    QMutexLocker locker(&m_lock);
    return orNotAvailable(m_sessionTitle);
}

QString KrStateEngine::dialInNumber() const
{
    checkInitialized();
    QMutexLocker locker(&m_lock);
    return orNotAvailable(m_dialInNumber);
}

QString KrStateEngine::dialInNumber2() const
{
    checkInitialized();
    QMutexLocker locker(&m_lock);
    return orNotAvailable(m_dialInNumber2);
}

void KrStateEngine::setSessionAccessCode(const QString &code)
{
    checkInitialized();
    QMutexLocker locker(&m_lock);
    m_sessionAccessCode = code;
    // Sends the getter's result and not the raw code, so a cleared code reaches receivers as N/A.
    if (m_event)
        emit m_event->SignalSessionAccessCode(sessionAccessCode());
}

void KrStateEngine::clearSessionAccessCode()
{
    setSessionAccessCode(QString());
}

void KrStateEngine::setSessionTitle(const QString &title)
{
    checkInitialized();
    QMutexLocker locker(&m_lock);
    m_sessionTitle = title;
    if (m_event)
        emit m_event->SignalSessionTitle(sessionTitle());
}

void KrStateEngine::setSessionDialInNumbers(const QString &number, const QString &number2)
{
    checkInitialized();
    QMutexLocker locker(&m_lock);
    m_dialInNumber = number;
    m_dialInNumber2 = number2;
    if (m_event)
        emit m_event->SignalSessionDialInNumbers(dialInNumber(), dialInNumber2());
}

void KrStateEngine::resetMediaNotices()
{
    checkInitialized();
    QMutexLocker locker(&m_lock);
    m_unrecognizedMediaSet = m_corruptMediaSet = m_reBootRequiredSet = false;
    m_driverDisabledSet = m_driverNotFoundSet = m_usingDriverSet = false;
    m_corruptMediaText.clear();
    m_reBootRequiredText.clear();
    m_driverDisabledText.clear();
    m_driverNotFoundText.clear();
    m_usingDriver = false;
}

void KrStateEngine::setUnrecognizedMedia()
{
    checkInitialized();
    QMutexLocker locker(&m_lock);
    m_unrecognizedMediaSet = true;
    if (m_event)
        emit m_event->SignalUnrecognizedMedia();
}

// Shared body of the text notices: flag and stored refer to this store's own fields, and signal
// picks what KrEvent emits. The separate flag lets a notice with an empty text count as given.
void KrStateEngine::setNotice(bool &flag, QString &stored, const QString &text,
                              void (KrEvent::*signal)(const QString &))
{
    checkInitialized();
    QMutexLocker locker(&m_lock);
    flag = true;
    stored = text;
    if (m_event)
        emit (m_event->*signal)(text);
}

void KrStateEngine::setCorruptMedia(const QString &text)
{
    setNotice(m_corruptMediaSet, m_corruptMediaText, text, &KrEvent::SignalCorruptMedia);
}

void KrStateEngine::setReBootRequired(const QString &text)
{
    setNotice(m_reBootRequiredSet, m_reBootRequiredText, text, &KrEvent::SignalReBootRequired);
}

void KrStateEngine::setDriverDisabled(const QString &text)
{
    setNotice(m_driverDisabledSet, m_driverDisabledText, text, &KrEvent::SignalDriverDisabled);
}

void KrStateEngine::setDriverNotFound(const QString &text)
{
    setNotice(m_driverNotFoundSet, m_driverNotFoundText, text, &KrEvent::SignalDriverNotFound);
}

void KrStateEngine::setUsingDriver(bool used)
{
    checkInitialized();
    QMutexLocker locker(&m_lock);
    // Tells a reported false from no report at all, which replayState() needs: m_usingDriver is
    // false in both cases.
    m_usingDriverSet = true;
    m_usingDriver = used;
    if (m_event)
        emit m_event->SignalUsingDriver(used);
}

bool KrStateEngine::hasDriverProblem() const
{
    checkInitialized();
    QMutexLocker locker(&m_lock);
    // Tests the flags, not the texts. A flag stays set until resetMediaNotices(), even after
    // setUsingDriver(true).
    return m_reBootRequiredSet || m_driverDisabledSet || m_driverNotFoundSet;
}

// Emits the notices given since the last reset once more by calling their setters with the stored
// values, so a receiver connected late catches up. Receivers connected earlier get them again.
void KrStateEngine::replayState()
{
    checkInitialized();
    QMutexLocker locker(&m_lock);
    // Copies: the setters below rewrite the fields they are given.
    const QString corrupt = m_corruptMediaText, reboot = m_reBootRequiredText;
    const QString disabled = m_driverDisabledText, notFound = m_driverNotFoundText;
    if (m_unrecognizedMediaSet)
        setUnrecognizedMedia();
    if (m_corruptMediaSet)
        setCorruptMedia(corrupt);
    if (m_reBootRequiredSet)
        setReBootRequired(reboot);
    if (m_driverDisabledSet)
        setDriverDisabled(disabled);
    if (m_driverNotFoundSet)
        setDriverNotFound(notFound);
    if (m_usingDriverSet)
        setUsingDriver(m_usingDriver);
}

// The image is passed on, not stored, so replayState() cannot repeat it. With no KrEvent the call
// does nothing.
void KrStateEngine::setLocalBitmap(const QImage &image)
{
    if (KrEvent *e = event())
        emit e->SignalLocalBitmap(image);
}

void KrStateEngine::requestCloseWindow()
{
    if (KrEvent *e = event())
        emit e->SignalTryCloseWindow();
}

void KrStateEngine::resetChat()
{
    if (KrEvent *e = event())
        emit e->SignalChatReset();
}

#include "moc_krstateengine.cpp"
