#include "telephony/tqphone.h"

#include <new>

namespace {
tqphone *g_phone = nullptr;
}

tqphone::tqphone() = default;

tqphone::~tqphone()
{
    if (g_phone == this)
        g_phone = nullptr;
}

tqphone *tqphone::instance()
{
    if (!g_phone)
        g_phone = new (std::nothrow) tqphone;
    return g_phone;
}

tqphone *tqphone::existing() { return g_phone; }

QString tqphone::currentMicDevice() const { return QString(); }
QString tqphone::currentSpeakerDevice() const { return QString(); }
