#pragma once
// SystemInformation: every value the system-information text shows, read in one go so the text
// is built from a single consistent picture (and tests can hand in a fixed one). The diagnostics
// controller asks IDiagnosticsHost for it.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

struct SystemInformation
{
    // --- the current call; shown only while one runs ---
    bool inCall = false;
    QString accessCode;
    QString meetingGuid;
    QString dataServer;
    int dataPort = 0;
    QString voiceServer;
    QString dns;
    QString nat;
    QString ip2;
    QString clientGuid;
    QString callGuid;
    std::optional<QString> dataProxy; // without credentials
    // --- general ---
    QString locationId;
    QString accountTypeText;
    QString accountBrand, accountMode;
    QString installBrand, installMode;
    QString version;
    QString os;
    QString memory;
    int dpi = 0;
    bool premium = false;
    QString username;
    int logLevel = 0;
    QString path;
    QString options;
    bool offline = false;
    // --- network ---
    QString serverDescription, serverName;
    QString fileServer, webServer, testServer;
    QString voipServer;
    int speedIndex = 0;
    qint64 uploadKbps = 0;
    QString publicIp;
    QStringList privateIps;
    bool sslAvailable = false;
    int proxyMode = 0;
    std::optional<QString> httpsProxy; // without credentials
    std::optional<QString> httpProxy;
    // --- audio; shown once the window's deferred start has run ---
    bool audioReady = false;
    QString input, output, inputSP, outputSP, ring;
    QStringList mics, speakers;
    int outLatency = 0;
    // --- presentation ---
    bool canPresent = false, driverAvailable = false, driverPermitted = false, driverInstalled = false;
};
