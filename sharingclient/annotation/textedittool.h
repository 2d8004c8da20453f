#pragma once
// Annotation::TextEditTool: the font tool bar of the text editor popup: font family and size,
// bold, italic and underline, and four paragraph alignments of which exactly one is checked.

#include <QtGui/QFont>
#include <QtWidgets/QFrame>

class CAnnotationEngine;
class QComboBox;
class QFontComboBox;
class QHBoxLayout;
class QToolButton;

namespace Annotation {

class AnnotationToolbar;
class TextInput;

class TextEditTool : public QFrame
{
    Q_OBJECT
public:
    TextEditTool(CAnnotationEngine *engine, AnnotationToolbar *toolbar, TextInput *owner);

    Qt::Alignment alignment() const;
    QFont currentFont() const { return m_font; }

    static const QList<int> &sizes();

signals:
    void signalNewFont(QFont font);

public slots:
    void SlotSetFontFamily(const QString &family);
    void SlotSetFontSize(const QString &size);
    void SlotSetBold(bool on);
    void SlotSetItalic(bool on);
    void SlotSetUnderline(bool on);
    void SlotSetJustifyAlign(bool on);
    void SlotSetLeftAlign(bool on);
    void SlotSetCenterAlign(bool on);
    void SlotSetRightAlign(bool on);

private:
    QToolButton *addButton(const QString &name, const QString &toolTip, const QString &icon);
    void setAlignButton(QToolButton *button, bool on);

    CAnnotationEngine *m_engine;
    AnnotationToolbar *m_toolbar;
    TextInput *m_owner;
    QHBoxLayout *m_layout;
    QFontComboBox *m_family;
    QComboBox *m_size;
    QToolButton *m_bold;
    QToolButton *m_italic;
    QToolButton *m_underline;
    QToolButton *m_justify;
    QToolButton *m_left;
    QToolButton *m_center;
    QToolButton *m_right;
    QFont m_font;
};

} // namespace Annotation
