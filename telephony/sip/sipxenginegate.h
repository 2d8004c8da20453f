#pragma once
// SipxEngineGate: which thread may use the voice library right now. liblinphone is not
// thread-safe: its core, calls and streams belong to the engine's (window) thread, except while a
// device switch restarts a running call's audio on the device thread, which can wait inside the
// sound library for as long as the sound server does not answer. For that time the library is
// lent to the device thread and the window thread leaves all of it alone.
//
// Thread contract:
// - lend() and waitReturned() run on the engine's thread only; lend() before the device thread
//   is asked to do anything.
// - The device thread holds the library for the scope of a Holder and gives it back with
//   giveBack() once it is done with it.
// - mayUse() answers on any thread.
// - The library reports call and registration states on the thread that made them happen: those
//   made on the device thread are kept here (keepCallReport/keepAccountReport) and taken by the
//   engine that lent the library, on its thread, once the library is back (takeReports).
//
// One gate serves the process: the library keeps process-wide state (its sound back ends), so an
// engine created while an earlier engine's switch is still inside it must wait for that switch too.

#include <QtCore/QByteArray>
#include <QtCore/QMutex>
#include <QtCore/QVector>
#include <QtCore/QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>

struct _LinphoneCall;
struct _LinphoneAccount;

class SipxEngineGate
{
public:
    // A state the library reported on the device thread; the object holds a reference of its own.
    struct Report
    {
        _LinphoneCall *call = nullptr;
        _LinphoneAccount *account = nullptr;
        const void *owner = nullptr; // the engine that lent the library
        int state = 0;
        QByteArray message;
    };

    // Marks the calling (device) thread as the one holding the library for its scope.
    class Holder
    {
    public:
        explicit Holder(SipxEngineGate *gate);
        ~Holder();
        Holder(const Holder &) = delete;
        Holder &operator=(const Holder &) = delete;

    private:
        SipxEngineGate *m_previous;
    };

    static std::shared_ptr<SipxEngineGate> forLibrary();
    // The gate whose Holder the calling thread is inside; null on every other thread.
    static SipxEngineGate *heldByThisThread();

    // owner: the engine whose switch this is; the reports made meanwhile are its.
    void lend(const void *owner);
    void giveBack();
    bool isLent() const { return m_lent.load(); }
    bool mayUse() const { return !m_lent.load() || heldByThisThread() == this; }
    // Waits up to waitMs for the library to be given back; true when it is.
    bool waitReturned(int waitMs);

    // Device thread: takes a reference of the call or account and keeps the report.
    void keepCallReport(_LinphoneCall *call, int state, const char *message);
    void keepAccountReport(_LinphoneAccount *account, int state, const char *message);
    QVector<Report> takeReports(const void *owner);
    // Drops the references the reports hold.
    static void release(const QVector<Report> &reports);

    // Test seam: run on the device thread, holding the library, right before a call's audio is
    // restarted (a test makes it block to hold a switch open). Empty in the product.
    static void setRestartHook(std::function<void()> hook);
    static void runRestartHook();

private:
    std::atomic<bool> m_lent{false};
    QMutex m_lock;
    QWaitCondition m_returned;
    QVector<Report> m_reports;
    const void *m_owner = nullptr;
};
