#pragma once
// Annotation::TextInput: the text editor popup of a canvas. A click with the text tool opens it;
// Done places the text as a TextDisplayFrame on the canvas and announces it to the shape builder.
// The editor owns the canvas's placed texts. Each placed text keeps a number that is unique on its
// canvas until the canvas is cleared, so that the editor's list and the shape history always name
// the same text.

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QSharedPointer>
#include <QtGui/QFont>
#include <QtWidgets/QDialog>

#include <memory>

class CAnnotationEngine;
class QTextDocument;
class QTextEdit;
class QToolButton;

namespace Annotation {

class AnnotationToolbar;
class TextDisplayFrame;
class TextEditTool;

class TextInput : public QDialog
{
    Q_OBJECT
public:
    TextInput(CAnnotationEngine *engine, AnnotationToolbar *toolbar, QWidget *canvas);
    ~TextInput() override;

    void activateFrames();
    void deactivateFrames();
    // Removes the placed text with that number and announces it with signalTextDelete.
    void deleteFrame(int number);
    void deleteAllFrames();

    void setScreenOffset(const QPoint &offset) { m_screenOffset = offset; }
    QPoint screenOffset() const { return m_screenOffset; }
    QWidget *canvas() const { return m_canvas; }
    QTextEdit *textArea() const { return m_textArea; }
    const QList<TextDisplayFrame *> &frames() const { return m_frames; }
    TextDisplayFrame *currentText() const { return m_current; }
    CAnnotationEngine *engine() const { return m_engine; }

signals:
    // A clone of the placed text's document, its geometry on the canvas and its number.
    void signalTextReady(QSharedPointer<QTextDocument> document, QRect geometry, int number);
    void signalTextCancel();
    void signalTextDelete(int number);

public slots:
    void showTextEditor(const QPoint &position);
    void showTextEditor(TextDisplayFrame *text);
    void SlotFontChanged(const QFont &font);
    void SlotDoneTextEdit();
    void SlotTextJustify();
    void SlotTextLeft();
    void SlotTextCenter();
    void SlotTextRight();
    void SlotCancelTextEdit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void resetEditor();
    void prepareTextFocus();
    void share(QWidget *window);
    // Gives the text area a document of its own, empty or a copy of source.
    void freshTextDocument(const QTextDocument *source);

    CAnnotationEngine *m_engine;
    AnnotationToolbar *m_toolbar;
    QToolButton *m_done;
    QToolButton *m_cancel;
    TextEditTool *m_fontTool;
    QWidget *m_buttonRow;
    QTextEdit *m_textArea;
    QPoint m_dragOffset;
    TextDisplayFrame *m_current = nullptr;
    QList<TextDisplayFrame *> m_frames;
    std::unique_ptr<QTextDocument> m_savedCopy;
    bool m_moved = false;
    QPoint m_screenOffset;
    QWidget *m_canvas;
    int m_nextNumber = 0;
};

} // namespace Annotation
