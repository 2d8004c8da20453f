#include "telephony/sipengine.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLibrary>

#include <dlfcn.h>

#include "corvaview/base/cdllmodule.h"
#include "telephony/voip.h"

namespace SipEngine {

QString libraryPath()
{
    const QString folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + QLatin1String(kLibraryFile);
}

namespace {
class EngineLibrary : public KR::CDLLModule
{
public:
    CreateFunction entry = nullptr;
    QString error;

    bool Load(const QString &path) override
    {
        // Every symbol is bound now: a library built for another program fails here, not in a
        // call. It is never unloaded, even when this object goes: the stack keeps threads and exit
        // handlers of its own.
        entry = nullptr;
        if (!LoadModule(path, QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint)) {
            error = errorString().isEmpty() ? path : errorString();
            return false;
        }
        entry = reinterpret_cast<CreateFunction>(Resolve(kEntryPoint));
        if (!entry)
            error = QStringLiteral("%1 has no entry point %2").arg(path, QLatin1String(kEntryPoint));
        return entry;
    }
};
} // namespace

CreateFunction load(const QString &path, QString *error)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path)) {
        *error = QStringLiteral("no absolute path for %1").arg(QLatin1String(kLibraryFile));
        return nullptr;
    }
    EngineLibrary library;
    if (!library.Load(path))
        *error = library.error;
    return library.entry;
}

voip *create(QString *error)
{
    static bool tried = false;
    static CreateFunction entry = nullptr;
    static QString failure;
    if (!tried) {
        tried = true;
        entry = reinterpret_cast<CreateFunction>(dlsym(RTLD_DEFAULT, kEntryPoint));
        if (!entry)
            entry = load(libraryPath(), &failure);
    }
    voip *engine = entry ? entry(voip::kInterfaceVersion) : nullptr;
    if (entry && !engine)
        failure = QStringLiteral("the voice engine library was built for another version of the client");
    if (!engine && error)
        *error = failure;
    return engine;
}

} // namespace SipEngine
