#pragma once
// HostNeighbours: the objects outside the window's parts that the larger adaptors reach (the
// web-service client, the state store, the telephony controller, the sharing client, the updater,
// the log window, the skin, the application, the crash reporter; and the window's preferences
// dialog). MainWindowParts owns one, fills
// it as the objects come and hands it to those adaptors by reference, so an adaptor made before
// one of them still finds it. Each QObject is held guarded: one that is gone (the teardown deletes
// the sharing client, the log window and the telephony controller before the adaptors) or was
// never made (tests) reads as null. GUI thread only.

#include <QtCore/QPointer>

class CorvaViewClient;
class CrashReport;
class KrStateEngine;
class KrUpdater;
class LogWindow;
class Setup;
class Skin;
class Xps;
class tqApp;
class tqphone;

struct HostNeighbours
{
    QPointer<Xps> service;
    QPointer<KrStateEngine> store;
    QPointer<tqphone> phone;
    QPointer<CorvaViewClient> sharing;
    QPointer<KrUpdater> updater;
    QPointer<LogWindow> log;
    QPointer<Skin> skin;
    QPointer<tqApp> application;
    QPointer<Setup> setup;
    // Made by start-up before the window and kept to the end of the program.
    CrashReport *crashReport = nullptr;
};
