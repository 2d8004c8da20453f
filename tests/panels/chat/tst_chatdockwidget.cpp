#include <QtTest/QtTest>
#include <QtCore/QTranslator>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextFrame>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>

#include <time.h>

#include "app/core/kr.h"
#include "app/core/pref.h"
#include "../participants/fakehosts.h"
#include "panels/chat/chatdockwidget.h"
#include "panels/chat/ichatdockhost.h"
#include "panels/chat/krtextbrowser.h"
#include "tests/support/plaintextshown.h"
#include "panels/chat/krtextedit.h"
#include "meeting/meetingconversations.h"
#include "meeting/meetingroster.h"
#include "panels/participants/participantlistdockwidget.h"
#include "panels/participants/participantlistview.h"
#include "platform/krhresult.h"

namespace {
QString guid(int n) { return QStringLiteral("{00000000-0000-0000-0000-%1}").arg(n, 12, 10, QLatin1Char('0')); }
const QString kPublic = MeetingRoster::PublicChatGuid;
const QString kModerators = MeetingRoster::AllModeratorsGuid;
//                           0123456789012345
const QString kGuest = QStringLiteral("0110000000100110");
const QString kHost = QStringLiteral("0110001000100110");
const QString kModerator = QStringLiteral("0110100000100110");

class FakeChatHost : public IChatDockHost
{
public:
    QStringList calls;
    CActiveSession session;
    bool open = true;
    bool active = true;

    long runLocalCommand(const QString &callGuid, const QString &command, QString *reply) override
    {
        calls << "run:" + callGuid + ":" + command;
        *reply = QStringLiteral("reply to ") + command;
        return 0;
    }
    void sendCommandReply(const QString &callGuid, const QString &reply) override
    {
        calls << "reply:" + callGuid + ":" + reply;
    }
    bool isMainWindowActive() const override { return active; }
    CActiveSession activeSession() const override { return session; }
    // The dock asks roles of the participant records, not of its host.
    bool isLocalModerator() const override { return false; }
    bool isLocalHost() const override { return false; }
    bool isLocalPresenter() const override { return false; }
    bool isPresentationGranted() const override { return false; }
    bool canPresent() const override { return false; }
    QString localCallGuid() const override { return {}; }
    QString grantedPresenterCallGuid() const override { return {}; }
    bool isCurrentSessionOpen() const override { return open; }
    void setChatPanelDragEnabled(bool on) override { calls << QStringLiteral("drag:%1").arg(on); }
    QStringList take()
    {
        QStringList c = calls;
        calls.clear();
        return c;
    }
};
} // namespace

// The chat dock: recipient list, routing into conversations, unread marks, sending rules and the
// moderators' chat commands.
class TestChatDock : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        FakeMeeting meeting;
        FakeChatHost host;
        MeetingRoster roster;
        // What leaves through the conversations and what they tell the scene joins the host's log.
        MeetingConversations conversations;
        ParticipantListDockWidget participants;
        ParticipantListView listView;
        QComboBox recipients;
        KrTextBrowser view;
        KrTextEdit input;
        QLabel label;
        QPushButton send;
        QPushButton scroll;
        ChatDockWidget chat;

        explicit Fixture(const QString &localState = kGuest)
        {
            roster.setHost(&meeting);
            participants.setRoster(&roster);
            participants.setMainWindow(&meeting);
            participants.setView(&listView);
            participants.SlotConnectedCall(true);
            chat.initialize(&host, &roster, &recipients, &view, &input, &label, &send, &scroll);
            chat.setConversations(&conversations);
            QObject::connect(&conversations, &MeetingConversations::lineSent, &chat,
                             [this](const QString &callGuid, const QString &text) { host.calls << "chat:" + callGuid + ":" + text; });
            QObject::connect(&conversations, &MeetingConversations::textChatReceived, &chat,
                             [this] { host.calls << QStringLiteral("notify"); });
            QObject::connect(&conversations, &MeetingConversations::textChatReceivedWhileNotVisible, &chat,
                             [this] { host.calls << QStringLiteral("notifyHidden"); });
            QObject::connect(&participants, &ParticipantListDockWidget::SignalParticipantEnter, &chat,
                             &ChatDockWidget::SlotParticipantEnter, Qt::DirectConnection);
            QObject::connect(&participants, &ParticipantListDockWidget::SignalParticipantUpdate, &chat,
                             &ChatDockWidget::SlotParticipantUpdate);
            QObject::connect(&participants, &ParticipantListDockWidget::SignalParticipantLeave, &chat,
                             &ChatDockWidget::SlotParticipantLeave);
            QObject::connect(&participants, &ParticipantListDockWidget::SignalInit, &chat, &ChatDockWidget::SlotInit);
            QObject::connect(&roster, &MeetingRoster::conversationRestored, &chat,
                             &ChatDockWidget::SlotConversationRestored);
            roster.localParticipantEnter(guid(99), guid(199), QStringLiteral("Me"));
            roster.applyParticipantStatus(guid(99), localState);
        }
        CParticipant *enter(int n, const QString &name, const QString &state)
        {
            roster.participantEnter(guid(n), guid(100 + n), TerminalData, name);
            roster.applyParticipantStatus(guid(n), state);
            CParticipant *p = nullptr;
            roster.findParticipantByCallGuid(guid(n), &p);
            return p;
        }
        CParticipant *pseudo(const QString &callGuid)
        {
            CParticipant *p = nullptr;
            roster.findParticipantByCallGuid(callGuid, &p);
            return p;
        }
        void choose(const QString &name)
        {
            recipients.setCurrentIndex(recipients.findText(name));
            chat.SlotChatToChanged(name);
        }
        QStringList items() const
        {
            QStringList list;
            for (int i = 0; i < recipients.count(); ++i)
                list << recipients.itemText(i);
            return list;
        }
        bool unread(const QString &name) const
        {
            return recipients.itemData(recipients.findText(name), ChatDockWidget::UnreadRole).toBool();
        }
        long type(const QString &text)
        {
            input.setPlainText(text);
            return chat.SlotEnterPressed();
        }
    };

private slots:
    void initTestCase()
    {
        Kr::initSettings();
        Pref::add(QStringLiteral("pref_privChatMix"), true);
    }

    void cleanupTestCase() { Pref::clearAll(); }

    void init()
    {
        Pref::set(QStringLiteral("pref_privChatMix"), true);
        Kr::removeSetting(QStringLiteral("pref_pubChatMix"));
    }

    void recipientListFollowsRolesAndRules()
    {
        Fixture f;
        QCOMPARE(f.items(), QStringList({"Public Chat", "All Moderators"}));
        QCOMPARE(f.chat.currentConversation(), QStringLiteral("Public Chat"));
        f.enter(1, QStringLiteral("Gus"), kGuest);
        f.enter(2, QStringLiteral("Hal"), kHost);
        QCOMPARE(f.items(), QStringList({"Public Chat", "All Moderators", "Hal"}));

        QCOMPARE(f.chat.setChatRules(true, false), 0L);
        QVERIFY(f.items().contains(QStringLiteral("Gus")));
        QCOMPARE(f.chat.setChatRules(true, false), KR_E_FAIL);
        f.chat.setChatRules(false, false);
        QVERIFY(!f.items().contains(QStringLiteral("Gus")));
        QVERIFY(f.items().contains(QStringLiteral("Public Chat"))); // stays while the session is open

        f.host.session.modLim = f.host.session.prlm = true;
        f.roster.reannounceParticipants();
        QVERIFY(f.items().contains(QStringLiteral("Gus")));

        // A presenter right given to a guest lists it; taking it away removes it again.
        f.host.session.modLim = false;
        f.roster.reannounceParticipants();
        f.chat.updatePresenter(guid(1), true);
        QVERIFY(f.items().contains(QStringLiteral("Gus")));
        f.chat.updatePresenter(guid(1), false);
        QVERIFY(!f.items().contains(QStringLiteral("Gus")));
    }

    // The rules are the roster's: the dock keeps no copy, so what the roster holds is what it
    // applies, and an unchanged pair is refused without a signal.
    void rulesLiveInTheRoster()
    {
        Fixture f;
        MeetingRoster *roster = f.participants.roster();
        QSignalSpy changed(roster, &MeetingRoster::chatRulesChanged);
        QCOMPARE(f.chat.setChatRules(true, false), 0L);
        QVERIFY(roster->chatPrivateToGuests());
        QVERIFY(!roster->chatPublicAllowed());
        QCOMPARE(f.chat.setChatRules(true, false), KR_E_FAIL);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0), QVariantList({true, false}));

        QVERIFY(roster->setChatRules(false, true));
        f.chat.SlotChatToChanged(QStringLiteral("Public Chat"));
        QVERIFY(f.input.isEnabled());
        QCOMPARE(f.chat.setChatRules(false, true), KR_E_FAIL);
        QCOMPARE(changed.count(), 2);
    }

    void publicChatNotAllowedKeepsTheText()
    {
        Fixture f;
        QVERIFY(!f.input.isEnabled());
        QCOMPARE(f.input.toolTip(), QStringLiteral("Public Chat Not Allowed"));
        QCOMPARE(f.label.text(), QStringLiteral("Public Chat Not Allowed"));
        // The greyed input itself says why.
        QCOMPARE(f.input.placeholderText(), QStringLiteral("This meeting does not allow public chat"));
        QCOMPARE(f.type(QStringLiteral("hello")), KR_E_FAIL);

        f.chat.setChatRules(false, true);
        f.chat.SlotChatToChanged(QStringLiteral("Public Chat"));
        QVERIFY(f.input.isEnabled());
        QCOMPARE(f.label.text(), QStringLiteral("Enter Chat Here:"));
        QVERIFY(f.input.placeholderText().isEmpty());
        f.chat.setChatRules(false, false); // the rule changes while the input is open
        QVERIFY(!f.input.isEnabled());
        QCOMPARE(f.label.text(), QStringLiteral("Public Chat Not Allowed"));
        QCOMPARE(f.type(QStringLiteral("hello")), KR_E_FAIL);
        QCOMPARE(f.input.toPlainText(), QStringLiteral("hello"));
        QVERIFY(f.host.calls.filter(QStringLiteral("chat:")).isEmpty());

        f.chat.setChatRules(false, true);
        QVERIFY(f.input.isEnabled());
        QCOMPARE(f.label.text(), QStringLiteral("Enter Chat Here:"));
        QCOMPARE(f.type(QStringLiteral("  hello  ")), 0L);
        QCOMPARE(f.host.take(), QStringList({"chat::hello"}));
        QVERIFY(f.input.toPlainText().isEmpty());
        QVERIFY(f.pseudo(kPublic)->privateChatHistory().contains(QStringLiteral("<strong>Me</strong>: hello</font>")));
        QVERIFY(f.view.toPlainText().contains(QStringLiteral("Me: hello")));
    }

    // A language switch renames the chat entries where they show; they stay the public and the
    // moderators' conversations (the entries' records keep the names they entered with).
    void chatEntriesFollowALanguageSwitch()
    {
        // A "language" that writes every text in capitals.
        class Capitals : public QTranslator
        {
        public:
            bool isEmpty() const override { return false; }
            QString translate(const char *, const char *source, const char *, int) const override
            {
                return QString::fromUtf8(source).toUpper();
            }
        };
        Fixture f;
        f.pseudo(kPublic)->privateChatHistory() += QStringLiteral("earlier words<br>");
        f.chat.setChatRules(false, true);
        Capitals capitals;
        QCoreApplication::installTranslator(&capitals);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&f.chat, &change);
        QCoreApplication::removeTranslator(&capitals);
        QCOMPARE(f.items(), QStringList({"PUBLIC CHAT", "ALL MODERATORS"}));
        QCOMPARE(f.chat.currentConversation(), QStringLiteral("PUBLIC CHAT"));
        f.choose(QStringLiteral("ALL MODERATORS"));
        f.choose(QStringLiteral("PUBLIC CHAT"));
        QVERIFY(f.view.toPlainText().contains(QStringLiteral("earlier words")));
        QVERIFY(f.input.isEnabled());
        QCOMPARE(f.type(QStringLiteral("hello")), 0L);
        QCOMPARE(f.host.take(), QStringList({"chat::hello"}));
        QCoreApplication::sendEvent(&f.chat, &change);
        QCOMPARE(f.items(), QStringList({"Public Chat", "All Moderators"}));
    }

    void routing_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("isPrivate");
        QTest::addColumn<bool>("mixPrivate");
        QTest::addColumn<bool>("mixPublic");
        QTest::addColumn<bool>("moderator");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("unread");
        QTest::addColumn<QString>("histories"); // s sender, m moderators, p public
        QTest::newRow("public line in public") << "Public Chat" << false << true << false << false << "Bob: hi" << "" << "p";
        QTest::newRow("private line mixed into public") << "Public Chat" << true << true << false << false << "Bob: hi"
                                                        << "" << "sp";
        QTest::newRow("private line marks its conversation") << "Public Chat" << true << false << false << false << ""
                                                             << "Bob" << "s";
        QTest::newRow("public line while talking privately") << "Bob" << false << true << false << false << ""
                                                             << "Public Chat" << "p";
        QTest::newRow("public line mixed into the sender's") << "Bob" << false << true << true << false
                                                             << "Bob (publicly): hi" << "" << "sp";
        QTest::newRow("moderator's private line") << "All Moderators" << true << false << false << true << "Bob: hi"
                                                  << "" << "sm";
        QTest::newRow("guest's private line while with moderators") << "All Moderators" << true << false << false
                                                                    << false << "" << "Public Chat" << "s";
    }

    void routing()
    {
        QFETCH(QString, current);
        QFETCH(bool, isPrivate);
        QFETCH(bool, mixPrivate);
        QFETCH(bool, mixPublic);
        QFETCH(bool, moderator);
        QFETCH(QString, shown);
        QFETCH(QString, unread);
        QFETCH(QString, histories);
        Pref::set(QStringLiteral("pref_privChatMix"), mixPrivate);
        Kr::setSetting(QStringLiteral("pref_pubChatMix"), mixPublic);
        Fixture f;
        f.chat.setChatRules(true, true);
        CParticipant *bob = f.enter(1, QStringLiteral("Bob"), moderator ? kModerator : kGuest);
        f.choose(current);
        f.view.clear();
        f.host.calls.clear();
        QCOMPARE(f.chat.receiveChatMessage(guid(1), QStringLiteral(" hi "), isPrivate, false), 0L);
        QCOMPARE(f.view.toPlainText().trimmed(), shown);
        QCOMPARE(f.chat.isRed(), !unread.isEmpty());
        for (const QString &name : f.items())
            QCOMPARE(f.unread(name), name == unread);
        QCOMPARE(!bob->privateChatHistory().isEmpty(), histories.contains('s'));
        QCOMPARE(!f.pseudo(kModerators)->privateChatHistory().isEmpty(), histories.contains('m'));
        QCOMPARE(!f.pseudo(kPublic)->privateChatHistory().isEmpty(), histories.contains('p'));
        QCOMPARE(f.host.take(), shown.isEmpty() ? QStringList({"notify", "notifyHidden"}) : QStringList({"notify"}));

        if (!unread.isEmpty()) {
            f.choose(unread); // reading it clears the mark and the red
            QVERIFY(!f.unread(unread));
            QVERIFY(!f.chat.isRed());
        }
    }

    // A notice told after the call ended (a playback left) has no conversation left to go in: it
    // shows at once in the chat still on view, the ended meeting's, and never in the next
    // meeting. The ended meeting's rule on public chat goes with it.
    void noticeAfterTheCallEndedStaysWithThatCall()
    {
        Fixture f;
        f.meeting.session.accessCode = QStringLiteral("55501234");
        f.participants.SlotConnectedCall(true);
        f.roster.localParticipantEnter(guid(99), guid(199), QStringLiteral("Me"));
        QCOMPARE(f.label.text(), QStringLiteral("Public Chat Not Allowed"));
        QCOMPARE(f.chat.showNoticeWithoutSender(QStringLiteral("Playback Started")), 0L);
        QCOMPARE(f.view.toPlainText(), QStringLiteral("[Playback Started]"));

        f.chat.SlotConnectedCall(false);
        f.participants.SlotConnectedCall(false);
        QVERIFY(f.chat.currentConversation().isEmpty());
        QCOMPARE(f.label.text(), QStringLiteral("Chat Not Allowed"));
        QCOMPARE(f.input.toolTip(), QStringLiteral("Chat Not Allowed"));
        QVERIFY(!f.input.isEnabled());
        QCOMPARE(f.chat.showNoticeWithoutSender(QStringLiteral("Playback Stopped")), 0L);
        QCOMPARE(f.view.toPlainText(), QStringLiteral("[Playback Started]\n[Playback Stopped]"));

        f.meeting.session = CActiveSession();
        f.meeting.session.accessCode = QStringLiteral("135790");
        f.chat.SlotConnectedCall(true);
        f.participants.SlotConnectedCall(true);
        f.roster.localParticipantEnter(guid(98), guid(199), QStringLiteral("Me"));
        QCOMPARE(f.chat.currentConversation(), QStringLiteral("Public Chat"));
        QVERIFY(f.view.toPlainText().isEmpty());
        QVERIFY(f.pseudo(kPublic)->privateChatHistory().isEmpty());
    }

    // A connection lost and the same meeting joined again: Public Chat and All Moderators show
    // what they showed before, followed by what came since; another meeting starts afresh.
    void rejoinKeepsTheConversations_data()
    {
        QTest::addColumn<QString>("rejoined");
        QTest::addColumn<bool>("kept");
        QTest::newRow("same meeting") << "135790" << true;
        QTest::newRow("another meeting") << "246802" << false;
    }
    void rejoinKeepsTheConversations()
    {
        QFETCH(QString, rejoined);
        QFETCH(bool, kept);
        Fixture f;
        f.meeting.session.accessCode = QStringLiteral("135790");
        // The meeting as the local participant enters it.
        f.participants.SlotConnectedCall(true);
        f.roster.localParticipantEnter(guid(99), guid(199), QStringLiteral("Me"));
        f.enter(1, QStringLiteral("Bob"), kModerator);
        QCOMPARE(f.chat.receiveChatMessage(guid(1), QStringLiteral("before"), true, false), 0L);
        QVERIFY(f.pseudo(kPublic)->privateChatHistory().contains(QStringLiteral("before")));

        // The connection goes, the session record with it; the meeting is joined again. The dock
        // hears of both as the window tells it.
        f.chat.SlotConnectedCall(false);
        f.participants.SlotConnectedCall(false);
        f.meeting.session = CActiveSession();
        f.meeting.session.accessCode = rejoined;
        f.chat.SlotConnectedCall(true);
        f.participants.SlotConnectedCall(true);
        f.roster.localParticipantEnter(guid(98), guid(199), QStringLiteral("Me"));
        // What the user sees at once, without choosing another conversation and back, and what
        // "Save to File..." writes.
        QCOMPARE(f.chat.currentConversation(), QStringLiteral("Public Chat"));
        QCOMPARE(f.view.toPlainText().contains(QStringLiteral("before")), kept);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString saved = dir.filePath(QStringLiteral("chat.txt"));
        KrTextBrowser::setDialogRunner([&](QDialog *d) {
            auto *dialog = qobject_cast<QFileDialog *>(d);
            if (!dialog)
                return int(QDialog::Rejected);
            dialog->selectFile(saved);
            return int(QDialog::Accepted);
        });
        f.chat.saveChat();
        KrTextBrowser::setDialogRunner({});
        QFile file(saved);
        QCOMPARE(file.open(QIODevice::ReadOnly) && file.readAll().contains("before"), kept);

        f.enter(2, QStringLiteral("Bob"), kModerator);
        QCOMPARE(f.chat.receiveChatMessage(guid(2), QStringLiteral("after"), true, false), 0L);
        const QString history = f.pseudo(kPublic)->privateChatHistory();
        QCOMPARE(history.contains(QStringLiteral("before")), kept);
        QVERIFY(history.indexOf(QStringLiteral("after")) > history.indexOf(QStringLiteral("before")));
        QCOMPARE(f.pseudo(kModerators)->privateChatHistory().contains(QStringLiteral("before")), kept);
        f.choose(QStringLiteral("Public Chat"));
        QCOMPARE(f.view.toPlainText().contains(QStringLiteral("before")), kept);
        QVERIFY(f.view.toPlainText().contains(QStringLiteral("after")));

        // Kept once: a later meeting does not bring it back.
        f.participants.SlotConnectedCall(false);
        f.meeting.session.accessCode = QStringLiteral("999999");
        f.participants.SlotConnectedCall(true);
        f.roster.localParticipantEnter(guid(97), guid(199), QStringLiteral("Me"));
        QVERIFY(f.pseudo(kPublic)->privateChatHistory().isEmpty());
    }

    void unknownSendersAndRecordings()
    {
        Fixture f;
        f.host.active = false;
        QCOMPARE(f.chat.receiveChatMessage(guid(7), QStringLiteral("x"), false, false), KR_E_FAIL);
        QCOMPARE(f.chat.receiveChatMessage(guid(7), QStringLiteral("x"), true, false), KR_E_FAIL);
        QVERIFY(f.host.calls.isEmpty());

        f.roster.recorderEnter(guid(50));
        QCOMPARE(f.chat.receiveChatMessage(guid(50), QStringLiteral("<b>x</b>"), false, false), 0L);
        QVERIFY(f.pseudo(kPublic)->privateChatHistory().endsWith(QStringLiteral("&lt;b&gt;x&lt;/b&gt;<br />\r\n")));
        QVERIFY(f.view.toPlainText().contains(QStringLiteral("<b>x</b>")));
        QVERIFY(f.host.calls.isEmpty()); // no notification for a recording
        // The client's own notice under the recorder's name keeps its colour.
        QCOMPARE(f.chat.showNotice(guid(50), QStringLiteral("Recording In Progress")), 0L);
        QVERIFY(f.pseudo(kPublic)->privateChatHistory().endsWith(
            QStringLiteral("<font color=red>[Recording In Progress]</font><br />\r\n")));
        QVERIFY(!f.view.toPlainText().contains(QStringLiteral("<font")));
        // The recorder has left when the recording's stop is told: the line names nobody, as the
        // recorder's own notice names nobody.
        f.roster.recorderLeave(guid(50));
        QCOMPARE(f.chat.showNoticeWithoutSender(QStringLiteral("Recording Stopped")), 0L);
        QVERIFY(f.pseudo(kPublic)->privateChatHistory().endsWith(
            QStringLiteral("<br />\r\n<font color=red>[Recording Stopped]</font><br />\r\n")));
        QCOMPARE(f.view.toPlainText().trimmed().split(QLatin1Char('\n')).last(), QStringLiteral("[Recording Stopped]"));

        QCOMPARE(f.chat.showPublicNotice(QStringLiteral("Hand Raised")), 0L);
        QVERIFY(f.pseudo(kPublic)->privateChatHistory().contains(QStringLiteral("<font color=red>[Hand Raised]</font>")));
        QCOMPARE(f.chat.appendLine(nullptr, QStringLiteral("local reply")), KR_E_INVALIDARG);
        QVERIFY(f.view.toPlainText().contains(QStringLiteral("local reply")));
    }

    // What a view shows: each paragraph's runs of one format, with the text and the format's
    // visible parts.
    static QStringList shownRuns(const QTextDocument *document)
    {
        QStringList runs;
        for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) {
            QString paragraph;
            for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                paragraph += QStringLiteral("[%1|%2|%3|%4|%5|%6]")
                                 .arg(it.fragment().text(), format.foreground().color().name())
                                 .arg(format.fontWeight())
                                 .arg(format.fontItalic())
                                 .arg(format.anchorHref(), format.isImageFormat() ? format.toImageFormat().name() : QString());
            }
            runs << paragraph;
        }
        return runs;
    }

    // Public Chat shown again from another conversation shows what its lines showed when they
    // came: a message's breaks stay inside its paragraph, in its colour, with the white space
    // after a break swallowed, whatever markup its words quote; notices are paragraphs of their
    // own. Also when a peer's words hold the character the view uses to stand for a break.
    void historyShowsWhatTheLinesShowed_data()
    {
        QTest::addColumn<QString>("extra");
        QTest::newRow("lines of breaks") << QString();
        QTest::newRow("a line holding the break's stand-in") << QStringLiteral("odd ") + QChar(0xFDEF) + QStringLiteral("\nline");
    }
    void historyShowsWhatTheLinesShowed()
    {
        QFETCH(QString, extra);
        Fixture f;
        f.chat.setEmoticonsEnabled(true);
        f.enter(1, QStringLiteral("Bob"), kHost);
        f.choose(QStringLiteral("Public Chat"));
        f.pseudo(kPublic)->privateChatHistory().clear();
        f.view.clear();
        const QStringList texts{QStringLiteral("one\ntwo\r\nthree"),
                                QStringLiteral("a <font color=red>\n  b"),
                                QStringLiteral("</font></font>x<br/>y\n<font>"),
                                QStringLiteral("see \n http://example.org/x?a=1&b=2 \n\n\n :-) \t\n(Y)"),
                                QString(QStringLiteral("nbsp\n") + QChar(0xA0) + QStringLiteral("x\n") + QChar(0x2028) + QStringLiteral("y")),
                                QStringLiteral("trailing \n "),
                                QStringLiteral("plain  words")};
        for (const QString &text : texts)
            f.conversations.receive(guid(1), text, false);
        QCOMPARE(f.chat.showNoticeWithoutSender(QStringLiteral("Playback Started")), 0L);
        if (!extra.isEmpty())
            f.conversations.receive(guid(1), extra, false);
        f.conversations.receive(guid(1), QStringLiteral("last\nline"), false);
        const QStringList live = shownRuns(f.view.document());
        const int lines = texts.size() + 2 + (extra.isEmpty() ? 0 : 1);
        QCOMPARE(live.size(), lines);
        QVERIFY(live.join(QString()).contains(QChar::LineSeparator));

        f.choose(QStringLiteral("Bob"));
        f.choose(QStringLiteral("Public Chat"));
        QCOMPARE(shownRuns(f.view.document()), live);
        QVERIFY(!f.view.document()->toRawText().contains(QChar(0xFDEF)) || !extra.isEmpty());
        const QChar br = QChar::LineSeparator;
        QCOMPARE(f.view.document()->firstBlock().text(),
                 QStringLiteral("Bob: one") + br + QStringLiteral("two") + br + QStringLiteral("three"));
        QCOMPARE(f.view.document()->findBlockByNumber(1).text(), QStringLiteral("Bob: a <font color=red>") + br + QStringLiteral("b"));
        QCOMPARE(f.view.document()->lastBlock().text(), QStringLiteral("Bob: last") + br + QStringLiteral("line"));
    }

    // A participant fills Public Chat with lines of as many breaks as a chat packet holds while
    // the user reads another conversation; choosing Public Chat shows them at once (it took ten
    // seconds: the breaks of each line counted again at each break, and each break parsed as a tag).
    // Also after a line holding the character the view uses to stand for a break (it made every
    // break a tag again: seven seconds here).
    void manyBreaksShowWithoutAFreeze()
    {
        Fixture f;
        f.enter(1, QStringLiteral("Bob"), kHost);
        f.view.resize(300, 400);
        f.view.show();
        f.choose(QStringLiteral("Bob"));
        QString text;
        for (int i = 0; i < 2500; ++i)
            text += QStringLiteral("a\n");
        text += QStringLiteral("end");
        QCOMPARE(text.toUtf8().size(), 5003);
        f.conversations.receive(guid(1), QString(QChar(0xFDEF)), false);
        for (int n = 0; n < 100; ++n)
            f.conversations.receive(guid(1), text, false);
        // The GUI thread's processor time, which other work on a loaded machine leaves alone.
        const auto cpuMs = [] {
            timespec t{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
            return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
        };
        const double before = cpuMs();
        f.choose(QStringLiteral("Public Chat"));
        f.view.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        QCoreApplication::processEvents();
        const double ms = cpuMs() - before;
        const QString raw = f.view.document()->toRawText();
        QCOMPARE(f.view.document()->blockCount(), 101);
        QCOMPARE(raw.count(QChar::LineSeparator), 100 * 2500);
        QCOMPARE(raw.count(QStringLiteral("Bob: a")), 100);
        // It took 21 s here; under the sanitizers every allocation of the layout's costs more.
#if defined(__SANITIZE_ADDRESS__)
        const double limitMs = 12000;
#else
        const double limitMs = 2000;
#endif
        QVERIFY2(ms < limitMs, qPrintable(QStringLiteral("Public Chat took %1 ms of processor time to show").arg(ms)));
    }

    // The GUI thread's processor time, which other work on a loaded machine leaves alone.
    static double threadCpuMs()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
    }

    // A paragraph's runs of one format: the text and every property of the format but the
    // object markup gives each picture to say that it flows with the text, as it does without.
    static QStringList formatRuns(const QTextBlock &block)
    {
        QStringList runs;
        QString last;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            QTextCharFormat properties = it.fragment().charFormat();
            const auto *object = qobject_cast<QTextFrame *>(block.document()->objectForFormat(properties));
            properties.clearProperty(QTextFormat::ObjectIndex);
            QString format;
            QDebug(&format) << properties.properties();
            if (object && object->frameFormat().position() != QTextFrameFormat::InFlow)
                format += QStringLiteral(" floating");
            if (!runs.isEmpty() && format == last) {
                runs.last().insert(runs.last().indexOf(QLatin1Char('|')), it.fragment().text());
            } else {
                runs << it.fragment().text() + QLatin1Char('|') + format;
                last = format;
            }
        }
        return runs;
    }

    // Pictures and breaks look in the view as the line's own markup makes them, when the line
    // arrives and when Public Chat is shown again: in the line's colour and style (a private
    // line's italics), side by side, next to a link, after a break, in a sender's name, and with
    // the white space after a break swallowed but for the kinds a break keeps.
    void linesLookAsTheirMarkupMakesThem()
    {
        Fixture f;
        f.enter(1, QStringLiteral("B(Y)b"), kHost);
        f.choose(QStringLiteral("Public Chat"));
        f.pseudo(kPublic)->privateChatHistory().clear();
        f.view.clear();
        const QStringList texts{QStringLiteral(":):)(Y)(Y) x"),
                                QStringLiteral("see http://example.org/:) :-)\n  (Y)  \n:)"),
                                QStringLiteral("a <font color=red>\n:) (L)\n\n<br/>b"),
                                QString(QStringLiteral("nbsp\n") + QChar(0xA0) + QStringLiteral("x\n") + QChar(0x2028)
                                        + QStringLiteral("y\n\t") + QChar(0x2029) + QStringLiteral("z")),
                                QStringLiteral("(Y)")};
        QStringList lines;
        for (int n = 0; n < texts.size(); ++n) {
            const QString before = f.pseudo(kPublic)->privateChatHistory();
            // The last arrives privately and is mixed into Public Chat, in italics.
            f.conversations.receive(guid(1), texts.at(n), n == texts.size() - 1);
            QString line = f.pseudo(kPublic)->privateChatHistory().mid(before.size());
            line.chop(MeetingConversations::lineEnd().size());
            lines << line;
        }
        QVERIFY(lines.join(QString()).count(QStringLiteral("<img ")) >= 12);
        QStringList expected;
        for (const QString &line : qAsConst(lines)) {
            QTextDocument markup;
            markup.setHtml(line);
            for (QTextBlock b = markup.begin(); b.isValid(); b = b.next())
                expected << formatRuns(b);
        }
        const auto shown = [&f] {
            QStringList runs;
            for (QTextBlock b = f.view.document()->begin(); b.isValid(); b = b.next())
                runs << formatRuns(b);
            return runs;
        };
        QCOMPARE(shown(), expected);
        f.choose(QStringLiteral("B(Y)b"));
        f.choose(QStringLiteral("Public Chat"));
        QCOMPARE(shown(), expected);
    }

    // The worst line of each shape one chat packet carries (5,092 bytes of text: a 5,120-byte
    // packet less its header and the chat tag and length), after a line holding the view's
    // stand-in for a break: each line shown as it arrives keeps the window answering, Public Chat
    // shown again shows a hundred at once, and the lines read the same both times. A line of
    // emoticon codes took 0.7 s to arrive and 44 s to show again.
    void worstLinesOfEachShape_data()
    {
        QTest::addColumn<QString>("head");    // the line's start
        QTest::addColumn<QString>("piece");   // repeated to fill the packet
        QTest::addColumn<QString>("shown");   // what the view shows of a piece
        QTest::addColumn<int>("count");       // of it in a line
        QTest::addColumn<int>("paragraphs");  // a line's
        const QString object(QChar::ObjectReplacementCharacter);
        const QString none;
        QTest::newRow("breaks") << none << QStringLiteral("a\n") << QString(QChar::LineSeparator) << 2545 << 1;
        // Eleven kinds in turn, each picture unlike the one beside it.
        QTest::newRow("emoticon codes") << none << QStringLiteral(":):d:o:p;):(:s:|:$:@:[") << object << 231 * 11 << 1;
        QTest::newRow("font and colour tags")
            << none << QStringLiteral("<font color=red>") << QStringLiteral("<font color=red>") << 318 << 1;
        QTest::newRow("noncharacters") << none << QString(QChar(0xFDEF)) << QString(QChar::ReplacementCharacter) << 1697 << 1;
        QTest::newRow("one long word") << none << QStringLiteral("w") << QStringLiteral("w") << 5092 << 1;
        // A line took 1.4 s to arrive and a hundred 4 s to show; thirty marks stay, as many as the
        // stream-safe text format allows.
        QTest::newRow("one letter under all marks") << QStringLiteral("a") << QString(QChar(0x0301)) << QString(QChar(0x0301)) << 30 << 1;
        QTest::newRow("many short lines")
            << none << QStringLiteral("a") + QChar(QChar::ParagraphSeparator) << QStringLiteral("a") << 1273 << 1273;
    }
    void worstLinesOfEachShape()
    {
        QFETCH(QString, head);
        QFETCH(QString, piece);
        QFETCH(QString, shown);
        QFETCH(int, count);
        QFETCH(int, paragraphs);
        const int packetText = 5120 - 22 - 6;
        const QString text = head + piece.repeated((packetText - head.toUtf8().size()) / piece.toUtf8().size());
        QVERIFY(text.toUtf8().size() > packetText - piece.toUtf8().size());
        Fixture f;
        f.enter(1, QStringLiteral("Bob"), kHost);
        f.view.resize(300, 400);
        f.view.show();
        f.choose(QStringLiteral("Public Chat"));
        f.conversations.receive(guid(1), QStringLiteral("odd ") + QChar(0xFDEF) + QStringLiteral(" line"), false);
        // Ten as they arrive, each until laid out and painted; the others while the user reads
        // another conversation.
        double longest = 0;
        for (int n = 0; n < 10; ++n) {
            const double before = threadCpuMs();
            f.conversations.receive(guid(1), text, false);
            QCoreApplication::processEvents();
            f.view.viewport()->repaint();
            longest = std::max(longest, threadCpuMs() - before);
        }
        QStringList live;
        for (QTextBlock b = f.view.document()->begin(); b.isValid(); b = b.next())
            live << b.text();
        f.choose(QStringLiteral("Bob"));
        for (int n = 10; n < 100; ++n)
            f.conversations.receive(guid(1), text, false);
        const double before = threadCpuMs();
        f.choose(QStringLiteral("Public Chat"));
        f.view.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        QCoreApplication::processEvents();
        f.view.viewport()->repaint();
        const double show = threadCpuMs() - before;

        const QTextDocument *document = f.view.document();
        QCOMPARE(document->blockCount(), 1 + 100 * paragraphs);
        QCOMPARE(document->firstBlock().text(), QStringLiteral("Bob: odd ") + QChar(QChar::ReplacementCharacter) + QStringLiteral(" line"));
        QStringList again;
        QString lines;
        for (QTextBlock b = document->firstBlock().next(); b.isValid(); b = b.next()) {
            if (again.size() + 1 < live.size())
                again << b.text();
            lines += b.text();
        }
        QCOMPARE(again, live.mid(1));
        QCOMPARE(lines.count(shown), 100 * count);
        QCOMPARE(lines.count(QStringLiteral("Bob: ")), 100);
        QVERIFY(!lines.contains(QChar(0xFDEF)) && !lines.contains(QChar(0xFDEE)));
        // The goal is 100 ms a line; the first of a kind also loads what it shows (a picture, a
        // font), and a loaded machine's caches cost more. Under the sanitizers every allocation of
        // the layout's costs more.
#if defined(__SANITIZE_ADDRESS__)
        const double scale = 6;
#else
        const double scale = 1;
#endif
        QVERIFY2(longest < 200 * scale, qPrintable(QStringLiteral("A line took %1 ms of processor time to arrive").arg(longest)));
        QVERIFY2(show < 2000 * scale, qPrintable(QStringLiteral("Public Chat took %1 ms of processor time to show").arg(show)));
    }

    void commandsAreForModerators()
    {
        {
            Fixture guest;
            guest.chat.setChatRules(false, true);
            guest.choose(QStringLiteral("Public Chat"));
            QCOMPARE(guest.type(QStringLiteral(".emoticons off")), 0L);
            QCOMPARE(guest.type(QStringLiteral("?version")), 0L);
            QVERIFY(guest.chat.emoticonsEnabled());
            QVERIFY(guest.host.calls.isEmpty());
            QVERIFY(guest.meeting.calls.filter(QStringLiteral("chat:")).isEmpty());
        }
        Fixture f(kModerator);
        f.chat.setChatRules(false, true);
        CParticipant *mod = f.enter(1, QStringLiteral("Mo"), kModerator);
        f.enter(2, QStringLiteral("Hal"), kHost);
        f.choose(QStringLiteral("Public Chat"));
        QCOMPARE(f.type(QStringLiteral(".Emoticons OFF")), 0L);
        QVERIFY(!f.chat.emoticonsEnabled());
        QVERIFY(f.pseudo(kPublic)->privateChatHistory().contains(QStringLiteral("<font color=red>[emoticons disabled]</font>")));
        QVERIFY(f.view.toPlainText().contains(QStringLiteral("[emoticons disabled]"))); // shown where it is read
        QVERIFY(!f.chat.isRed());
        QCOMPARE(f.host.take(), QStringList({"notify", "chat::.Emoticons OFF"}));

        f.meeting.calls.clear();
        QCOMPARE(f.type(QStringLiteral("?version")), 0L);
        // To everybody listed, in the order they joined, through the chat's own host.
        QCOMPARE(f.host.take(), QStringList({"run::version", "reply::reply to version", "chat:" + guid(99) + ":##dbg version",
                                             "chat:" + guid(1) + ":##dbg version", "chat:" + guid(2) + ":##dbg version"}));

        f.choose(QStringLiteral("All Moderators"));
        QCOMPARE(f.type(QStringLiteral("##dbg stats")), 0L);
        QCOMPARE(f.host.take(), QStringList({"chat:" + guid(1) + ":##dbg stats"}));
        QVERIFY(f.meeting.take().filter(QStringLiteral("chat:")).isEmpty());
        f.choose(QStringLiteral("Hal"));
        QCOMPARE(f.type(QStringLiteral("?version")), 0L);
        QCOMPARE(f.host.take(), QStringList({"chat:" + guid(2) + ":##dbg version"}));
        QVERIFY(mod->privateChatHistory().isEmpty()); // commands are no chat lines
    }

    // A sender's name cannot turn its line around: its direction controls show as written, and a
    // right-to-left name is isolated, so that ": " and the text keep their places.
    void sendersNameReadsAsWritten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("right-to-left override") << QString::fromUtf8("Eve\u202Egnp.exe") << "Eve\\u202Egnp.exe: hi";
        QTest::newRow("right-to-left name") << QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD")
                                            << QString::fromUtf8("\u200E\u2068\u05E9\u05DC\u05D5\u05DD\u2069: hi");
        QTest::newRow("invisible") << QString::fromUtf8("Bob\u200B") << "Bob\\u200B: hi";
        QTest::newRow("plain") << "Bob" << "Bob: hi";
    }
    void sendersNameReadsAsWritten()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        Fixture f;
        f.chat.setChatRules(true, true);
        f.enter(1, name, kGuest);
        f.choose(QStringLiteral("Public Chat"));
        f.view.clear();
        QCOMPARE(f.chat.receiveChatMessage(guid(1), QStringLiteral(" hi "), false, false), 0L);
        QCOMPARE(f.view.toPlainText().trimmed(), shown);
    }

    // A line reads in its text's direction, whatever the sender's name: a Hebrew name does not
    // turn a Latin line (nor the client's notices under that name) right to left, and a Hebrew
    // line reads right to left under a Latin name. So it is shown when it arrives and when the
    // conversation is shown again.
    void lineDirectionFollowsItsText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("notice");
        QTest::addColumn<bool>("rightToLeft");
        const QString hebrew = QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD");
        const QString adlam = QString::fromUtf8("\U0001E900\U0001E901");
        QTest::newRow("hebrew name, latin text") << hebrew << "hello there" << false << false;
        QTest::newRow("hebrew name, notice") << hebrew << "Hand Raised" << true << false;
        QTest::newRow("adlam name, latin text") << adlam << "hello there" << false << false;
        QTest::newRow("hebrew name, digits only") << hebrew << "42" << false << false;
        QTest::newRow("latin name, hebrew text") << "Bob" << hebrew << false << true;
        QTest::newRow("hebrew name, hebrew text") << hebrew << hebrew << false << true;
        QTest::newRow("latin name, latin text") << "Bob" << "hello" << false << false;
    }
    void lineDirectionFollowsItsText()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, notice);
        QFETCH(bool, rightToLeft);
        const Qt::LayoutDirection expected = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
        Fixture f;
        f.chat.setChatRules(true, true);
        f.enter(1, name, kGuest);
        f.choose(QStringLiteral("Public Chat"));
        if (notice)
            QCOMPARE(f.chat.showNotice(guid(1), text), 0L);
        else
            QCOMPARE(f.chat.receiveChatMessage(guid(1), text, false, false), 0L);
        const QTextBlock arrived = f.view.document()->lastBlock();
        QVERIFY2(arrived.text().contains(text), qPrintable(arrived.text()));
        QCOMPARE(arrived.textDirection(), expected);
        f.choose(QStringLiteral("All Moderators"));
        f.choose(QStringLiteral("Public Chat"));
        QTextBlock shown = f.view.document()->lastBlock();
        while (shown.isValid() && !shown.text().contains(text))
            shown = shown.previous();
        QVERIFY(shown.isValid());
        QCOMPARE(shown.textDirection(), expected);
    }

    // Two participants whose names are drawn alike are two items, each shown as drawn and each
    // its own conversation: a private line goes to the one the user picked.
    void recipientsDrawnAlikeAreToldApart()
    {
        Fixture f;
        f.enter(1, QStringLiteral("Anna"), kHost);
        f.enter(2, QString::fromUtf8("Anna\u200B"), kHost);
        f.enter(3, QString::fromUtf8("Ren\u00E9"), kHost);
        f.enter(4, QString::fromUtf8("Rene\u0301"), kHost);
        QCOMPARE(f.items(), QStringList({"Public Chat", "All Moderators", "Anna", "Anna\\u200B", QString::fromUtf8("Ren\u00E9"),
                                         QString::fromUtf8("Rene\u0301 (1)")}));
        for (int n = 1; n <= 4; ++n) {
            f.recipients.setCurrentIndex(f.recipients.findData(guid(n)));
            QCOMPARE(f.type(QStringLiteral("psst")), 0L);
            QCOMPARE(f.host.take(), QStringList({"chat:" + guid(n) + ":psst"}));
        }
        QCOMPARE(f.label.text(), QString::fromUtf8("Private Chat to 'Rene\u0301 (1)'"));
        // Leaving takes only the leaver's own item.
        f.roster.participantLeave(guid(1));
        QCOMPARE(f.recipients.findData(guid(1)), -1);
        QCOMPARE(f.recipients.itemText(f.recipients.findData(guid(2))), QStringLiteral("Anna\\u200B"));
    }

    // A moderator's double click on a sender's name in Public Chat picks that sender, whatever the
    // direction of the line and the name.
    void doubleClickOnANamePicksTheSender_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        const QString hebrew = QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD");
        QTest::newRow("latin") << "Bob" << "question";
        QTest::newRow("latin name, hebrew line") << "Bob" << hebrew;
        QTest::newRow("hebrew name") << hebrew << "question";
        QTest::newRow("invisible in the name") << QString::fromUtf8("Bob\u200B") << "question";
    }
    void doubleClickOnANamePicksTheSender()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        Fixture f(kModerator);
        f.host.session.mod = true;
        f.chat.setChatRules(true, true);
        f.enter(1, QStringLiteral("Bo"), kGuest); // a name that the other starts with
        f.enter(2, name, kGuest);
        f.choose(QStringLiteral("Public Chat"));
        f.chat.receiveChatMessage(guid(2), text, false, false);
        const QTextBlock block = f.view.document()->lastBlock();
        QTextCursor c(block);
        c.setPosition(block.position() + 2);
        f.view.setTextCursor(c);
        f.chat.SlotTextBrowserDoubleClicked();
        QTRY_COMPARE(f.chat.privateTarget(), guid(2));
    }

    // A participant's name in the private-chat line and tip shows as written and loads nothing.
    void privateChatToAHostileNameShowsItAsWritten()
    {
        Fixture f;
        const QString name = PlainTextShown::hostileName();
        f.enter(2, name, kHost);
        f.choose(name);
        const QString expected = QStringLiteral("Private Chat to '%1'").arg(name);
        for (const PlainTextShown::Shown &shown : {PlainTextShown::shownText(f.label.text(), f.label.textFormat()),
                                                   PlainTextShown::shownText(f.input.toolTip())}) {
            QCOMPARE(shown.text, expected);
            QVERIFY(shown.resources.isEmpty());
        }
    }

    void sendingPrivately()
    {
        Fixture f;
        CParticipant *mod = f.enter(1, QStringLiteral("Mo"), kModerator);
        CParticipant *hal = f.enter(2, QStringLiteral("Hal"), kHost);
        f.choose(QStringLiteral("Hal"));
        QCOMPARE(f.label.text(), QStringLiteral("Private Chat to 'Hal'"));
        QCOMPARE(f.type(QStringLiteral("psst")), 0L);
        QCOMPARE(f.host.take(), QStringList({"chat:" + guid(2) + ":psst"}));
        QVERIFY(hal->privateChatHistory().contains(QStringLiteral("<i><strong>Me</strong></i>: psst")));
        QVERIFY(f.pseudo(kPublic)->privateChatHistory().contains(QStringLiteral("<strong>Privately to Hal</strong>")));

        f.choose(QStringLiteral("All Moderators"));
        QCOMPARE(f.type(QStringLiteral("to mods")), 0L);
        QCOMPARE(f.host.take(), QStringList({"chat:" + guid(1) + ":to mods"}));
        QVERIFY(mod->privateChatHistory().contains(QStringLiteral("to mods")));
        QVERIFY(f.pseudo(kModerators)->privateChatHistory().contains(QStringLiteral("to mods")));
        QVERIFY(f.pseudo(kPublic)->privateChatHistory().contains(QStringLiteral("Privately to All Moderators")));

        // A guest's conversation with another guest is closed while private chat to guests is off.
        CParticipant *gus = f.enter(3, QStringLiteral("Gus"), kGuest);
        f.chat.SlotChatToChanged(QStringLiteral("Gus"));
        QVERIFY(!f.input.isEnabled());
        QCOMPARE(f.type(QStringLiteral("hey")), KR_E_FAIL);
        QVERIFY(gus->privateChatHistory().isEmpty());
    }

    void selectingANameInPublicChatWritesPrivately()
    {
        Fixture f(kModerator);
        f.host.session.mod = true;
        f.chat.setChatRules(true, true);
        f.enter(1, QStringLiteral("Bob"), kGuest);
        f.choose(QStringLiteral("Public Chat"));
        f.chat.receiveChatMessage(guid(1), QStringLiteral("question"), false, false);
        QTextCursor c(f.view.document());
        c.movePosition(QTextCursor::End);
        c.movePosition(QTextCursor::StartOfBlock);
        c.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
        QSignalSpy shortcut(&f.chat, &ChatDockWidget::SignalEnableChatWidgetShortcut);
        f.view.setTextCursor(c);
        QTRY_COMPARE(f.chat.privateTarget(), guid(1));
        QCOMPARE(shortcut.last().first().toBool(), true);
        QCOMPARE(f.label.text(), QStringLiteral("Private Chat to 'Bob'"));
        f.host.calls.clear();
        QCOMPARE(f.type(QStringLiteral("answer")), 0L);
        QCOMPARE(f.host.take(), QStringList({"chat:" + guid(1) + ":answer"}));
    }

    void inputHeightFollowsTheDock_data()
    {
        QTest::addColumn<int>("dock");
        QTest::addColumn<int>("input");
        QTest::newRow("210") << 210 << 42;
        QTest::newRow("200") << 200 << 40;
        QTest::newRow("180") << 180 << 30;
    }

    void inputHeightFollowsTheDock()
    {
        QFETCH(int, dock);
        Fixture f;
        f.chat.show();
        f.chat.resize(300, dock);
        QTEST(f.input.height(), "input");
    }
};

QTEST_MAIN(TestChatDock)
#include "tst_chatdockwidget.moc"
