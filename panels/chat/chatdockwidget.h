#pragma once
// ChatDockWidget: the meeting's text chat, a view of the meeting's conversations
// (MeetingConversations): one per participant (kept in the record's history) plus Public Chat and
// All Moderators. It shows the conversation chosen in the recipient list, formats the lines that
// arrive and those the user writes, decides to whom the user may write, sends through the
// conversations, runs the moderators' chat commands and marks conversations with unread lines.

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QVector>
#include <QtGui/QColor>
#include <QtGui/QIcon>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCharFormat>

#include "widgets/krdockwidget.h"

struct ChatCommand;
class CParticipant;
class IChatDockHost;
class KrTextBrowser;
class KrTextEdit;
class MeetingConversations;
class MeetingRoster;
class ParticipantListDockWidget;
class QAbstractButton;
class QComboBox;
class QLabel;

class ChatDockWidget : public KrDockWidget
{
    Q_OBJECT
public:
    enum ChatLineKind { ChatLinePublic = 0, ChatLinePrivate = 1, ChatLinePrivatelyTo = 2, ChatLinePublicly = 3 };
    // The combo item data role that marks a conversation with unread lines.
    static constexpr int UnreadRole = Qt::UserRole + 1;

    explicit ChatDockWidget(QWidget *parent = nullptr);
    ~ChatDockWidget() override;

    void initialize(IChatDockHost *host, MeetingRoster *roster, QComboBox *recipients,
                    KrTextBrowser *view, KrTextEdit *input, QLabel *label, QAbstractButton *send,
                    QAbstractButton *autoScroll);

    // The conversations whose arriving lines this panel shows and through which it sends; none:
    // nothing arrives and nothing is sent.
    void setConversations(MeetingConversations *conversations);

    long receiveChatMessage(const QString &callGuid, const QString &text, bool isPrivate, bool raw);
    long showNotice(const QString &callGuid, const QString &text);
    long showPublicNotice(const QString &text);
    // A notice that nobody in the meeting gives (the recording stopped after its recorder left):
    // in the public conversation, without a sender's name. Told after a call ended, when no
    // conversation is open (a playback left), it opens the public chat of the next meeting.
    long showNoticeWithoutSender(const QString &text);
    long appendLine(CParticipant *participant, const QString &line);
    // The rules are the roster's (whom the local user may write to); the recipient list is built
    // again when the private rule changed. E_FAIL when nothing changed (or no roster yet).
    long setChatRules(bool privateToGuests, bool publicAllowed);
    void updatePresenter(const QString &callGuid, bool granted);
    void setEmoticonsEnabled(bool on);
    bool emoticonsEnabled() const { return m_emoticons; }
    void clearView();
    void setCopyShortcutEnabled(bool on);
    void saveChat();
    void printChat();

    QString currentConversation() const { return m_current; }
    QString privateTarget() const { return m_privateTarget; }
    bool isRed() const { return m_red; }

    // --- Line formatting ---
    long formatChatLine(QString &line, CParticipant *sender, const QString &text, int kind, bool raw) const;
    QString formatChatText(const QString &text) const;
    QString insertEmoticons(const QString &text) const;
    static QString normaliseLineBreaks(const QString &line);

signals:
    void SignalEnableChatWidgetShortcut(bool enabled);

public slots:
    void SlotTextBrowserDoubleClicked();
    void SlotTextBrowserMousePressed();
    void SlotTextBrowserMouseReleased();
    void SlotConnectedCall(bool connected);
    long SlotParticipantEnter(CParticipant *participant);
    long SlotParticipantUpdate(CParticipant *participant);
    long SlotParticipantLeave(CParticipant *participant);
    void SlotInit(ParticipantListDockWidget *participants);
    void SlotChatToChanged(const QString &name);
    // The conversation's history grew at its start (a rejoin brought back what came before):
    // shown again when it is the one on view.
    void SlotConversationRestored(CParticipant *conversation);
    long SlotEnterPressed();
    void SlotScrollPressed(bool on);
    void SlotChatSelected();
    void SlotSliderAction(int action);
    void SlotSliderMoved(int value);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Text with private-use tokens in place of addresses and pictures, so that escaping and later
    // replacements never see them (see chatlineformat.cpp).
    QString tokenise(const QString &text, QStringList *urls) const;
    QString expandTokens(const QString &text, const QStringList &urls) const;
    // The text of a message or a name as the view may show it: each noncharacter replaced (they
    // are not for interchange, and the view's stand-ins are noncharacters) and the marks on one
    // character beyond thirty left out.
    static QString readable(const QString &text);
    // Markup for the view: the piece with a stand-in for each picture and each break inside it;
    // true when it wrote one.
    bool appendMarked(QString &html, const QStringRef &piece);
    int pictureNumber(const QString &tag);
    // The stand-ins of the view's paragraphs from the block on made what they stand for.
    void replaceMarks(QTextBlock block);

    long syncParticipant(CParticipant *participant);
    void renameChatEntry(const QString &callGuid, QString *name, const QString &now);
    CParticipant *conversationWith(const QString &name) const;
    // The recipient list's items carry their conversation's call id: two names drawn alike are
    // two items, each found by its call, never by its text.
    int recipientIndex(const QString &name) const;
    QString conversationNameAt(int index) const;
    void updateInputState(const QString &name, CParticipant *participant);
    bool isChatModerator() const;
    bool privateToGuests() const;
    bool publicAllowed() const;
    bool belongsInList(CParticipant *participant) const;
    CParticipant *pseudo(const QString &callGuid) const;
    CParticipant *local() const;
    // Sends the text to every listed participant (moderatorsOnly: to the other moderators).
    void sendToListed(const QString &text, bool moderatorsOnly);
    void showLine(const QString &line);
    void showHistory(const QString &history);
    void scrollToEnd();
    void markUnread(const QString &name);
    void turnRed();
    void setSelectionColours(const QColor &highlight, const QColor &text);
    long sendChat(CParticipant *recipient, const QString &text);
    void send(const QString &callGuid, const QString &text);
    // A typed line that is a command of the chat-command table is run (or swallowed), not sent.
    bool runCommand(CParticipant *recipient, const QString &text);
    void runLocally(const QString &command);
    // The typed commands the panel owns (rows of the chat-command table).
    void typedEmoticons(const ChatCommand &row, CParticipant *recipient, const QString &text);
    void typedDebug(const ChatCommand &row, CParticipant *recipient, const QString &text);
    void typedVersion(const ChatCommand &row, CParticipant *recipient, const QString &text);

    IChatDockHost *m_host = nullptr;
    QColor m_savedWindowColour;
    bool m_red = false;
    QPointer<MeetingRoster> m_roster; // the meeting's: the recipients and the conversations
    QPointer<MeetingConversations> m_conversations;
    QPointer<QComboBox> m_recipients;
    QPointer<KrTextBrowser> m_view;
    QPointer<KrTextEdit> m_input;
    QPointer<QLabel> m_label;
    QPointer<QAbstractButton> m_send;
    QPointer<QAbstractButton> m_autoScrollButton;
    QIcon m_unreadIcon;
    QIcon m_blankIcon;
    QString m_current;
    QString m_publicName;
    QString m_moderatorsName;
    QString m_privateTarget;
    bool m_emoticons = true;
    bool m_autoScroll = true;
    // The pictures the view has shown, by their tag, and the format of each as markup makes it.
    QHash<QString, int> m_pictureNumbers;
    QVector<QTextCharFormat> m_pictureFormats;
};
