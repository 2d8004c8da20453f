#include "qmlui/web/krwebengine.h"

#include <QtCore/QFileInfo>
#include <QtCore/QLibrary>

#include <dlfcn.h>

#include "app/core/krlog.h"

namespace KrWebEngine {

namespace {

EntryFunction loadEntry(QString *error)
{
    // A program that links the module has it already.
    if (auto entry = reinterpret_cast<EntryFunction>(dlsym(RTLD_DEFAULT, kEntryPoint)))
        return entry;
    const QString folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    if (folder.isEmpty()) {
        *error = QStringLiteral("the program's folder is not known");
        return nullptr;
    }
    // Every symbol is bound now: a module built for another program fails here, not in a call.
    // Never unloaded: the engine keeps threads and exit handlers of its own.
    QLibrary library(folder + QLatin1Char('/') + QLatin1String(kLibraryFile));
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    if (!library.load()) {
        *error = library.errorString();
        return nullptr;
    }
    auto entry = reinterpret_cast<EntryFunction>(library.resolve(kEntryPoint));
    if (!entry)
        *error = QStringLiteral("%1 has no entry point %2").arg(library.fileName(), QLatin1String(kEntryPoint));
    return entry;
}

} // namespace

const Calls *calls(QString *error)
{
    static bool tried = false;
    static const Calls *loaded = nullptr;
    static QString failure;
    if (!tried) {
        tried = true;
        if (EntryFunction entry = loadEntry(&failure)) {
            loaded = entry(kVersion);
            if (!loaded)
                failure = QStringLiteral("the web engine module was built for another version of the client");
        }
        if (!loaded)
            KrLog::log(QStringLiteral("Web pages cannot be shown: %1").arg(failure), 0);
    }
    if (!loaded && error)
        *error = failure;
    return loaded;
}

} // namespace KrWebEngine
