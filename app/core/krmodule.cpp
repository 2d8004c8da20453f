/*
 * Finds a module's entry point in the running program or loads it from a file, and keeps the
 * outcome for later calls. entry() does this on the caller's thread, preload() on a worker; both
 * end in settle(), which runs on the object's own thread. load() is static and reports through an
 * Outcome, so the worker touches no member. Once m_settled is set, neither method starts another
 * load.
 */
#include "app/core/krmodule.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLibrary>
#include <QtCore/QThread>

#include <dlfcn.h>

#include "krbuildid.h"

// What one attempt yields. The worker fills it without a lock, so it may be read only after the
// thread has been waited for.
struct KrModule::Outcome
{
    QFunctionPointer entry = nullptr;
    bool linked = false;
    KrModuleFile::Refusal refusal = KrModuleFile::Refusal::None;
    QString error;
};

KrModule::KrModule(QString path, QByteArray entryPoint, QObject *parent)
    : QObject(parent), m_path(std::move(path)), m_entryPoint(std::move(entryPoint))
{
}

// A running QThread must not be destroyed. If the object goes before the finished signal is
// delivered, ready() is not emitted.
KrModule::~KrModule() { waitForThread(); }

QString KrModule::besideProgram(const QString &fileName)
{
    // canonicalPath() follows the link to the real executable, so a program started through a
    // symlink gets the folder of the binary, not of the link.
    const QString folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + fileName;
}

QByteArray KrModule::buildId() { return QByteArrayLiteral(KR_BUILD_ID); }

KrModule::Outcome KrModule::load(const QString &path, const QByteArray &entryPoint)
{
    Outcome outcome;
    if (path.isEmpty() || !QDir::isAbsolutePath(path)) {
        outcome.refusal = KrModuleFile::Refusal::Missing;
        outcome.error = QStringLiteral("no absolute path for the module (%1)").arg(path);
        return outcome;
    }
    const KrModuleFile::Verdict verdict = KrModuleFile::checkFile(path, buildId());
    if (!verdict.accepted()) {
        outcome.refusal = verdict.refusal;
        outcome.error = verdict.reason;
        return outcome;
    }
    QLibrary library(path);
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    if (!library.load()) {
        outcome.refusal = KrModuleFile::Refusal::NotAModule;
        outcome.error = library.errorString();
        return outcome;
    }
    outcome.entry = library.resolve(entryPoint.constData());
    if (!outcome.entry) {
        outcome.refusal = KrModuleFile::Refusal::NotAModule;
        outcome.error = QStringLiteral("%1 has no entry point %2").arg(path, QLatin1String(entryPoint));
    }
    return outcome;
}

void KrModule::settle(const Outcome &outcome)
{
    m_entry = outcome.entry;
    m_linked = outcome.linked;
    m_refusal = outcome.refusal;
    m_error = outcome.error;
    m_settled = true;
}

void KrModule::waitForThread()
{
    // The pointer is cleared below, so a second call, from the finished slot or the destructor,
    // returns at once.
    if (!m_thread)
        return;
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}

KrResult<QFunctionPointer> KrModule::entry()
{
    if (!m_settled) {
        if (m_thread) {
            // A load begun by preload(): its outcome is taken here, and ready() still follows.
            waitForThread();
            settle(*m_pending);
        } else if (auto linked = reinterpret_cast<QFunctionPointer>(dlsym(RTLD_DEFAULT, m_entryPoint.constData()))) {
            // m_refusal and m_error keep their initial values here, since no file was tried.
            m_entry = linked;
            m_linked = m_settled = true;
        } else {
            settle(load(m_path, m_entryPoint));
        }
    }
    if (m_entry)
        return m_entry;
    return KrError(m_refusal == KrModuleFile::Refusal::Missing ? KrError::NotFound : KrError::Failed, m_error);
}

void KrModule::preload()
{
    if (m_settled || m_thread)
        return;
    // The worker holds its own reference to the outcome, and copies of the path and the symbol
    // name.
    auto pending = std::make_shared<Outcome>();
    m_pending = pending;
    // Even the look into the running program is the thread's: the dynamic loader answers one
    // caller at a time, and a load under way elsewhere would hold this thread up.
    m_thread = QThread::create([pending, path = m_path, entryPoint = m_entryPoint] {
        if (auto linked = reinterpret_cast<QFunctionPointer>(dlsym(RTLD_DEFAULT, entryPoint.constData()))) {
            pending->entry = linked;
            pending->linked = true;
        } else {
            *pending = load(path, entryPoint);
        }
    });
    m_thread->setObjectName(QStringLiteral("KRModuleLoadThread"));
    // With this object as context the slot is queued to its thread, so ready() needs that thread's
    // event loop. If entry() has settled the load meanwhile, only the signal is left to send.
    connect(m_thread, &QThread::finished, this, [this] {
        if (!m_settled) {
            waitForThread();
            settle(*m_pending);
        }
        emit ready(m_entry != nullptr);
    });
    m_thread->start(QThread::LowPriority);
}
