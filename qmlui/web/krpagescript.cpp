/*
 * Builds the script texts that carry a command to a page, and checks texts before they are used.
 * showRoom goes through onCmd, and onCmd through literal, so escaping happens in one place.
 */
#include "qmlui/web/krpagescript.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

QString KrPageScript::literal(const QJsonValue &value)
{
    QByteArray text;
    if (value.isObject())
        text = QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    else if (value.isArray())
        text = QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    else {
        // A lone value: written as the only element of an array, then unwrapped.
        text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        // Cuts the array's brackets: ["a"] becomes "a", quotes kept.
        text = text.mid(1, text.size() - 2);
    }
    QString out = QString::fromUtf8(text);
    // In compact JSON these two characters can occur only inside strings, so replacing them over
    // the whole text leaves its structure alone.
    out.replace(QChar(0x2028), QLatin1String("\\u2028"));
    out.replace(QChar(0x2029), QLatin1String("\\u2029"));
    return out;
}

QString KrPageScript::onCmd(const QJsonObject &answer)
{
    return QStringLiteral("Ext.app.onCmd(%1)").arg(literal(answer));
}

QString KrPageScript::showRoom(const QString &accessCode)
{
    return onCmd(QJsonObject{{QStringLiteral("action"), QStringLiteral("showRoom")},
                             {QStringLiteral("accesscode"), accessCode}});
}

bool KrPageScript::isJsonObject(const QString &text, QJsonObject *out)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    if (out)
        *out = doc.object();
    return true;
}

QString KrPageScript::accessCode(const QString &text)
{
    if (text.isEmpty() || text.size() > 10)
        return QString();
    // toInt alone would also take a sign or surrounding blanks, such as "+5", so each character
    // must be an ASCII digit first.
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return QString();
    bool ok = false;
    // Ten digits can still overflow: "2147483647" passes, "2147483648" leaves ok false and gives
    // an empty text.
    const int value = text.toInt(&ok, 10);
    return ok ? QString::number(value) : QString();
}
