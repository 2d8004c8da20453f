/*
 * Looks up interface texts through QCoreApplication, passing text and context as Latin-1 bytes;
 * the shorter overload goes through the longer one.
 */
#include "qmlui/data/krtranslator.h"

#include <QtCore/QCoreApplication>

namespace KR {

QString KrTranslator::translate(const QString &str, const QString &context)
{
    const QByteArray c = context.toLatin1();
    const QByteArray s = str.toLatin1();
    return QCoreApplication::translate(c.constData(), s.constData());
}

QString KrTranslator::translate(const QString &str) { return translate(str, QString()); }

} // namespace KR

#include "moc_krtranslator.cpp"
