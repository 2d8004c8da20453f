// Kr: operating-system and capability probes, answered for the system the client runs on.

#include "app/core/kr.h"
#include "platform/krhresult.h"
#include "app/core/krwin.h"

#include <QtCore/QDir>
#include <QtCore/QStandardPaths>
#include <QtCore/QSysInfo>
#include <QtGui/QGuiApplication>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QNetworkInterface>
#include <QtNetwork/QSslSocket>
#include <QtWidgets/QWidget>

namespace {

int g_admin = -1; // -1 not asked yet
int g_ssl = -1;

} // namespace

QString Kr::windowsVersionName()
{
    // Not Windows: the kernel's own name ("Linux"), so logs and reports say what really runs.
    QString name = QSysInfo::kernelType();
    if (!name.isEmpty())
        name[0] = name.at(0).toUpper();
    return name;
}

QString Kr::osVersionText() { return windowsVersionName(); }

bool Kr::isVistaOrLater() { return false; }

bool Kr::isWow64()
{
    // A 32-bit build on a 64-bit kernel is the Linux counterpart of a WOW64 process.
    return QSysInfo::WordSize == 32 && QSysInfo::currentCpuArchitecture() == QLatin1String("x86_64");
}

long Kr::isAdmin(bool *admin)
{
    if (g_admin < 0) {
        bool isAdm = false;
        KrWin::isUserAdmin(isAdm);
        g_admin = isAdm ? 1 : 0;
    }
    if (admin)
        *admin = g_admin == 1;
    return g_admin == 1 ? 0 : 1;
}

long Kr::sslSupported(bool *supported)
{
    if (g_ssl < 0)
        g_ssl = QSslSocket::supportsSsl() ? 1 : 0;
    if (supported)
        *supported = g_ssl == 1;
    return g_ssl == 1 ? 0 : 1;
}

QStringList Kr::localIpv4Addresses()
{
    QStringList out;
    const QList<QHostAddress> all = QNetworkInterface::allAddresses();
    for (const QHostAddress &a : all) {
        if (!a.isNull() && a.protocol() == QAbstractSocket::IPv4Protocol && a != QHostAddress(QHostAddress::LocalHost))
            out.append(a.toString());
    }
    return out;
}

WId Kr::nativeWindowHandle(const QWidget *widget)
{
    if (!widget || !widget->testAttribute(Qt::WA_WState_Created))
        return 0;
    return widget->internalWinId();
}

bool Kr::grabDesktop(QPixmap &pixmap)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    // The whole desktop spans every screen.
    const QRect all = screen->virtualGeometry();
    try {
        pixmap = screen->grabWindow(0, all.x(), all.y(), all.width(), all.height());
    } catch (...) {
        return false;
    }
    return !pixmap.isNull();
}

QString Kr::userDataDir()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir(docs).mkpath(QStringLiteral("tq5"));
    return docs + QLatin1Char('/') + QStringLiteral("tq5");
}

QString Kr::userDataPath() { return userDataDir(); }
