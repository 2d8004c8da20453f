#include "wbautosavewriter.h"

#include <QtCore/QThread>

namespace KR {

WbAutosaveWriter::WbAutosaveWriter(QObject *parent)
    : QObject(parent)
{
}

WbAutosaveWriter::~WbAutosaveWriter()
{
    if (m_thread)
        m_thread->wait();
}

bool WbAutosaveWriter::start(std::function<void()> work, std::function<void()> done)
{
    if (m_thread)
        return false;
    std::unique_ptr<QThread> thread(QThread::create(std::move(work)));
    thread->setObjectName(QStringLiteral("KRAutosaveThread"));
    // Queued: finished() comes from the autosave thread. A late signal of a job that finish()
    // already reported is told apart by its number.
    const quint64 job = ++m_job;
    connect(thread.get(), &QThread::finished, this, [this, job] {
        if (job == m_job)
            report();
    });
    m_done = std::move(done);
    m_thread = std::move(thread);
    m_thread->start(QThread::LowPriority);
    return true;
}

void WbAutosaveWriter::finish()
{
    report();
}

void WbAutosaveWriter::report()
{
    if (!m_thread)
        return;
    m_thread->wait();
    m_thread.reset();
    const std::function<void()> done = std::move(m_done);
    m_done = nullptr;
    if (done)
        done();
}

} // namespace KR

#include "moc_wbautosavewriter.cpp"
