/*
 * Builds a floating toolbar for text formatting and translates between its controls and signals
 * about the text's format. Outside code pushes the current format in through the setters; a user's
 * change runs a handler that emits the matching signal. Check boxes and combo boxes report changes
 * made by code just as they report clicks, so setCurrentFont and setVerticalAlignment raise
 * m_updating while they work and the handlers stay silent as long as it is set. Superscript and
 * subscript exclude each other through two further flags, and the colour dropdown drives the
 * highlighter button and its swatch.
 */
#include "textminitoolbar.h"

#include "whiteboard/colorpicker/colorpickerdropdown.h"
#include "whiteboard/colorpicker/wbdialogseam.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace KR {

namespace {
// Kept as text because the combo box is searched by text: setCurrentFont looks up the point size
// as a string, and fontSize() turns the chosen entry back into a number.
const char *const kSizes[] = {"6", "7", "8", "9", "10", "11", "12", "14", "16", "18",
                              "20", "22", "24", "26", "28", "36", "48", "72"};
// An index into kSizes, not a size. It must be moved along when entries are inserted before "10",
// since setCurrentFont also falls back to it.
constexpr int kDefaultSizeIndex = 4; // "10"

QPixmap filled(const QColor &colour, int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(colour);
    return pixmap;
}
} // namespace

TextMiniToolbar::TextMiniToolbar(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TextMiniToolbar"));
    // Only a starting size: the SetFixedSize constraint further down makes the window follow the
    // layout's size hint.
    resize(264, 62);
    setWindowIcon(QIcon(QStringLiteral(":/wb/Resources/quillmark-new-logo.png")));
    setWindowTitle(tr("Text Formatting"));
    auto *vertical = new QVBoxLayout(this);
    vertical->setObjectName(QStringLiteral("verticalLayout"));
    vertical->setSpacing(0);
    vertical->setContentsMargins(2, 2, 2, 2);

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    auto *row1 = new QHBoxLayout(frame);
    row1->setSpacing(2);
    row1->setContentsMargins(0, 0, 0, 2);
    m_textColorButton = new QPushButton(frame);
    m_textColorButton->setObjectName(QStringLiteral("textColor"));
    m_textColorButton->setFixedSize(26, 26);
    m_textColorButton->setStyleSheet(QStringLiteral("QPushButton {\n\tborder: 1px solid grey;\nbackground-color: white;\n}"));
    m_textColorButton->setIconSize(QSize(20, 20));
    m_textColorButton->setFlat(true);
    m_textColorButton->setToolTip(tr("Text Color"));
    row1->addWidget(m_textColorButton);
    m_familyBox = new QComboBox(frame);
    m_familyBox->setObjectName(QStringLiteral("comboBox"));
    m_familyBox->setFixedHeight(26);
    row1->addWidget(m_familyBox);
    m_sizeBox = new QComboBox(frame);
    m_sizeBox->setObjectName(QStringLiteral("fontSizeComboBox"));
    m_sizeBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_sizeBox->setFixedHeight(26);
    m_sizeBox->setInsertPolicy(QComboBox::NoInsert);
    for (const char *size : kSizes)
        m_sizeBox->addItem(QString::fromLatin1(size));
    m_sizeBox->setToolTip(tr("Font Size"));
    row1->addWidget(m_sizeBox);
    vertical->addWidget(frame);

    auto *frame2 = new QFrame(this);
    frame2->setObjectName(QStringLiteral("frame_2"));
    frame2->setFrameShape(QFrame::NoFrame);
    frame2->setFrameShadow(QFrame::Raised);
    auto *row2 = new QHBoxLayout(frame2);
    row2->setSpacing(2);
    row2->setContentsMargins(0, 0, 0, 0);
    m_highlighterSwatch = new QLabel(frame2);
    m_highlighterSwatch->setObjectName(QStringLiteral("highlighterColor"));
    m_highlighterSwatch->setFixedSize(26, 26);
    m_highlighterSwatch->setStyleSheet(QStringLiteral("QLabel {\n\tborder: 1px solid grey;\nbackground-color: white;\n}"));
    m_highlighterSwatch->setAlignment(Qt::AlignCenter);
    row2->addWidget(m_highlighterSwatch);
    m_highlighterButton = new QToolButton(frame2);
    m_highlighterButton->setObjectName(QStringLiteral("highlighterButton"));
    m_highlighterButton->setFixedSize(40, 26);
    m_highlighterButton->setIcon(QIcon(QStringLiteral(":/wb/Resources/highlighter.png")));
    m_highlighterButton->setIconSize(QSize(20, 20));
    m_highlighterButton->setCheckable(true);
    m_highlighterButton->setAutoRaise(true);
    m_highlighterButton->setArrowType(Qt::NoArrow);
    row2->addWidget(m_highlighterButton);
    m_bold = makeToggle("bold", ":/wb/Resources/text_bold.png", tr("Bold"));
    m_italic = makeToggle("italic", ":/wb/Resources/text_italics.png", tr("Italic"));
    m_underline = makeToggle("underline", ":/wb/Resources/text_underlined.png", tr("Underline"));
    m_strikeout = makeToggle("strikeout", ":/wb/Resources/text_strikethrough.png", tr("Strike out"));
    m_superscript = makeToggle("superscript", ":/wb/Resources/text_superscript.png", QString());
    m_subscript = makeToggle("subscript", ":/wb/Resources/text_subscript.png", QString());
    // makeToggle creates the buttons as children of the toolbar; here they move to the frame whose
    // layout places them.
    for (QPushButton *b : {m_bold, m_italic, m_underline, m_strikeout, m_superscript, m_subscript}) {
        b->setParent(frame2);
        row2->addWidget(b);
    }
    m_align = new QToolButton(frame2);
    m_align->setObjectName(QStringLiteral("align"));
    m_align->setFixedSize(30, 26);
    m_align->setIcon(QIcon(QStringLiteral(":/wb/Resources/text_align_left.png")));
    m_align->setIconSize(QSize(20, 20));
    m_align->setPopupMode(QToolButton::InstantPopup);
    m_align->setAutoRaise(true);
    m_align->setToolTip(tr("Alignment"));
    row2->addWidget(m_align);
    vertical->addWidget(frame2);
    m_familyBox->setCurrentIndex(-1);
    m_sizeBox->setCurrentIndex(kDefaultSizeIndex);

    // The boxes are filled and preset before their signals are connected, so building the toolbar
    // announces no font change. For the same reason m_fontFamily has to be set by hand to match
    // the first entry.
    m_familyBox->addItems({QStringLiteral("Courier New"), QStringLiteral("Arial"), QStringLiteral("Times New Roman")});
    m_familyBox->setCurrentIndex(0);
    m_fontFamily = QStringLiteral("Courier New");
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // Lets tool tips appear while another window is the active one, as happens when the user is
    // working in the text and only hovers over this tool window.
    setAttribute(Qt::WA_AlwaysShowToolTips);

    connect(m_bold, &QPushButton::toggled, this, &TextMiniToolbar::boldClicked);
    connect(m_italic, &QPushButton::toggled, this, &TextMiniToolbar::italicClicked);
    connect(m_underline, &QPushButton::toggled, this, &TextMiniToolbar::underlineClicked);
    connect(m_strikeout, &QPushButton::toggled, this, &TextMiniToolbar::strikeoutClicked);
    connect(m_superscript, &QPushButton::toggled, this, &TextMiniToolbar::superscriptClicked);
    connect(m_subscript, &QPushButton::toggled, this, &TextMiniToolbar::subscriptClicked);
    connect(m_highlighterButton, &QToolButton::toggled, this, &TextMiniToolbar::highlighterClicked);
    // A shortcut clicks its button, so it takes the same path through toggled and the handler as
    // the mouse does.
    m_bold->setShortcut(QKeySequence::Bold);
    m_italic->setShortcut(QKeySequence::Italic);
    m_underline->setShortcut(QKeySequence::Underline);

    // Holds the addresses of the action members, so that the loop below can create each action and
    // store it in its member. The order here is the order in the popup menu.
    const struct {
        QAction **action;
        const char *icon;
        QString text;
    } aligns[] = {
        {&m_alignLeftAction, ":/wb/Resources/text_align_left.png", tr("Align Left")},
        {&m_alignCenterAction, ":/wb/Resources/text_align_center.png", tr("Align Center")},
        {&m_alignRightAction, ":/wb/Resources/text_align_right.png", tr("Align Right")},
        {&m_justifyAction, ":/wb/Resources/text_align_justified.png", tr("Justify")},
    };
    // Being exclusive, the group unchecks the previous alignment when another is checked, which
    // setAlignment relies on.
    auto *group = new QActionGroup(this);
    group->setExclusive(true);
    for (const auto &a : aligns) {
        *a.action = new QAction(QIcon(QString::fromLatin1(a.icon)), a.text, this);
        (*a.action)->setCheckable(true);
        group->addAction(*a.action);
        m_align->addAction(*a.action);
    }
    // triggered comes from a user's choice and not from setChecked, so setAlignment does not run
    // this handler. The overload must be named because alignmentChanged is both this slot, taking
    // an action, and a signal taking an alignment.
    connect(group, &QActionGroup::triggered, this, QOverload<QAction *>::of(&TextMiniToolbar::alignmentChanged));

    connect(m_sizeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TextMiniToolbar::fontSizeChanged);
    // fontChanged is the handler defined below, not a signal; "emit" expands to nothing, so this
    // is a plain call. The signal that leaves the toolbar is fontFamilyChanged.
    connect(m_familyBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { emit fontChanged(m_familyBox->itemText(index)); });
    connect(m_textColorButton, &QPushButton::clicked, this, &TextMiniToolbar::foregroundColorClicked);

    // Replaces the plain tip given to makeToggle with one that names the shortcut, for example
    // "Bold (Ctrl+B)".
    m_bold->setToolTip(tr("Bold (") + QKeySequence(QKeySequence::Bold).toString(QKeySequence::PortableText) + QLatin1Char(')'));
    m_italic->setToolTip(tr("Italic (") + QKeySequence(QKeySequence::Italic).toString(QKeySequence::PortableText) + QLatin1Char(')'));
    m_underline->setToolTip(tr("Underline (") + QKeySequence(QKeySequence::Underline).toString(QKeySequence::PortableText) + QLatin1Char(')'));

    // Splits the button in two: the main part toggles highlighting, the arrow opens the colour
    // dropdown.
    m_highlighterButton->setPopupMode(QToolButton::MenuButtonPopup);
    // As wide as its rows need: at a fixed 230 pixels the second row's last button (Alignment)
    // was cut in half.
    vertical->setSizeConstraint(QLayout::SetFixedSize);

    // Parented to the toolbar because setMenu does not take ownership of the menu.
    m_colourDropDown = new ColorPickerDropdown(this);
    m_highlighterButton->setMenu(m_colourDropDown);
    connect(m_colourDropDown, &ColorPickerDropdown::changeColor, this, &TextMiniToolbar::highlighterColorChanged);
    connect(m_colourDropDown, &ColorPickerDropdown::noColor, this, &TextMiniToolbar::highlighterNoColor);
    connect(m_colourDropDown, &ColorPickerDropdown::stopHighlighting, this,
            &TextMiniToolbar::highlighterStopHighlighting);

    m_highlighterSwatch->setToolTip(
        tr("Highlighter Color - to change the color, pick a color from the dropdown box next to the Highlighter Mode button"));
    m_highlighterButton->setToolTip(
        tr("Enable or Disable Highlighter Mode - In this mode you can drag select text to highlight it"));
}

TextMiniToolbar::~TextMiniToolbar() = default;

// Creates a checkable button with no connections; the constructor wires up toggled afterwards. An
// empty toolTip, as for superscript and subscript, means that no tip is shown.
QPushButton *TextMiniToolbar::makeToggle(const char *name, const char *icon, const QString &toolTip)
{
    auto *button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(26, 26);
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setIconSize(QSize(20, 20));
    button->setCheckable(true);
    button->setFlat(true);
    button->setToolTip(toolTip);
    return button;
}

void TextMiniToolbar::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
}

// Shows the colour on the button and keeps it as the colour the picker starts from in
// foregroundColorClicked. It emits nothing.
void TextMiniToolbar::setTextColor(const QColor &colour)
{
    m_textColorButton->setIcon(QIcon(filled(colour, 23)));
    m_textColour = colour;
}

void TextMiniToolbar::setHighlighterColor(const QColor &colour)
{
    // Only the exact value of Qt::transparent, black with zero alpha, gets the picture for "no
    // colour". Any other colour is painted as it is, even one with zero alpha.
    if (colour == QColor(Qt::transparent))
        m_highlighterSwatch->setPixmap(QPixmap(QStringLiteral(":/wb/Resources/opaque.png")));
    else
        m_highlighterSwatch->setPixmap(filled(colour, 20));
    m_highlighterColour = colour;
}

// Shows a font in the controls without emitting change signals. Returns false, leaving the
// controls untouched, when the family is not in the list.
bool TextMiniToolbar::setCurrentFont(const QFont &font)
{
    m_updating = true;
    int i = m_familyBox->findText(font.family(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // The second search ignores case and accepts an entry that contains the name, so "courier"
    // selects "Courier New". It does not work the other way round: a longer name than the entry
    // finds nothing.
    if (i < 0)
        i = m_familyBox->findText(font.family(), Qt::MatchContains);
    if (i < 0) {
        // Every way out must clear the flag; left set, it would silence the handlers for good.
        m_updating = false;
        return false;
    }
    int j = m_sizeBox->findText(QString::number(font.pointSize()), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A size that is not listed, such as 13, shows as 10. So does a font sized in pixels, whose
    // pointSize() is -1.
    if (j < 0)
        j = kDefaultSizeIndex;
    m_familyBox->setCurrentIndex(i);
    m_sizeBox->setCurrentIndex(j);
    m_bold->setChecked(font.bold());
    m_italic->setChecked(font.italic());
    m_underline->setChecked(font.underline());
    m_strikeout->setChecked(font.strikeOut());
    m_updating = false;
    return true;
}

// Takes 1 for superscript and 2 for subscript; any other value clears both buttons. No change
// signal goes out.
void TextMiniToolbar::setVerticalAlignment(int alignment)
{
    m_updating = true;
    if (alignment == 1) {
        m_superscript->setChecked(true);
    } else if (alignment == 2) {
        m_subscript->setChecked(true);
    } else {
        m_superscript->setChecked(false);
        m_subscript->setChecked(false);
    }
    m_updating = false;
}

void TextMiniToolbar::setAlignment(Qt::Alignment alignment)
{
    QAction *action = nullptr;
    if (alignment == Qt::AlignLeft)
        action = m_alignLeftAction;
    else if (alignment == Qt::AlignCenter)
        action = m_alignCenterAction;
    else if (alignment == Qt::AlignRight)
        action = m_alignRightAction;
    else if (alignment == Qt::AlignJustify)
        action = m_justifyAction;
    // The comparisons are on the whole value, so an alignment combined with further flags, or
    // AlignHCenter alone, matches nothing and leaves the menu and icon as they were.
    if (!action)
        return;
    action->setChecked(true);
    // The icon is set here because checking the action does not trigger it, and so
    // alignmentChanged, which sets it after a user's choice, does not run.
    m_align->setIcon(action->icon());
}

// Unlike the font setters this does not raise m_updating, so a real change of state emits
// highlighterChanged. Setting the state it already has emits nothing.
void TextMiniToolbar::setHighlighterChecked(bool checked)
{
    m_highlighterButton->setChecked(checked);
}

bool TextMiniToolbar::isBold() const { return m_bold->isChecked(); }
bool TextMiniToolbar::isItalic() const { return m_italic->isChecked(); }
bool TextMiniToolbar::isUnderline() const { return m_underline->isChecked(); }
bool TextMiniToolbar::isStrikeout() const { return m_strikeout->isChecked(); }
bool TextMiniToolbar::isSuperscript() const { return m_superscript->isChecked(); }
bool TextMiniToolbar::isSubscript() const { return m_subscript->isChecked(); }

int TextMiniToolbar::fontSize() const
{
    return m_sizeBox->currentText().toInt();
}

// Built from what the controls show, not from the font last given to setCurrentFont. A 13 point
// font put in comes back with 10 points, and a weight comes back only as bold or not bold.
QFont TextMiniToolbar::currentFont() const
{
    QFont font(m_familyBox->currentText());
    font.setPointSize(fontSize());
    font.setBold(isBold());
    font.setItalic(isItalic());
    font.setStrikeOut(isStrikeout());
    font.setUnderline(isUnderline());
    return font;
}

// Runs on every change of the button's state, by the user or by code; m_updating tells the two
// apart. The italic, underline, strikeout and highlighter handlers follow the same pattern.
void TextMiniToolbar::boldClicked(bool on)
{
    if (!m_updating)
        emit boldChanged(on);
}

void TextMiniToolbar::italicClicked(bool on)
{
    if (!m_updating)
        emit italicChanged(on);
}

void TextMiniToolbar::underlineClicked(bool on)
{
    if (!m_updating)
        emit underlineChanged(on);
}

void TextMiniToolbar::strikeoutClicked(bool on)
{
    if (!m_updating)
        emit strikeoutChanged(on);
}

// Keeps the pair exclusive while sending one signal per click. With subscript on, a click on
// superscript sets the busy flag and unchecks subscript; that runs subscriptClicked(false), which
// returns at once because of the flag. Listeners therefore get superscriptChanged(true) alone,
// with no subscriptChanged(false) before it.
void TextMiniToolbar::superscriptClicked(bool on)
{
    if (m_updating || m_subscriptBusy)
        return;
    m_superscriptBusy = true;
    m_subscript->setChecked(false);
    emit superscriptChanged(on);
    // Cleared only after the signal, so a directly connected listener that changes the subscript
    // button in response does not set off subscriptClicked's work either.
    m_superscriptBusy = false;
}

// The mirror image of superscriptClicked: each handler sets its own flag and tests the other's, so
// the two must be changed together.
void TextMiniToolbar::subscriptClicked(bool on)
{
    if (m_updating || m_superscriptBusy)
        return;
    m_subscriptBusy = true;
    m_superscript->setChecked(false);
    emit subscriptChanged(on);
    m_subscriptBusy = false;
}

void TextMiniToolbar::highlighterClicked(bool on)
{
    if (!m_updating)
        emit highlighterChanged(on);
}

void TextMiniToolbar::fontChanged(QString family)
{
    // Stored before the check of m_updating, so the remembered family also follows a change made
    // by setCurrentFont; only the signal is held back.
    m_fontFamily = family;
    if (!m_updating)
        emit fontFamilyChanged(family);
}

void TextMiniToolbar::fontSizeChanged(int index)
{
    if (!m_updating)
        emit fontSizeComboboxChanged(m_sizeBox->itemText(index).toInt(nullptr, 10));
}

void TextMiniToolbar::foregroundColorClicked()
{
    if (m_updating)
        return;
    // Passes on what the picker returns without storing it: the button and m_textColour keep the
    // old colour until setTextColor is called.
    emit foregroundColorChanged(WbDialogSeam::instance()->getColor(m_textColour, this));
}

void TextMiniToolbar::alignmentChanged(QAction *action)
{
    Qt::Alignment alignment = Qt::AlignLeft;
    // Left is the fallback for an action that is none of the four, and icon and alignment start
    // out as a matching pair.
    QAction *chosen = m_alignLeftAction;
    if (action == m_alignLeftAction) {
        alignment = Qt::AlignLeft;
    } else if (action == m_alignRightAction) {
        alignment = Qt::AlignRight;
        chosen = action;
    } else if (action == m_alignCenterAction) {
        alignment = Qt::AlignCenter;
        chosen = action;
    } else if (action == m_justifyAction) {
        alignment = Qt::AlignJustify;
        chosen = action;
    }
    // The icon follows the choice even while m_updating is set; only the signal depends on it.
    m_align->setIcon(chosen->icon());
    if (!m_updating)
        emit alignmentChanged(alignment);
}

// The colour is in place before the button is checked, so it is already stored when
// highlighterChanged(true) goes out. That signal is sent only if highlighting was off.
void TextMiniToolbar::highlighterColorChanged(QColor colour)
{
    setHighlighterColor(colour);
    m_highlighterButton->setChecked(true);
}

// Choosing no colour still turns highlighting on: the transparent colour is announced first, then
// shown in the swatch, and then the button is checked.
void TextMiniToolbar::highlighterNoColor()
{
    emit backgroundColorChanged(QColor(Qt::transparent));
    setHighlighterColor(QColor(Qt::transparent));
    m_highlighterButton->setChecked(true);
}

void TextMiniToolbar::highlighterStopHighlighting()
{
    m_highlighterButton->setChecked(false);
    // Called directly because setChecked(false) emits nothing when the button is already off; this
    // way listeners hear highlighterChanged(false) in that case too.
    highlighterClicked(false);
}

} // namespace KR

#include "moc_textminitoolbar.cpp"
