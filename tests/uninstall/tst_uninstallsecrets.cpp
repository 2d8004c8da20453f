// "Remove preferences" against a real secret service (gnome-keyring on a private session bus):
// the client's passwords kept there go with the preferences.

#include <QtTest/QtTest>

#include "app/core/kr.h"
#include "app/core/krsecretstore.h"
#include "tests/support/privatekeyring.h"
#include "uninstall/uninstaller.h"

namespace {

// Stands in for the user's clicks: the preferences may go, while a question about terminating is
// answered with Cancel.
class YesToPreferences : public UninstallPrompts
{
public:
    Answer askTerminate() override { return Cancel; }
    Answer askRemovePreferences() override { return Yes; }
};

// Passes on the store's own success flag, so a caller can tell a missing entry from an empty
// password.
QString stored(const QString &name, bool *ok)
{
    return Kr::secretStore()->read(name, ok);
}

} // namespace

class TestUninstallSecrets : public QObject
{
    Q_OBJECT

    PrivateKeyring m_keyring;

private slots:
    void initTestCase()
    {
        // Before anything of this process asks for the session bus.
        const PrivateKeyring::Status status = m_keyring.start(PrivateKeyring::SessionBusOfThisProcess);
        // A machine without the keyring skips the whole test; a keyring that is there but does not
        // come up is a failure and shows its error.
        if (status == PrivateKeyring::Missing)
            QSKIP(PrivateKeyring::missingReason());
        QVERIFY2(status == PrivateKeyring::Running, qPrintable(m_keyring.error()));
        QVERIFY(Kr::secretStore()->isAvailable());
    }

    void cleanupTestCase()
    {
        m_keyring.stop();
    }

    void removingPreferencesRemovesTheStoredPasswords()
    {
        // Each value ends in this process's id, so an entry left by another run cannot be taken
        // for this one's.
        const QString pid = QString::number(QCoreApplication::applicationPid());
        const QStringList keys{QStringLiteral("pref_acctPassword"), QStringLiteral("_accountProfilePassword0"),
                               QStringLiteral("proxyPasswordHttps")};
        QVERIFY(Kr::initSettings() >= 0);
        for (const QString &key : keys) {
            // The password goes to the secret store and the settings keep just a marker, which
            // shows that the keyring really is in use here.
            Kr::setScrambledSetting(key, key + pid);
            QCOMPARE(Kr::settingString(key), Kr::secretMarker());
        }
        // An ordinary setting beside the passwords; it is the one key expected to be left at the
        // end.
        Kr::setSetting(QStringLiteral("pref_loginGuid"), QStringLiteral("guid-1"));
        Kr::closeSettings();
        // Another profile's store stays, and so does its password.
        const QString otherProfile = KrSecretStore::nameOf(QStringLiteral("CorvaView-work"), QStringLiteral("pref_acctPassword"));
        QVERIFY(Kr::secretStore()->write(otherProfile, QStringLiteral("work-") + pid));

        // The folder is empty, so the run ends in ClientNotFound, yet the preferences must have
        // been handled by then.
        QTemporaryDir folder(QDir::homePath() + QStringLiteral("/install-XXXXXX"));
        YesToPreferences prompts;
        Uninstaller uninstaller(folder.path(), &prompts);
        QCOMPARE(uninstaller.run({QStringLiteral("Uninstall")}), int(Uninstaller::ClientNotFound));

        // ok starts as true, so a read that never sets it fails the check.
        for (const QString &key : keys) {
            bool ok = true;
            const QString left = stored(KrSecretStore::nameOf(QStringLiteral("CorvaView"), key), &ok);
            QVERIFY2(!ok && left.isEmpty(), qPrintable(key));
        }
        bool ok = false;
        QCOMPARE(stored(otherProfile, &ok), QStringLiteral("work-") + pid);
        QVERIFY(ok);
        // Opened afresh after the run, so the keys listed are those in the store itself.
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                        QStringLiteral("CorvaView"));
        QCOMPARE(store.allKeys(), QStringList{QStringLiteral("pref_loginGuid")});
        Kr::secretStore()->remove(otherProfile);
    }
};

QTEST_GUILESS_MAIN(TestUninstallSecrets)
#include "tst_uninstallsecrets.moc"
