/*
 * Expands the command list into a constant array and answers lookups on it. A lookup walks the
 * rows in order and needs both the word and the argument to fit. The row found then decides
 * whether a remote sender may run it and what text follows a prefix word.
 */
#include "mainwindow/controllers/localcommandtable.h"

namespace {

#define KR_LOCAL_COMMAND_ROW(id, word, match, argument, sender, setting, handler)                                  \
    {LocalCommandId::id, word, LocalCommandMatch::match, LocalCommandArgument::argument,                            \
     LocalCommandSender::sender, setting},
// The handler column is dropped here; the interpreter expands the same list again to get it.
const LocalCommand kLocalCommands[] = {KR_LOCAL_COMMANDS(KR_LOCAL_COMMAND_ROW)};
#undef KR_LOCAL_COMMAND_ROW

bool wordMatches(const LocalCommand &row, const QString &word)
{
    const QLatin1String name(row.word);
    switch (row.match) {
    case LocalCommandMatch::Exact:
        return word.compare(name, Qt::CaseInsensitive) == 0;
    case LocalCommandMatch::Prefix:
        return word.startsWith(name, Qt::CaseInsensitive);
    }
    return false;
}

bool argumentMatches(const LocalCommand &row, const QString &argument)
{
    switch (row.argument) {
    case LocalCommandArgument::Any:
        return true;
    case LocalCommandArgument::Required:
        return !argument.isEmpty();
    case LocalCommandArgument::None:
        return argument.isEmpty();
    case LocalCommandArgument::OnOff:
        return argument.compare(QLatin1String("on"), Qt::CaseInsensitive) == 0
               || argument.compare(QLatin1String("off"), Qt::CaseInsensitive) == 0;
    }
    return false;
}

} // namespace

const LocalCommand *LocalCommandTable::rows(int *count)
{
    *count = int(sizeof kLocalCommands / sizeof kLocalCommands[0]);
    return kLocalCommands;
}

const LocalCommand *LocalCommandTable::find(const QString &word, const QString &argument)
{
    for (const LocalCommand &row : kLocalCommands) {
        // A known word with an unfitting argument finds nothing: "debug" alone fails Required and
        // ends as null, like an unknown word.
        if (wordMatches(row, word) && argumentMatches(row, argument))
            return &row;
    }
    return nullptr;
}

bool LocalCommandTable::remoteMayRun(const LocalCommand *row) { return row && row->sender == LocalCommandSender::AnySource; }

QString LocalCommandTable::wordRest(const LocalCommand &row, const QString &word)
{
    // For the row "c:" the word "C:abc" gives "abc": two characters are cut, whatever their case.
    return row.match == LocalCommandMatch::Prefix ? word.mid(int(qstrlen(row.word))) : QString();
}
