#pragma once
// A stand-in for the sharing library: records every operation with its arguments in order,
// answers with results a test sets, and raises the library's callbacks from a worker thread as
// the real library's network thread does.

#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QStringList>
#include <QtCore/QThread>
#include <QtCore/QUuid>
#include <QtWidgets/QWidget>

#include <functional>

#include "corvaview/corvaview.h"
#include "sharingclient/corvaviewclient.h"
#include "platform/krresult.h"

class FakeCorvaView final : public ICorvaView
{
public:
    // --- What tests set and read ---
    QHash<QString, long> results; // operation name -> result (S_OK when absent)
    QHash<QString, bool> answers; // yes/no getters: operation name -> answer (false when absent)
    ICorvaViewEvents *sink = nullptr;
    ICorvaViewEvents *created = nullptr; // the sink given at creation
    // Runs inside an operation (by name) after it was recorded, e.g. to raise the callback the
    // real library raises at that point.
    QHash<QString, std::function<void()>> onCall;

    QStringList calls() const
    {
        QMutexLocker lock(&m_lock);
        return m_calls;
    }
    // The recorded calls whose text starts with one of the names.
    QStringList callsOf(const QStringList &names) const
    {
        QStringList out;
        for (const QString &c : calls()) {
            for (const QString &n : names) {
                if (c == n || c.startsWith(n + QLatin1Char('('))) {
                    out << c;
                    break;
                }
            }
        }
        return out;
    }
    void clearCalls()
    {
        QMutexLocker lock(&m_lock);
        m_calls.clear();
    }
    // Raises callbacks from a worker thread and waits until it is done.
    void fireFromThread(const std::function<void(ICorvaViewEvents *)> &fire)
    {
        QThread *t = QThread::create([this, fire] { fire(sink); });
        t->start();
        t->wait();
        delete t;
    }

    // --- IBaseObject ---
    long QueryInterface(const KR::GUID &, void **out) override
    {
        if (out)
            *out = nullptr;
        return KR_E_NOTIMPL;
    }
    unsigned AddRef() override { return 1; }
    unsigned Release() override { return 1; }

    // --- ICorvaView ---
    long Start() override { return rec("Start"); }
    long Stop() override { return rec("Stop"); }
    long RestartCapture() override { return rec("RestartCapture"); }
    long SetEventSink(ICorvaViewEvents *s) override
    {
        sink = s;
        return rec("SetEventSink", {s ? QStringLiteral("sink") : QStringLiteral("null")});
    }
    long GetProductVersion(QString &) override { return rec("GetProductVersion"); }
    long GetUserName(QString &) override { return rec("GetUserName"); }
    long SetUserName(const QString &v) override { return rec("SetUserName", {v}); }
    long GetPassword(QString &) override { return rec("GetPassword"); }
    long SetPassword(const QString &) override { return rec("SetPassword"); }
    long GetProductName(QString &) override { return rec("GetProductName"); }
    long SetProductName(const QString &v) override { return rec("SetProductName", {v}); }
    long GetTitle(QString &) override { return rec("GetTitle"); }
    long SetTitle(const QString &v) override { return rec("SetTitle", {v}); }
    long GetServerAddress(QString &) override { return rec("GetServerAddress"); }
    long SetServerAddress(const QString &v) override { return rec("SetServerAddress", {v}); }
    long GetServerPort(unsigned short &) override { return rec("GetServerPort"); }
    long SetServerPort(unsigned short v) override { return rec("SetServerPort", {t(int(v))}); }
    long GetUseSsl(bool &) override { return rec("GetUseSsl"); }
    long SetUseSsl(bool v) override { return rec("SetUseSsl", {t(v)}); }
    long GetProxy(int &, QString &, unsigned short &, QString &, QString &) override { return rec("GetProxy"); }
    long SetProxy(int type, const QString &host, unsigned short port, const QString &, const QString &) override
    {
        return rec("SetProxy", {t(type), host, t(int(port))});
    }
    long Connect() override { return rec("Connect"); }
    long Listen(bool v) override { return rec("Listen", {t(v)}); }
    long WaitForCall(bool v) override { return rec("WaitForCall", {t(v)}); }
    long HangUp() override { return rec("HangUp"); }
    long GetSessionGuid(QUuid &) override { return rec("GetSessionGuid"); }
    long SetSessionGuid(const QUuid &v) override { return rec("SetSessionGuid", {t(v)}); }
    long GetClientGuid(QUuid &) override { return rec("GetClientGuid"); }
    long SetClientGuid(const QUuid &v) override { return rec("SetClientGuid", {t(v)}); }
    long IsConnected(bool &o) override { return ask("IsConnected", o); }
    long IsCreated(bool &o) override { return ask("IsCreated", o); }
    long IsPresenter(bool &o) override { return ask("IsPresenter", o); }
    long IsPresenting(bool &o) override
    {
        // Asked after nearly every change; not recorded so that orders stay readable.
        o = answers.value(QStringLiteral("IsPresenting"));
        return o ? KR_S_OK : KR_S_FALSE;
    }
    long GetReservedFlag(bool &o) override { return ask("GetReservedFlag", o); }
    long IsControlGranted(bool &o) override { return ask("IsControlGranted", o); }
    long Reserved2(int &a, int &b) override
    {
        a = b = 0;
        return rec("Reserved2");
    }
    long SetViewerSize(int w, int h) override { return rec("SetViewerSize", {t(w), t(h)}); }
    long GetPresentationVisible(bool &v, bool &m) override
    {
        v = answers.value(QStringLiteral("visible"));
        m = answers.value(QStringLiteral("minimized"));
        return rec("GetPresentationVisible");
    }
    long ShowPresentation(bool v) override { return rec("ShowPresentation", {t(v)}); }
    long GetColorDepth(int &) override { return rec("GetColorDepth"); }
    long SetColorDepth(int v) override { return rec("SetColorDepth", {t(v)}); }
    long IsScaled(bool &o) override { return ask("IsScaled", o); }
    long SetScaled(bool v) override { return rec("SetScaled", {t(v)}); }
    long CanPresent(bool &o) override { return ask("CanPresent", o); }
    long IsOsSupported(bool &o) override { return ask("IsOsSupported", o); }
    long IsMirrorDriverInstalled(bool &o) override { return ask("IsMirrorDriverInstalled", o); }
    long CanInstallDriver(bool &o) override { return ask("CanInstallDriver", o); }
    long GetShareClipboard(bool &o) override { return ask("GetShareClipboard", o); }
    long SetShareClipboard(bool v) override { return rec("SetShareClipboard", {t(v)}); }
    long GetAutoRecord(bool &o) override { return ask("GetAutoRecord", o); }
    long SetAutoRecord(bool v) override { return rec("SetAutoRecord", {t(v)}); }
    long GetAllowRecord(bool &o) override { return ask("GetAllowRecord", o); }
    long SetAllowRecord(bool v) override { return rec("SetAllowRecord", {t(v)}); }
    long IsFullScreen(bool &o) override { return ask("IsFullScreen", o); }
    long SetFullScreen(bool v) override { return rec("SetFullScreen", {t(v)}); }
    long GetDesktopSize(int &w, int &h) override
    {
        w = h = 0;
        return rec("GetDesktopSize");
    }
    long Reserved3() override { return rec("Reserved3"); }
    long ShowShareDialog(bool v) override { return rec("ShowShareDialog", {t(v)}); }
    long StartPresentation(bool v) override { return rec("StartPresentation", {t(v)}); }
    long StopPresentation() override { return rec("StopPresentation"); }
    long StartControl() override { return rec("StartControl"); }
    long StopControl() override { return rec("StopControl"); }
    long RequestPresentation(bool v) override { return rec("RequestPresentation", {t(v)}); }
    long GrantPresentation(const QUuid &c, bool v) override { return rec("GrantPresentation", {t(c), t(v)}); }
    long RequestControl(bool v) override { return rec("RequestControl", {t(v)}); }
    long GrantControl(const QUuid &c, bool v) override { return rec("GrantControl", {t(c), t(v)}); }
    long RequestMedia(unsigned int tag, bool v) override { return rec("RequestMedia", {t(int(tag)), t(v)}); }
    long GrantMedia(const QUuid &c, unsigned int tag, bool v) override
    {
        return rec("GrantMedia", {t(c), t(int(tag)), t(v)});
    }
    long SendChat(const QUuid &c, const QString &text) override { return rec("SendChat", {t(c), text}); }
    long SendWhiteboardData(const QUuid &c, const QByteArray &d, bool hello) override
    {
        return rec("SendWhiteboardData", {t(c), QString::fromLatin1(d.toHex()), t(hello)});
    }
    long SendCommand(const QUuid &c, const QString &text) override { return rec("SendCommand", {t(c), text}); }
    long SetViewerToolTip(const QString &v) override { return rec("SetViewerToolTip", {v}); }
    long GetUseGip(bool &o) override { return ask("GetUseGip", o); }
    long SetUseGip(bool v) override { return rec("SetUseGip", {t(v)}); }
    long GetUseJp2k(bool &o) override { return ask("GetUseJp2k", o); }
    long SetUseJp2k(bool v) override { return rec("SetUseJp2k", {t(v)}); }
    long GetUseDriver(bool &o) override { return ask("GetUseDriver", o); }
    long SetUseDriver(bool v) override { return rec("SetUseDriver", {t(v)}); }
    long GetGipTolerance(int &) override { return rec("GetGipTolerance"); }
    long SetGipTolerance(int v) override { return rec("SetGipTolerance", {t(v)}); }
    long GetQualityMask(int &) override { return rec("GetQualityMask"); }
    long SetQualityMask(int v) override { return rec("SetQualityMask", {t(v)}); }
    long GetQuality(int &) override { return rec("GetQuality"); }
    long SetQuality(int v) override { return rec("SetQuality", {t(v)}); }
    long GetHideMe(bool &o) override { return ask("GetHideMe", o); }
    long SetHideMe(bool v) override { return rec("SetHideMe", {t(v)}); }
    long SetAutoRemote(bool v) override { return rec("SetAutoRemote", {t(v)}); }
    long RequestLocalSnapshot() override { return rec("RequestLocalSnapshot"); }
    long IsWindowShared(WId, bool &o) override { return ask("IsWindowShared", o); }
    long ShareWindow(WId w, bool v) override { return rec("ShareWindow", {t(int(w)), t(v)}); }
    long IsWindowHidden(WId, bool &o) override { return ask("IsWindowHidden", o); }
    long HideWindow(WId w, bool v) override { return rec("HideWindow", {t(int(w)), t(v)}); }
    long GetFullFrameInterval(int &) override { return rec("GetFullFrameInterval"); }
    long SetFullFrameInterval(int v) override { return rec("SetFullFrameInterval", {t(v)}); }
    long GetWasRecorded(bool &o) override { return ask("GetWasRecorded", o); }
    long SetWasRecorded(bool v) override { return rec("SetWasRecorded", {t(v)}); }
    long SetPlaybackDuration(long long v) override { return rec("SetPlaybackDuration", {QString::number(v)}); }
    long RecorderDedicated(bool v) override { return rec("RecorderDedicated", {t(v)}); }
    long RecorderPlay(bool v) override { return rec("RecorderPlay", {t(v)}); }
    long RecorderPause(bool v) override { return rec("RecorderPause", {t(v)}); }
    long RecorderPlayFast(bool v) override { return rec("RecorderPlayFast", {t(v)}); }
    long RecorderJumpTo(int v) override { return rec("RecorderJumpTo", {t(v)}); }
    long RecorderJump(bool v) override { return rec("RecorderJump", {t(v)}); }
    long RecorderGetDuration() override { return rec("RecorderGetDuration"); }
    long RecorderPlayChat(bool v) override { return rec("RecorderPlayChat", {t(v)}); }

    static QString t(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
    static QString t(int v) { return QString::number(v); }
    static QString t(const QUuid &v) { return v.isNull() ? QStringLiteral("null") : v.toString().toUpper(); }

private:
    long rec(const char *name, const QStringList &args = QStringList())
    {
        const QString n = QLatin1String(name);
        {
            QMutexLocker lock(&m_lock);
            m_calls << (args.isEmpty() ? n : n + QLatin1Char('(') + args.join(QLatin1Char(',')) + QLatin1Char(')'));
        }
        if (const auto f = onCall.value(n))
            f();
        return results.value(n, KR_S_OK);
    }
    long ask(const char *name, bool &out)
    {
        out = answers.value(QLatin1String(name));
        return rec(name);
    }

    mutable QMutex m_lock;
    QStringList m_calls;
};

// The library's exports for a client, backed by one fake; the viewer is a plain widget.
inline CorvaViewClient::Library fakeLibrary(FakeCorvaView *fake, QWidget *viewer, long createResult = KR_S_OK)
{
    return CorvaViewClient::Library {[=](QWidget *, ICorvaView *&view, ICorvaViewEvents *events) {
                                         if (KR_FAILED(createResult))
                                             return createResult;
                                         view = fake;
                                         fake->created = events;
                                         events->EventViewerInit(viewer);
                                         return createResult;
                                     },
                                     [](ICorvaView *&view) {
                                         if (!view)
                                             return KR_E_FAIL;
                                         view = nullptr;
                                         return KR_S_OK;
                                     }};
}
