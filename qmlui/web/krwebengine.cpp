/*
 * Loads the web engine module on demand and hands out its one engine. engine() gets the entry
 * point through module() and keeps the outcome, engine or failure text, in statics for later
 * callers.
 */
#include "qmlui/web/krwebengine.h"

#include <QtCore/QCoreApplication>

#include "app/core/krlog.h"
#include "app/core/krmodule.h"

namespace KrWebEngine {

KrModule &module()
{
    // Made on first use and kept for the process: the module is never unloaded.
    static KrModule *const loaded = new KrModule(KrModule::besideProgram(QLatin1String(kLibraryFile)), kEntryPoint);
    return *loaded;
}

IKrWebEngine *engine(QString *error)
{
    static bool tried = false;
    static IKrWebEngine *made = nullptr;
    static QString failure;
    if (!tried) {
        // Set before the attempt, so a failed load is neither repeated nor logged again.
        tried = true;
        const KrResult<EntryFunction> entry = module().entryAs<EntryFunction>();
        if (entry) {
            // The module compares this number with its own and returns null on a mismatch, which
            // keeps calls from going through a differing table of virtual functions.
            made = entry.value()(IKrWebEngine::kVersion);
            if (!made)
                failure = QStringLiteral("the web engine module was built for another version of the client");
        } else {
            failure = entry.errorText();
        }
        if (!made)
            KrLog::log(QStringLiteral("Web pages cannot be shown: %1").arg(failure), 0);
    }
    if (!made && error)
        *error = failure;
    return made;
}

QString unavailableText()
{
    return QCoreApplication::translate("KrWebEngine",
                                       "This page cannot be shown: a part of the client that shows web pages is "
                                       "missing or damaged. Installing the client again may repair it.");
}

} // namespace KrWebEngine
