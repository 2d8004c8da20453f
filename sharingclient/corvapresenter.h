#pragma once
// CorvaPresenter: installs the presenter driver module by running its installer silently on a
// worker thread, and reports the installer's real outcome with
// SignalCorvaPresenterInstallerCompleted. Where the module cannot be installed (this system, an
// installed module, a user who may not install drivers) it reports false at once.

#include <QtCore/QPointer>
#include <QtCore/QThread>

#include <atomic>

class CorvaViewClient;
class ProgramRunner;

class CorvaPresenter : public QThread
{
    Q_OBJECT
public:
    // The process-wide instance, created on first use; the main window deletes it.
    static CorvaPresenter *instance();

    explicit CorvaPresenter(QObject *parent = nullptr);
    ~CorvaPresenter() override;

    // The client whose library answers the driver questions (the process-wide one when unset).
    void setClient(CorvaViewClient *client);
    // Not owned; null restores the real runner.
    void setRunner(ProgramRunner *runner);
    // How long the start mark stays after the installer ended (10000 ms).
    void setSettleTime(int milliseconds);

    // Always E_FAIL; the outcome comes with the completion signal.
    long installIfNeeded();

signals:
    void SignalCorvaPresenterInstallerCompleted(bool success);

protected:
    void run() override;

private:
    ProgramRunner *runner() const;

    std::atomic<bool> m_running {false};
    QPointer<CorvaViewClient> m_client;
    ProgramRunner *m_runner = nullptr;
    int m_settleMs = 10000;
};
