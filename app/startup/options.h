#pragma once
// Options: the option letters of the current dial string ("corvaview:4711|mv-").
// Each letter is a switch written alone or with "+" (on) or "-" (off) behind it.

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

class QWidget;

class Options
{
    Q_DECLARE_TR_FUNCTIONS(Options)
public:
    // Where the letters come from. Letters typed on the command line take effect at once. From an
    // outside source (the link handler, a second start over the single-instance channel, a web
    // page) the letters that give rights away or change stored settings (s on, d in any form) are
    // held: they count as absent until the user confirms them (confirmHeld).
    enum class Source { CommandLine, Outside };

    // All letters given, held ones included.
    static QString text();
    // Stores the letters in lower case; a letter d in any form also keeps the auto-share choice
    // (once confirmed, for an outside source).
    static void setText(const QString &text, Source source = Source::Outside);
    // 0 for "x-", 1 for "x+" or a bare "x", -1 when the letter is absent or held.
    static int value(QChar letter);

    // The letters held ("s", "d", "sd"); empty when none wait.
    static QString heldText();
    // Asks the user whether the held letters may take effect, naming what each does: yes applies
    // them, no drops them. Answers whether they were applied; false without asking when none wait.
    static bool confirmHeld(QWidget *parent);
    // Drops a letter in any form, held or not, as if it had never been given.
    static void clearLetter(QChar letter);

    static bool startMinimized();
    static bool flagN();
    static bool flagC();
    static bool autoAccept();
    static bool reconnectAlways();
    static int voice();

    static QString helpText();
};
