/*
 * Expands the command list into one constant array and answers lookups by scanning it from the
 * top. Plain texts go through find and the names of named commands through findNamed; the row
 * found is then passed to argument or refusalText with the same text. The array is static, so
 * returned pointers stay valid and must not be freed.
 */
#include "service/chatcommandtable.h"

namespace {

#define KR_CHAT_COMMAND_ROW(id, kind, word, match, sender, refusal, owner, handler)                                \
    {ChatCommandId::id, ChatCommandKind::kind, word, ChatCommandMatch::match, ChatCommandSender::sender, refusal},
const ChatCommand kChatCommands[] = {KR_CHAT_COMMANDS(KR_CHAT_COMMAND_ROW)};
#undef KR_CHAT_COMMAND_ROW

bool matches(const ChatCommand &row, const QString &text)
{
    const QLatin1String word(row.word);
    switch (row.match) {
    case ChatCommandMatch::Exact:
    case ChatCommandMatch::Named:
        return text.compare(word, Qt::CaseInsensitive) == 0;
    case ChatCommandMatch::ExactCase:
        return text == word;
    case ChatCommandMatch::Prefix:
        return text.startsWith(word, Qt::CaseInsensitive);
    }
    return false;
}

} // namespace

const ChatCommand *ChatCommandTable::rows(int *count)
{
    *count = int(sizeof kChatCommands / sizeof kChatCommands[0]);
    return kChatCommands;
}

const ChatCommand *ChatCommandTable::find(ChatCommandKind kind, const QString &text)
{
    // Order decides between overlapping prefixes: "##dbg x" has to meet the "##dbg " row before
    // the "##" row, as "c:r:" has to come before "c:".
    for (const ChatCommand &row : kChatCommands) {
        // Without the Named test a bare "mute" would match the row meant for the named command.
        if (row.kind == kind && row.match != ChatCommandMatch::Named && matches(row, text))
            return &row;
    }
    return nullptr;
}

const ChatCommand *ChatCommandTable::findNamed(const QString &name)
{
    for (const ChatCommand &row : kChatCommands) {
        if (row.match == ChatCommandMatch::Named && matches(row, name))
            return &row;
    }
    return nullptr;
}

QString ChatCommandTable::argument(const ChatCommand &row, const QString &text)
{
    // The words are plain ASCII, so their byte count equals their length in the text: "s:away"
    // gives "away".
    return row.match == ChatCommandMatch::Prefix ? text.mid(int(qstrlen(row.word))) : QString();
}

QString ChatCommandTable::refusalText(const ChatCommand &row, const QString &text, const QString &word)
{
    if (row.refusal)
        return QString::fromLatin1(row.refusal).arg(word);
    return row.match == ChatCommandMatch::Prefix ? QString::fromLatin1(row.word) : text;
}
