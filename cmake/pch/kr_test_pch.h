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
#endif
