// The chat-command table: which row a text of each kind finds, and that no row hides another.

#include <QtTest/QtTest>

#include "service/chatcommandtable.h"

// Drives the static lookups of ChatCommandTable and pins down what they return. Two data-driven
// tests feed texts to find and names to findNamed and compare the id of the row that comes back. A
// third takes found rows on into argument and refusalText, and the last walks the whole table to
// check its ids and order. The metatype declaration is what lets a ChatCommandKind pass through a
// QTest data column and out again through QFETCH.
Q_DECLARE_METATYPE(ChatCommandKind)

class TestChatCommandTable : public QObject
{
    Q_OBJECT
private slots:
    void find_data();
    void find();
    void named_data();
    void named();
    void argumentsAndRefusals();
    void noRowHidesALaterOne();
};

// -1: no row.
void TestChatCommandTable::find_data()
{
    QTest::addColumn<ChatCommandKind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("id");
    const auto line = ChatCommandKind::ChatLine, client = ChatCommandKind::ClientCommand,
               server = ChatCommandKind::ServerCommand, typed = ChatCommandKind::LocalCommand;
    auto id = [](ChatCommandId i) { return int(i); };
    QTest::newRow("debug line") << line << "##DBG version" << id(ChatCommandId::ChatDebug);
    QTest::newRow("three hashes") << line << "###dbg info" << id(ChatCommandId::ChatDebugLong);
    // With nothing after it, ##dbg is not taken by the debug row and falls to the hashes row,
    // while "##DBG version" reaches the debug row in any case.
    QTest::newRow("other hashes") << line << "##dbg" << id(ChatCommandId::ChatHashes);
    QTest::newRow("emoticons") << line << ".Emoticons OFF" << id(ChatCommandId::ChatEmoticonsOff);
    QTest::newRow("emoticons and more") << line << ".emoticons on!" << -1;
    QTest::newRow("plain line") << line << "zap" << -1;
    QTest::newRow("zap any case") << client << "ZaP" << id(ChatCommandId::Zap);
    // The text is not trimmed before matching, so one blank after the word is enough to miss the
    // row.
    QTest::newRow("zap and a blank") << client << "zap " << -1;
    // This text also has the c: form that gives Named below, so the reply row must be tried before
    // the named one.
    QTest::newRow("reply before named") << client << "C:R:version:1" << id(ChatCommandId::Reply);
    QTest::newRow("named") << client << "c:mute:1" << id(ChatCommandId::Named);
    QTest::newRow("duration") << client << "recorder:duration:12" << id(ChatCommandId::RecorderDuration);
    QTest::newRow("named words are not bare") << client << "mute" << -1;
    // The server's zap is compared with its case, unlike the client's, where "ZaP" is found.
    QTest::newRow("server zap exact") << server << "zap" << id(ChatCommandId::ServerZap);
    QTest::newRow("server zap other case") << server << "Zap" << -1;
    QTest::newRow("voice") << server << "LEAVE:\ncid:1" << id(ChatCommandId::VoiceLeave);
    QTest::newRow("server debug") << server << "cmd: stats" << id(ChatCommandId::ServerDebug);
    QTest::newRow("typed version") << typed << "?Version" << id(ChatCommandId::TypedVersion);
    QTest::newRow("typed three hashes") << typed << "###dbg version" << -1;
    QTest::newRow("kinds apart") << typed << "zap" << -1;
}

void TestChatCommandTable::find()
{
    QFETCH(ChatCommandKind, kind);
    QFETCH(QString, text);
    QFETCH(int, id);
    const ChatCommand *row = ChatCommandTable::find(kind, text);
    QCOMPARE(row ? int(row->id) : -1, id);
    if (row)
        QCOMPARE(row->kind, kind);
}

void TestChatCommandTable::named_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("id");
    QTest::newRow("control") << "RemoteControl" << int(ChatCommandId::RemoteControl);
    // As a name, zap leads to NamedZap; as a bare client command the same word leads to Zap.
    QTest::newRow("zap named") << "zap" << int(ChatCommandId::NamedZap);
    QTest::newRow("unknown") << "dance" << -1;
    QTest::newRow("a bare word") << "s" << -1;
}

void TestChatCommandTable::named()
{
    QFETCH(QString, name);
    QFETCH(int, id);
    const ChatCommand *row = ChatCommandTable::findNamed(name);
    QCOMPARE(row ? int(row->id) : -1, id);
}

void TestChatCommandTable::argumentsAndRefusals()
{
    const ChatCommand *debug = ChatCommandTable::find(ChatCommandKind::ChatLine, QStringLiteral("###dbg  stats x"));
    QVERIFY(debug);
    // One blank after ###dbg belongs to the command word and the second stays in the argument: two
    // blanks go in, one comes out.
    QCOMPARE(ChatCommandTable::argument(*debug, QStringLiteral("###dbg  stats x")), QStringLiteral(" stats x"));
    // Both debug lines are refused under the one name.
    QCOMPARE(ChatCommandTable::refusalText(*debug, QStringLiteral("###dbg  stats x"), QStringLiteral("stats")),
             QStringLiteral("##dbg stats"));
    const ChatCommand *zap = ChatCommandTable::find(ChatCommandKind::ClientCommand, QStringLiteral("ZAP"));
    QVERIFY(zap);
    QCOMPARE(ChatCommandTable::argument(*zap, QStringLiteral("ZAP")), QString());
    // Zap is refused with the text as typed, capitals included, whereas the duration refusal below
    // gives just the fixed part and drops the 99.
    QCOMPARE(ChatCommandTable::refusalText(*zap, QStringLiteral("ZAP"), QString()), QStringLiteral("ZAP"));
    const ChatCommand *duration =
        ChatCommandTable::find(ChatCommandKind::ClientCommand, QStringLiteral("recorder:duration:99"));
    QVERIFY(duration);
    QCOMPARE(ChatCommandTable::argument(*duration, QStringLiteral("recorder:duration:99")), QStringLiteral("99"));
    QCOMPARE(ChatCommandTable::refusalText(*duration, QStringLiteral("recorder:duration:99"), QStringLiteral("99")),
             QStringLiteral("recorder:duration:"));
}

// Rows are tried in order: a row whose own word an earlier row of its kind already takes would
// never run. Adding a row in the wrong place fails here.
void TestChatCommandTable::noRowHidesALaterOne()
{
    int count = 0;
    const ChatCommand *rows = ChatCommandTable::rows(&count);
    QVERIFY(count > 0);
    QSet<int> ids;
    for (int i = 0; i < count; ++i) {
        const ChatCommand &row = rows[i];
        QVERIFY2(!ids.contains(int(row.id)), row.word);
        ids.insert(int(row.id));
        // A row inserted in the middle needs its id at the same place in the enum, or the ids
        // after it no longer equal their index.
        QCOMPARE(int(row.id), i); // the owners index their handler tables by id
        const QString word = QLatin1String(row.word);
        const ChatCommand *found = row.match == ChatCommandMatch::Named ? ChatCommandTable::findNamed(word)
                                                                        : ChatCommandTable::find(row.kind, word);
        // Addresses are compared, so the lookups must return pointers into the array that rows()
        // hands out, not copies.
        QVERIFY2(found == &row, row.word);
    }
}

// No application object is created, so the table has to work without one and without an event
// loop.
QTEST_APPLESS_MAIN(TestChatCommandTable)
#include "tst_chatcommandtable.moc"
