#pragma once
// The process-wide objects that start-up creates and deletes, and the calls it makes into them.
// main fills this with the real objects; each entry belongs to the subsystem that owns the object.
// An empty entry is skipped.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>

class QWidget;

struct KrStartupServices
{
    std::function<void()> createSkin;
    std::function<void()> createStateEngine;      // its thread is started by the main window
    std::function<void()> createXps;
    std::function<void()> reloadAccount;          // Xps::reloadAccount

    // The application object; it lives until destroyApplication.
    std::function<void(int &argc, char **argv)> createApplication;
    std::function<void()> createProxyList;
    // Hands the message to a running instance; true when delivered.
    std::function<bool(const QString &message, int timeoutMs)> sendMessage;
    // Makes this process the listening instance (its answer is not used).
    std::function<void()> becomeListeningInstance;

    std::function<QString()> clientVersion;
    std::function<void(const QString &product)> installCrashReport;
    std::function<void(const char *name)> setThreadName;

    std::function<bool()> createPhone;            // false: could not be created
    std::function<bool()> createMainWindow;       // tq4::FactoryCreate
    std::function<void()> installStyle;           // KrStyle
    std::function<void(const QString &message, const QStringList &arguments, bool restarted)> initializeMainWindow;
    // The window the user meets first once the main window is initialised (the login window, or
    // the main window), or null: what start-up has to tell shows above it.
    std::function<QWidget *()> firstWindow;
    std::function<int()> exec;                    // the Qt event loop

    std::function<void()> deleteMainWindow;
    std::function<void()> deletePhone;
    std::function<void()> deleteProxyList;
    std::function<void()> destroyApplication;
    std::function<void()> deleteXps;
    std::function<void()> stopAndDeleteStateEngine; // quit its thread, wait without limit, delete
    std::function<void()> deleteSkin;
};
