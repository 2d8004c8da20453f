#include "qmlui/web/krpageapis.h"

#include "qmlui/data/krsessionoptions.h"
#include "qmlui/web/brevlowapi.h"
#include "qmlui/web/troubleshootingapi.h"

namespace KR {

void KrPageApis::install()
{
    KrSessionOptions::PageApiFactory factory;
    factory.learningPlatform = [](QObject *owner) { return new BrevlowApi(owner); };
    factory.troubleShooting = [](QObject *owner) { return new TroubleShootingApi(owner); };
    KrSessionOptions::setPageApiFactory(factory);
}

} // namespace KR
