#pragma once
// SetupUpdaterWindow: the preferences dialog's ISetupMainWindow. The dialog asks the updater after
// a validation; the rest keeps the interface's defaults until the window's other parts join.

#include "preferences/isetupmainwindow.h"

class SetupUpdaterWindow : public ISetupMainWindow
{
public:
    bool isUpdateRequired() override;
    void checkForUpdate() override;
};
