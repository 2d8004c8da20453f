/*
 * Hands out one process-wide object, created on the first call.
 */
#include "app/core/krmac.h"

KrMac *KrMac::instance()
{
    static KrMac mac;
    return &mac;
}

#include "moc_krmac.cpp"
