#include "app/startup/krstate.h"
#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "app/core/krwin.h"
#include "app/startup/options.h"
#include "app/core/pref.h"
#include "app/core/skin.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <memory>

namespace {

struct StartState
{
    QString exePath;
    QString exeDir;
    QString exeName;
    QString dialString;
    QString accountAlias;
    QString profileName;
    bool firstInstance = true;
    bool running = true;
    bool runAsAdmin = false;
    bool runAsUser = false;
    bool upgrade = false;
    bool installDriver = false;
    bool fromLink = false;
    QStringList unknownOptions;
};

StartState g_state;
KrStateHooks g_hooks;

const QString kScheme = QStringLiteral("corvaview:");
// "mod.ini" is a few lines written at installation; anything beyond this is not ours.
constexpr qint64 kModIniMaxBytes = 64 * 1024;

QString withSeparators(const QString &path, bool forwardSlashes)
{
    return forwardSlashes ? path : QString(path).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

void prefSetScrambled(const QString &key, const QString &value)
{
    Pref::set(key, value, true, -1, true);
}

void applySkin(const QString &key) { Skin::instance()->setSkin(key); }

// A "%d" conversion in the manner of sscanf: optional blanks and sign, at least one digit.
// Values beyond 32 bits wrap as the conversion into an int does on this platform.
bool scanInt(const QByteArray &s, int &pos, qint32 &out)
{
    while (pos < s.size() && (s[pos] == ' ' || (s[pos] >= '\t' && s[pos] <= '\r')))
        ++pos;
    bool negative = false;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-'))
        negative = s[pos++] == '-';
    const int start = pos;
    quint32 value = 0;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9')
        value = value * 10u + quint32(s[pos++] - '0');
    if (pos == start)
        return false;
    out = qint32(negative ? 0u - value : value);
    return true;
}

// "a.b.c.d" (as a "%d.%d.%d.%d" scan finds it) -> a*2^24 + b*2^16 + c*2^8 + d as a signed 32-bit number.
bool dottedNumber(const QString &text, qint32 &number)
{
    const QByteArray bytes = text.toLocal8Bit();
    int pos = 0;
    quint32 sum = 0;
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            if (pos >= bytes.size() || bytes[pos] != '.')
                return false;
            ++pos;
        }
        qint32 part = 0;
        if (!scanInt(bytes, pos, part))
            return false;
        sum += quint32(part) << (8 * (3 - i));
    }
    number = qint32(sum);
    return true;
}

// An option nobody knows (a typing error, "--help", "-h"): say so where the one who typed it looks.
void printUsage(const QStringList &unknown)
{
    QByteArray out;
    for (const QString &option : unknown)
        out += "tq4: unknown option '" + option.toLocal8Bit() + "'\n";
    out += "usage: tq4 [option...] [corvaview:<number>[|<letters>] | <workbook>.krd]\n"
           "options: -open -version -help -install -uninstall -dump -crash -testsvr\n"
           "         -dataip|<address> -dataguid|<guid> -upgrade -installdriver -runAsAdmin -runAsUser\n"
           "-help lists the letters a dial may carry.\n";
    std::fwrite(out.constData(), 1, size_t(out.size()), stderr);
    std::fflush(stderr);
}

void defaultShowMessage(const QString &text)
{
    // Started from a terminal, the answer belongs on standard output as well.
    QByteArray out = text.toLocal8Bit();
    out.replace("\r\n", "\n");
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);

    // A display that is named but cannot be opened (a stale DISPLAY over ssh) must not abort the
    // option before it has stored its setting and ended with its own code: the temporary
    // application falls back to a platform without a screen, where the box is skipped. The
    // arguments outlive the application, which keeps references to them.
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    QByteArray platforms = (chosen.isEmpty() ? QByteArray("xcb") : chosen) + ";offscreen";
    char program[] = "tq4";
    char platformOption[] = "-platform";
    char *argv[] = {program, platformOption, platforms.data(), nullptr};
    int argc = 3;
    std::unique_ptr<QApplication> temporary;
    if (!QCoreApplication::instance()) {
        // From a terminal without a desktop there is no screen to show a box on.
        if (chosen.isEmpty() && !qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
            return;
        temporary.reset(new QApplication(argc, argv));
    }
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    // Without a screen the dialog seam does not run the box; the text went to standard output.
    Kr::productInfoDialog(text, nullptr);
}

} // namespace

KrStateHooks &KrState::hooks() { return g_hooks; }

QString KrState::exePath(bool forwardSlashes) { return withSeparators(g_state.exePath, forwardSlashes); }
QString KrState::exeDir(bool forwardSlashes) { return withSeparators(g_state.exeDir, forwardSlashes); }
QString KrState::exeName() { return g_state.exeName; }

QString KrState::installDir(bool forwardSlashes)
{
    QString dir = g_state.exeDir;
    const int at = dir.indexOf(QLatin1String(InstallFolderMarker));
    if (at >= 0)
        dir.truncate(at);
    return withSeparators(dir, forwardSlashes);
}

QString KrState::dialString() { return g_state.dialString; }
QString KrState::profileName() { return g_state.profileName; }
bool KrState::isApplicationRunning() { return g_state.running; }
bool KrState::isFirstInstance() { return g_state.firstInstance; }

bool KrState::setFirstInstance(bool first)
{
    // Once signed in, this process keeps its account even when another instance exists.
    g_state.firstInstance = first || !g_state.accountAlias.isEmpty();
    return g_state.firstInstance;
}

bool KrState::isRunAsAdmin() { return g_state.runAsAdmin; }
bool KrState::isRunAsUser() { return g_state.runAsUser; }
bool KrState::isUpgrade() { return g_state.upgrade; }
bool KrState::isFromLink() { return g_state.fromLink; }
bool KrState::isInstallDriver() { return g_state.installDriver; }
QString KrState::accountAlias() { return g_state.accountAlias; }

void KrState::setAccountAlias(const QString &alias)
{
    const QString trimmed = alias.trimmed();
    g_state.accountAlias = g_hooks.displayName ? g_hooks.displayName(trimmed) : trimmed;
    prefSetScrambled(QStringLiteral("pref_acctAlias"), g_state.accountAlias);
}

void KrState::setAccountEmail(const QString &email)
{
    const QString value = g_hooks.accountEmail ? g_hooks.accountEmail(email) : email.trimmed();
    prefSetScrambled(QStringLiteral("pref_acctEMail"), value);
}

void KrState::ExitApplication(const QString &reason)
{
    KrLog::log(QStringLiteral("KrState: Exit Application: %1").arg(reason), 0);
    g_state.running = false;
    QCoreApplication::exit(0);
}

void KrState::showMessageWithoutApp(const QString &text)
{
    QString shown = text;
    shown.replace(QLatin1String("<br />\r\n"), QLatin1String("\r\n"));
    shown.replace(QLatin1String("<br/>\r\n"), QLatin1String("\r\n"));
    if (g_hooks.showMessage)
        g_hooks.showMessage(shown);
    else
        defaultShowMessage(shown);
}

bool KrState::preStart(const QStringList &arguments)
{
    // Taken as the system gave it: a backslash is an ordinary character of a folder's name here.
    QString program = arguments.value(0);
    // Started through PATH the shell passes the bare name; the program lies where the kernel found it.
    if (!program.contains(QLatin1Char('/')))
        program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    const QFileInfo info(program);
    g_state.exePath = info.absoluteFilePath();
    g_state.exeDir = info.absolutePath() + QLatin1Char('/');
    g_state.exeName = info.fileName();
    g_state.profileName.clear();

    QDir::setCurrent(g_state.exeDir);

    QString importFile = g_state.exeDir + QStringLiteral("mod.ini");
    // An already imported file is read again when the settings have lost the module key.
    if (Kr::settingString(QStringLiteral("file__module")).isEmpty() && !QFile::exists(importFile))
        importFile += QStringLiteral(".done");
    importModIni(importFile);

    bool anyTrue = false;
    bool anyFalse = false;
    g_state.unknownOptions.clear();
    QString dialArgument;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        if (arg.startsWith(QLatin1Char('-'))) {
            if (handleOption(arg.mid(1)))
                anyTrue = true;
            else
                anyFalse = true;
        } else {
            dialArgument = arg;
        }
    }
    if (!g_state.unknownOptions.isEmpty())
        printUsage(g_state.unknownOptions);
    if (arguments.size() > 1 && anyFalse && !anyTrue)
        return false;

    if (dialArgument.contains(QLatin1String(".krd"), Qt::CaseInsensitive))
        g_state.dialString = dialArgument;
    else
        parseDialString(dialArgument, true, g_state.fromLink ? Options::Source::Outside : Options::Source::CommandLine);
    return true;
}

void KrState::importModIni(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;

    bool keep = Pref::getBool(QStringLiteral("file__keep"));
    const QString savedServer = Pref::getString(QStringLiteral("pref_acctServer"));
    const bool accountComplete = !Kr::scrambledSettingString(QStringLiteral("pref_acctUsername"), QString()).isEmpty()
        && !Kr::scrambledSettingString(QStringLiteral("pref_acctPassword"), QString()).isEmpty();

    const QByteArray content = file.read(kModIniMaxBytes);
    for (const QByteArray &raw : content.split('\n')) {
        const QString line = QString::fromLocal8Bit(raw);
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = QStringLiteral("file_") + line.left(eq);
        QString value = line.mid(eq + 1).trimmed();
        Kr::setSetting(key, value);
        if (key == QLatin1String("file__skin")) {
            if (!accountComplete)
                applySkin(value);
        } else if (key == QLatin1String("file__xps")) {
            if (accountComplete && !savedServer.isEmpty())
                value = savedServer;
            Kr::setSetting(QStringLiteral("custom_webserver_url"), value);
        } else if (key == QLatin1String("file__keep")) {
            keep = value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        } else if (key == QLatin1String("file__preview")) {
            const bool preview = value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
            Kr::setSetting(QStringLiteral("pref_miscUpdateLevel2"), preview ? 2 : 1);
        }
    }
    file.close();
    if (!keep && !fileName.endsWith(QLatin1String(".done")))
        QFile::rename(fileName, fileName + QStringLiteral(".done"));
}

bool KrState::handleOption(const QString &option)
{
    auto is = [&option](const char *name) { return option.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    auto begins = [&option](const char *prefix) { return option.startsWith(QLatin1String(prefix), Qt::CaseInsensitive); };
    auto forced = [](const QString &rest, const QString &key, const QString &clearing, const QString &forcing) {
        showMessageWithoutApp(rest.isEmpty() ? clearing : forcing.arg(rest));
        Kr::setSettingString(key, rest);
    };

    if (is("open"))
        return true;
    // Put by the desktop's link handler before the link it passes: the dial argument comes from a
    // web page, not from the user's typing, and its letters wait for the user's yes.
    if (option.compare(KrWin::linkOption().mid(1), Qt::CaseInsensitive) == 0) {
        g_state.fromLink = true;
        return true;
    }
    if (is("upgrade")) {
        g_state.upgrade = true;
        return true;
    }
    if (is("installdriver")) {
        g_state.installDriver = true;
        return true;
    }
    if (is("runAsAdmin")) {
        g_state.runAsAdmin = true;
        g_state.runAsUser = false;
        return true;
    }
    if (is("runAsUser")) {
        g_state.runAsUser = true;
        g_state.runAsAdmin = false;
        return true;
    }
    if (is("version")) {
        showMessageWithoutApp(g_hooks.clientVersionDescription ? g_hooks.clientVersionDescription() : QString());
    } else if (is("dump")) {
        if (g_hooks.generateErrorReport)
            g_hooks.generateErrorReport();
    } else if (is("crash")) {
        if (g_hooks.crashTest)
            g_hooks.crashTest();
    } else if (is("install")) {
        if (g_hooks.applyShortcutLinks)
            g_hooks.applyShortcutLinks();
    } else if (is("uninstall")) {
        if (g_hooks.removeLegacyShortcuts)
            g_hooks.removeLegacyShortcuts();
    } else if (begins("testsvr") || begins("testserver")) {
        Kr::setSetting(QStringLiteral("custom_dataIp"), testDataServerHost());
        Kr::setSetting(QStringLiteral("custom_dataGuid"), QStringLiteral("2"));
    } else if (begins("dataip|")) {
        forced(option.mid(7).trimmed(), QStringLiteral("custom_dataIp"), tr("Clearing forced data server"),
               tr("Forcing all data calls to: %1"));
    } else if (begins("dataguid|")) {
        forced(option.mid(9).trimmed(), QStringLiteral("custom_dataGuid"), tr("Clearing forced data guid"),
               tr("Forcing all data calls to session guid: %1"));
    } else if (is("help")) {
        showMessageWithoutApp(tr("corvaview:<number>|<options><br />\r\n<br />\r\nWhere options are:<br />\r\n%1")
                                  .arg(Options::helpText()));
    } else {
        g_state.unknownOptions << QLatin1Char('-') + option;
    }
    return false;
}

QString KrState::parseDialString(const QString &text, bool withScheme, Options::Source source)
{
    g_state.dialString.clear();
    QString rest = text;
    if (rest.startsWith(kScheme, Qt::CaseInsensitive))
        rest.remove(0, kScheme.size());
    rest.remove(QLatin1Char('/'));

    static const QRegularExpression separator(QStringLiteral("[:|?]"));
    QString number = rest;
    const int sep = rest.indexOf(separator);
    if (sep >= 0) {
        number = rest.left(sep);
        Options::setText(rest.mid(sep + 1), source);
    }
    if (number.isEmpty())
        return g_state.dialString;

    if (number.startsWith(QLatin1String("user-"), Qt::CaseInsensitive)) {
        const QStringList parts = number.split(QLatin1Char('-'));
        QString profile = parts.value(1).trimmed();
        if (profile.compare(QLatin1String("default"), Qt::CaseInsensitive) == 0)
            profile.clear();
        if (!profile.isEmpty() && !isSafeProfileName(profile)) {
            KrLog::log(QStringLiteral("KrState: Refused profile name '%1'").arg(profile), 0);
            return g_state.dialString;
        }
        // A brand this program does not have would be stored and then stand for the default one:
        // the whole link is refused, before any profile is made or anything stored.
        const QString skin = parts.size() > 3 ? parts.at(3).trimmed().toLower() : QString();
        if (!skin.isEmpty() && !Skin::instance()->table().contains(skin)) {
            KrLog::log(QStringLiteral("KrState: Refused profile link: unknown skin '%1'").arg(skin.left(64)), 0);
            showMessageWithoutApp(tr("The link asks for a brand that TQ4 does not have. Nothing was changed."));
            return g_state.dialString;
        }
        Kr::openSettings(profile.isEmpty() ? QStringLiteral("CorvaView") : QStringLiteral("CorvaView-") + profile);
        g_state.profileName = profile;
        Kr::setSetting(QStringLiteral("file__module"), QStringLiteral("tq4"));
        if (parts.size() > 2)
            Kr::setSetting(QStringLiteral("file__host"),
                           parts.at(2).trimmed().compare(QLatin1String("host"), Qt::CaseInsensitive) == 0);
        if (parts.size() > 3)
            Kr::setSetting(QStringLiteral("file__skin"), skin.isEmpty() ? QStringLiteral("tq") : skin);
        applySkin(Kr::settingString(QStringLiteral("file__skin"), QStringLiteral("tq")));
        Kr::setSetting(QStringLiteral("file__xps"), Skin::instance()->current().webHost);
        return g_state.dialString;
    }

    qint32 packed = 0;
    if (dottedNumber(number, packed))
        number = QString::number(packed);
    g_state.dialString = withScheme ? kScheme + number : number;
    return g_state.dialString;
}

bool KrState::isSafeProfileName(const QString &name)
{
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.@+]{0,63}$"));
    return safe.match(name).hasMatch();
}

QString KrState::testDataServerHost() { return QStringLiteral("datatest.dunmere.com"); }

void KrState::resetForTest()
{
    g_state = StartState();
    g_hooks = KrStateHooks();
    Options::setText(QString());
}

#include "moc_krstate.cpp"
