// Account-profile passwords in a real secret service (gnome-keyring on a private session bus):
// the settings file holds neither the passwords nor their scrambled form.

#include "app/core/kr.h"
#include "app/core/pref.h"
#include "platform/krresult.h"
#include "preferences/setup.h"
#include "preferences/setupform.h"
#include "service/xps.h"
#include "setupfakes.h"

#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusConnectionInterface>
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>

class TestSetupKeyring : public QObject
{
    Q_OBJECT

    QProcess m_bus;
    QProcess m_keyring;
    FakeDialogs m_dialogs;

private slots:
    void initTestCase()
    {
        const QString busDaemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        const QString keyring = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
        if (busDaemon.isEmpty() || keyring.isEmpty())
            QSKIP("dbus-daemon and gnome-keyring-daemon are needed (scripts/deps/secrets.txt)");
        m_bus.start(busDaemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        QVERIFY(m_bus.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(m_bus.canReadLine(), 10000);
        const QByteArray address = m_bus.readLine().trimmed();
        QVERIFY(!address.isEmpty());
        // Before anything of this process asks for the session bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        m_keyring.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        m_keyring.start(keyring, {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                                  QStringLiteral("--components=secrets")});
        QVERIFY(m_keyring.waitForStarted(5000));
        m_keyring.write("test-keyring-password");
        m_keyring.closeWriteChannel();
        QTRY_VERIFY_WITH_TIMEOUT(
            QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")).value(),
            10000);
        Kr::setDialogSeam(&m_dialogs);
        QCOMPARE(Kr::initSettings(), KR_S_OK);
        Kr::settingsStore()->clear();
        Kr::setSetting(QStringLiteral("file__xps"), QStringLiteral("http://127.0.0.1:1"));
    }

    void cleanupTestCase()
    {
        Pref::clearAll();
        delete Xps::instance();
        Kr::closeSettings();
        Kr::setDialogSeam(nullptr);
        for (QProcess *p : {&m_keyring, &m_bus}) {
            if (p->state() == QProcess::NotRunning)
                continue;
            p->terminate();
            if (!p->waitForFinished(5000))
                p->kill();
        }
    }

    void profilePasswordsLiveInTheSecretService()
    {
        QVERIFY(Kr::secretStore()->isAvailable());
        Kr::setSetting(QStringLiteral("pref_multipleProfiles"), true);
        Setup setup;
        setup.loadAccountProfiles();
        setup.form()->editUserName->setText(QStringLiteral("ann"));
        setup.form()->editPassword->setText(QStringLiteral("keyring-pw-1"));
        setup.saveCurrentProfile(QString());
        Pref::set(QStringLiteral("pref_acctPassword"), QStringLiteral("keyring-pw-2"), true);
        Kr::syncSettings();

        QFile file(Kr::settingsStore()->fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        for (const QString &pw : {QStringLiteral("keyring-pw-1"), QStringLiteral("keyring-pw-2")}) {
            QVERIFY(!text.contains(pw.toUtf8()));
            QVERIFY(!text.contains(Kr::scramble(pw).toUtf8()));
        }
        QCOMPARE(Setup::readProfiles().value(0).value(QStringLiteral("password")).toString(),
                 QStringLiteral("keyring-pw-1"));
        QCOMPARE(Kr::settingString(QStringLiteral("pref_acctPassword")), Kr::secretMarker());
        QCOMPARE(Kr::scrambledSettingString(QStringLiteral("pref_acctPassword")), QStringLiteral("keyring-pw-2"));
    }
};

QTEST_MAIN(TestSetupKeyring)
#include "tst_setupkeyring.moc"
