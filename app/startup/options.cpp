#include "app/startup/options.h"
#include "app/core/kr.h"

namespace {
QString g_text;
} // namespace

QString Options::text() { return g_text; }

void Options::setText(const QString &text)
{
    g_text = text.toLower();
    if (g_text.contains(QLatin1Char('d')))
        Kr::setSetting(QStringLiteral("pref_autoShare_tq5"), value(QLatin1Char('d')) == 1);
}

int Options::value(QChar letter)
{
    if (g_text.contains(QString(letter) + QLatin1Char('-')))
        return 0;
    if (g_text.contains(QString(letter) + QLatin1Char('+')))
        return 1;
    return g_text.contains(letter) ? 1 : -1;
}

bool Options::startMinimized() { return value(QLatin1Char('m')) == 1; }
bool Options::flagN() { return value(QLatin1Char('n')) == 1; }
bool Options::flagC() { return value(QLatin1Char('c')) == 1; }
bool Options::autoAccept() { return value(QLatin1Char('s')) == 1; }
bool Options::reconnectAlways() { return value(QLatin1Char('r')) == 1; }
int Options::voice() { return value(QLatin1Char('v')); }

QString Options::helpText()
{
    const QString lines[] = {
        QStringLiteral("  v-\t") + tr("Voice disabled for this call"),
        QStringLiteral("  s\t") + tr("Auto-accept Support, remote-control and presentation requests"),
        QStringLiteral("  m\t") + tr("Minimize TQ4 on startup"),
        QStringLiteral("  d/d+\t") + tr("Auto-share Desktop if you are the host (keeps setting)"),
        QStringLiteral("  d-\t") + tr("Do not auto-share Desktop (keeps setting)"),
        QStringLiteral("  r\t") + tr("Reconnect on disconnect even if good disconnect"),
    };
    QStringList joined;
    for (const QString &line : lines)
        joined << line;
    return joined.join(QStringLiteral("<br />\r\n"));
}
