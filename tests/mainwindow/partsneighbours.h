#pragma once
// The neighbours start-up hands the window's parts, as a test of the window makes them: the
// web-service client and the state store are made when missing (start-up makes both before the
// window); the telephony controller and the skin only when the test made them.
#include "app/core/skin.h"
#include "app/startup/krstateengine.h"
#include "mainwindow/mainwindowparts.h"
#include "service/xps.h"
#include "telephony/tqphone.h"

inline MainWindowNeighbours partsNeighbours(tqApp *application = nullptr, bool withSharingClient = false)
{
    MainWindowNeighbours neighbours;
    neighbours.application = application;
    neighbours.withSharingClient = withSharingClient;
    neighbours.service = Xps::instance();
    neighbours.store = KrStateEngine::instance();
    neighbours.phone = tqphone::existing();
    neighbours.skin = Skin::existing();
    return neighbours;
}
