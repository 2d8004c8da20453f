#pragma once
// KrCursorArea: gives a region of the scene its own mouse cursor, a standard shape or an image.
// While the pointer is inside, the area's cursor is pushed as the application's override cursor
// (unless the same one is already active) and popped when the pointer leaves.

#include <QtQuick/QQuickItem>

class KrCursorArea : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(Qt::CursorShape shape READ shape WRITE setShape)
    Q_PROPERTY(QString imageShape READ imageShape WRITE setImageShape)
    Q_PROPERTY(int hotX READ hotX WRITE setHotX)
    Q_PROPERTY(int hotY READ hotY WRITE setHotY)
public:
    explicit KrCursorArea(QQuickItem *parent = nullptr);

    Qt::CursorShape shape() const { return m_shape; }
    void setShape(Qt::CursorShape shape);
    QString imageShape() const { return m_imagePath; }
    // Loads path, or, when that fails, path with its first character replaced by ":" (so
    // "./Images/x.png" names the resource ":/Images/x.png"); a path that loads neither way changes
    // nothing. The hot spot goes to the image's centre.
    void setImageShape(const QString &path);
    int hotX() const;
    void setHotX(int x);
    int hotY() const;
    void setHotY(int y);

public slots:
    void restoreOverrideCursor();

protected:
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;

private:
    Qt::CursorShape m_shape = Qt::ArrowCursor;
    QString m_imagePath;
};
