/*
 * Hands out one shared KrMac, built on the first call.
 */
#include "app/krmac.h"

KrMac *KrMac::instance()
{
    static KrMac mac;
    return &mac;
}
