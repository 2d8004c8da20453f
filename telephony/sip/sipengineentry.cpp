// The library's entry point (telephony/sipengine.h): the one symbol the client looks up in it.

#include <type_traits>

#include "app/core/krmodulenote.h"
#include "telephony/sip/sipx.h"
#include "telephony/sipengine.h"

KR_MODULE_BUILD_NOTE(KR_BUILD_ID);

extern "C" Q_DECL_EXPORT voip *krCreateSipEngine(int interfaceVersion)
{
    return interfaceVersion == voip::kInterfaceVersion ? new sipx : nullptr;
}

static_assert(std::is_same<decltype(&krCreateSipEngine), SipEngine::CreateFunction>::value,
              "the entry point's type is the one the client calls");
