// The line formatting of ChatDockWidget: escaping, links, emoticon pictures, coloured lines.
//
// Addresses and pictures are first replaced by tokens made of private-use characters that the
// user's text cannot hold (they are taken out of it first): the token of address 1 is never found
// inside the token of address 10, the escaping never touches them, and later emoticon codes never
// match inside an earlier picture or inside an escaped entity.

#include <QtCore/QRegularExpression>
#include <QtGui/QTextDocumentFragment>

#include "app/core/krbidi.h"
#include "app/core/krlog.h"
#include "panels/chat/chatdockwidget.h"
#include "meeting/cparticipant.h"

namespace {

struct Emoticon
{
    const char *codes;
    const char *title;
    const char *image;
};

const Emoticon kEmoticons[] = {
    {":-) :)", "Smile", "regular_smile"},
    {":-D :d", "Open-mouthed", "teeth_smile"},
    {":-O :o", "Surprised", "omg_smile"},
    {":-P :p", "Tongue out", "tongue_smile"},
    {";-) ;)", "Wink", "wink_smile"},
    {":-( :(", "Sad", "sad_smile"},
    {":-S :s", "Confused", "confused_smile"},
    {":-| :|", "Disappointed", "what_smile"},
    {":'(", "Crying", "cry_smile"},
    {":-$ :$", "Embarrassed", "red_smile"},
    {"(H) (h)", "Hot", "shades_smile"},
    {":-@ :@", "Angry", "angry_smile"},
    {"(A) (a)", "Angel", "angel_smile"},
    {"(6)", "Devil", "devil_smile"},
    {":-#", "Don't tell anyone", "47_47"},
    {"8o|", "Baring, teeth", "48_48"},
    {"8-|", "Nerd", "49_49"},
    {"^o)", "Sarcastic", "50_50"},
    {":-*", "Secret telling", "51_51"},
    {"+o(", "Sick", "52_52"},
    {":^)", "I don't know", "71_71"},
    {"*-)", "Thinking", "72_72"},
    {"<:o)", "Party", "74_74"},
    {"8-)", "Eye-rolling", "75_75"},
    {"|-)", "Sleepy", "77_77"},
    {"(C) (c)", "Coffee cup", "coffee"},
    {"(Y) (y)", "Thumbs up", "thumbs_up"},
    {"(N) (n)", "Thumbs down", "thumbs_down"},
    {"(B) (b)", "Beer mug", "beer_mug"},
    {"(D) (d)", "Martini glass", "martini"},
    {"(X) (x)", "Girl", "girl"},
    {"(Z) (z)", "Boy", "guy"},
    {"({)", "Left hug", "guy_hug"},
    {"(})", "Right hug", "girl_hug"},
    {":-[ :[", "Vampire bat", "bat"},
    {"(^)", "Birthday cake", "cake"},
    {"(L) (l)", "Red heart", "heart"},
    {"(U) (u)", "Broken heart", "broken_heart"},
    {"(K) (k)", "Red lips", "kiss"},
    {"(G) (g)", "Gift with a bow", "present"},
    {"(F) (f)", "Red rose", "rose"},
    {"(W) (w)", "Wilted rose", "wilted_rose"},
    {"(P) (p)", "Camera", "camera"},
    {"(~)", "Filmstrip", "film"},
    {"(@)", "Cat face", "cat"},
    {"(&)", "Dog face", "dog"},
    {"(T) (t)", "Telephone receiver", "phone"},
    {"(I) (i)", "Light bulb", "lightbulb"},
    {"(8)", "Note", "note"},
    {"(S)", "Sleeping half-moon", "moon"},
    {"(*)", "Star", "star"},
    {"(E) (e)", "E-mail", "envelope"},
    {"(O) (o)", "Clock", "clock"},
    {"(sn)", "Snail", "53_53"},
    {"(bah)", "Black Sheep", "70_70"},
    {"(pl)", "Plate", "55_55"},
    {"(||)", "Bowl", "56_56"},
    {"(pi)", "Pizza", "57_57"},
    {"(so)", "Soccer ball", "58_58"},
    {"(au)", "Auto", "59_59"},
    {"(ap)", "Airplane", "60_60"},
    {"(um)", "Umbrella", "61_61"},
    {"(ip)", "Island with a palm tree", "62_62"},
    {"(co)", "Computer", "63_63"},
    {"(mp)", "Mobile Phone", "64_64"},
    {"(st)", "Stormy cloud", "66_66"},
    {"(li)", "Lightning", "73_73"},
    {"(mo)", "Money", "69_69"},
};

// Token characters: an address is UrlOpen + number + Close, a picture PictureOpen + entry index
// + "." + code index + Close.
const QChar kUrlOpen(0xE000);
const QChar kPictureOpen(0xE001);
const QChar kClose(0xE002);

const QRegularExpression &urlExpression()
{
    // Only web and mail addresses become links.
    static const QRegularExpression re(QStringLiteral("((?:https?://|mailto:)[^ \"\\r\\t\\n<]+)"));
    return re;
}

const QRegularExpression &tokenExpression()
{
    static const QRegularExpression re(QStringLiteral("([\\x{E000}\\x{E001}])([0-9]+)(?:\\.([0-9]+))?\\x{E002}"));
    return re;
}

QStringList codesOf(const Emoticon &e) { return QString::fromLatin1(e.codes).split(QLatin1Char(' ')); }

QString picture(const Emoticon &e, const QString &code)
{
    return QStringLiteral("<img src=\":/Images/Resources/") + QLatin1String(e.image) + QStringLiteral(".png\" alt=\"")
           + code.toHtmlEscaped() + QStringLiteral("\" title=\"") + QString::fromLatin1(e.title).toHtmlEscaped()
           + QStringLiteral("\" />");
}

void replaceEmoticonCodes(QString &text)
{
    for (int e = 0; e < int(std::size(kEmoticons)); ++e) {
        const QStringList codes = codesOf(kEmoticons[e]);
        for (int c = 0; c < codes.size(); ++c)
            text.replace(codes.at(c), kPictureOpen + QString::number(e) + QLatin1Char('.') + QString::number(c) + kClose);
    }
}

} // namespace

QString ChatDockWidget::readable(const QString &input)
{
    // As many marks as the stream-safe text format allows on one character; a line may hold
    // thousands, a tower that takes the text shaping seconds to place and shows as a smear.
    constexpr int kMostMarks = 30;
    QString text;
    text.reserve(input.size());
    int marks = 0;
    for (int i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        const bool pair = c.isHighSurrogate() && i + 1 < input.size() && input.at(i + 1).isLowSurrogate();
        const uint code = pair ? QChar::surrogateToUcs4(c, input.at(i + 1)) : c.unicode();
        const int length = pair ? 2 : 1;
        i += length - 1;
        if (QChar::isMark(code)) {
            if (++marks > kMostMarks)
                continue;
        } else {
            marks = 0;
        }
        if (QChar::isNonCharacter(code))
            text += QChar(QChar::ReplacementCharacter);
        else
            text += QStringView(input).mid(i + 1 - length, length);
    }
    return text;
}

QString ChatDockWidget::tokenise(const QString &input, QStringList *urls) const
{
    QString text = readable(input);
    for (QChar &c : text) {
        if (c == kUrlOpen || c == kPictureOpen || c == kClose)
            c = QChar(QChar::ReplacementCharacter);
    }
    // Addresses, in order of first appearance, each listed once.
    QRegularExpressionMatchIterator it = urlExpression().globalMatch(text);
    QString out;
    int last = 0;
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString url = m.captured(1);
        int n = urls->indexOf(url);
        if (n < 0) {
            urls->append(url);
            n = urls->size() - 1;
            KrLog::log(QStringLiteral("Chat URL %1: %2").arg(n + 1).arg(url), 0);
        }
        out += text.midRef(last, m.capturedStart(1) - last) + kUrlOpen + QString::number(n + 1) + kClose;
        last = m.capturedEnd(1);
    }
    out += text.midRef(last);
    if (m_emoticons)
        replaceEmoticonCodes(out);
    return out;
}

QString ChatDockWidget::expandTokens(const QString &text, const QStringList &urls) const
{
    QString out;
    int last = 0;
    QRegularExpressionMatchIterator it = tokenExpression().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += text.midRef(last, m.capturedStart() - last);
        last = m.capturedEnd();
        const int n = m.capturedRef(2).toInt();
        if (m.capturedRef(1).at(0) == kUrlOpen) {
            const QString url = urls.value(n - 1).toHtmlEscaped();
            out += QStringLiteral("<a href=\"%1\">%1</a>").arg(url);
        } else if (n >= 0 && n < int(std::size(kEmoticons))) {
            const QStringList codes = codesOf(kEmoticons[n]);
            out += picture(kEmoticons[n], codes.value(m.capturedRef(3).toInt()));
        }
    }
    out += text.midRef(last);
    return out;
}

QString ChatDockWidget::formatChatText(const QString &text) const
{
    QStringList urls;
    return expandTokens(tokenise(text, &urls).toHtmlEscaped(), urls);
}

QString ChatDockWidget::insertEmoticons(const QString &text) const
{
    if (!m_emoticons)
        return text;
    QString tokens = text;
    replaceEmoticonCodes(tokens);
    return expandTokens(tokens, QStringList());
}

long ChatDockWidget::formatChatLine(QString &line, CParticipant *sender, const QString &text, int kind, bool raw) const
{
    line = tr("Chat from unknown removed");
    if (!sender)
        return 1;
    const QString shownName = sender->shownName();
    const QString name = formatChatText(shownName);
    QString namePart = name;
    QString colour = sender->chatColour();
    bool italic = false;
    switch (kind) {
    case ChatLinePrivate:
        colour = QStringLiteral("FF6666");
        italic = true;
        break;
    case ChatLinePrivatelyTo:
        namePart = tr("Privately to %1").arg(name);
        colour = QStringLiteral("FF6666");
        italic = true;
        break;
    case ChatLinePublicly:
        namePart = tr("%1 (publicly)").arg(name);
        break;
    default:
        break;
    }
    const QString message = raw ? text : formatChatText(text);
    // A line's direction is its text's. The view takes a paragraph's direction from its first
    // letter and does not skip an isolated name, so a right-to-left name would turn every line of
    // its sender around: a mark in front says the text's direction whenever the name holds
    // right-to-left letters or the text is written right to left.
    const Qt::LayoutDirection textDirection = KrBidi::direction(raw ? QTextDocumentFragment::fromHtml(text).toPlainText() : text);
    const bool rightToLeftName = shownName.startsWith(QChar(0x2068));
    QString mark;
    if (textDirection == Qt::RightToLeft)
        mark = QChar(0x200f); // right-to-left mark
    else if (rightToLeftName)
        mark = QChar(0x200e); // left-to-right mark
    line = mark + QStringLiteral("<font color=\"#") + colour + QStringLiteral("\">") + (italic ? QStringLiteral("<i>") : QString())
           + QStringLiteral("<strong>") + namePart + QStringLiteral("</strong>")
           + (italic ? QStringLiteral("</i>") : QString()) + QStringLiteral(": ") + message + QStringLiteral("</font>");
    line = normaliseLineBreaks(line);
    return 0;
}

QString ChatDockWidget::normaliseLineBreaks(const QString &input)
{
    QString line = input;
    line.replace(QLatin1String("<br/>"), QLatin1String("\n"));
    line.replace(QLatin1String("<br />"), QLatin1String("\n"));
    line.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    line.replace(QLatin1String("\r"), QLatin1String("\n"));
    line.replace(QLatin1String("\n\n\n"), QLatin1String("\n"));
    line.replace(QLatin1String("\n\n"), QLatin1String("\n"));
    line.replace(QLatin1String("\n"), QLatin1String("<br />\r\n"));
    return line;
}
