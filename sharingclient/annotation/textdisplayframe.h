#pragma once
// Annotation::TextDisplayFrame: a placed text: a transparent child of the canvas showing a picture
// of the formatted text. While the text tool is chosen it can be dragged, reopened in the editor
// (double-click or "Edit") and removed ("Delete").

#include <QtCore/QPoint>
#include <QtGui/QColor>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include <memory>

class CAnnotationEngine;
class QMenu;
class QTextDocument;

namespace Annotation {

class AnnotationToolbar;
class TextInput;

class TextDisplayFrame : public QWidget
{
    Q_OBJECT
public:
    TextDisplayFrame(CAnnotationEngine *engine, AnnotationToolbar *toolbar, const QPoint &position,
                     TextInput *editor);
    ~TextDisplayFrame() override;

    // Renders the text from a copy of document.
    void setDocument(const QTextDocument *document);
    void activate();
    void deactivate();
    bool isActive() const { return m_active; }

    QTextDocument *document() const { return m_document.get(); }
    int number() const { return m_number; }
    void setNumber(int number) { m_number = number; }
    QPoint position() const { return m_position; }
    void setPosition(const QPoint &position) { m_position = position; }
    QColor color() const { return m_color; }
    void setColor(const QColor &color) { m_color = color; }
    int angle() const { return m_angle; }
    const QPixmap &picture() const { return m_picture; }
    QMenu *contextMenu() const { return m_menu; }

public slots:
    void SlotGetEditor();
    void SlotDeleteFrame();
    void SlotAddTextAngle();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    CAnnotationEngine *m_engine;
    QPoint m_dragOffset;
    QPixmap m_picture;
    bool m_active = false;
    QMenu *m_menu;
    int m_angle = 0;
    TextInput *m_editor;
    QPoint m_position;
    int m_number = 0;
    std::unique_ptr<QTextDocument> m_document;
    QColor m_color;
};

} // namespace Annotation
