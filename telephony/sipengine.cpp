#include "telephony/sipengine.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <dlfcn.h>

#include "telephony/voip.h"

namespace SipEngine {

QString libraryPath()
{
    const QString folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + QLatin1String(kLibraryFile);
}

CreateFunction load(const QString &path, QString *error)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path)) {
        *error = QStringLiteral("no absolute path for %1").arg(QLatin1String(kLibraryFile));
        return nullptr;
    }
    // Every symbol is bound now: a library built for another program fails here, not in a call.
    // It is never unloaded: the stack keeps threads and exit handlers of its own.
    void *handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char *reason = dlerror();
        *error = reason ? QString::fromLocal8Bit(reason) : path;
        return nullptr;
    }
    auto entry = reinterpret_cast<CreateFunction>(dlsym(handle, kEntryPoint));
    if (!entry)
        *error = QStringLiteral("%1 has no entry point %2").arg(path, QLatin1String(kEntryPoint));
    return entry;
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
