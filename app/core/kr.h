#pragma once
// Kr: the client's toolbox of static helpers: the settings store, message dialogs that also write
// the log, short texts, OS probes, the user's data folder, file helpers, URLs and the sample cache.
// Kr has no instances; it exists as a class for its operations and its translation context "Kr".

#include <QtCore/QCoreApplication>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtGui/qwindowdefs.h>

#include <functional>

class QSettings;
class QWidget;
class QRect;
class QSize;
class QPixmap;
class QUrl;
class QAbstractButton;
class QDialogButtonBox;
class QMessageBox;
class KrDialogSeam;
class KrSecretStore;

// One entry of the list of open non-blocking message boxes and dialogs.
struct KrTrackedDialog
{
    QWidget *widget = nullptr;
    QString name;
    bool deleteWhenClosed = false;
};

class Kr
{
    Q_DECLARE_TR_FUNCTIONS(Kr)
public:
    // --- Settings store (one process-wide QSettings behind these operations) ---
    static long initSettings();
    static long openSettings(const QString &applicationName);
    static int closeSettings();
    static long syncSettings();
    // On, the changes made together (before the application's thread takes its events again) are
    // written by one checked write, and what is pending is written at quit; off (the default, and
    // without an application), each change is written at once. Turning it off writes what is pending.
    static void setSettingsWritesCoalesced(bool on);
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

    // Passwords (keys whose last part holds "Password", and the automatic remote-support PIN)
    // go to the system secret store when one runs; the settings then hold only a marker. The
    // store is replaceable (tests use a fake); null restores the system one. Kr does not own the
    // store given.
    static bool isSecretKey(const QString &key);
    static void setSecretStore(KrSecretStore *store);
    static KrSecretStore *secretStore();
    static QString secretMarker();

    // Test hook: force the initial write probe to fail, as a store that refuses writes would.
    static void setSettingsProbeFailsForTest(bool fails);

    // --- Dialogs (GUI thread). Each logs its text before it shows. ---
    static void infoDialog(const QString &title, const QString &text, QWidget *parent = nullptr);
    static void productInfoDialog(const QString &text, QWidget *parent = nullptr);
    static void errorDialog(const QString &text, QWidget *parent = nullptr);
    static bool errorDialogOnce(const QString &text, QWidget *parent = nullptr, bool keep = false);
    // buttons: a QMessageBox::StandardButtons value; returns the pressed QMessageBox::StandardButton.
    static int confirmDialog(const QString &text, QWidget *parent, bool modal, int buttons, bool stayOnTop = false);
    static bool confirmYesNo(const QString &text, QWidget *parent = nullptr, bool modal = true, bool stayOnTop = false);
    // icon: a QMessageBox::Icon value. A notice that comes by itself: it does not block nor take
    // the keyboard (KrDialogSeam::notify); with deleteWhenClosed it is deleted once answered,
    // otherwise whoever closes it calls closeTrackedDialog.
    static QMessageBox *showMessageBox(const QString &title, const QString &text, QWidget *parent, bool applicationModal,
                                       int icon, int buttons, bool deleteWhenClosed);
    static void trackDialog(QWidget *widget, const QString &name, bool deleteWhenClosed);
    // The newest record of the widget, removed from the list; the caller owns it. Null when none.
    static KrTrackedDialog *untrackDialog(QWidget *widget);
    static void closeTrackedDialog(QWidget *widget);
    // At the program's end: the boxes still open that nobody keeps (deleteWhenClosed) are deleted.
    static void deleteOpenDialogs();
    static QString standardButtonText(int code);
    static void setStandardButtonText(QAbstractButton *button, int code);
    static void translateStandardButton(QDialogButtonBox *box, int code);

    // Every modal box goes through this seam so that tests never block. Null restores the real one.
    // Kr does not own the seam given.
    static void setDialogSeam(KrDialogSeam *seam);
    static KrDialogSeam *dialogSeam();

    // --- Texts ---
    static QString boolText(bool value);
    static QString rectText(const QRect &rect);
    static QString rectGeometryText(const QRect &rect);
    static QString sizeText(const QSize &size);
    static QString joinList(const QStringList &items);
    // Text from outside (service replies, peers, files, the clipboard) for a place where Qt guesses
    // plain or rich text: tool tips, items' tool tips, labels and boxes left to guess. A text Qt
    // would take for rich text comes back escaped inside a paragraph, so it shows as written and
    // loads nothing it names; any other text comes back as it was.
    static QString plainText(const QString &text);
    // Rich text from outside that keeps its links and styles (a notice of the service): the same
    // text with its pictures left out, or, when anything else in it would still load a resource
    // (a background picture), its plain text as plainText makes it. Plain text comes back as it was.
    static QString richTextWithoutPictures(const QString &text);
    static QString durationText(int seconds);
    static QString serviceUrl(const QString &pathOrUrl);
    // Where serviceUrl takes the web server's base URL and the signed-in user name: set by the
    // web-service client and the main window, which are built after Kr. Unset: empty texts.
    static void setServiceUrlProviders(std::function<QString()> baseUrl, std::function<QString()> userName);
    static QString clientVersion();

    // --- Probes and environment ---
    static QString windowsVersionName();
    static QString osVersionText();
    static bool isVistaOrLater();
    static bool isWow64();
    static long isAdmin(bool *admin = nullptr);
    static long sslSupported(bool *supported = nullptr);
    static QStringList localIpv4Addresses();
    static WId nativeWindowHandle(const QWidget *widget);
    static bool grabDesktop(QPixmap &pixmap);
    static QString userDataDir();
    static QString userDataPath();

    // --- Files, shell and cursor ---
    static int deleteFile(const QString &path);
    // For what may hold passwords or meeting data (settings, logs): the folder is created when
    // missing and made the owner's alone (0700); the file is created empty when missing and made
    // readable and writable by its owner only (0600). False when that could not be done.
    static bool makePrivateDir(const QString &path);
    static bool makePrivateFile(const QString &path);
    // 0 when the folder and everything in it is gone; 1 when it did not exist or something stays.
    static int deleteDirTree(const QString &dirPath);
    // Opens a file or URL with the desktop's handler; > 32 on success, as the shell's result was.
    static qintptr shellOpen(const QString &target);
    static QUrl normalizeUrl(const QString &text);
    static void setWaitCursor(bool on);
    static void setBusyCursor(bool on);
    static void logMin(const QString &text);

    // --- Sample cache (GUI thread) ---
    // The file's 16-bit samples, scaled by the volume of the load that read it, or null. Loads of
    // one file share them; each load that returned samples is matched by one unload, and the
    // samples stay until the last.
    static const qint16 *loadSampleFile(const QString &path, qint64 &count, int volumePercent = 100);
    static void unloadSampleFile(const QString &path);
};
