#pragma once
// WbPasteCallback: the receiver a paste of copied shapes reads the clipboard's stream with; it
// behaves exactly like its base.

#include "whiteboardnetworkcallback.h"

namespace KR {

class WbPasteCallback : public WhiteboardNetworkCallback
{
public:
    using WhiteboardNetworkCallback::WhiteboardNetworkCallback;
    ~WbPasteCallback() override;
};

} // namespace KR
