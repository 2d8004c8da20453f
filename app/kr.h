#pragma once
// Kr: the client's utility class. This header holds the settings store operations;
// the other utilities live beside them in their own sources.

#include <QtCore/QString>
#include <QtCore/QVariant>

class QSettings;

class Kr
{
public:
    // --- Settings store (one process-wide QSettings behind these operations) ---
    static long initSettings();
    static long openSettings(const QString &applicationName);
    static int closeSettings();
    static long syncSettings();
    static bool isSettingsOpen();
    static QString settingsApplicationName();
    static bool settingsUseIniFormat();
    // The open store, for code that must enumerate groups (proxy entries, profiles); null when closed.
    static QSettings *settingsStore();

    static QVariant settingValue(const QString &key, const QVariant &def = QVariant(), bool writeBack = false);
    static QString settingString(const QString &key, const QString &def = QString(), bool writeBack = false);
    static int settingInt(const QString &key, int def = 0, bool writeBack = false);
    static bool settingBool(const QString &key, bool def = false, bool writeBack = false);
    static long setSetting(const QString &key, const QVariant &value);
    static long setSettingString(const QString &key, const QString &text);
    static long removeSetting(const QString &key);

    static QByteArray xorBytes(const QByteArray &bytes);
    static QString scramble(const QString &text);
    static QString unscramble(const QString &text);
    static QString scrambledSettingString(const QString &key, const QVariant &def = QVariant());
    static long setScrambledSetting(const QString &key, const QString &text);

    // Test hook: force the initial write probe to fail, as a store that refuses writes would.
    static void setSettingsProbeFailsForTest(bool fails);
};
