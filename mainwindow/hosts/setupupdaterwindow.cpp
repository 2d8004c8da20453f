/*
 * Forwards the update question and the update request to the one shared updater instance.
 */
#include "mainwindow/hosts/setupupdaterwindow.h"

#include "preferences/updater/krupdater.h"

bool SetupUpdaterWindow::isUpdateRequired() { return KrUpdater::instance()->isUpdateRequired(); }

void SetupUpdaterWindow::checkForUpdate() { KrUpdater::instance()->checkForUpdate(false); }
