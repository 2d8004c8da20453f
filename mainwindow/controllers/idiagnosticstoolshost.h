#pragma once
// IDiagnosticsToolsHost: the diagnostics controller's tools beside the window: the log window and
// its uploads, the updater (with the modifier keys as the window's event filter saw them), the
// About dialog's crash reports and packet capture, and the desktop's system information tool.
// Answered by the hub's DiagnosticsWindowHost.
//
// Threads: GUI thread only.

#include <QtCore/QString>
#include <QtCore/QStringList>

class IDiagnosticsToolsHost
{
public:
    virtual ~IDiagnosticsToolsHost() = default;

    // --- Log window ---
    virtual bool hasLogWindow() = 0;
    virtual void showLogWindow() = 0;
    virtual void uploadLogs(const QString &folder, const QString &fileName, const QString &comment) = 0;
    virtual void uploadCrashLogs(const QStringList &files) = 0;

    // --- Updater ---
    virtual bool hasUpdater() = 0;
    virtual bool shiftDown() = 0;
    virtual bool ctrlDown() = 0;
    virtual void forceUpdate() = 0; // clears the Shift state
    virtual void checkAsVersion() = 0;
    virtual void checkForUpdate(bool prompt) = 0;

    // --- About dialog: crash reports ---
    virtual bool hasAboutDialog() = 0;
    virtual void startCrashSend() = 0;

    // --- About dialog: the one packet capture of the client, whoever asks for it ---
    // The capture library can be loaded.
    virtual bool isPacketCaptureAvailable() = 0;
    virtual void captureDetect() = 0;
    virtual void captureStart() = 0;
    // The About dialog reports the start as failed (its SignalPacketCaptureStartFailed).
    virtual void captureStartFailed() = 0;
    virtual void captureStop() = 0;
    virtual void captureSend() = 0;
    // The capture help page in the desktop's browser; false when none opened it.
    virtual bool openCaptureHelpPage() = 0;

    // --- Outside tools ---
    // False when no system information tool is installed.
    virtual bool openSystemInformationTool() = 0;
};
