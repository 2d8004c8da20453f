/*
 * Answers a request for a resource the document was not given without looking at its name: an
 * image gets a small crossed box, anything else an empty value.
 */
#include "safetextdocument.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

namespace KR {

namespace {

QImage placeholderPicture()
{
    QImage picture(16, 16, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QColor(160, 160, 160));
    painter.drawRect(0, 0, 15, 15);
    painter.drawLine(0, 0, 15, 15);
    painter.drawLine(0, 15, 15, 0);
    return picture;
}

} // namespace

QVariant SafeTextDocument::unknownResource(int type)
{
    if (type != QTextDocument::ImageResource)
        return QVariant();
    // Drawn once, on first use; the copies handed out share its pixels until one is changed.
    static const QImage placeholder = placeholderPicture();
    return placeholder;
}

QVariant SafeTextDocument::loadResource(int type, const QUrl &)
{
    return unknownResource(type);
}

} // namespace KR

#include "moc_safetextdocument.cpp"
