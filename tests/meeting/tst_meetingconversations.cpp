// The meeting's conversations: which arriving lines are commands and which are lines to show, and
// what the scene is told once the chat panel took a line.
#include <QtTest/QtTest>

#include "meeting/meetingconversations.h"

// Drives MeetingConversations directly and watches its signals with spies, so neither a chat panel
// nor a scene is needed. Two data tables feed two tests: one passes in received text and checks
// which of two signals carries it, the other reports how a delivery went and counts the notices
// that follow. A fresh object per row keeps rows independent.
class TestMeetingConversations : public QObject
{
    Q_OBJECT

private slots:
    void linesAreSortedOnce_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("command");
        QTest::newRow("plain line") << "hello" << false;
        QTest::newRow("##dbg, blanks around") << "  ##dbg version " << true;
        QTest::newRow("###dbg") << "###dbg stats" << true;
        QTest::newRow("other ## line") << "##wbguid 1" << true;
        QTest::newRow("emoticons, mixed case") << ".Emoticons OFF" << true;
        // Extra words make the emoticons text an ordinary line, whereas the ## rows above stay
        // commands with words after them.
        QTest::newRow("emoticons with more words") << ".emoticons on now" << false;
        QTest::newRow("## further in") << "a ##dbg version" << false;
        QTest::newRow("a single #") << "#dbg version" << false;
        QTest::newRow("typed-only word") << "?version" << false;
        QTest::newRow("empty") << "" << false;
    }
    void linesAreSortedOnce()
    {
        QFETCH(QString, text);
        QFETCH(bool, command);
        MeetingConversations conversations;
        QSignalSpy commands(&conversations, &MeetingConversations::commandReceived);
        QSignalSpy lines(&conversations, &MeetingConversations::lineReceived);
        const QString call = QStringLiteral("{00000000-0000-0000-0000-000000000001}");
        conversations.receive(call, text, true);
        // The row picks the spy that must fire; the other must stay at zero, so a line sent out on
        // both signals fails too.
        QSignalSpy &got = command ? commands : lines;
        QCOMPARE(got.count(), 1);
        QCOMPARE((command ? lines : commands).count(), 0);
        // Handed on as received, untrimmed, with its sender and privacy.
        QCOMPARE(got.at(0), QVariantList({call, text, true}));
    }

    void theSceneIsToldWhatThePanelShowed_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("received");
        QTest::addColumn<int>("notVisible");
        QTest::newRow("active, shown") << true << true << 1 << 0;
        // Both notices fire here: the first follows active alone, the second is held back only
        // when active and shown are both true.
        QTest::newRow("active, another conversation on view") << true << false << 1 << 1;
        QTest::newRow("not active, shown") << false << true << 0 << 1;
        QTest::newRow("not active, not shown") << false << false << 0 << 1;
    }
    void theSceneIsToldWhatThePanelShowed()
    {
        QFETCH(bool, active);
        QFETCH(bool, shown);
        MeetingConversations conversations;
        QSignalSpy received(&conversations, &MeetingConversations::textChatReceived);
        QSignalSpy notVisible(&conversations, &MeetingConversations::textChatReceivedWhileNotVisible);
        conversations.delivered(active, shown);
        // QTEST compares with the row's column of that name, so the cast matches its int type.
        QTEST(int(received.count()), "received");
        QTEST(int(notVisible.count()), "notVisible");
    }

};

QTEST_GUILESS_MAIN(TestMeetingConversations)
#include "tst_meetingconversations.moc"
