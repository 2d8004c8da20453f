#include "telephony/sipengine.h"

#include "app/core/krmodule.h"
#include "telephony/voip.h"

namespace SipEngine {

QString libraryPath() { return KrModule::besideProgram(QLatin1String(kLibraryFile)); }

KrModule &module()
{
    // Made on first use and kept for the process: the library is never unloaded.
    static KrModule *const library = new KrModule(libraryPath(), kEntryPoint);
    return *library;
}

voip *create(QString *error)
{
    const KrResult<CreateFunction> entry = module().entryAs<CreateFunction>();
    voip *engine = entry ? entry.value()(voip::kInterfaceVersion) : nullptr;
    if (!engine && error)
        *error = entry ? QStringLiteral("the voice engine library was built for another version of the client")
                       : entry.errorText();
    return engine;
}

} // namespace SipEngine
