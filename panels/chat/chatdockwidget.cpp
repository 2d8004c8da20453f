#include "panels/chat/chatdockwidget.h"
#include "app/core/kr.h"

#include <QtCore/QPair>
#include <QtCore/QVector>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextFrame>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>

#include <utility>

#include "app/core/krlog.h"
#include "app/core/pref.h"
#include "panels/chat/ichatdockhost.h"
#include "panels/chat/krtextbrowser.h"
#include "panels/chat/krtextedit.h"
#include "meeting/cparticipant.h"
#include "meeting/meetingconversations.h"
#include "meeting/meetingroster.h"
#include "platform/krhresult.h"
#include "service/chatcommandtable.h"

namespace {
const QColor kSelection(0, 191, 255);
const QColor kPrivateSelection(238, 130, 238);

bool hasRole(const CParticipant *p)
{
    return p && (p->attribute(Host) || p->attribute(Presenter) || p->attribute(Moderator));
}

// A line without the direction mark its formatting may have put in front (formatChatLine).
QString withoutLineMark(const QString &text)
{
    const bool marked = !text.isEmpty() && (text.at(0) == QChar(0x200e) || text.at(0) == QChar(0x200f));
    return marked ? text.mid(1) : text;
}

// Stand-ins while markup is parsed for the view (the parser spends far more on a tag than on a
// character of text): noncharacters, which the line formatting replaces in every text it is given
// (a peer's words, a name), so that nothing a peer sends can pose as one. Markup that still holds
// one (a line the client wrote itself) is shown as it is.
// A break inside a message, and the white space after it, which a break swallows.
const QChar kBreakMark(0xFDEF);
// A picture: the mark, then one character that numbers its tag (kPictureBase + number). Markup
// makes each picture with a cursor step over its whole paragraph, so a paragraph of many pictures
// took time that grows with their square.
const QChar kPictureMark(0xFDEE);
constexpr ushort kPictureBase = 0xE000;
constexpr int kMostPictures = 0x1000;
const QString &pictureTag()
{
    static const QString tag = QStringLiteral("<img ");
    return tag;
}

bool holdsMarks(const QString &html) { return html.contains(kBreakMark) || html.contains(kPictureMark); }

// The white space a break swallows when a paragraph is laid out from markup: all but the
// no-break space and the paragraph separator.
bool swallowedAfterBreak(QChar c) { return c.isSpace() && c != QChar::Nbsp && c != QChar::ParagraphSeparator; }

bool privateMix() { return Pref::getBool(QStringLiteral("pref_privChatMix")); }
bool publicMix() { return Pref::getBool(QStringLiteral("pref_pubChatMix")); }
} // namespace

ChatDockWidget::ChatDockWidget(QWidget *)
    : KrDockWidget(nullptr, QStringLiteral("chat"))
    , m_unreadIcon(QStringLiteral(":/Images/Resources/message_add.png"))
    , m_blankIcon(QStringLiteral(":/Images/Resources/blank.png"))
    , m_publicName(tr("Public Chat"))
    , m_moderatorsName(tr("All Moderators"))
{
    setWindowTitle(tr("Text Chat"));
}

// The chat entries are named in the user's language: a switch renames them where they show.
void ChatDockWidget::changeEvent(QEvent *event)
{
    KrDockWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    renameChatEntry(MeetingRoster::PublicChatGuid, &m_publicName, tr("Public Chat"));
    renameChatEntry(MeetingRoster::AllModeratorsGuid, &m_moderatorsName, tr("All Moderators"));
    updateInputState(m_current, conversationWith(m_current));
}

CParticipant *ChatDockWidget::conversationWith(const QString &name) const
{
    // The chat entries by their call ids: after a language switch their records keep the name
    // they entered with.
    if (name.isEmpty())
        return nullptr;
    if (name == m_publicName)
        return pseudo(MeetingRoster::PublicChatGuid);
    if (name == m_moderatorsName)
        return pseudo(MeetingRoster::AllModeratorsGuid);
    CParticipant *p = nullptr;
    return m_roster && m_roster->findParticipantByName(name, &p) >= 0 ? p : nullptr;
}

int ChatDockWidget::recipientIndex(const QString &name) const
{
    const CParticipant *p = m_recipients ? conversationWith(name) : nullptr;
    return p ? m_recipients->findData(p->callGuid()) : -1;
}

QString ChatDockWidget::conversationNameAt(int index) const
{
    if (!m_recipients || index < 0 || index >= m_recipients->count())
        return QString();
    const QString callGuid = m_recipients->itemData(index).toString();
    if (callGuid == MeetingRoster::PublicChatGuid)
        return m_publicName;
    if (callGuid == MeetingRoster::AllModeratorsGuid)
        return m_moderatorsName;
    const CParticipant *p = pseudo(callGuid);
    return p ? p->displayName() : QString();
}

void ChatDockWidget::renameChatEntry(const QString &callGuid, QString *name, const QString &now)
{
    if (*name == now)
        return;
    if (m_recipients) {
        const int index = m_recipients->findData(callGuid);
        if (index >= 0)
            m_recipients->setItemText(index, now);
    }
    if (m_current == *name)
        m_current = now;
    *name = now;
}

void ChatDockWidget::setConversations(MeetingConversations *conversations)
{
    if (m_conversations)
        disconnect(m_conversations, nullptr, this, nullptr);
    m_conversations = conversations;
    if (conversations)
        connect(conversations, &MeetingConversations::lineReceived, this,
                [this](const QString &callGuid, const QString &text, bool isPrivate) {
                    receiveChatMessage(callGuid, text, isPrivate, false);
                });
}

ChatDockWidget::~ChatDockWidget()
{
    if (m_autoScrollButton)
        Pref::unloadWidget(m_autoScrollButton);
    if (m_recipients)
        m_recipients->clear();
    if (m_input)
        m_input->clear();
}

void ChatDockWidget::initialize(IChatDockHost *host, MeetingRoster *roster, QComboBox *recipients,
                                KrTextBrowser *view, KrTextEdit *input, QLabel *label, QAbstractButton *send,
                                QAbstractButton *autoScroll)
{
    m_host = host;
    m_roster = roster;
    m_recipients = recipients;
    m_view = view;
    m_input = input;
    m_label = label;
    if (m_label)
        m_label->setTextFormat(Qt::PlainText); // may name a participant
    m_send = send;
    m_autoScrollButton = autoScroll;

    setSelectionColours(kSelection, Qt::white);
    QPalette inputPalette = input->palette();
    inputPalette.setColor(QPalette::Highlight, kSelection);
    inputPalette.setColor(QPalette::HighlightedText, Qt::white);
    input->setPalette(inputPalette);
    connect(view, &KrTextBrowser::SignalDoubleClicked, this, &ChatDockWidget::SlotTextBrowserDoubleClicked);
    connect(view, &KrTextBrowser::SignalMousePress, this, &ChatDockWidget::SlotTextBrowserMousePressed);
    connect(view, &KrTextBrowser::SignalMouseRelease, this, &ChatDockWidget::SlotTextBrowserMouseReleased);
    view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    recipients->setIconSize(QSize(12, 12));
    autoScroll->setCheckable(true);
    QFont labelFont = font();
    labelFont.setPointSize(8);
    label->setFont(labelFont);
    input->setEnabled(false);
    input->setToolTip(tr("Chat Not Allowed"));
    connect(view, &QTextEdit::selectionChanged, this, &ChatDockWidget::SlotChatSelected, Qt::QueuedConnection);
    connect(send, &QAbstractButton::clicked, this, &ChatDockWidget::SlotEnterPressed);
    connect(autoScroll, &QAbstractButton::toggled, this, &ChatDockWidget::SlotScrollPressed);
    connect(recipients, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { SlotChatToChanged(conversationNameAt(index)); });
    connect(view->verticalScrollBar(), &QScrollBar::actionTriggered, this, &ChatDockWidget::SlotSliderAction);
    connect(view->verticalScrollBar(), &QScrollBar::sliderMoved, this, &ChatDockWidget::SlotSliderMoved);
    Pref::loadWidget(autoScroll, QStringLiteral("mem_chatScroll"), true);
    m_autoScroll = autoScroll->isChecked();
    scrollToEnd();
}

void ChatDockWidget::setSelectionColours(const QColor &highlight, const QColor &text)
{
    if (!m_view)
        return;
    QPalette palette = m_view->palette();
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, text);
    m_view->setPalette(palette);
}

// --- Scrolling and showing ---

void ChatDockWidget::scrollToEnd()
{
    if (!m_view)
        return;
    if (m_autoScroll)
        m_view->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    else
        m_view->ensureCursorVisible();
}

void ChatDockWidget::SlotScrollPressed(bool on)
{
    if (on == m_autoScroll)
        return;
    m_autoScroll = on;
    scrollToEnd();
}

void ChatDockWidget::SlotSliderAction(int) {}

void ChatDockWidget::SlotSliderMoved(int) {}

void ChatDockWidget::showLine(const QString &line)
{
    if (!m_view)
        return;
    if ((line.contains(pictureTag()) || line.contains(MeetingConversations::lineEnd())) && !holdsMarks(line)) {
        QString html;
        html.reserve(line.size());
        const bool marks = appendMarked(html, QStringRef(&line));
        // The line is a paragraph of its own, or the first of an empty view.
        const int first = m_view->document()->isEmpty() ? 0 : m_view->document()->blockCount();
        m_view->append(html);
        if (marks)
            replaceMarks(m_view->document()->findBlockByNumber(first));
    } else {
        m_view->append(line);
    }
    if (m_autoScroll)
        m_view->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
}

void ChatDockWidget::showHistory(const QString &history)
{
    // One paragraph per line, as lines are shown when they arrive: a whole history in one
    // paragraph (its lines joined by breaks) costs the text layout time that grows with the
    // square of its length, minutes for a few megabytes. The paragraphs go in with one parse
    // (a cursor insertion per line pays a document fragment and an edit step each), written
    // straight from the history without a copy per line.
    static const QString open = QStringLiteral("<p style=\"margin:0\">");
    static const QString close = QStringLiteral("</p>");
    static const QString fontOpen = QStringLiteral("<font");
    static const QString fontClose = QStringLiteral("</font>");
    const int size = history.size();
    QString html;
    html.reserve(size + size / 4 + open.size() + close.size());
    const QString &lineEnd = MeetingConversations::lineEnd();
    // A break inside a message and a picture go to the parser as marks, made what they stand for
    // once parsed: a peer's line may hold a break every other character, or a picture every
    // second or third.
    const bool marked = !holdsMarks(history);
    bool marks = false;
    int start = 0; // where the current line begins
    int from = 0;  // where its end is looked for
    // The font tags of the current line so far: each piece between breaks is counted once, as no
    // tag can span a line end ("<br />" holds neither), so a message of many breaks costs its
    // length and not its length times its breaks.
    int opened = 0;
    int closed = 0;
    while (start < size) {
        int end = history.indexOf(lineEnd, from);
        if (end < 0)
            end = size;
        const QStringRef piece = history.midRef(from, end - from);
        opened += piece.count(fontOpen);
        closed += piece.count(fontClose);
        if (from == start)
            html += open;
        if (marked)
            marks |= appendMarked(html, piece);
        else
            html += piece;
        // A break inside a message stays inside its line.
        if (end + lineEnd.size() < size && opened > closed) {
            from = end + lineEnd.size();
            if (marked) {
                html += kBreakMark;
                marks = true;
                while (from < size && swallowedAfterBreak(history.at(from)))
                    ++from;
            } else {
                html += lineEnd;
            }
            continue;
        }
        html += close;
        start = end + lineEnd.size();
        from = start;
        opened = closed = 0;
    }
    m_view->setHtml(html);
    if (marks) {
        // The layout rests while the marks are replaced (it does nothing on a page of no size),
        // then begins again as it began on the markup.
        QTextDocument *document = m_view->document();
        const QSizeF page = document->pageSize();
        document->setPageSize(QSizeF(0, 0));
        replaceMarks(document->begin());
        document->setPageSize(page);
    }
}

bool ChatDockWidget::appendMarked(QString &html, const QStringRef &piece)
{
    const QString &lineEnd = MeetingConversations::lineEnd();
    const int size = piece.size();
    bool marks = false;
    int at = 0;
    int tag = piece.indexOf(pictureTag());
    int end = tag < 0 ? -1 : piece.indexOf(QLatin1Char('>'), tag);
    int brk = piece.indexOf(lineEnd);
    QStringRef lastTag;
    int lastNumber = -1;
    while (end >= 0 || brk >= 0) {
        if (brk >= 0 && (end < 0 || brk < tag)) {
            // A break with text after it; one that ends the piece stays markup.
            int next = brk + lineEnd.size();
            while (next < size && swallowedAfterBreak(piece.at(next)))
                ++next;
            if (next < size) {
                html += piece.mid(at, brk - at);
                html += kBreakMark;
                marks = true;
                at = next;
            }
            brk = piece.indexOf(lineEnd, brk + lineEnd.size());
            continue;
        }
        // A line of pictures holds one kind over and over: the last is known without a copy.
        const QStringRef tagText = piece.mid(tag, end + 1 - tag);
        if (tagText != lastTag) {
            lastTag = tagText;
            lastNumber = pictureNumber(tagText.toString());
        }
        const int number = lastNumber;
        if (number >= 0) {
            html += piece.mid(at, tag - at);
            html += kPictureMark;
            html += QChar(ushort(kPictureBase + number));
            marks = true;
            at = end + 1;
        }
        tag = piece.indexOf(pictureTag(), end + 1);
        end = tag < 0 ? -1 : piece.indexOf(QLatin1Char('>'), tag);
        if (brk >= 0 && brk < end + 1) // a break inside a tag is the tag's
            brk = piece.indexOf(lineEnd, end + 1);
    }
    html += piece.mid(at);
    return marks;
}

// The picture's number; its format is what markup makes of the tag alone. -1: not a picture, or
// too many kinds already (it stays markup).
int ChatDockWidget::pictureNumber(const QString &tag)
{
    const auto known = m_pictureNumbers.constFind(tag);
    if (known != m_pictureNumbers.constEnd())
        return known.value();
    if (m_pictureNumbers.size() >= kMostPictures)
        return -1;
    QTextDocument alone;
    alone.setHtml(tag);
    int number = -1;
    for (QTextBlock::iterator it = alone.begin().begin(); !it.atEnd(); ++it) {
        QTextCharFormat format = it.fragment().charFormat();
        if (!format.isImageFormat())
            continue;
        // Markup gives each picture an object that tells whether it floats beside the text; one
        // that flows with the text, the rest, is the same without.
        const auto *object = qobject_cast<QTextFrame *>(alone.objectForFormat(format));
        if (!object || object->frameFormat().position() == QTextFrameFormat::InFlow) {
            format.clearProperty(QTextFormat::ObjectIndex);
            number = m_pictureFormats.size();
            m_pictureFormats.append(format);
        }
        break;
    }
    m_pictureNumbers.insert(tag, number);
    return number;
}

// Each mark of the parsed paragraphs becomes what it stands for, in the format of the text around
// it (a picture takes its own on top); only the paragraphs that hold one are written again, one
// insertion per run of one format.
void ChatDockWidget::replaceMarks(QTextBlock block)
{
    QTextDocument *document = m_view->document();
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (; block.isValid(); block = block.next()) {
        if (!holdsMarks(block.text()))
            continue;
        QVector<QPair<QString, QTextCharFormat>> runs;
        const auto add = [&runs](const QString &text, const QTextCharFormat &format) {
            if (!runs.isEmpty() && runs.last().second == format)
                runs.last().first += text;
            else
                runs.append({text, format});
        };
        bool picture = false; // a picture mark seen, its number next
        QTextCharFormat around;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QString text = it.fragment().text();
            const QTextCharFormat format = it.fragment().charFormat();
            QString run;
            for (const QChar c : text) {
                if (picture) {
                    picture = false;
                    const int number = c.unicode() - kPictureBase;
                    if (number < 0 || number >= m_pictureFormats.size())
                        continue;
                    if (!run.isEmpty())
                        add(std::exchange(run, QString()), format);
                    QTextCharFormat shown = around;
                    shown.merge(m_pictureFormats.at(number));
                    add(QString(QChar::ObjectReplacementCharacter), shown);
                } else if (c == kPictureMark) {
                    picture = true;
                    around = format;
                } else {
                    run += c == kBreakMark ? QChar(QChar::LineSeparator) : c;
                }
            }
            if (!run.isEmpty())
                add(run, format);
        }
        cursor.setPosition(block.position());
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        for (const auto &run : qAsConst(runs))
            cursor.insertText(run.first, run.second);
    }
    cursor.endEditBlock();
    document->setUndoRedoEnabled(undo);
}

void ChatDockWidget::clearView()
{
    if (m_view)
        m_view->clear();
}

void ChatDockWidget::setCopyShortcutEnabled(bool on)
{
    if (m_view)
        m_view->setCopyShortcutEnabled(on);
}

void ChatDockWidget::saveChat()
{
    if (m_view)
        m_view->SlotSaveAll();
}

void ChatDockWidget::printChat()
{
    if (m_view)
        m_view->SlotPrint();
}

void ChatDockWidget::resizeEvent(QResizeEvent *event)
{
    KrDockWidget::resizeEvent(event);
    if (m_input) {
        const int h = height() / 5;
        m_input->setFixedHeight(h < 40 ? 30 : h);
    }
}

// --- Participants and the recipient list ---

CParticipant *ChatDockWidget::pseudo(const QString &callGuid) const
{
    CParticipant *p = nullptr;
    if (m_roster)
        m_roster->findParticipantByCallGuid(callGuid, &p);
    return p;
}

CParticipant *ChatDockWidget::local() const { return m_roster ? m_roster->localParticipant() : nullptr; }

void ChatDockWidget::sendToListed(const QString &text, bool moderatorsOnly)
{
    if (!m_roster)
        return;
    for (CParticipant *p : m_roster->listed()) {
        if (!moderatorsOnly || (p->attribute(Moderator) && !p->isLocal()))
            send(p->callGuid(), text);
    }
}

bool ChatDockWidget::isChatModerator() const
{
    if (!m_host)
        return false;
    const CActiveSession s = m_host->activeSession();
    return s.mod || (s.modLim && s.prlm);
}

bool ChatDockWidget::belongsInList(CParticipant *p) const
{
    if (MeetingRoster::isChatGuid(p->callGuid()) || hasRole(p) || privateToGuests())
        return true;
    if (!m_host)
        return false;
    const CActiveSession s = m_host->activeSession();
    return s.modLim && s.prlm;
}

void ChatDockWidget::SlotInit(ParticipantListDockWidget *participants)
{
    // The dock announces that the roster this panel writes in is ready for the conversations.
    if (!participants || !m_roster)
        return;
    m_roster->participantEnter(MeetingRoster::PublicChatGuid, MeetingRoster::PublicChatGuid, TerminalChat, m_publicName);
    m_roster->participantEnter(MeetingRoster::AllModeratorsGuid, MeetingRoster::AllModeratorsGuid, TerminalChat,
                               m_moderatorsName);
}

long ChatDockWidget::syncParticipant(CParticipant *p)
{
    if (!p || !m_recipients)
        return KR_E_FAIL;
    if (p->isLocal())
        return 1;
    const QString name = p->displayName();
    const int index = m_recipients->findData(p->callGuid());
    if (belongsInList(p)) {
        const bool bracedName = name.startsWith(QLatin1Char('{')) && name.endsWith(QLatin1Char('}'));
        if (index < 0 && !name.isEmpty() && !(bracedName && p->terminalType() != TerminalData)) {
            // The shared conversations are named in the user's language; a participant as drawn.
            m_recipients->addItem(m_blankIcon, MeetingRoster::isChatGuid(p->callGuid()) ? name : p->shownName(),
                                  p->callGuid());
            return 0;
        }
        // A renamed participant keeps its item and shows its new name.
        if (index >= 0 && !MeetingRoster::isChatGuid(p->callGuid()) && m_recipients->itemText(index) != p->shownName()) {
            m_recipients->setItemText(index, p->shownName());
            return 0;
        }
    } else if (index >= 0) {
        m_recipients->removeItem(index);
        return 0;
    }
    return 1;
}

long ChatDockWidget::SlotParticipantEnter(CParticipant *p)
{
    const long hr = syncParticipant(p);
    if (m_recipients && m_recipients->currentIndex() < 0 && m_recipients->count() > 0)
        m_recipients->setCurrentIndex(0);
    return hr;
}

long ChatDockWidget::SlotParticipantUpdate(CParticipant *p)
{
    if (!p || p->terminalType() != TerminalData || !m_recipients)
        return 1;
    const QVariant current = m_recipients->currentData();
    const long hr = syncParticipant(p);
    const int index = m_recipients->findData(current);
    if (index >= 0 && index != m_recipients->currentIndex())
        m_recipients->setCurrentIndex(index);
    return hr;
}

long ChatDockWidget::SlotParticipantLeave(CParticipant *p)
{
    if (!p || p->displayName().isEmpty() || !m_recipients)
        return KR_E_FAIL;
    if (p->displayName() == m_publicName && m_host && m_host->isCurrentSessionOpen())
        return 1;
    const int index = m_recipients->findData(p->callGuid());
    if (index < 0)
        return 1;
    m_recipients->removeItem(index);
    return 0;
}

void ChatDockWidget::updatePresenter(const QString &callGuid, bool granted)
{
    if (privateToGuests())
        return;
    CParticipant *p = pseudo(callGuid);
    if (!p || p->isLocal() || !m_roster)
        return;
    m_roster->setParticipantAttribute(p, Presenter, granted);
    if (granted) {
        SlotParticipantEnter(p);
    } else {
        m_roster->setParticipantAttribute(p, RemoteSupport, false);
        SlotParticipantLeave(p);
    }
}

bool ChatDockWidget::privateToGuests() const { return m_roster && m_roster->chatPrivateToGuests(); }

bool ChatDockWidget::publicAllowed() const { return m_roster && m_roster->chatPublicAllowed(); }

long ChatDockWidget::setChatRules(bool privateToGuests, bool publicAllowed)
{
    const bool rebuild = m_roster && privateToGuests != m_roster->chatPrivateToGuests();
    if (!m_roster || !m_roster->setChatRules(privateToGuests, publicAllowed))
        return KR_E_FAIL;
    const int previous = m_recipients ? m_recipients->currentIndex() : -1;
    if (rebuild)
        m_roster->reannounceParticipants();
    if (m_recipients && previous >= 0 && previous < m_recipients->count())
        m_recipients->setCurrentIndex(previous);
    // The open conversation stays, but what may be written in it changes with the rules.
    CParticipant *p = nullptr;
    if (!m_current.isEmpty() && m_roster && m_roster->findParticipantByName(m_current, &p) < 0)
        p = nullptr;
    updateInputState(m_current, p);
    return 0;
}

void ChatDockWidget::SlotConnectedCall(bool connected)
{
    if (m_recipients)
        m_recipients->clear();
    if (!connected && m_input)
        m_input->clear();
}

// --- Conversations ---

void ChatDockWidget::SlotChatToChanged(const QString &name)
{
    m_current = name;
    CParticipant *p = conversationWith(name);
    if (p) {
        if (m_view) {
            showHistory(MeetingConversations::history(p));
            if (m_autoScroll)
                scrollToEnd();
        }
        if (m_recipients) {
            const int index = m_recipients->findData(p->callGuid());
            if (index >= 0) {
                m_recipients->setItemIcon(index, m_blankIcon);
                m_recipients->setItemData(index, false, UnreadRole);
            }
        }
        if (m_red) {
            QPalette palette = this->palette();
            palette.setColor(QPalette::Window, m_savedWindowColour);
            setPalette(palette);
            m_red = false;
        }
    }
    updateInputState(name, p);
}

void ChatDockWidget::SlotConversationRestored(CParticipant *conversation)
{
    if (!conversation || !m_view || conversationWith(m_current) != conversation)
        return;
    showHistory(MeetingConversations::history(conversation));
    if (m_autoScroll)
        scrollToEnd();
}

void ChatDockWidget::updateInputState(const QString &name, CParticipant *p)
{
    const bool moderators = name == m_moderatorsName;
    const bool isPublic = name == m_publicName;
    const bool isPrivate = !moderators && !isPublic && !name.isEmpty();
    const bool allowed = moderators || hasRole(p) || (isPublic && publicAllowed()) || (isPrivate && privateToGuests());
    const QString shown = isPrivate && p ? p->shownName() : name;
    QString text;
    if (allowed)
        text = (moderators || isPrivate) ? tr("Private Chat to '%1'").arg(shown) : tr("Enter Chat Here:");
    else if (name.isEmpty())
        text = tr("Chat Not Allowed"); // no conversation (between meetings): no meeting's rule applies
    else
        text = publicAllowed() ? tr("Chat Not Allowed") : tr("Public Chat Not Allowed");
    // A greyed input says itself why nothing can be typed into it.
    QString reason;
    if (!allowed && isPublic)
        reason = tr("This meeting does not allow public chat");
    else if (!allowed && isPrivate)
        reason = tr("This meeting does not allow private chat with %1").arg(shown);
    if (m_input) {
        m_input->setEnabled(allowed);
        m_input->setToolTip(Kr::plainText(text));
        m_input->setPlaceholder(reason);
    }
    if (m_label)
        m_label->setText(text);
    if (!m_autoScroll && m_view)
        m_view->ensureCursorVisible();
}

void ChatDockWidget::markUnread(const QString &name)
{
    if (m_recipients) {
        const int index = recipientIndex(name);
        if (index >= 0) {
            m_recipients->setItemIcon(index, m_unreadIcon);
            m_recipients->setItemData(index, true, UnreadRole);
        }
    }
    turnRed();
}

void ChatDockWidget::turnRed()
{
    if (!m_savedWindowColour.isValid())
        m_savedWindowColour = QApplication::palette().color(QPalette::Window);
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, QColor(255, 0, 0));
    setPalette(palette);
    m_red = true;
}

void ChatDockWidget::SlotChatSelected()
{
    m_privateTarget.clear();
    emit SignalEnableChatWidgetShortcut(m_view && m_view->textCursor().hasSelection());
    if (!m_view)
        return;
    if (privateMix() && m_current == m_publicName && isChatModerator()) {
        const QString selected = withoutLineMark(m_view->textCursor().selectedText()).trimmed();
        CParticipant *p = nullptr;
        if (selected.isEmpty() || !m_roster
            || ((m_roster->findParticipantByShownName(selected, &p) < 0 || !p)
                && (m_roster->findParticipantByName(selected, &p) < 0 || !p))) {
            setSelectionColours(kSelection, Qt::white);
            updateInputState(m_publicName, nullptr);
        } else if (!p->isLocal()) {
            m_privateTarget = p->callGuid();
            setSelectionColours(kPrivateSelection, Qt::black);
            updateInputState(p->displayName(), p);
        }
        return;
    }
    setSelectionColours(kSelection, Qt::white);
}

void ChatDockWidget::SlotTextBrowserDoubleClicked()
{
    if (!m_view || !isChatModerator() || !m_roster)
        return;
    QTextCursor cursor = m_view->textCursor();
    const QTextBlock block = cursor.block();
    const QString text = block.text();
    // The sender's name as the line draws it, after the mark that may set the line's direction.
    const int start = text.size() - withoutLineMark(text).size();
    const int colon = text.indexOf(QLatin1Char(':'), start);
    const int offset = cursor.position() - block.position();
    if (colon <= start || offset >= colon)
        return;
    const QString name = text.mid(start, colon - start);
    CParticipant *p = nullptr;
    if ((m_roster->findParticipantByShownName(name, &p) < 0 || !p) && (m_roster->findParticipantByName(name, &p) < 0 || !p))
        return;
    if (p->isLocal())
        return;
    cursor.setPosition(block.position() + start);
    cursor.setPosition(block.position() + colon, QTextCursor::KeepAnchor);
    m_view->setTextCursor(cursor);
}

void ChatDockWidget::SlotTextBrowserMousePressed()
{
    if (m_host)
        m_host->setChatPanelDragEnabled(false);
}

void ChatDockWidget::SlotTextBrowserMouseReleased()
{
    if (m_host)
        m_host->setChatPanelDragEnabled(true);
}

// --- Receiving ---

long ChatDockWidget::appendLine(CParticipant *participant, const QString &line)
{
    if (m_current == m_publicName)
        showLine(line);
    if (!participant)
        return KR_E_INVALIDARG;
    MeetingConversations::append(participant, line);
    return 0;
}

long ChatDockWidget::receiveChatMessage(const QString &callGuid, const QString &input, bool isPrivate, bool raw)
{
    CParticipant *sender = pseudo(callGuid);
    if (!sender) {
        if (!isPrivate)
            KrLog::log(QStringLiteral("Could not find participant with guid: %1 when receiving a chat message: %2")
                           .arg(callGuid, input),
                       3);
        return KR_E_FAIL;
    }
    const QString text = input.trimmed();
    CParticipant *publicChat = pseudo(MeetingRoster::PublicChatGuid);
    CParticipant *moderators = pseudo(MeetingRoster::AllModeratorsGuid);
    if (sender->attribute(Recorder) || sender->attribute(Playback)) {
        // A recording replays its lines as they were; they are shown as text, never as markup.
        // The client's own notices under the recorder's name (recording started or stopped) are
        // the one exception.
        appendLine(publicChat, normaliseLineBreaks(raw ? text : readable(text).toHtmlEscaped()));
        return 0;
    }
    const bool mixPrivate = privateMix();
    const bool mixPublic = publicMix();
    const bool senderLine = isPrivate || mixPublic;
    const bool moderatorsLine = sender->attribute(Moderator) && senderLine;
    const bool publicLine = !isPrivate || mixPrivate;
    QString own, mods, pub;
    if (senderLine) {
        formatChatLine(own, sender, text, isPrivate ? ChatLinePrivate : ChatLinePublicly, raw);
        MeetingConversations::append(sender, own);
    }
    if (moderatorsLine) {
        formatChatLine(mods, sender, text, isPrivate ? ChatLinePrivate : ChatLinePublicly, raw);
        MeetingConversations::append(moderators, mods);
    }
    if (publicLine) {
        formatChatLine(pub, sender, text, isPrivate ? ChatLinePrivate : ChatLinePublic, raw);
        MeetingConversations::append(publicChat, pub);
    }

    // Public Chat is looked at first: a notice in the public conversation's own name is a public
    // line and shows there, instead of marking the conversation being read as unread.
    bool shown = false;
    KrLog::log(QStringLiteral("Chat: %1 line received from '%2'")
                   .arg(isPrivate ? QStringLiteral("private") : QStringLiteral("public"), sender->displayName()),
               99);
    if (m_current == m_publicName) {
        if (publicLine) {
            showLine(pub);
            shown = true;
        } else {
            markUnread(sender->displayName());
        }
    } else if (m_current == sender->displayName()) {
        if (senderLine) {
            showLine(own);
            shown = true;
        } else {
            markUnread(m_publicName);
        }
    } else if (m_current == m_moderatorsName) {
        if (moderatorsLine) {
            showLine(mods);
            shown = true;
        } else {
            markUnread(m_publicName);
        }
    }

    if (m_host && m_conversations)
        m_conversations->delivered(m_host->isMainWindowActive(), shown);
    return 0;
}

long ChatDockWidget::showNotice(const QString &callGuid, const QString &text)
{
    CParticipant *about = pseudo(callGuid);
    if (!about)
        return KR_E_FAIL;
    KrLog::log(QStringLiteral("Chat: Notice '[%1]' about '%2'").arg(text, about->displayName()), 0);
    return receiveChatMessage(callGuid, QStringLiteral("<font color=red>[%1]</font>").arg(text), false, true);
}

long ChatDockWidget::showPublicNotice(const QString &text) { return showNotice(MeetingRoster::PublicChatGuid, text); }

long ChatDockWidget::showNoticeWithoutSender(const QString &text)
{
    KrLog::log(QStringLiteral("Chat: Notice '[%1]' without a sender").arg(text), 0);
    const QString line = QStringLiteral("<font color=red>[%1]</font>").arg(text);
    // The call that ended took its conversations with it, but its chat stays on view until the
    // next meeting opens its own: the notice is read there, now, and never in another meeting.
    if (m_current.isEmpty()) {
        showLine(line);
        return 0;
    }
    return appendLine(pseudo(MeetingRoster::PublicChatGuid), line);
}

void ChatDockWidget::setEmoticonsEnabled(bool on)
{
    m_emoticons = on;
    showPublicNotice(QStringLiteral("emoticons %1").arg(on ? QStringLiteral("enabled") : QStringLiteral("disabled")));
}

// --- Sending ---

void ChatDockWidget::send(const QString &callGuid, const QString &text)
{
    if (m_conversations)
        m_conversations->send(callGuid, text);
}

long ChatDockWidget::SlotEnterPressed()
{
    if (!m_input || !m_input->isEnabled())
        return KR_E_FAIL;
    const QString text = m_input->toPlainText().trimmed();
    if (text.isEmpty())
        return KR_E_FAIL;
    CParticipant *recipient = nullptr;
    if (m_current == m_moderatorsName) {
        recipient = pseudo(MeetingRoster::AllModeratorsGuid);
    } else if (m_current == m_publicName) {
        recipient = privateMix() && !m_privateTarget.isEmpty() ? pseudo(m_privateTarget)
                                                                : pseudo(MeetingRoster::PublicChatGuid);
        // Refused: the typed text stays in the input.
        if (!publicAllowed())
            return KR_E_FAIL;
    } else if (m_roster) {
        m_roster->findParticipantByName(m_current, &recipient);
    }
    m_input->clear();
    if (!recipient)
        return KR_E_FAIL;
    if (runCommand(recipient, text))
        return 0;
    return sendChat(recipient, text);
}

void ChatDockWidget::runLocally(const QString &command)
{
    QString reply;
    m_host->runLocalCommand(QString(), command, &reply);
    if (!reply.isEmpty())
        m_host->sendCommandReply(QString(), reply);
}

bool ChatDockWidget::runCommand(CParticipant *recipient, const QString &text)
{
    using Handler = void (ChatDockWidget::*)(const ChatCommand &, CParticipant *, const QString &);
#define KR_DOCK_HANDLER_Dock(handler) &ChatDockWidget::handler,
#define KR_DOCK_HANDLER_Hub(handler) nullptr,
#define KR_DOCK_HANDLER_Call(handler) nullptr,
#define KR_DOCK_HANDLER(id, kind, word, match, sender, refusal, owner, handler) KR_DOCK_HANDLER_##owner(handler)
    static const Handler handlers[] = {KR_CHAT_COMMANDS(KR_DOCK_HANDLER)};
#undef KR_DOCK_HANDLER
#undef KR_DOCK_HANDLER_Call
#undef KR_DOCK_HANDLER_Hub
#undef KR_DOCK_HANDLER_Dock
    const ChatCommand *row = ChatCommandTable::find(ChatCommandKind::LocalCommand, text);
    const Handler handler = row ? handlers[int(row->id)] : nullptr;
    if (!handler)
        return false;
    CParticipant *me = local();
    if (!m_host || (row->sender == ChatCommandSender::LocalModerator && !(me && me->attribute(Moderator))))
        return true; // swallowed
    (this->*handler)(*row, recipient, text);
    return true;
}

void ChatDockWidget::typedEmoticons(const ChatCommand &row, CParticipant *, const QString &text)
{
    setEmoticonsEnabled(row.id == ChatCommandId::TypedEmoticonsOn);
    send(QString(), text);
}

void ChatDockWidget::typedDebug(const ChatCommand &row, CParticipant *recipient, const QString &text)
{
    if (recipient == local())
        runLocally(ChatCommandTable::argument(row, text).trimmed());
    else if (recipient->callGuid().compare(MeetingRoster::PublicChatGuid, Qt::CaseInsensitive) == 0)
        send(QString(), text);
    else if (recipient->callGuid().compare(MeetingRoster::AllModeratorsGuid, Qt::CaseInsensitive) == 0)
        sendToListed(text, true);
    else
        send(recipient->callGuid(), text);
}

void ChatDockWidget::typedVersion(const ChatCommand &, CParticipant *recipient, const QString &)
{
    // The peers run it as a "##dbg" line.
    const QString remote = QStringLiteral("##dbg version");
    if (recipient == local()) {
        runLocally(QStringLiteral("version"));
    } else if (recipient->callGuid().compare(MeetingRoster::AllModeratorsGuid, Qt::CaseInsensitive) == 0) {
        sendToListed(remote, true);
    } else if (recipient->callGuid().compare(MeetingRoster::PublicChatGuid, Qt::CaseInsensitive) == 0) {
        runLocally(QStringLiteral("version"));
        sendToListed(remote, false);
    } else {
        send(recipient->callGuid(), remote);
    }
}

long ChatDockWidget::sendChat(CParticipant *recipient, const QString &text)
{
    if (!recipient || text.isEmpty() || !m_input || !m_input->isEnabled())
        return KR_E_FAIL;
    CParticipant *me = local();
    const bool mixPrivate = privateMix();
    CParticipant *publicChat = pseudo(MeetingRoster::PublicChatGuid);
    QString publicLine, last;
    bool publicChosen = false;
    const auto store = &MeetingConversations::append;
    if (recipient == me) {
        formatChatLine(last, me, text, ChatLinePrivate, false);
        store(publicChat, last);
    } else if (recipient == publicChat) {
        formatChatLine(last, me, text, ChatLinePublic, false);
        store(publicChat, last);
        send(QString(), text);
    } else if (recipient->callGuid().compare(MeetingRoster::AllModeratorsGuid, Qt::CaseInsensitive) == 0) {
        if (mixPrivate) {
            formatChatLine(publicLine, recipient, text, ChatLinePrivatelyTo, false);
            store(publicChat, publicLine);
            publicChosen = true;
        }
        formatChatLine(last, me, text, ChatLinePrivate, false);
        store(recipient, last);
        if (m_roster) {
            for (CParticipant *p : m_roster->listed()) {
                if (!p->attribute(Moderator) || p->isLocal())
                    continue;
                send(p->callGuid(), text);
                store(p, last);
            }
        }
    } else {
        const bool allowed = privateToGuests() || (me && (me->attribute(Host) || me->attribute(Moderator)))
                             || recipient->attribute(Host) || recipient->attribute(Moderator);
        if (allowed) {
            if (mixPrivate) {
                formatChatLine(publicLine, recipient, text, ChatLinePrivatelyTo, false);
                store(publicChat, publicLine);
                publicChosen = true;
            }
            formatChatLine(last, me, text, ChatLinePrivate, false);
            store(recipient, last);
            send(recipient->callGuid(), text);
        }
    }
    showLine(publicChosen && m_current == m_publicName ? publicLine : last);
    return 0;
}

#include "moc_chatdockwidget.cpp"
