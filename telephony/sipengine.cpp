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
    KrModule &library = module();
    const auto entry = library.entryAs<CreateFunction>();
    voip *engine = entry ? entry(voip::kInterfaceVersion) : nullptr;
    if (!engine && error)
        *error = entry ? QStringLiteral("the voice engine library was built for another version of the client")
                       : library.error();
    return engine;
}

} // namespace SipEngine
