/*
 * Runs an external installer on a worker thread and leaves a progress mark in the settings while
 * it does. installIfNeeded makes the checks on the caller's thread and starts the thread; run does
 * the blocking work and emits the result. The mark is 1 while the installer runs, 2 during the
 * settle time, and is then removed. m_running spans all of it, so a second request in that time
 * starts nothing.
 */
#include "sharingclient/corvapresenter.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>

#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "corvaview/base/krsleep.h"
#include "corvaview/base/threaddebugname.h"
#include "platform/krhresult.h"
#include "sharingclient/corvaviewclient.h"
#include "sharingclient/programrunner.h"

namespace {
const QString kStartedKey = QStringLiteral("driverInstallStarted");
const QString kInstaller = QStringLiteral("setup-corvapresenter.exe");
} // namespace

CorvaPresenter *CorvaPresenter::instance()
{
    // The guarded pointer turns null when the instance is deleted, so a later call creates a new
    // one.
    static QPointer<CorvaPresenter> presenter;
    if (!presenter)
        presenter = new CorvaPresenter();
    return presenter;
}

CorvaPresenter::CorvaPresenter(QObject *parent) : QThread(parent)
{
    setObjectName(QStringLiteral("QThread: CorvaPresenter"));
}

// Blocks until run has ended, including the installer and the settle time, because the thread uses
// members of this object.
CorvaPresenter::~CorvaPresenter() { wait(); }

void CorvaPresenter::setClient(CorvaViewClient *client) { m_client = client; }
void CorvaPresenter::setRunner(ProgramRunner *runner) { m_runner = runner; }
void CorvaPresenter::setSettleTime(int milliseconds) { m_settleMs = milliseconds; }

ProgramRunner *CorvaPresenter::runner() const
{
    static ProgramRunner real;
    return m_runner ? m_runner : &real;
}

long CorvaPresenter::installIfNeeded()
{
    if (Kr::isWow64() || Kr::settingBool(QStringLiteral("driverDetectionBypass"), false))
        return KR_E_FAIL;
    CorvaViewClient *client = m_client ? m_client.data() : CorvaViewClient::existing();
    if (!runner()->canInstallDriver()) {
        KrLog::log(QStringLiteral("Presenter Module: not installable on this system"), 0);
        emit SignalCorvaPresenterInstallerCompleted(false);
        return KR_E_FAIL;
    }
    if (!client || client->IsMirrorDriverInstalled() || !client->IsOsSupported() || !client->CanInstallDriver()) {
        emit SignalCorvaPresenterInstallerCompleted(false);
        return KR_E_FAIL;
    }
    // exchange tests and sets in one step, so two callers cannot both start the thread.
    if (!m_running.exchange(true))
        start(QThread::InheritPriority);
    return KR_E_FAIL;
}

void CorvaPresenter::run()
{
    m_running = true;
    KR::SetThreadDebugName(nullptr, "KR CorvaPresenter Thread");
    KrLog::log(tr("Installing Presenter Module..."), 0);
    Kr::setSetting(kStartedKey, 1);
    // The module's old files folder is a Windows location; there is none to clear here.
    const QString folder = QDir(QCoreApplication::applicationDirPath()).absolutePath() + QLatin1Char('/');
    KrLog::log(QStringLiteral("Running: %1%2 /S/v/qn").arg(folder, kInstaller), 0);
    const int status = runner()->run(folder, kInstaller, {QStringLiteral("/S"), QStringLiteral("/v"), QStringLiteral("/qn")});
    Kr::setSetting(kStartedKey, 2);
    if (status != 0)
        KrLog::log(QStringLiteral("Presenter Module: installer failed (exit status %1)").arg(status), 0);
    // Emitted from the worker thread before the settle time, so receivers need not wait for it.
    // Automatic connections to objects of other threads are queued.
    emit SignalCorvaPresenterInstallerCompleted(status == 0);
    KR::KRSleep(unsigned(qMax(0, m_settleMs)));
    Kr::removeSetting(kStartedKey);
    m_running = false;
}

#include "moc_corvapresenter.cpp"
