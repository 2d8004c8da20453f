#include "wbpastecallback.h"

namespace KR {

WbPasteCallback::~WbPasteCallback() = default;

} // namespace KR
