/*
 * Runs the start-up step against a temporary program folder and checks what it leaves in the
 * settings store, the option letters, the current skin and the recorded hooks. Most tests are
 * tables: a function ending in _data fills the rows, and the slot of the same name fetches one
 * row's columns by name and checks it. Qt Test calls init() before each row, so the parser state,
 * store, skin and records start afresh there. The hooks and the dialog seam stand in for real side
 * effects, noting what was reached and answering questions without a user. Expected values are
 * compared both as return values and as stored state, since later start-up code reads the latter.
 */
#include <QtTest/QtTest>
#include <QtWidgets/QMessageBox>
#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/startup/krstate.h"
#include "app/startup/options.h"
#include "app/core/skin.h"

// Answers every question with yes or no and notes it.
class AnsweringSeam : public KrDialogSeam
{
public:
    // Registers itself globally, so creating a local instance is enough to have questions
    // answered. Keep one alive at a time: the destructor sets the seam to null and does not put an
    // earlier one back.
    explicit AnsweringSeam(bool yes) : m_yes(yes) { Kr::setDialogSeam(this); }
    ~AnsweringSeam() override { Kr::setDialogSeam(nullptr); }
    int exec(QMessageBox *box) override
    {
        // The wording is kept so that a test can count the questions as well as look for a line in
        // them.
        asked << box->text();
        return m_yes ? QMessageBox::Yes : QMessageBox::No;
    }
    // Boxes that are shown and not executed expect no answer, and they leave no entry in asked.
    void show(QMessageBox *) override {}
    QStringList asked;

private:
    bool m_yes;
};

// Start options, dial strings, option letters and the "mod.ini" import of the pre-start step.
class TestKrState : public QObject
{
    Q_OBJECT

    QStringList m_calls;    // hooks reached, in order
    QStringList m_messages; // information boxes shown
    // One folder serves the whole run. It is deleted with the test object, and init() empties it
    // of files between rows.
    QTemporaryDir m_dir;

    void installRecorders()
    {
        // A reference, so the assignments below change the hooks KrState itself uses. The lambdas
        // capture this and must not be called after the test object is gone.
        KrStateHooks &h = KrState::hooks();
        h.clientVersionDescription = [] { return QStringLiteral("TQ9.9 on Test"); };
        h.generateErrorReport = [this] { m_calls << QStringLiteral("dump"); return true; };
        h.crashTest = [this] { m_calls << QStringLiteral("crash"); };
        h.applyShortcutLinks = [this] { m_calls << QStringLiteral("install"); };
        h.removeLegacyShortcuts = [this] { m_calls << QStringLiteral("uninstall"); };
        h.showMessage = [this](const QString &text) { m_messages << text; };
    }

    // A path handed to preStart() as the first argument. No test puts a file there, so parsing it
    // must not depend on the program existing.
    QString program() const { return m_dir.path() + QStringLiteral("/tq4"); }
    QString modIni() const { return m_dir.path() + QStringLiteral("/mod.ini"); }

    void writeFile(const QString &name, const QByteArray &content)
    {
        QFile f(name);
        // Inside a helper a failed QVERIFY marks the test as failed but returns from the helper
        // alone; the calling test carries on to its next line.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }

    // A missing key reads as an empty string here. Tests that must tell missing from empty ask the
    // store with contains().
    static QString setting(const char *key) { return Kr::settingValue(QString::fromLatin1(key)).toString(); }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // A mod.ini or mod.ini.done left by an earlier row would be imported by the next
        // preStart(). Only plain files go; folders made by a test stay until the end of the run.
        for (const QString &f : QDir(m_dir.path()).entryList(QDir::Files))
            QFile::remove(m_dir.filePath(f));
        KrState::resetForTest();
        // A profile link switches to another store, so the default one must be opened again before
        // it is cleared. In the other order the clearing would hit the profile's store.
        Kr::openSettings(QStringLiteral("CorvaView"));
        Kr::settingsStore()->clear();
        m_calls.clear();
        m_messages.clear();
        installRecorders();
        // A brand that no step below applies, so that applying any other one shows.
        Skin::deleteInstance();
        Skin::instance()->setSkin(QStringLiteral("hvk"));
    }

    // Qt Test runs only slots that return void and take no arguments, so this helper is not taken
    // for a test although it stands among them.
    static QString skin() { return Skin::instance()->currentKey(); }

    void cleanupTestCase() { Kr::closeSettings(); }

    void dialString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("withScheme");
        QTest::addColumn<QString>("dial");
        QTest::addColumn<QString>("options"); // "zz" when the letters stay as they were

        // The slashes after the scheme are dropped, and what follows the separator becomes the
        // option text.
        QTest::newRow("slashes and bar") << "corvaview://4711|m" << true << "corvaview:4711" << "m";
        QTest::newRow("colon separator") << "corvaview:4711:s-" << true << "corvaview:4711" << "s-";
        // The scheme comes back in lower case, and so do the letters: "V-d" is stored as "v-d".
        QTest::newRow("scheme without case, ?") << "CorvaView:4711?V-d" << true << "corvaview:4711" << "v-d";
        // Only the first separator splits. The later bar stays in the option text, giving "m|s".
        QTest::newRow("first separator wins") << "corvaview:4711?m|s" << true << "corvaview:4711" << "m|s";
        QTest::newRow("no separator keeps options") << "corvaview:4711" << true << "corvaview:4711" << "zz";
        QTest::newRow("no scheme given") << "4711" << true << "corvaview:4711" << "zz";
        QTest::newRow("without scheme in result") << "corvaview:4711|r" << false << "4711" << "r";
        // Four parts are packed into one 32-bit number, first part highest: 1*16777216 + 2*65536 +
        // 3*256 + 4 = 16909060.
        QTest::newRow("dotted number") << "corvaview:1.2.3.4" << true << "corvaview:16909060" << "zz";
        // All 32 bits are set, which a signed 32-bit number shows as -1. The result is signed, not
        // 4294967295.
        QTest::newRow("dotted number wraps") << "corvaview:255.255.255.255" << true << "corvaview:-1" << "zz";
        // 128 in the top byte sets just the sign bit: 2147483648 does not fit a signed 32-bit
        // number and becomes -2147483648.
        QTest::newRow("dotted high byte negative") << "corvaview:128.0.0.0" << true << "corvaview:-2147483648" << "zz";
        // Fewer than four parts are not packed; the text passes through as it is.
        QTest::newRow("three parts kept") << "corvaview:1.2.3" << true << "corvaview:1.2.3" << "zz";
        // The trailing "x" neither spoils the match nor reaches the result: the number is the same
        // as for 1.2.3.4.
        QTest::newRow("scan stops after four") << "corvaview:1.2.3.4x" << true << "corvaview:16909060" << "zz";
        QTest::newRow("letters kept") << "corvaview:abc" << true << "corvaview:abc" << "zz";
        // Without a number the result is empty, not a bare "corvaview:", even when the scheme is
        // asked for.
        QTest::newRow("empty number") << "corvaview:" << true << "" << "zz";
        // The options are taken over even though there is nothing to dial.
        QTest::newRow("empty number, options set") << "corvaview:|m" << true << "" << "m";
        QTest::newRow("empty text") << "" << true << "" << "zz";
    }
    void dialString()
    {
        QFETCH(QString, text);
        QFETCH(bool, withScheme);
        QFETCH(QString, dial);
        QFETCH(QString, options);
        // A marker text, so that a parse which leaves the options alone can be told from one that
        // sets them to empty.
        Options::setText(QStringLiteral("zz"));
        QCOMPARE(KrState::parseDialString(text, withScheme), dial);
        // The stored dial string must match the returned one, in the form without the scheme too.
        QCOMPARE(KrState::dialString(), dial);
        QCOMPARE(Options::text(), options);
    }

    void profileForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QVariant>("host");
        QTest::addColumn<QString>("skin"); // skin applied
        QTest::addColumn<QString>("webHost");

        // Asked from Skin instead of spelled out, so the rows that end with the "tq" brand do not
        // repeat its address.
        const QString tqHost = Skin::serviceWebHost();
        // The form is user-<profile>, then optionally -host or -guest, then optionally -<skin>.
        // "Default" names the profile without a name, so the store gets no suffix, and the brand
        // is matched without regard to case: "PELLA" applies "pella".
        QTest::newRow("default, host, skin") << "corvaview:user-Default-host-PELLA" << "CorvaView" << ""
                                             << QVariant(true) << "pella" << "pellacrest.dunmere.com";
        // With neither host nor guest given, file__host must not be stored at all; the invalid
        // variant stands for that.
        QTest::newRow("profile only") << "corvaview:user-alice" << "CorvaView-alice" << "alice" << QVariant()
                                      << "tq" << tqHost;
        // The empty skin after the last dash counts as none given and ends with "tq", the same as
        // leaving it out.
        QTest::newRow("guest, empty skin") << "corvaview:USER-bob-guest-" << "CorvaView-bob" << "bob"
                                           << QVariant(false) << "tq" << tqHost;
        QTest::newRow("empty profile") << "corvaview:user-" << "CorvaView" << "" << QVariant() << "tq" << tqHost;
        // The options are split off before the profile form is read, otherwise the last word would
        // be "host|m" and not "host".
        QTest::newRow("with options") << "corvaview:user-x_1-host|m" << "CorvaView-x_1" << "x_1"
                                      << QVariant(true) << "tq" << tqHost;
    }
    void profileForm()
    {
        QFETCH(QString, text);
        QFETCH(QString, store);
        QFETCH(QString, profile);
        QFETCH(QVariant, host);
        QFETCH(QString, skin);
        QFETCH(QString, webHost);
        // A profile link is no call: nothing to dial is returned or stored, and its whole effect
        // is on the settings and the skin.
        QCOMPARE(KrState::parseDialString(text, true), QString());
        QCOMPARE(KrState::dialString(), QString());
        // From here on the open store is the profile's own, so the checks below read what was
        // written there and not in the default store.
        QCOMPARE(Kr::settingsApplicationName(), store);
        QCOMPARE(KrState::profileName(), profile);
        QCOMPARE(setting("file__module"), QStringLiteral("tq4"));
        // Presence is checked apart from the value, because a missing key could otherwise pass for
        // the false that guest stores.
        QCOMPARE(Kr::settingsStore()->contains(QStringLiteral("file__host")), host.isValid());
        if (host.isValid())
            QCOMPARE(Kr::settingBool(QStringLiteral("file__host")), host.toBool());
        // The local variable skin hides the helper of the same name, hence this->.
        QCOMPARE(this->skin(), skin);
        QCOMPARE(setting("file__xps"), webHost);
        // Must be done here: init() opens "CorvaView" before it clears, so it would leave the keys
        // of a store such as "CorvaView-alice" behind for the next run.
        Kr::settingsStore()->clear();
    }

    // Profile names become part of the settings file's name: nothing but safe file-name characters.
    // A brand that is not one of this program's refuses the whole link with a message: no profile
    // is opened and nothing is stored, in the profile named or in the default one.
    void unsafeProfileRefused_data()
    {
        QTest::addColumn<QString>("text");
        // True where a message must be shown. An unknown brand is reported, while a bad profile
        // name is refused silently.
        QTest::addColumn<bool>("told");
        QTest::newRow("unknown skin") << "corvaview:user-carol-host-evilbrand" << true;
        // The refusal holds for the default profile as well, whose store is already open and could
        // be written to by mistake.
        QTest::newRow("unknown skin, default profile") << "corvaview:user-default-guest-Acme" << true;
        QTest::newRow("unknown skin, padded") << "corvaview:user-carol-host- x " << true;
        QTest::newRow("dot dot") << "corvaview:user-.." << false;
        // Without its slashes the name would read "....etc", which still begins with a dot and so
        // is refused.
        QTest::newRow("slashes removed, leading dot") << "corvaview:user-../../etc" << false;
        QTest::newRow("backslash") << "corvaview:user-a\\b" << false;
        QTest::newRow("blank inside") << "corvaview:user-a b" << false;
        QTest::newRow("control") << QStringLiteral("corvaview:user-a\tb") << false;
        // 65 letters are refused although each of them is allowed. The row shows that there is a
        // limit below 65, not where it lies.
        QTest::newRow("too long") << QStringLiteral("corvaview:user-") + QString(65, QLatin1Char('a')) << false;
    }
    void unsafeProfileRefused()
    {
        QFETCH(QString, text);
        QFETCH(bool, told);
        // An accepted profile link returns an empty string too, so this line alone proves no
        // refusal; the checks below do.
        QCOMPARE(KrState::parseDialString(text, true), QString());
        QCOMPARE(Kr::settingsApplicationName(), QStringLiteral("CorvaView"));
        QCOMPARE(KrState::profileName(), QString());
        // Not even file__module may be there, the key that each accepted profile link writes.
        QCOMPARE(Kr::settingsStore()->allKeys(), QStringList());
        QCOMPARE(skin(), QStringLiteral("hvk"));
        // One message when told is true, none when it is false.
        QCOMPARE(m_messages.size(), int(told));
        if (told)
            QVERIFY2(m_messages.first().contains(QLatin1String("Nothing was changed")), qPrintable(m_messages.first()));
    }

    void optionValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("letter");
        // 1 is on, 0 is off and -1 is a letter that does not occur.
        QTest::addColumn<int>("value");
        QTest::newRow("off") << "v-" << QChar('v') << 0;
        QTest::newRow("on") << "v+" << QChar('v') << 1;
        QTest::newRow("bare") << "v" << QChar('v') << 1;
        QTest::newRow("absent") << "ms" << QChar('v') << -1;
        QTest::newRow("stored lower case") << "S" << QChar('s') << 1;
        // The letter occurs twice, first bare and then with a minus. The minus decides, although a
        // search that stopped at the first v would say on.
        QTest::newRow("off wins over bare") << "mvv-" << QChar('v') << 0;
        // A sign belongs to the letter right before it: in "mv-" the minus turns v off and leaves
        // m on.
        QTest::newRow("neighbour's sign") << "mv-" << QChar('m') << 1;
        QTest::newRow("dv") << "dv" << QChar('d') << 1;
    }
    void optionValue()
    {
        QFETCH(QString, text);
        QFETCH(QChar, letter);
        QFETCH(int, value);
        // The source matters: letters from the command line count at once, while s and d from
        // outside would be held back.
        Options::setText(text, Options::Source::CommandLine);
        QCOMPARE(Options::value(letter), value);
    }

    void optionAccessors()
    {
        // Pairs each letter with the accessor that reports it. voice() has three results and not
        // two, so it needs a lambda that compares it with 1.
        const struct { char letter; std::function<bool()> on; } flags[] = {
            {'m', &Options::startMinimized}, {'n', &Options::flagN},          {'c', &Options::flagC},
            {'s', &Options::autoAccept},     {'r', &Options::reconnectAlways}, {'v', [] { return Options::voice() == 1; }},
        };
        const Options::Source typed = Options::Source::CommandLine;
        for (const auto &f : flags) {
            const QString l = QString(QLatin1Char(f.letter));
            Options::setText(l, typed);
            QVERIFY2(f.on(), qPrintable(l));
            Options::setText(l + QLatin1Char('-'), typed);
            QVERIFY2(!f.on(), qPrintable(l));
            // A text without the letter must switch the flag off again, which shows that setText()
            // replaces the earlier letters and does not add to them.
            Options::setText(QStringLiteral("x"), typed);
            QVERIFY2(!f.on(), qPrintable(l));
        }
        // Off and not mentioned are different answers for voice, 0 and -1, which the yes-or-no
        // table above cannot show.
        Options::setText(QStringLiteral("v-"), typed);
        QCOMPARE(Options::voice(), 0);
        Options::setText(QString(), typed);
        QCOMPARE(Options::voice(), -1);
    }

    // The letter d is written to the settings and so outlasts the option text. A text without it
    // must not create the key, and each later form overwrites the value: bare d and d+ store true,
    // d- stores false.
    void letterDKeepsAutoShare()
    {
        const Options::Source typed = Options::Source::CommandLine;
        const QString key = QStringLiteral("pref_autoShare_tq5");
        Options::setText(QStringLiteral("ms"), typed);
        QVERIFY(!Kr::settingsStore()->contains(key));
        Options::setText(QStringLiteral("dv"), typed);
        QCOMPARE(Kr::settingValue(key).toBool(), true);
        Options::setText(QStringLiteral("D-"), typed);
        QCOMPARE(Kr::settingValue(key).toBool(), false);
        Options::setText(QStringLiteral("d+"), typed);
        QCOMPARE(Kr::settingValue(key).toBool(), true);
    }

    // From an outside source, s (on) and d (any form) are held until the user says yes: a refusal
    // drops them, other letters apply at once.
    void outsideLettersWaitForConfirmation_data()
    {
        QTest::addColumn<QString>("letters");
        // Holds the letters without their signs: "d+" is held as "d".
        QTest::addColumn<QString>("held");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("asked"); // a line the question holds
        QTest::addColumn<bool>("autoAccept");
        QTest::addColumn<QVariant>("autoShare"); // invalid: not stored
        QTest::addColumn<QString>("after");      // Options::text afterwards

        QTest::newRow("s confirmed") << "ms" << "s" << true << "Auto-accept Support" << true << QVariant() << "ms";
        QTest::newRow("s refused") << "ms" << "s" << false << "Auto-accept Support" << false << QVariant() << "m";
        QTest::newRow("d confirmed") << "d+" << "d" << true << "Auto-share Desktop if you are the host"
                                     << false << QVariant(true) << "d+";
        // A refusal removes the letter together with its sign, so "vd-" leaves "v" and not "v-",
        // which would turn voice off.
        QTest::newRow("d- refused") << "vd-" << "d" << false << "Do not auto-share Desktop" << false << QVariant()
                                    << "v";
        // Both letters are put into one question; the test below expects a single box for them.
        QTest::newRow("both confirmed") << "sd" << "sd" << true << "Auto-share Desktop" << true << QVariant(true)
                                        << "sd";
        // Switching auto-accept off grants nothing, so "s-" takes effect without a question. For d
        // even the minus form is held, as it changes a stored setting.
        QTest::newRow("s off is not held") << "s-m" << "" << true << "" << false << QVariant() << "s-m";
    }
    void outsideLettersWaitForConfirmation()
    {
        QFETCH(QString, letters);
        QFETCH(QString, held);
        QFETCH(bool, yes);
        QFETCH(QString, asked);
        QFETCH(bool, autoAccept);
        QFETCH(QVariant, autoShare);
        QFETCH(QString, after);
        const QString key = QStringLiteral("pref_autoShare_tq5");
        // Must exist before confirmHeld() is called. As a local it is unregistered on each way
        // out, including the early return of a failed QCOMPARE.
        AnsweringSeam seam(yes);
        Options::setText(letters, Options::Source::Outside);
        QCOMPARE(Options::heldText(), held);
        // Until the question is answered neither letter may have any effect, whatever the answer
        // will be.
        QVERIFY(!Options::autoAccept());
        QVERIFY(!Kr::settingsStore()->contains(key));
        // The result is true only if something was held and the user agreed. With nothing held it
        // is false even though the seam would say yes.
        QCOMPARE(Options::confirmHeld(nullptr), yes && !held.isEmpty());
        QCOMPARE(seam.asked.size(), held.isEmpty() ? 0 : 1);
        if (!held.isEmpty())
            QVERIFY2(seam.asked.at(0).contains(asked), qPrintable(seam.asked.at(0)));
        QCOMPARE(Options::heldText(), QString());
        QCOMPARE(Options::autoAccept(), autoAccept);
        // A missing key reads as an invalid variant, so rows with an unset autoShare demand that
        // nothing was stored, not that false was.
        QCOMPARE(Kr::settingsStore()->value(key), autoShare);
        QCOMPARE(Options::text(), after);
        QVERIFY(!Options::confirmHeld(nullptr)); // asked once only
        QCOMPARE(seam.asked.size(), held.isEmpty() ? 0 : 1);
    }

    // A typed command line applies its letters at once; the link handler's (marked by the option
    // it puts before the link) wait like any outside source's.
    void commandLineAndLinkHandler_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("applied");
        QTest::newRow("typed") << QStringList{"corvaview:4711|sd"} << true;
        QTest::newRow("typed, option open") << QStringList{"-open", "corvaview:4711|sd"} << true;
        QTest::newRow("link handler") << QStringList{"-link", "corvaview:4711|sd"} << false;
        // The marker counts wherever it stands and in any case, so the arguments have to be looked
        // through before the letters of a link are applied.
        QTest::newRow("link handler, after the link") << QStringList{"corvaview:4711|sd", "-LINK"} << false;
    }
    void commandLineAndLinkHandler()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, applied);
        QVERIFY(KrState::preStart(QStringList{program()} + args));
        QCOMPARE(KrState::dialString(), QStringLiteral("corvaview:4711"));
        // The text lists the held letters too; whether they are in force shows only in the
        // accessors, the setting and heldText().
        QCOMPARE(Options::text(), QStringLiteral("sd"));
        QCOMPARE(Options::autoAccept(), applied);
        QCOMPARE(Kr::settingsStore()->contains(QStringLiteral("pref_autoShare_tq5")), applied);
        QCOMPARE(Options::heldText(), applied ? QString() : QStringLiteral("sd"));
    }

    void helpText()
    {
        // The exact breaks matter: the "help" row of startOption_data() turns each "<br />"
        // followed by a line end into a plain line end. The last line has no break.
        const QString expected = QStringLiteral(
            "  v-\tVoice disabled for this call<br />\r\n"
            "  s\tAuto-accept Support, remote-control and presentation requests<br />\r\n"
            "  m\tMinimize TQ4 on startup<br />\r\n"
            "  d/d+\tAuto-share Desktop if you are the host (keeps setting)<br />\r\n"
            "  d-\tDo not auto-share Desktop (keeps setting)<br />\r\n"
            "  r\tReconnect on disconnect even if good disconnect");
        QCOMPARE(Options::helpText(), expected);
    }

    void startOption_data()
    {
        // Given without the leading dash, as handleOption() expects it; the rows of
        // preStart_data() carry the dash.
        QTest::addColumn<QString>("option");
        // Whether the start may go on after this option. Options that do their whole work on the
        // spot answer false.
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("flags"); // u upgrade, i install driver, a admin, r user
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QVariant>("dataIp");
        QTest::addColumn<QVariant>("dataGuid");

        const QVariant unset;
        // The value both settings hold before the option runs, so a row with pre demands that the
        // option left that setting alone.
        const QVariant pre(QStringLiteral("old"));
        QTest::newRow("open") << "open" << true << "" << QStringList() << "" << pre << pre;
        QTest::newRow("OPEN") << "OPEN" << true << "" << QStringList() << "" << pre << pre;
        QTest::newRow("upgrade") << "Upgrade" << true << "u" << QStringList() << "" << pre << pre;
        QTest::newRow("installdriver") << "installDriver" << true << "i" << QStringList() << "" << pre << pre;
        QTest::newRow("runAsAdmin") << "runasadmin" << true << "a" << QStringList() << "" << pre << pre;
        QTest::newRow("runAsUser") << "RUNASUSER" << true << "r" << QStringList() << "" << pre << pre;
        QTest::newRow("version") << "version" << false << "" << QStringList() << "TQ9.9 on Test" << pre << pre;
        QTest::newRow("dump") << "dump" << false << "" << QStringList{"dump"} << "" << pre << pre;
        QTest::newRow("crash") << "Crash" << false << "" << QStringList{"crash"} << "" << pre << pre;
        QTest::newRow("install") << "install" << false << "" << QStringList{"install"} << "" << pre << pre;
        QTest::newRow("uninstall") << "uninstall" << false << "" << QStringList{"uninstall"} << "" << pre << pre;
        // Sets both values at once: the host of the test data server and "2" as the guid.
        QTest::newRow("testsvr") << "testsvr" << false << "" << QStringList() << ""
                                 << QVariant(KrState::testDataServerHost()) << QVariant("2");
        // Matched by its beginning, so "TestServer2" counts, unlike the names that must match
        // whole, as the "opener" row shows.
        QTest::newRow("TestServer prefix") << "TestServer2" << false << "" << QStringList() << ""
                                           << QVariant(KrState::testDataServerHost()) << QVariant("2");
        // The text after the bar is trimmed before it is stored and shown.
        QTest::newRow("dataip") << "dataip| 10.0.0.1 " << false << "" << QStringList()
                                << "Forcing all data calls to: 10.0.0.1" << QVariant("10.0.0.1") << pre;
        // An empty value removes the key instead of storing an empty text, hence the invalid
        // variant.
        QTest::newRow("dataip cleared") << "DataIP|" << false << "" << QStringList()
                                        << "Clearing forced data server" << unset << pre;
        QTest::newRow("dataguid") << "dataguid|abc" << false << "" << QStringList()
                                  << "Forcing all data calls to session guid: abc" << pre << QVariant("abc");
        // Blanks alone are trimmed to nothing and so clear the setting too.
        QTest::newRow("dataguid cleared") << "DATAGUID|  " << false << "" << QStringList()
                                          << "Clearing forced data guid" << pre << unset;
        // The message box gets plain text, so the markup breaks are replaced. The QString() makes
        // a copy because replace() changes the string it is called on.
        QTest::newRow("help") << "help" << false << "" << QStringList()
                              << QStringLiteral("corvaview:<number>|<options>\r\n\r\nWhere options are:\r\n")
                                     + QString(Options::helpText()).replace(QLatin1String("<br />\r\n"),
                                                                            QLatin1String("\r\n"))
                              << pre << pre;
        QTest::newRow("name must match whole") << "opener" << false << "" << QStringList() << "" << pre << pre;
        QTest::newRow("unknown") << "bogus" << false << "" << QStringList() << "" << pre << pre;
    }
    void startOption()
    {
        QFETCH(QString, option);
        QFETCH(bool, answer);
        QFETCH(QString, flags);
        QFETCH(QStringList, calls);
        QFETCH(QString, message);
        QFETCH(QVariant, dataIp);
        QFETCH(QVariant, dataGuid);
        // Both keys start with a value so that untouched, overwritten and removed give three
        // different results.
        Kr::setSetting(QStringLiteral("custom_dataIp"), QStringLiteral("old"));
        Kr::setSetting(QStringLiteral("custom_dataGuid"), QStringLiteral("old"));

        QCOMPARE(KrState::handleOption(option), answer);
        // Each row checks all four flags, so an option that sets one too many fails as well.
        QCOMPARE(KrState::isUpgrade(), flags.contains('u'));
        QCOMPARE(KrState::isInstallDriver(), flags.contains('i'));
        QCOMPARE(KrState::isRunAsAdmin(), flags.contains('a'));
        QCOMPARE(KrState::isRunAsUser(), flags.contains('r'));
        QCOMPARE(m_calls, calls);
        QCOMPARE(m_messages, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(Kr::settingValue(QStringLiteral("custom_dataIp")), dataIp);
        QCOMPARE(Kr::settingValue(QStringLiteral("custom_dataGuid")), dataGuid);
    }

    // The later option wins and clears the other one, tried in both directions.
    void adminAndUserExcludeEachOther()
    {
        KrState::handleOption(QStringLiteral("runAsAdmin"));
        KrState::handleOption(QStringLiteral("runAsUser"));
        QVERIFY(KrState::isRunAsUser());
        QVERIFY(!KrState::isRunAsAdmin());
        KrState::handleOption(QStringLiteral("runAsAdmin"));
        QVERIFY(KrState::isRunAsAdmin());
        QVERIFY(!KrState::isRunAsUser());
    }

    void preStart_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("goOn");
        QTest::addColumn<QString>("dial");
        QTest::addColumn<int>("messages");

        QTest::newRow("no arguments") << QStringList() << true << "" << 0;
        QTest::newRow("version alone stops") << QStringList{"-version"} << false << "" << 1;
        // One option that lets the start go on is enough, even if another one answers false. The
        // version box is still shown, so both were handled.
        QTest::newRow("open and version go on") << QStringList{"-open", "-version"} << true << "" << 1;
        QTest::newRow("unknown option stops") << QStringList{"-bogus"} << false << "" << 0;
        // Something to dial does not outweigh an option that stops the start.
        QTest::newRow("help with a dial stops") << QStringList{"-help", "corvaview:4711"} << false << "" << 1;
        QTest::newRow("runAsUser with a dial") << QStringList{"-runAsUser", "corvaview:4711|m"} << true
                                              << "corvaview:4711" << 0;
        QTest::newRow("last dial argument wins") << QStringList{"corvaview:1|m", "corvaview:2"} << true
                                                << "corvaview:2" << 0;
        // A document is recognised by its ending in any case, and its path is kept as given, with
        // no scheme in front.
        QTest::newRow("whiteboard document") << QStringList{"/home/u/Slides/Plan.KRD"} << true
                                            << "/home/u/Slides/Plan.KRD" << 0;
        QTest::newRow("dotted dial") << QStringList{"corvaview:1.2.3.4"} << true << "corvaview:16909060" << 0;
    }
    void preStart()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, goOn);
        QFETCH(QString, dial);
        QFETCH(int, messages);
        // Moves away from the program's folder first, so that the last check proves preStart()
        // itself made that folder the current one.
        QDir::setCurrent(QDir::rootPath());
        QCOMPARE(KrState::preStart(QStringList{program()} + args), goOn);
        QCOMPARE(m_messages.size(), messages);
        // After a stop the program does not go on, so the paths and the dial string are not
        // checked.
        if (!goOn)
            return;
        QCOMPARE(KrState::dialString(), dial);
        QCOMPARE(KrState::exePath(), program());
        QCOMPARE(KrState::exeDir(), m_dir.path() + QLatin1Char('/'));
        QCOMPARE(KrState::exeName(), QStringLiteral("tq4"));
        // exeDir() ends with a slash and currentPath() does not, so one is added before comparing.
        QCOMPARE(QDir::currentPath() + QLatin1Char('/'), KrState::exeDir());
    }

    void installDirEndsBeforeTheMarkerAndBareNamesResolve()
    {
        // "broxy" is the marker: the install folder is what stands before it, so
        // ".../Apps/broxy/bin" gives ".../Apps/".
        const QString folder = m_dir.path() + QStringLiteral("/Apps/broxy/bin");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(KrState::preStart({folder + QStringLiteral("/tq4")}));
        QCOMPARE(KrState::installDir(true), m_dir.path() + QStringLiteral("/Apps/"));
        // With false the same folder comes with backslashes; with true it has forward slashes.
        QCOMPARE(KrState::installDir(false), QString(m_dir.path() + QStringLiteral("/Apps/")).replace('/', '\\'));
        QCOMPARE(KrState::exeDir(false), QString(folder + QStringLiteral("/")).replace('/', '\\'));
        QVERIFY(KrState::preStart({program()}));
        // Without the marker in the path the install folder is simply the program's folder.
        QCOMPARE(KrState::installDir(true), KrState::exeDir(true));

        // A bare name (started through PATH) is resolved to where the program really lies.
        QVERIFY(KrState::preStart({QStringLiteral("tq4")}));
        QCOMPARE(KrState::exePath(), QCoreApplication::applicationFilePath());
    }

    // A backslash is an ordinary character of a folder's name: the program's path keeps it.
    void backslashInProgramFolderKept()
    {
        // The C++ literal holds a single backslash, so this is one folder named a\b, not b inside
        // a.
        const QString folder = m_dir.path() + QStringLiteral("/a\\b");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(KrState::preStart({folder + QStringLiteral("/tq4")}));
        QCOMPARE(KrState::exePath(), folder + QStringLiteral("/tq4"));
        QCOMPARE(KrState::exeDir(), folder + QLatin1Char('/'));
    }

    void firstInstanceWhileSignedIn()
    {
        // With no account alias set the request is accepted as it is.
        QCOMPARE(KrState::setFirstInstance(false), false);
        // init() sets no displayName hook, so the test supplies its own, which turns an empty name
        // into "Guest".
        KrState::hooks().displayName = [](const QString &name) { return name.isEmpty() ? QStringLiteral("Guest") : name; };
        KrState::setAccountAlias(QStringLiteral("  Ann  "));
        QCOMPARE(KrState::accountAlias(), QStringLiteral("Ann"));
        // The alias is stored scrambled and already trimmed, so it has to be read back with the
        // matching function.
        QCOMPARE(Kr::scrambledSettingString(QStringLiteral("pref_acctAlias")), QStringLiteral("Ann"));
        // The same request as above is overruled once an alias is set: passing false gives true,
        // and the state stays first instance.
        QCOMPARE(KrState::setFirstInstance(false), true);
        QVERIFY(KrState::isFirstInstance());
    }

    void modIniImport_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("savedAccount");
        QTest::addColumn<QString>("savedServer");
        QTest::addColumn<bool>("keepBefore");
        // A key is stored with "file_" in front: "_module" becomes "file__module" with two
        // underscores, and "last" becomes "file_last".
        QTest::addColumn<QStringList>("expected"); // key=value pairs that must be stored
        QTest::addColumn<QString>("skin");         // brand in force afterwards
        QTest::addColumn<bool>("renamed");

        // Blanks around the value are trimmed, and without a saved account the brand is applied as
        // well as stored.
        QTest::newRow("skin without account") << QByteArray("_module=tq4\n_skin= pella \n") << false << ""
                                              << false << QStringList{"file__module=tq4", "file__skin=pella"}
                                              << "pella" << true;
        // With a saved account the brand is stored but the skin in force stays.
        QTest::newRow("skin with saved account") << QByteArray("_skin=pella\n") << true << "" << false
                                                 << QStringList{"file__skin=pella"} << "hvk" << true;
        // Without a saved account the address in the file wins over the server saved earlier.
        QTest::newRow("xps without account") << QByteArray("_xps=https://a.example\n") << false
                                             << "https://saved.example" << false
                                             << QStringList{"file__xps=https://a.example",
                                                            "custom_webserver_url=https://a.example"}
                                             << "hvk" << true;
        // With a saved account its server wins for custom_webserver_url, while file__xps still
        // records what the file said. The carriage return at the line end must not end up in the
        // value.
        QTest::newRow("xps with account and saved server")
            << QByteArray("_xps=https://a.example\r\n") << true << "https://saved.example" << false
            << QStringList{"file__xps=https://a.example", "custom_webserver_url=https://saved.example"}
            << "hvk" << true;
        // An account without a server has nothing to prefer, so the address from the file is used.
        QTest::newRow("xps with account, no saved server")
            << QByteArray("_xps=https://a.example\n") << true << "" << false
            << QStringList{"custom_webserver_url=https://a.example"} << "hvk" << true;
        QTest::newRow("empty xps") << QByteArray("_xps=\n") << false << "" << false
                                   << QStringList{"file__xps=", "custom_webserver_url="} << "hvk" << true;
        // Read without regard to case. A file to be kept is not renamed, so it is there again at
        // the next start.
        QTest::newRow("keep TRUE") << QByteArray("_keep=TRUE\n") << false << "" << false
                                   << QStringList{"file__keep=TRUE"} << "hvk" << false;
        // The file says nothing about keeping, so the setting from before decides.
        QTest::newRow("kept from before") << QByteArray("_host=1\n") << false << "" << true
                                          << QStringList{"file__host=1"} << "hvk" << false;
        // A value in the file replaces the earlier setting before the decision to rename is made.
        QTest::newRow("keep turned off") << QByteArray("_keep=no\n") << false << "" << true
                                         << QStringList{"file__keep=no"} << "hvk" << true;
        QTest::newRow("preview true") << QByteArray("_preview=True\n") << false << "" << false
                                      << QStringList{"pref_miscUpdateLevel2=2"} << "hvk" << true;
        // Anything but true gives level 1; the key is written in either case.
        QTest::newRow("preview other") << QByteArray("_preview=yes\n") << false << "" << false
                                       << QStringList{"pref_miscUpdateLevel2=1"} << "hvk" << true;
        // Lines without "=" do not end the import. A line is split at its first "=", so
        // "_host=a=b" has the value "a=b", and the last line counts without a line end.
        QTest::newRow("lines without = skipped, value keeps =")
            << QByteArray("[section]\n\nnoise\n_host=a=b\nlast=x") << false << "" << false
            << QStringList{"file__host=a=b", "file_last=x"} << "hvk" << true;
    }
    void modIniImport()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, savedAccount);
        QFETCH(QString, savedServer);
        QFETCH(bool, keepBefore);
        QFETCH(QStringList, expected);
        QFETCH(QString, skin);
        QFETCH(bool, renamed);
        if (savedAccount) {
            Kr::setScrambledSetting(QStringLiteral("pref_acctUsername"), QStringLiteral("u@example.com"));
            Kr::setScrambledSetting(QStringLiteral("pref_acctPassword"), QStringLiteral("secret"));
        }
        if (!savedServer.isEmpty())
            Kr::setSetting(QStringLiteral("pref_acctServer"), savedServer);
        if (keepBefore)
            Kr::setSetting(QStringLiteral("file__keep"), true);
        writeFile(modIni(), content);

        QVERIFY(KrState::preStart({program()}));
        for (const QString &pair : expected) {
            // Split at the first "=" here too, so that "file__host=a=b" is compared with "a=b".
            const int eq = pair.indexOf('=');
            QCOMPARE(Kr::settingValue(pair.left(eq)).toString(), pair.mid(eq + 1));
        }
        QCOMPARE(this->skin(), skin);
        // Renaming must do both: the old name is gone and the ".done" file is there. Without it
        // both are the other way round.
        QCOMPARE(QFile::exists(modIni()), !renamed);
        QCOMPARE(QFile::exists(modIni() + QStringLiteral(".done")), renamed);
    }

    void doneFileReadAgainWhenModuleKeyLost()
    {
        // init() has emptied the store, so file__module is missing, and that is what makes the
        // imported file be read again.
        writeFile(modIni() + QStringLiteral(".done"), "_module=tq4\n_skin=pella\n");
        QVERIFY(KrState::preStart({program()}));
        QCOMPARE(setting("file__module"), QStringLiteral("tq4"));
        QCOMPARE(skin(), QStringLiteral("pella"));
        QVERIFY(QFile::exists(modIni() + QStringLiteral(".done")));
        // The file already has its final name and must not get the ending a second time.
        QVERIFY(!QFile::exists(modIni() + QStringLiteral(".done.done")));

        // With the module key in place the imported file is left alone.
        Skin::instance()->setSkin(QStringLiteral("hvk"));
        // A value the file does not hold, so a second import would show by bringing "pella" back.
        Kr::setSetting(QStringLiteral("file__skin"), QStringLiteral("other"));
        QVERIFY(KrState::preStart({program()}));
        QCOMPARE(setting("file__skin"), QStringLiteral("other"));
        QCOMPARE(skin(), QStringLiteral("hvk"));
    }

    void freshModIniWinsOverDone()
    {
        // With the module key present the ".done" file would not be read on its own, so what is
        // imported comes from the new mod.ini.
        Kr::setSetting(QStringLiteral("file__module"), QStringLiteral("tq4"));
        writeFile(modIni() + QStringLiteral(".done"), "_skin=old\n");
        writeFile(modIni(), "_skin=new\n");
        QVERIFY(KrState::preStart({program()}));
        QCOMPARE(setting("file__skin"), QStringLiteral("new"));
        // The old ".done" file is in the way: the rename fails and the new file stays.
        QVERIFY(QFile::exists(modIni()));
    }
};

// Supplies main() with an application object, which the message boxes and applicationFilePath()
// need. The moc output has to be included below because the Q_OBJECT class is declared in a source
// file and not in a header.
QTEST_MAIN(TestKrState)
#include "tst_krstate.moc"
