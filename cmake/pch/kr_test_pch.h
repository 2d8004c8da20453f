// Precompiled header of the test programs: QtTest (which pulls all of QtCore) and the GUI, widget
// and network headers most tests use. Every test includes QtTest, so parsing it once pays here.
#pragma once
#include "kr_pch.h"
#ifdef __cplusplus
#include <QtTest/QtTest>
#include <QtNetwork/QTcpServer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
// Every test's QTRY_* waits stretch with the machine's load: what they wait for is a success,
// which a busy machine brings later, not never.
#include "../../tests/support/loadstretch.h"
#endif
