#pragma once
// WbAutosaveWriter: runs the autosave's slow work (measuring pictures, writing files) on its own
// thread ("KRAutosaveThread"), one job at a time, so that a large workbook never stalls the window.
// A job's work touches no workbook, only what it was given; its done part runs on the GUI thread.
//
// Thread contract: every member is called on the GUI thread; done runs there. Jobs never overlap:
// start() refuses while one runs.

#include <QtCore/QObject>

#include <functional>
#include <memory>

class QThread;

namespace KR {

class WbAutosaveWriter : public QObject
{
    Q_OBJECT
public:
    explicit WbAutosaveWriter(QObject *parent = nullptr);
    // Waits for the job running (a file is never left half written); its done part does not run.
    ~WbAutosaveWriter() override;

    // Runs work on the autosave thread, then done on the GUI thread; false (nothing started)
    // while a job runs.
    bool start(std::function<void()> work, std::function<void()> done);
    bool isBusy() const { return bool(m_thread); }
    // Blocks until the job running is done and has run its done part (which may start another).
    void finish();

private:
    void report();

    std::unique_ptr<QThread> m_thread;
    std::function<void()> m_done;
    quint64 m_job = 0;
};

} // namespace KR
