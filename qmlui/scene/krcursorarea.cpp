/*
 * Gives a scene area its own cursor, either a standard shape or an image with a movable hot spot,
 * and shows it through the application-wide stack of override cursors. Entering compares the
 * area's cursor with the one in force before changing the stack, and leaving pops an entry.
 */
#include "qmlui/scene/krcursorarea.h"

#include <QtGui/QBitmap>
#include <QtGui/QGuiApplication>
#include <QtGui/QPixmap>

namespace {

bool hasImage(const QCursor &cursor)
{
    return cursor.shape() == Qt::BitmapCursor && !cursor.pixmap().isNull();
}

} // namespace

KrCursorArea::KrCursorArea(QQuickItem *parent) : QQuickItem(parent)
{
    setAcceptHoverEvents(true);
}

void KrCursorArea::setShape(Qt::CursorShape shape)
{
    m_shape = shape;
    setCursor(QCursor(shape));
}

void KrCursorArea::setImageShape(const QString &path)
{
    QPixmap image(path);
    // A path that does not load as it stands is tried as a resource by swapping its first
    // character for a colon: "./img/a.png" becomes ":/img/a.png".
    if (image.isNull() && !path.isEmpty())
        image = QPixmap(QLatin1Char(':') + path.mid(1));
    // An image that cannot be loaded leaves the previous cursor and path in place.
    if (image.isNull())
        return;
    m_imagePath = path;
    // A hot spot of -1, -1 makes Qt use the image's centre, (16, 16) for one of 32 by 32.
    setCursor(QCursor(image, -1, -1));
}

int KrCursorArea::hotX() const
{
    return cursor().hotSpot().x();
}

void KrCursorArea::setHotX(int x)
{
    const QCursor current = cursor();
    // Only an image cursor can be rebuilt with another hot spot; for a standard shape the call
    // does nothing.
    if (hasImage(current))
        setCursor(QCursor(current.pixmap(), x, current.hotSpot().y()));
}

int KrCursorArea::hotY() const
{
    return cursor().hotSpot().y();
}

void KrCursorArea::setHotY(int y)
{
    const QCursor current = cursor();
    if (hasImage(current))
        setCursor(QCursor(current.pixmap(), current.hotSpot().x(), y));
}

void KrCursorArea::restoreOverrideCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

void KrCursorArea::hoverEnterEvent(QHoverEvent *event)
{
    QQuickItem::hoverEnterEvent(event);
    const QCursor mine = cursor();
    const QCursor *active = QGuiApplication::overrideCursor();
    if (!active) {
        QGuiApplication::setOverrideCursor(mine);
    } else if (!hasImage(mine)) {
        // Entering an area of the cursor already shown pops it instead of stacking a second one.
        if (active->shape() == mine.shape())
            QGuiApplication::restoreOverrideCursor();
        else
            QGuiApplication::setOverrideCursor(mine);
    } else if (active->pixmap().cacheKey() != mine.pixmap().cacheKey()) {
        QGuiApplication::setOverrideCursor(mine);
    }
}

void KrCursorArea::hoverLeaveEvent(QHoverEvent *event)
{
    QQuickItem::hoverLeaveEvent(event);
    // Qt ignores this call when the stack is empty.
    QGuiApplication::restoreOverrideCursor();
}

#include "moc_krcursorarea.cpp"
