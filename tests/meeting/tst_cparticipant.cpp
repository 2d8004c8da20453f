/*
 * Checks CParticipant through tables of states written as 16 characters, where the character at
 * index i is '1' when attribute i is on. The state tables build a fresh record for each row, bring
 * it to the start state with applyState, then change or read it and compare the resulting state,
 * text, icon path or number. applyState goes through the same setAttribute whose side rules are
 * under test, so the order of its calls matters. Setters whose results are compared answer 0 for a
 * change and 1 for none. The role words belong to the class, so the test that swaps them puts them
 * back.
 */
#include <QtTest/QtTest>

#include "meeting/cparticipant.h"
#include "platform/krhresult.h"

namespace {
// Sets the 16 states in an order that no right or role undoes another's.
void applyState(CParticipant &p, const QString &state)
{
    // Clearing 10 also clears 3 and 9, clearing 13 clears 4 and clearing 14 clears 5, so these
    // three go first. Turning 0 off sets 2, turning 3 off clears 9 and turning 8 on clears 7, so
    // 2, 9 and 7 follow their causes. In plain order from 0 to 15, "1000000110000000" would lose
    // its 7 again as soon as 8 is set.
    static const int order[] = {10, 13, 14, 0, 1, 2, 3, 4, 5, 6, 8, 7, 9, 11, 12, 15};
    // The text must have all 16 characters, as at() needs a valid index. Zeros are applied as well
    // as ones, which also takes away the mute that a new record starts with.
    for (int i : order)
        p.setAttribute(i, state.at(i) == QLatin1Char('1'));
}
} // namespace

// The participant record: dependent rights, state string, role texts, icons and sort key.
class TestCParticipant : public QObject
{
    Q_OBJECT
private slots:
    // Index 2 is the mute mark. The name given to the constructor serves as the display name at
    // once, and the screen width is -1 before any size is set.
    void newRecordIsMutedOnly()
    {
        CParticipant p(false, QStringLiteral("Anna"));
        QCOMPARE(p.stateString(), QStringLiteral("0010000000000000"));
        QCOMPARE(p.displayName(), QStringLiteral("Anna"));
        QCOMPARE(p.chatColour(), QStringLiteral("000000"));
        QCOMPARE(p.screenWidth(), -1);
    }

    // Each row compares the whole state after one call, so an unwanted effect on some other
    // attribute shows up too.
    void attributeSideRules_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("attribute");
        QTest::addColumn<bool>("value");
        QTest::addColumn<long>("result");
        QTest::addColumn<QString>("after");
        //                                          0123456789012345                           0123456789012345
        QTest::newRow("voice already off mutes") << "0000000000000000" << 0 << false << 1L << "0010000000000000";
        QTest::newRow("voice off mutes") << "1000000000000000" << 0 << false << 0L << "0010000000000000";
        QTest::newRow("accepting lowers the hand") << "1000000100000000" << 8 << true << 0L << "1000000010000000";
        // Only accepting touches the hand: taking 8 back leaves 7 on.
        QTest::newRow("unaccepting keeps the hand") << "1000000110000000" << 8 << false << 0L << "1000000100000000";
        QTest::newRow("cannot present: no presenter, no support")
            << "0101000001100000" << 10 << false << 0L << "0100000000000000";
        QTest::newRow("cannot moderate: no moderator") << "0100100000000100" << 13 << false << 0L << "0100000000000000";
        QTest::newRow("cannot control: no controller") << "0100010000000010" << 14 << false << 0L << "0100000000000000";
        // The dependence runs one way: ending 3 clears 9, but the right at 10 stays on.
        QTest::newRow("presenter off ends support") << "0101000001100000" << 3 << false << 0L << "0100000000100000";
        // 13 is already off, so the answer is 1, yet 4 is still cleared. An early return on an
        // equal value would leave a moderator who has no right to moderate.
        QTest::newRow("rule runs when unchanged") << "0100100000000000" << 13 << false << 1L << "0100000000000000";
        // 16 and -1 are the first numbers past either end of the range; both are refused and leave
        // the state as it was.
        QTest::newRow("number 16 refused") << "0100000000000000" << 16 << true << KR_E_FAIL << "0100000000000000";
        QTest::newRow("number -1 refused") << "0100000000000000" << -1 << true << KR_E_FAIL << "0100000000000000";
    }

    void attributeSideRules()
    {
        QFETCH(QString, before);
        QFETCH(int, attribute);
        QFETCH(bool, value);
        QFETCH(long, result);
        QFETCH(QString, after);
        CParticipant p(false, QStringLiteral("p"));
        applyState(p, before);
        // Confirms that applyState reached the start state, so that a wrong order there is not
        // mistaken for a wrong side rule.
        QCOMPARE(p.stateString(), before);
        QCOMPARE(p.setAttribute(attribute, value), result);
        QCOMPARE(p.stateString(), after);
    }

    // The rows show what wins over what. Presenting (3) replaces Host and Moderator in the role
    // text, while the sort key still follows the host (6): here 1 for a host, 3 for a moderator
    // who is not host and 5 for the rest.
    void rolesIconsAndSortKey_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("sharing");
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("roleIcon");
        QTest::addColumn<QString>("voiceIcon");
        QTest::addColumn<int>("sortKey");
        //                                0123456789012345
        QTest::newRow("guest") << "0010000000000000" << false << "Guest" << "blank" << "blank" << 5;
        QTest::newRow("host moderator") << "1010101000000000" << false << "Host Moderator" << "magician"
                                        << "microphone2_off" << 1;
        QTest::newRow("presenting host moderator sharing")
            << "0011101000100000" << true << "Presenting" << "scroll_run" << "blank" << 1;
        // The state is that of the row before; only the sharing flag turns scroll_run into scroll.
        QTest::newRow("presenting host moderator paused")
            << "0011101000100000" << false << "Presenting" << "scroll" << "blank" << 1;
        QTest::newRow("supporting moderator") << "0000110000000010" << false << "Guest Moderator - Supporting"
                                              << "moderate" << "blank" << 3;
        // With 9 on, the icon changes from scroll to remotecontrol, but the role text stays the
        // same.
        QTest::newRow("supported host") << "0011001001100000" << false << "Presenting" << "remotecontrol" << "blank" << 1;
        // A raised hand wins over the microphone icons, muted or not. Without it, 0 on gives
        // microphone2, or microphone2_off when 2 is on as well.
        QTest::newRow("hand raised, muted") << "1010000100000000" << false << "Guest" << "blank" << "hand_stop" << 5;
        QTest::newRow("hand raised, open") << "1000000100000000" << false << "Guest" << "blank" << "hand_stop" << 5;
        QTest::newRow("speaking") << "1000000000000000" << false << "Guest" << "blank" << "microphone2" << 5;
        QTest::newRow("support") << "0000000000000001" << false << "Guest" << "support" << "blank" << 5;
    }

    void rolesIconsAndSortKey()
    {
        QFETCH(QString, state);
        QFETCH(bool, sharing);
        CParticipant p(false, QStringLiteral("p"));
        applyState(p, state);
        p.setSharing(sharing);
        QTEST(p.roleText(), "role");
        // The record returns full resource paths, while the rows hold only the base names.
        const auto image = [](const QString &name) { return QStringLiteral(":/Images/Resources/%1.png").arg(name); };
        QFETCH(QString, roleIcon);
        QFETCH(QString, voiceIcon);
        QCOMPARE(p.roleIcon(), image(roleIcon));
        QCOMPARE(p.voiceIcon(), image(voiceIcon));
        QTEST(p.sortKey(), "sortKey");
    }

    void roleWordsAreReplaceable()
    {
        CParticipant::setRoleWords(QStringLiteral("Gastgeber"), QStringLiteral("Gast"), QStringLiteral("Moderator"),
                                   QStringLiteral("Präsentiert"), QStringLiteral("Unterstützt"), QStringLiteral("Hilft"));
        CParticipant p(false, QStringLiteral("p"));
        applyState(p, QStringLiteral("0000101000000000"));
        QCOMPARE(p.roleText(), QStringLiteral("Gastgeber Moderator"));
        // The words are static, so without this call later records in the same process would go on
        // speaking German.
        CParticipant::setRoleWords(QStringLiteral("Host"), QStringLiteral("Guest"), QStringLiteral("Moderator"),
                                   QStringLiteral("Presenting"), QStringLiteral("Supported"), QStringLiteral("Supporting"));
    }

    // Text chat gives 0 when both info texts are empty, 1 when they are filled, and 2 for the text
    // with "develop" in it. Voice alone on a channel gives 4. With neither right the kind is 3,
    // even though a channel is set.
    void clientKind_data()
    {
        QTest::addColumn<bool>("textChat");
        QTest::addColumn<bool>("voice");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("info3");
        QTest::addColumn<QString>("info4");
        QTest::addColumn<int>("kind");
        QTest::newRow("data client without info") << true << false << "" << "" << "" << 0;
        QTest::newRow("data client") << true << false << "" << "x" << "release" << 1;
        QTest::newRow("developer build") << true << false << "" << "x" << "my develop build" << 2;
        QTest::newRow("phone on a channel") << false << true << "SIP/1" << "" << "" << 4;
        QTest::newRow("nothing") << false << false << "SIP/1" << "" << "" << 3;
    }

    void clientKind()
    {
        QFETCH(bool, textChat);
        QFETCH(bool, voice);
        QFETCH(QString, channel);
        QFETCH(QString, info3);
        QFETCH(QString, info4);
        CParticipant p(false, QStringLiteral("p"));
        // -1 is the value before the kind has been worked out.
        QCOMPARE(p.clientKind(), -1);
        p.setInfoText4(info4);
        p.setInfoText3(info3);
        p.setVoiceChannel(channel);
        p.setAttribute(Voice, voice);
        p.setAttribute(TextChat, textChat);
        // With both rights off the kind is worked out by an explicit call. The other rows do
        // without it: the setters alone must leave the right kind behind.
        if (!voice && !textChat)
            p.updateClientKind();
        QTEST(p.clientKind(), "kind");
    }

    void identifiersAndNames()
    {
        CParticipant p(false, QStringLiteral("p"));
        const QString guid = QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
        // GUIDs are compared by value, so the lower-case spelling below counts as no change. The
        // text read back is put in upper case first, which keeps the check independent of the
        // letter case the record returns.
        QCOMPARE(p.setCallGuid(guid), 0);
        QCOMPARE(p.callGuid().toUpper(), guid);
        QCOMPARE(p.setCallGuid(guid.toLower()), 1);
        QCOMPARE(p.setClientGuid(QString()), 1); // still null
        // Names are trimmed before they are stored and compared with regard to case: "Anna" again
        // is no change, "anna" is one.
        QCOMPARE(p.setName(QStringLiteral("  Anna ")), 0);
        QCOMPARE(p.name(), QStringLiteral("Anna"));
        QCOMPARE(p.setName(QStringLiteral("Anna")), 1);
        QCOMPARE(p.setName(QStringLiteral("anna")), 0);
        QCOMPARE(p.setDisplayName(QStringLiteral("p")), 1);
    }

    void describeAndInfoLines()
    {
        CParticipant p(false, QStringLiteral("p"));
        // Indices 0 to 4, 6, 8, 10, 13 and 14 are on. 5 is off while 14 is on, so the text says
        // "Can Control" and names no controller role.
        applyState(p, QStringLiteral("1111101010100110"));
        p.setSharing(true);
        p.setSharingDesktop(true);
        QCOMPARE(p.describe(QStringLiteral("- "), QStringLiteral(";"), true),
                 QStringLiteral("- Host;- Moderator;- Can Control;- Presenter - Sharing Desktop;- Can Text Chat;"
                                "- Hand Raise Accepted;"));
        CParticipant guest(false, QStringLiteral("g"));
        QCOMPARE(guest.describe(QString(), QStringLiteral("\n"), false),
                 QStringLiteral("Can Not Moderate\nCan Not Control\nCan Not Present\nCan Not Text Chat\n"));
        // Every entry ends with the separator, so section -1 is empty and -2 is the last entry.
        // The flag adds this one; with false, as above, the list ends at text chat.
        QCOMPARE(guest.describe(QString(), QStringLiteral(","), true).section(QLatin1Char(','), -2, -2),
                 QStringLiteral("Can Not Speak"));

        QCOMPARE(guest.infoLines(QString(), QStringLiteral("\n")), QString());
        guest.setInfoText1(QStringLiteral("5.0.62.20"));
        guest.setInfoText3(QStringLiteral("x"));
        // A height of 0 makes the size incomplete, so no size line appears; info texts that were
        // not set are skipped too.
        guest.setScreenSize(1920, 0);
        QCOMPARE(guest.infoLines(QStringLiteral(">"), QStringLiteral("|")), QStringLiteral(">5.0.62.20|>x|"));
        guest.setScreenSize(1920, 1080);
        QCOMPARE(guest.infoLines(QString(), QStringLiteral("|")), QStringLiteral("5.0.62.20|x|[1920 x 1080]|"));
    }

    void directoryText()
    {
        // Only filled fields appear, and the line separator stands between them with none at the
        // end, unlike in describe and infoLines.
        CFour11 f;
        QCOMPARE(f.toText(QStringLiteral(":"), QStringLiteral("\n")), QString());
        f.cnam = QStringLiteral("Anna");
        f.city = QStringLiteral("Bern");
        f.show = QStringLiteral("1");
        QCOMPARE(f.toText(QStringLiteral(":"), QStringLiteral("\n")), QStringLiteral("caller-name:'Anna'\ncity:Bern\nshow:'1'"));
        CDataParticipant d;
        d.name = QStringLiteral("Bob");
        // GUIDs that were not set are written out as null GUIDs, not left out.
        QCOMPARE(d.toString(), QStringLiteral("'Bob' client-guid:'{00000000-0000-0000-0000-000000000000}' "
                                              "call-guid:'{00000000-0000-0000-0000-000000000000}'"));
    }
};

QTEST_MAIN(TestCParticipant)
#include "tst_cparticipant.moc"
