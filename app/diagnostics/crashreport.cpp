#include "app/diagnostics/crashreport.h"
#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "app/core/krstoragenotices.h"
#include "platform/crashreport/crashreport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QApplication>

#include <cstdint>

namespace {

// Kept apart so that a backtrace names it.
[[gnu::noinline]] void krCrashTestFault()
{
    // The unwinder names a frame by the address just before its instruction pointer; optimised,
    // the faulting store would be the function's first instruction and the frame would take the
    // name of whatever precedes it.
    asm volatile("nop");
    // An address no mapping holds: a real SIGSEGV, as a fault in the client would raise.
    volatile int *const address = reinterpret_cast<int *>(std::uintptr_t(16));
    *address = 1;
}

} // namespace

CrashReport::CrashReport(const QString &libraryName)
    : m_libraryName(libraryName)
{
}

CrashReport::~CrashReport()
{
    if (m_handle && m_uninstall)
        reinterpret_cast<KrCrashUninstall>(m_uninstall)(m_handle);
    m_handle = nullptr;
    Unload();
}

CrashReport *CrashReport::instance()
{
    static CrashReport reporter;
    return &reporter;
}

QString CrashReport::defaultLibraryName()
{
    // Beside the program, as the client's own libraries are; found before any application object.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + QStringLiteral("/libcrashreport.so");
}

bool CrashReport::Load(const QString &libraryName)
{
    m_install = m_uninstall = m_addFile = m_report = nullptr;
    if (!LoadModule(libraryName))
        return false;
    m_install = Resolve("Install");
    m_uninstall = Resolve("Uninstall");
    m_addFile = Resolve("AddFile");
    m_report = Resolve("GenerateErrorReport");
    return true;
}

bool CrashReport::install(const QString &reportFolder, const QString &product, const QString &reporter)
{
    if (isLoaded())
        return true;
    // Reports go to a folder of the user's: one that cannot be written is what is wrong, not the
    // reporter (the notice names the folder; the client runs on without reports).
    QString reason;
    if (!KrStorageNotices::canWriteIn(reportFolder, &reason)) {
        KrStorageNotices::report(KrStorageNotices::FolderNotWritable, reportFolder, reason);
        return false;
    }
    if (Load(m_libraryName) && m_install) {
        const QString caption = reporter.isEmpty() ? QString() : QStringLiteral("Crash Reporter for %1").arg(reporter);
        const QString subject = product.isEmpty() ? QStringLiteral("Crash Report")
                                                  : QStringLiteral("Crash Report for %1").arg(product);
        m_handle = reinterpret_cast<KrCrashInstall>(m_install)(nullptr, QFile::encodeName(reportFolder).constData(),
                                                                reporter.toUtf8().constData(),
                                                                caption.toUtf8().constData(),
                                                                subject.toUtf8().constData());
    }
    if (m_handle)
        return true;
    const QString text = QStringLiteral("E3010010: Could not load CrashRpt.dll");
    // Options such as -crash run before the application object exists: no box can show then.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        Kr::errorDialog(text);
    else
        qWarning("%s", qPrintable(text));
    return false;
}

bool CrashReport::generateErrorReport()
{
    if (!m_handle || !m_report)
        return false;
    const bool written = reinterpret_cast<KrCrashGenerateErrorReport>(m_report)(m_handle, nullptr) == 0;
    KrLog::log(written ? QStringLiteral("CrashReport: report written") : QStringLiteral("CrashReport: report failed"), 0);
    return true;
}

bool CrashReport::addFile(const QString &path, const QString &description)
{
    if (!m_handle || !m_addFile || path.isEmpty())
        return false;
    return reinterpret_cast<KrCrashAddFile>(m_addFile)(m_handle, QFile::encodeName(path).constData(),
                                                        description.toUtf8().constData())
        == 0;
}

bool CrashReport::crashTest()
{
    if (!m_handle)
        return false;
    KrLog::log(QStringLiteral("CrashReport: crash test"), 0);
    krCrashTestFault();
    return false;
}

QStringList CrashReport::pendingReports(const QString &folder)
{
    QStringList reports;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Time | QDir::Reversed);
    for (const QFileInfo &entry : entries) {
        if (entry.baseName().startsWith(QLatin1String("TQ5"), Qt::CaseInsensitive)
            && entry.suffix().compare(QLatin1String("zip"), Qt::CaseInsensitive) == 0)
            reports << entry.absoluteFilePath();
    }
    return reports;
}
