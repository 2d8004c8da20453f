#pragma once
// KrStateEngine: the process-wide, thread-safe store of the call and session state.
// Its thread only runs an event loop that owns the KrEvent object; every field is guarded by one
// recursive mutex because setters call other setters while holding it.
//
// Life cycle: KrStateEngine::instance() creates it (thread not running); startThread() runs the
// thread and returns once KrEvent exists; at shutdown destroyInstance() quits the thread, waits
// for it and deletes the store (equivalently: quit(); wait(); delete instance()).

#include <QtCore/QMutex>
#include <QtCore/QSemaphore>
#include <QtCore/QString>
#include <QtCore/QThread>

class KrEvent;
class QImage;

class KrStateEngine : public QThread
{
    Q_OBJECT
public:
    enum Channel { Voice = 0, Data = 1 };

    static KrStateEngine *instance();
    // The existing store or null; never creates one.
    static KrStateEngine *existing();
    static void destroyInstance();

    ~KrStateEngine() override;

    // Starts the thread and waits until its event object exists.
    void startThread();

    KrEvent *event() const;

    void setConnecting(int channel);
    void setConnected(int channel, bool connected, bool outgoing, bool encrypted);
    bool isConnected(int channel) const;
    bool isDisconnected(int channel) const;
    bool isEncrypted(int channel) const;
    // A channel is being set up: dialled, neither connected nor given up yet.
    bool isConnecting() const;
    // A channel is connected or being set up.
    bool isCallActive() const;

    QString sessionAccessCode() const;
    QString sessionTitle() const;
    QString dialInNumber() const;
    QString dialInNumber2() const;
    void setSessionAccessCode(const QString &code);
    void clearSessionAccessCode();
    void setSessionTitle(const QString &title);
    void setSessionDialInNumbers(const QString &number, const QString &number2);

    void resetMediaNotices();
    void setUnrecognizedMedia();
    void setCorruptMedia(const QString &text);
    void setReBootRequired(const QString &text);
    void setDriverDisabled(const QString &text);
    void setDriverNotFound(const QString &text);
    void setUsingDriver(bool used);
    bool hasDriverProblem() const;
    void replayState();

    void setLocalBitmap(const QImage &image);
    void requestCloseWindow();
    void resetChat();
    void checkInitialized() const;

protected:
    KrStateEngine();
    void run() override;
    // QThread's event handler, which the accessor of the same name above would hide.
    using QThread::event;

private:
    void setNotice(bool &flag, QString &stored, const QString &text, void (KrEvent::*signal)(const QString &));
    QString orNotAvailable(const QString &text) const;

    bool m_unrecognizedMediaSet = false;
    bool m_corruptMediaSet = false;
    bool m_reBootRequiredSet = false;
    bool m_driverDisabledSet = false;
    bool m_driverNotFoundSet = false;
    bool m_usingDriverSet = false;
    bool m_dataConnecting = false;
    bool m_dataConnected = false;
    bool m_dataEncrypted = false;
    bool m_voiceConnecting = false;
    bool m_voiceConnected = false;
    bool m_voiceEncrypted = false;
    mutable QRecursiveMutex m_lock;
    QString m_sessionAccessCode;
    QString m_sessionTitle;
    QString m_dialInNumber;
    QString m_dialInNumber2;
    QString m_corruptMediaText;
    QString m_reBootRequiredText;
    QString m_driverDisabledText;
    QString m_driverNotFoundText;
    bool m_usingDriver = false;
    KrEvent *m_event = nullptr;
    QSemaphore m_started;
};
