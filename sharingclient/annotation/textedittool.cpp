/*
 * Holds the editor's font in m_font and offers the controls that change it. Each font control
 * alters one attribute there and then emits the whole font, so a receiver needs no earlier state.
 * The alignment is not stored: alignment() reads it from the four checkable buttons. A click on
 * one of those goes first to TextInput, which applies it to the text, and then to a slot here that
 * keeps the other three unchecked.
 */
#include "sharingclient/annotation/textedittool.h"

#include "sharingclient/annotation/annotationtoolbar.h"
#include "sharingclient/annotation/textinput.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QFontComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QToolButton>

namespace Annotation {

const QList<int> &TextEditTool::sizes()
{
    static const QList<int> list{6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
    return list;
}

TextEditTool::TextEditTool(CAnnotationEngine *engine, AnnotationToolbar *toolbar, TextInput *owner)
    : QFrame(owner), m_engine(engine), m_toolbar(toolbar), m_owner(owner)
{
    // Without a toolbar m_font stays the application's default font.
    if (m_toolbar)
        m_font = m_toolbar->font();
    setAutoFillBackground(false);
    setFrameStyle(0);
    setObjectName(QStringLiteral("editTextTool"));
    setWindowTitle(QStringLiteral(" "));

    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(2);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setObjectName(QStringLiteral("HBoxLayout"));

    m_family = new QFontComboBox(this);
    m_family->setObjectName(QStringLiteral("FontComboBox"));
    m_family->setMinimumSize(0, 20);
    m_family->setMaximumSize(152, 20);
    m_family->setCurrentFont(m_font);
    m_family->setEditable(false);
    // Connected after the current font is set, so that setting it up emits nothing.
    connect(m_family, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { SlotSetFontFamily(m_family->itemText(index)); });
    m_layout->addWidget(m_family);
    if (m_engine)
        m_engine->shareWindow(m_family->effectiveWinId(), true);

    m_size = new QComboBox(this);
    m_size->setObjectName(QStringLiteral("WidthComboBox"));
    m_size->setMinimumSize(0, 20);
    m_size->setMaximumSize(50, 20);
    m_size->setEditable(false);
    for (int size : sizes())
        m_size->addItem(QString::number(size));
    // A size that is not listed gives index -1 and leaves the box without a selection, while
    // m_font keeps that size: 12 selects index 6, 13 selects nothing. Set before the connection
    // below, so that it emits no font.
    m_size->setCurrentIndex(sizes().indexOf(m_font.pointSize()));
    connect(m_size, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        // Index -1 means that nothing is selected, so there is no size to read.
        if (index >= 0)
            SlotSetFontSize(m_size->itemText(index));
    });
    m_layout->addWidget(m_size);

    m_bold = addButton(QStringLiteral("pushButtonBold"), tr("Bold Text"), QStringLiteral("textbold.png"));
    m_italic = addButton(QStringLiteral("pushButtonItalic"), tr("Italic Text"), QStringLiteral("textitalic.png"));
    m_underline = addButton(QStringLiteral("pushButtonUline"), tr("Underline Text"), QStringLiteral("textunder.png"));
    m_justify = addButton(QStringLiteral("pushButtonJustify"), tr("Justify Text"), QStringLiteral("textjustify.png"));
    m_left = addButton(QStringLiteral("pushButtonLJustify"), tr("Left Justify Text"), QStringLiteral("textleft.png"));
    m_center = addButton(QStringLiteral("pushButtonCenter"), tr("Center Text"), QStringLiteral("textcenter.png"));
    m_right = addButton(QStringLiteral("pushButtonRJustify"), tr("Right Justify Text"), QStringLiteral("textright.png"));
    // setChecked() does not emit clicked, so no alignment slot runs here; the state simply matches
    // the fallback of alignment().
    m_left->setChecked(true);

    connect(m_bold, &QToolButton::clicked, this, &TextEditTool::SlotSetBold);
    connect(m_italic, &QToolButton::clicked, this, &TextEditTool::SlotSetItalic);
    connect(m_underline, &QToolButton::clicked, this, &TextEditTool::SlotSetUnderline);
    // Qt calls slots in the order of connection, so these run before the slots of this class,
    // while the formerly chosen button is still checked. They must therefore use their own fixed
    // alignment and not ask alignment().
    if (m_owner) {
        connect(m_justify, &QToolButton::clicked, m_owner, &TextInput::SlotTextJustify);
        connect(m_left, &QToolButton::clicked, m_owner, &TextInput::SlotTextLeft);
        connect(m_center, &QToolButton::clicked, m_owner, &TextInput::SlotTextCenter);
        connect(m_right, &QToolButton::clicked, m_owner, &TextInput::SlotTextRight);
    }
    connect(m_justify, &QToolButton::clicked, this, &TextEditTool::SlotSetJustifyAlign);
    connect(m_left, &QToolButton::clicked, this, &TextEditTool::SlotSetLeftAlign);
    connect(m_center, &QToolButton::clicked, this, &TextEditTool::SlotSetCenterAlign);
    connect(m_right, &QToolButton::clicked, this, &TextEditTool::SlotSetRightAlign);
}

// Appends to m_layout, which must exist by now; the order of the calls is the order of the buttons
// in the bar. Being checkable, a button passes its new state with clicked.
QToolButton *TextEditTool::addButton(const QString &name, const QString &toolTip, const QString &icon)
{
    auto *button = new QToolButton(this);
    button->setAutoRaise(true);
    button->setCheckable(true);
    button->setMinimumSize(0, 22);
    button->setMaximumSize(22, 22);
    button->setToolTip(toolTip);
    button->setObjectName(name);
    button->setIcon(QIcon(QStringLiteral(":/Images/Resources/") + icon));
    m_layout->addWidget(button);
    return button;
}

// Tests the buttons in turn, with left as the fallback. TextInput uses the result to give a fresh
// document the alignment the bar shows.
Qt::Alignment TextEditTool::alignment() const
{
    if (m_justify->isChecked())
        return Qt::AlignJustify;
    if (m_center->isChecked())
        return Qt::AlignCenter;
    if (m_right->isChecked())
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

void TextEditTool::SlotSetFontFamily(const QString &family)
{
    m_font.setFamily(family);
    emit signalNewFont(m_font);
}

void TextEditTool::SlotSetFontSize(const QString &size)
{
    bool ok = false;
    const int points = size.toInt(&ok, 10);
    // Text that is no number, or a number below 1, leaves the size alone, but the unchanged font
    // is still emitted: "14" sets 14 points, "0" changes nothing.
    if (ok && points > 0)
        m_font.setPointSize(points);
    emit signalNewFont(m_font);
}

void TextEditTool::SlotSetBold(bool on)
{
    m_font.setBold(on);
    emit signalNewFont(m_font);
}

void TextEditTool::SlotSetItalic(bool on)
{
    m_font.setItalic(on);
    emit signalNewFont(m_font);
}

void TextEditTool::SlotSetUnderline(bool on)
{
    m_font.setUnderline(on);
    emit signalNewFont(m_font);
}

// Runs after Qt has already toggled the clicked button, with its new state in on. With left
// checked, a click on centre arrives as true and unchecks left; a second click on centre arrives
// as false and checks it again. setChecked() emits no clicked, so the slots don't call each other
// in a loop.
void TextEditTool::setAlignButton(QToolButton *button, bool on)
{
    if (!on) {
        // One alignment is always chosen: a click on the checked one leaves it checked.
        button->setChecked(true);
        return;
    }
    for (QToolButton *other : {m_justify, m_left, m_center, m_right}) {
        if (other != button)
            other->setChecked(false);
    }
}

void TextEditTool::SlotSetJustifyAlign(bool on)
{
    setAlignButton(m_justify, on);
}

void TextEditTool::SlotSetLeftAlign(bool on)
{
    setAlignButton(m_left, on);
}

void TextEditTool::SlotSetCenterAlign(bool on)
{
    setAlignButton(m_center, on);
}

void TextEditTool::SlotSetRightAlign(bool on)
{
    setAlignButton(m_right, on);
}

} // namespace Annotation

#include "moc_textedittool.cpp"
