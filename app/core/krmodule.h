#pragma once
// KrModule: a shared library of the client's own that the program does not link but loads at run
// time, the first time it needs it (the web engine under the pages, the SIP voice engine): each
// pulls in dozens of system libraries the first window does not need. One loader for all of them:
//
// - A program that links the module (tests, benchmarks) uses it as linked: its entry point is
//   found in the running program and no file is looked at.
// - Otherwise the file is looked for at one absolute path (beside the program, besideProgram()),
//   never in the current folder or one the environment names; it is checked before the dynamic
//   loader maps it (krmodulefile.h: a file cut short, not a module, a module of another build),
//   then loaded with every symbol bound (a module built for another program fails here, not in a
//   call) and never unloaded (the engines keep threads and exit handlers of their own).
// - The entry point is the one symbol the program looks up; what it hands out (an interface of
//   abstract classes) and its version check are the module's own.
// - What happens is settled once: a refused or missing module stays refused for the process, with
//   the same reason.
//
// Loading takes a tenth of a second to more than half a second of the loading thread (the dynamic
// loader maps and relocates the libraries under the module), so preload() does it on a thread of
// its own and announces ready() on the module's thread; entry() called before that waits for it.
// entry(), preload() and the answers are for the thread the module object lives on.

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

#include "app/core/krmodulefile.h"
#include "app/core/krresult.h"

class QThread;

class KrModule : public QObject
{
    Q_OBJECT
public:
    // path: the module's file (absolute; anything else is refused); entryPoint: the symbol the
    // program calls.
    KrModule(QString path, QByteArray entryPoint, QObject *parent = nullptr);
    // Waits for a load in progress (the module stays loaded).
    ~KrModule() override;

    // The absolute path of fileName in the folder of the running program; empty when that folder
    // is not known.
    static QString besideProgram(const QString &fileName);

    QString path() const { return m_path; }

    // The entry point, loading the module first if no load has settled yet (waiting for one that
    // preload() began); the error when the module is missing (NotFound) or refused (Failed), with
    // the reason; refusal() tells which refusal.
    KrResult<QFunctionPointer> entry();
    template<typename F>
    KrResult<F> entryAs()
    {
        const KrResult<QFunctionPointer> found = entry();
        if (!found)
            return KrError(KrError::Code(found.code()), found.errorText());
        return reinterpret_cast<F>(found.value());
    }

    // Begins the load on a thread of its own unless one has settled or begun (the look into the
    // running program too); ready() follows, also for a module the program links.
    void preload();
    // Whether a load has settled (loaded or refused); entry() then answers at once.
    bool isSettled() const { return m_settled; }
    // Whether the entry point was found in the running program, without a file.
    bool isLinked() const { return m_linked; }

    // Which refusal, once a load has settled without the entry point (None otherwise).
    KrModuleFile::Refusal refusal() const { return m_refusal; }

    // The id of this build, which every module loaded from a file must carry (krmodulenote.h).
    static QByteArray buildId();

signals:
    // The load has settled: loaded tells whether the entry point can be had.
    void ready(bool loaded);

private:
    struct Outcome;
    static Outcome load(const QString &path, const QByteArray &entryPoint);
    void settle(const Outcome &outcome);
    void waitForThread();

    const QString m_path;
    const QByteArray m_entryPoint;
    QFunctionPointer m_entry = nullptr;
    QString m_error;
    KrModuleFile::Refusal m_refusal = KrModuleFile::Refusal::None;
    bool m_settled = false;
    bool m_linked = false;
    QThread *m_thread = nullptr;
    std::shared_ptr<Outcome> m_pending;
};
