#include "qmlui/data/krnotifications.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonArray>

namespace KR {

namespace {
// Members in the order the scene's commands have always been written: action first.
QString command(const QString &action, const QString &accessCode, const QString &name)
{
    auto quoted = [](const QString &text) {
        // A one-element array serialises the text with JSON's escapes; strip the brackets.
        const QByteArray a = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
        return QString::fromUtf8(a.mid(1, a.size() - 2));
    };
    QString cmd = QStringLiteral("{\"action\":\"%1\"").arg(action);
    if (!accessCode.isNull())
        cmd += QStringLiteral(",\"ac\":") + quoted(accessCode) + QStringLiteral(",\"name\":") + quoted(name);
    return cmd + QLatin1Char('}');
}
} // namespace

QString KrNotifications::loadPresentationCmd() { return command(QStringLiteral("loadpresentation"), {}, {}); }

QString KrNotifications::hideListCmd(const QString &accessCode, const QString &name)
{
    return command(QStringLiteral("hideList"), accessCode.isNull() ? QLatin1String("") : accessCode, name);
}

QString KrNotifications::unhideListCmd(const QString &accessCode, const QString &name)
{
    return command(QStringLiteral("unhideList"), accessCode.isNull() ? QLatin1String("") : accessCode, name);
}

QString KrNotifications::showOfflineCmd() { return command(QStringLiteral("showOffline"), {}, {}); }

} // namespace KR

#include "moc_krnotifications.cpp"
