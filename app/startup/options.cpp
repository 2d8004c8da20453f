/*
 * Keeps the option letters of the current start as one lower-case string and, beside it, a list of
 * those that wait for the user's consent. The string contains the waiting letters too; value()
 * hides them until confirmHeld() empties the list. Both are process-wide, so each setText()
 * replaces the earlier letters and drops what was still waiting.
 */
#include "app/startup/options.h"
#include "app/core/kr.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

namespace {
QString g_text;
// Held letters from an outside source, in the help text's forms ("s", "d/d+", "d-").
QStringList g_held;

// The help text's lines: letter form and description.
const struct
{
    // Has to match the strings setText() puts into g_held exactly, since confirmHeld() finds its
    // descriptions by this form; a held letter without a match would be missing from the question.
    const char *form;
    const char *description;
} kLetterHelp[] = {
    {"v-", QT_TRANSLATE_NOOP("Options", "Voice disabled for this call")},
    {"s", QT_TRANSLATE_NOOP("Options", "Auto-accept Support, remote-control and presentation requests")},
    {"m", QT_TRANSLATE_NOOP("Options", "Minimize TQ4 on startup")},
    {"d/d+", QT_TRANSLATE_NOOP("Options", "Auto-share Desktop if you are the host (keeps setting)")},
    {"d-", QT_TRANSLATE_NOOP("Options", "Do not auto-share Desktop (keeps setting)")},
    {"r", QT_TRANSLATE_NOOP("Options", "Reconnect on disconnect even if good disconnect")},
};

// Looks for "-" first, so off wins when a letter is given twice: "m+m-" gives 0. In "mv-", v gives
// 0, m gives 1 and s gives -1. The letter must be lower case, like the stored text.
int valueIn(const QString &text, QChar letter)
{
    if (text.contains(QString(letter) + QLatin1Char('-')))
        return 0;
    if (text.contains(QString(letter) + QLatin1Char('+')))
        return 1;
    return text.contains(letter) ? 1 : -1;
}

// A letter d in any form that is in force keeps the auto-share choice for later meetings.
void keepAutoShare()
{
    const int d = Options::value(QLatin1Char('d'));
    // A held or absent d gives -1 and leaves the stored setting alone; "d-" stores false, "d" or
    // "d+" true.
    if (d >= 0)
        Kr::setSetting(QStringLiteral("pref_autoShare_tq5"), d == 1);
}
} // namespace

QString Options::text() { return g_text; }

void Options::setText(const QString &text, Source source)
{
    g_text = text.toLower();
    g_held.clear();
    if (source == Source::Outside) {
        // Only s switched on is held; "s-" takes effect at once. From outside, "sd-m" holds "s"
        // and "d-" while m already counts as 1.
        if (valueIn(g_text, QLatin1Char('s')) == 1)
            g_held << QStringLiteral("s");
        if (const int d = valueIn(g_text, QLatin1Char('d')); d >= 0)
            g_held << (d == 0 ? QStringLiteral("d-") : QStringLiteral("d/d+"));
    }
    keepAutoShare();
}

int Options::value(QChar letter)
{
    for (const QString &held : qAsConst(g_held)) {
        if (held.at(0) == letter)
            return -1;
    }
    return valueIn(g_text, letter);
}

QString Options::heldText()
{
    QString letters;
    for (const QString &held : qAsConst(g_held))
        letters += held.at(0);
    return letters;
}

bool Options::confirmHeld(QWidget *parent)
{
    if (g_held.isEmpty())
        return false;
    QStringList lines;
    for (const auto &help : kLetterHelp) {
        if (g_held.contains(QLatin1String(help.form)))
            lines << QStringLiteral("- ") + tr(help.description);
    }
    const bool yes = Kr::confirmYesNo(
        tr("A link or another program asks to change how TQ4 works:") + QStringLiteral("\n")
            + lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + tr("Allow this?"),
        parent, true, true);
    // Refusing both held letters turns "sd-m" into "m": the sign goes with its letter, or it would
    // attach to the letter before it.
    if (!yes) {
        // Refused letters are gone, as if never given.
        for (const QString &held : qAsConst(g_held))
            g_text.remove(QRegularExpression(QRegularExpression::escape(held.left(1)) + QStringLiteral("[+-]?")));
    }
    // Must come before keepAutoShare(), which reads d through value() and would still see it as
    // held.
    g_held.clear();
    if (yes)
        keepAutoShare();
    return yes;
}

void Options::clearLetter(QChar letter)
{
    g_text.remove(QRegularExpression(QRegularExpression::escape(QString(letter).toLower()) + QStringLiteral("[+-]?")));
    // Runs backwards because removeAt() shifts the later entries down.
    for (int i = g_held.size() - 1; i >= 0; --i) {
        if (g_held.at(i).at(0) == letter.toLower())
            g_held.removeAt(i);
    }
}

bool Options::startMinimized() { return value(QLatin1Char('m')) == 1; }
bool Options::flagN() { return value(QLatin1Char('n')) == 1; }
bool Options::flagC() { return value(QLatin1Char('c')) == 1; }
bool Options::autoAccept() { return value(QLatin1Char('s')) == 1; }
bool Options::reconnectAlways() { return value(QLatin1Char('r')) == 1; }
// Passes the three-way value on, so callers can tell "v-" (0) from no v at all (-1).
int Options::voice() { return value(QLatin1Char('v')); }

QString Options::helpText()
{
    QStringList lines;
    for (const auto &help : kLetterHelp)
        lines << QStringLiteral("  ") + QLatin1String(help.form) + QLatin1Char('\t') + tr(help.description);
    return lines.join(QStringLiteral("<br />\r\n"));
}
