// Feeds arbitrary chat lines to the formatting a received line goes through: the first byte picks
// the line's kind, whether pictures replace emoticon codes and whether the text is taken as it is;
// the rest up to a zero byte is the sender's name, the remainder the message. Formatting must end,
// and a formatted (not raw) line may only carry the markup the client itself writes: links to web
// and mail addresses, the client's own emoticon pictures, no private-use token or noncharacter left
// behind and no more than thirty marks on one character.

#include "panels/chat/chatdockwidget.h"
#include "meeting/cparticipant.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QApplication>

#include <cstdint>
#include <cstdlib>

namespace {
bool onlyOwnMarkup(const QString &line)
{
    for (const QChar c : line) {
        if (c.unicode() >= 0xE000 && c.unicode() <= 0xE002)
            return false;
    }
    // Nor a noncharacter, which the chat view uses as stand-ins while it parses, nor more marks on
    // one character than the view shows.
    int marks = 0;
    for (const uint code : line.toUcs4()) {
        if (QChar::isNonCharacter(code) || (QChar::isMark(code) ? ++marks : (marks = 0)) > 30)
            return false;
    }
    static const QRegularExpression img(QStringLiteral("<img src=\"([^\"]*)\""));
    for (auto it = img.globalMatch(line); it.hasNext();) {
        if (!it.next().captured(1).startsWith(QLatin1String(":/Images/Resources/")))
            return false;
    }
    static const QRegularExpression link(QStringLiteral("<a href=\"([^\"]*)\""));
    for (auto it = link.globalMatch(line); it.hasNext();) {
        const QString target = it.next().captured(1);
        if (!target.startsWith(QLatin1String("http://")) && !target.startsWith(QLatin1String("https://"))
            && !target.startsWith(QLatin1String("mailto:")))
            return false;
    }
    // Every tag is one the formatting writes.
    static const QRegularExpression tag(QStringLiteral("<(/?[a-zA-Z]+)"));
    static const QStringList allowed {"font", "/font", "i", "/i", "strong", "/strong", "a", "/a", "img", "br"};
    for (auto it = tag.globalMatch(line); it.hasNext();) {
        if (!allowed.contains(it.next().captured(1)))
            return false;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept for the whole run and never destroyed: its platform objects are not leaks.
    static QApplication *app = new QApplication(*argc, *argv);
    Q_UNUSED(app);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const quint8 options = data[0];
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), int(size - 1));
    const int split = bytes.indexOf('\0');
    const QString name = QString::fromUtf8(split < 0 ? bytes : bytes.left(split));
    const QString text = split < 0 ? QString() : QString::fromUtf8(bytes.mid(split + 1));
    const bool raw = options & 0x10;

    static ChatDockWidget *chat = new ChatDockWidget;
    chat->setEmoticonsEnabled(options & 0x20);
    CParticipant sender(false, QStringLiteral("peer"), name);
    QString line;
    if (chat->formatChatLine(line, &sender, text, options & 0x3, raw) != 0)
        std::abort();
    if (!raw && !onlyOwnMarkup(line))
        std::abort();
    if (!onlyOwnMarkup(chat->formatChatText(text)))
        std::abort();
    chat->insertEmoticons(text);
    return 0;
}
