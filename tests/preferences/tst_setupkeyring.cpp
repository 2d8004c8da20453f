// Account-profile passwords in a real secret service (gnome-keyring on a private session bus):
// the settings file holds neither the passwords nor their scrambled form.

#include "app/core/kr.h"
#include "app/core/pref.h"
#include "platform/krhresult.h"
#include "preferences/setup.h"
#include "preferences/setupform.h"
#include "service/xps.h"
#include "setupfakes.h"
#include "tests/support/privatekeyring.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>

// Saves one account password through the setup form and a second one as a preference, then reads
// the settings file as raw bytes to show that neither is in it. The keyring has to be started
// before the settings are opened, as the process must meet the private session bus first, and the
// settings are cleared so that only this test's values count. Cleanup goes the other way: settings
// are closed before the keyring they may rely on is stopped.
class TestSetupKeyring : public QObject
{
    Q_OBJECT

    PrivateKeyring m_keyring;
    FakeDialogs m_dialogs;

private slots:
    void initTestCase()
    {
        // Before anything of this process asks for the session bus.
        const PrivateKeyring::Status status = m_keyring.start(PrivateKeyring::SessionBusOfThisProcess);
        // A machine without the keyring skips the test, while a keyring that is there but did not
        // start fails it with its own error text.
        if (status == PrivateKeyring::Missing)
            QSKIP(PrivateKeyring::missingReason());
        QVERIFY2(status == PrivateKeyring::Running, qPrintable(m_keyring.error()));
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
        m_keyring.stop();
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
        // The file is read below through a separate QFile, so the values have to be written out
        // first; otherwise the two absence checks could pass on an old file.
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
        // The ordinary read yields only the marker and the scrambled read yields the password, so
        // its absence from the file does not mean it was lost.
        QCOMPARE(Kr::settingString(QStringLiteral("pref_acctPassword")), Kr::secretMarker());
        QCOMPARE(Kr::scrambledSettingString(QStringLiteral("pref_acctPassword")), QStringLiteral("keyring-pw-2"));
    }
};

QTEST_MAIN(TestSetupKeyring)
#include "tst_setupkeyring.moc"
