/*
 * Registers the two functions by which a KrSessionOptions gets its page APIs; each API is made
 * only when its function is called, with that session facade as owner.
 */
#include "qmlui/web/krpageapis.h"

#include <QtCore/QPointer>

#include "qmlui/data/krscene.h"
#include "qmlui/data/krsessionoptions.h"
#include "qmlui/web/brevlowapi.h"
#include "qmlui/web/troubleshootingapi.h"

namespace KR {

void KrPageApis::install()
{
    KrSessionOptions::PageApiFactory factory;
    factory.learningPlatform = [](KrSessionOptions *owner) {
        auto *api = new BrevlowApi(owner);
        // The room page works from its cache while the scene's session facade is offline.
        api->hooks().isOffline = [scene = QPointer<KrScene>(owner->scene())] {
            // The QPointer turns null when the scene is destroyed; without a scene or facade the
            // answer is "not offline".
            KrSessionOptions *facade = scene ? scene->sessionOptions() : nullptr;
            return facade && facade->isOfflineMode();
        };
        return api;
    };
    factory.troubleShooting = [](KrSessionOptions *owner) { return new TroubleShootingApi(owner->scene(), owner); };
    KrSessionOptions::setPageApiFactory(factory);
}

} // namespace KR
