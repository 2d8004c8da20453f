/*
 * Builds a tool bar in two stages, then shows, hides, enables or translates its parts.
 * buildToolBar comes first, since buildFontFrame makes its frame a child of that bar and refuses
 * to run without it. The widget pointers are plain members filled during building, so the other
 * methods test toolBar, widthGroup or fontFrame before they touch what hangs on them. Texts given
 * while building are provisional: retranslate overwrites them at the end of each stage, and again
 * when the event filter sees the bar's language change.
 */
#include "wbpropertiesbar.h"
#include "whiteboard/tools/wbcombobox.h"
#include <QtCore/QEvent>
#include <QtWidgets/QAction>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

namespace KR {

namespace {

// QT_TRANSLATE_NOOP leaves the strings as they are and marks them for the translation tools. The
// same words serve as lookup keys in the style combo and as source texts for tr in retranslate.
const char *const kFillStyleNames[] = {QT_TRANSLATE_NOOP("KR::WbPropertiesBar", "Outline"),
                                       QT_TRANSLATE_NOOP("KR::WbPropertiesBar", "Filled"),
                                       QT_TRANSLATE_NOOP("KR::WbPropertiesBar", "Solid")};

const char kPropertiesBarStyle[] =
    "QToolBar { spacing: 0px; background-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, "
    "stop: 0 #dadbde, stop: 1 #f6f7fa);}";

// A small checkable button of the font frame's rows.
QPushButton *fontButton(QFrame *frame, const char *icon, const char *tip)
{
    auto *b = new QPushButton(QIcon(QStringLiteral(":/wb/Resources/%1.png").arg(QLatin1String(icon))), QString(), frame);
    b->setCheckable(true);
    b->setToolTip(QLatin1String(tip));
    b->setMaximumSize(25, 25);
    // The frame must already have its layout; buttonRow creates it before it calls here.
    frame->layout()->addWidget(b);
    return b;
}

} // namespace

// The guarded pointer is null when another owner has already deleted the bar, and deleting null
// does nothing. The groups and the font frame are children of the bar and go with it.
WbPropertiesBar::~WbPropertiesBar() { delete toolBar.data(); }

bool WbPropertiesBar::buildToolBar(QAction *restore)
{
    if (toolBar)
        return false;
    toolBar = new QToolBar(QStringLiteral("Properties"));
    toolBar->setStyleSheet(QLatin1String(kPropertiesBarStyle));
    toolBar->setIconSize(QSize(24, 24));
    toolBar->setObjectName(QStringLiteral("m_propertiesToolbar"));
    toolBar->setMinimumHeight(44);

    // Counts as the bar's first widget, before the container and the font frame.
    auto *spacer = new QFrame(toolBar);
    spacer->setMinimumSize(1, 44);
    toolBar->addWidget(spacer);
    auto *container = new QFrame(toolBar);
    auto *row = new QHBoxLayout(container);
    row->setSpacing(3);
    row->setContentsMargins(2, 0, 2, 0);

    // A labelled control of the row, hidden until the tool wants it.
    auto group = [&](QFrame *&frame, QLabel *&label, const QString &text, QWidget *control) {
        frame = new QFrame(container);
        auto *column = new QVBoxLayout(frame);
        column->setSpacing(0);
        column->setContentsMargins(0, 0, 0, 0);
        label = new QLabel(text, frame);
        column->addWidget(label, 0, Qt::AlignCenter);
        // The controls are created without a parent and get one here, so the frame owns them and
        // hides them together with their label.
        control->setParent(frame);
        column->addWidget(control, 0, Qt::AlignCenter);
        row->addWidget(frame);
        frame->hide();
    };

    widthSpin = new QSpinBox;
    widthSpin->setToolTip(QStringLiteral("Pen line width"));
    // Range and value are set before WbToolState connects to the spin box, so building reports no
    // change to it.
    widthSpin->setRange(1, 100);
    widthSpin->setValue(2);
    group(widthGroup, widthLabel, QStringLiteral("Width:"), widthSpin);

    sidesSpin = new QSpinBox;
    sidesSpin->setToolTip(QStringLiteral("Number of polygon's sides"));
    sidesSpin->setRange(3, 25);
    sidesSpin->setValue(3);
    group(sidesGroup, sidesLabel, QStringLiteral("Sides:"), sidesSpin);

    styleCombo = new WbComboBox;
    for (const char *name : kFillStyleNames) {
        styleCombo->addItem(QLatin1String(name));
        styleCombo->setItemData(styleCombo->count() - 1, QLatin1String(name), FillStyleNameRole);
    }
    styleCombo->setToolTip(QStringLiteral("Fill style"));
    styleCombo->setCurrentIndex(0);
    group(styleGroup, styleLabel, QStringLiteral("Style:"), styleCombo);

    toolBar->addWidget(container);
    toolBar->installEventFilter(this);
    retranslate();
    // The action stays the caller's: addAction does not take ownership. It is hidden until a tool
    // or a selected shape asks for it.
    if (restore) {
        toolBar->addAction(restore);
        restore->setVisible(false);
    }
    return true;
}

bool WbPropertiesBar::buildFontFrame()
{
    if (!toolBar || fontFrame)
        return false;
    fontFrame = new QFrame(toolBar);
    auto *grid = new QGridLayout(fontFrame);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);

    fontLabel = new QLabel(QStringLiteral("Font:"), fontFrame);
    fontFamilyCombo = new WbComboBox(fontFrame);
    fontFamilyCombo->setMinimumWidth(115);
    fontFamilyCombo->setMaximumWidth(115);
    fontFamilyCombo->setToolTip(QStringLiteral("Font Family"));
    fontFamilyCombo->addItems({QStringLiteral("Courier New"), QStringLiteral("Arial"), QStringLiteral("Times New Roman")});
    fontFamilyCombo->setCurrentIndex(0);
    grid->addWidget(fontLabel, 0, 0, Qt::AlignCenter);
    grid->addWidget(fontFamilyCombo, 0, 1, Qt::AlignCenter);

    fontSizeLabel = new QLabel(QStringLiteral("Size:"), fontFrame);
    fontSizeCombo = new WbComboBox(fontFrame);
    for (int size : {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        fontSizeCombo->addItem(QString::number(size));
    // Index 2 is the third entry, size 8. Together with index 0 of the families the frame starts
    // at Courier New 8, until WbToolState::showFont selects the font in use.
    fontSizeCombo->setCurrentIndex(2);
    fontSizeCombo->setToolTip(QStringLiteral("Font Size"));
    grid->addWidget(fontSizeLabel, 1, 0, Qt::AlignCenter);
    grid->addWidget(fontSizeCombo, 1, 1, Qt::AlignCenter);

    // A row of the grid: a label and a frame of small checkable buttons in one group.
    struct RowButton
    {
        // Address of the member that receives the new button, so one table both describes a row
        // and fills the members.
        QPushButton **button;
        const char *icon;
        const char *tip;
    };
    auto buttonRow = [this, grid](int row, const QString &label, bool exclusive, std::initializer_list<RowButton> buttons,
                                  QLabel *&rowLabel, QFrame *&frame, QButtonGroup *&group) {
        frame = new QFrame(fontFrame);
        auto *layout = new QHBoxLayout(frame);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(2);
        group = new QButtonGroup(fontFrame);
        // Bold and italic can be on together, so the style row is not exclusive; the alignment row
        // is, and a click there releases the other buttons.
        group->setExclusive(exclusive);
        for (const RowButton &entry : buttons) {
            *entry.button = fontButton(frame, entry.icon, entry.tip);
            group->addButton(*entry.button);
        }
        rowLabel = new QLabel(label, fontFrame);
        grid->addWidget(rowLabel, row, 0, Qt::AlignCenter);
        grid->addWidget(frame, row, 1, Qt::AlignCenter);
    };
    buttonRow(2, QStringLiteral("Style:"), false,
              {{&boldButton, "text_bold", "Bold"},
               {&italicButton, "text_italics", "Italic"},
               {&underlineButton, "text_underlined", "Underline"},
               {&strikeButton, "text_strikethrough", "Strikethrough"}},
              fontStyleLabel, fontStyleFrame, fontStyleGroup);
    buttonRow(3, QStringLiteral("Alignment:"), true,
              {{&alignLeftButton, "text_align_left", "Align Left"},
               {&alignCenterButton, "text_align_center", "Align Center"},
               {&alignRightButton, "text_align_right", "Align Right"},
               {&alignJustifyButton, "text_align_justified", "Justified"}},
              fontAlignLabel, fontAlignFrame, fontAlignGroup);

    // The font frame itself is not hidden, its eight labels and contents are. It therefore keeps
    // its place in the bar and needs no showing later.
    setFontControlsVisible(false);
    toolBar->addWidget(fontFrame);
    retranslate();
    return true;
}

// Names the two button frames instead of the buttons in them, since hiding or disabling a frame
// takes its buttons along. Before the font frame exists the list is empty, and the two setters
// that loop over it do nothing.
QList<QWidget *> WbPropertiesBar::fontControls() const
{
    if (!fontFrame)
        return {};
    return {fontLabel, fontFamilyCombo, fontSizeLabel, fontSizeCombo, fontStyleLabel, fontStyleFrame, fontAlignLabel,
            fontAlignFrame};
}

void WbPropertiesBar::setFontControlsVisible(bool visible)
{
    for (QWidget *w : fontControls())
        w->setVisible(visible);
}

void WbPropertiesBar::setFontControlsEnabled(bool enabled)
{
    for (QWidget *w : fontControls())
        w->setEnabled(enabled);
}

void WbPropertiesBar::setGroupsVisible(bool width, bool sides, bool style)
{
    // The three groups are created together in buildToolBar, so testing one of them covers all.
    if (!widthGroup)
        return;
    widthGroup->setVisible(width);
    sidesGroup->setVisible(sides);
    styleGroup->setVisible(style);
}

bool WbPropertiesBar::eventFilter(QObject *watched, QEvent *event)
{
    // The type first: the bar's destructor sends events too, and by then the bar is no longer a
    // QToolBar that a guarded pointer could hand out.
    if (event->type() == QEvent::LanguageChange && watched == toolBar)
        retranslate();
    // The base class answers false, so the bar still handles the event itself.
    return QObject::eventFilter(watched, event);
}

// The two blocks are tested apart because buildToolBar calls this before the font frame exists.
void WbPropertiesBar::retranslate()
{
    if (!toolBar)
        return;
    toolBar->setWindowTitle(tr("Properties"));
    if (widthGroup) {
        widthLabel->setText(tr("Width:"));
        widthSpin->setToolTip(tr("Pen line width"));
        sidesLabel->setText(tr("Sides:"));
        sidesSpin->setToolTip(tr("Number of polygon's sides"));
        styleLabel->setText(tr("Style:"));
        styleCombo->setToolTip(tr("Fill style"));
        for (int i = 0; i < styleCombo->count(); ++i) {
            // The blank entry WbToolState adds for a mixed selection has no name under this role,
            // so its text is left alone.
            const QString name = styleCombo->itemData(i, FillStyleNameRole).toString();
            if (!name.isEmpty())
                styleCombo->setItemText(i, tr(name.toLatin1().constData()));
        }
    }
    if (fontFrame) {
        fontLabel->setText(tr("Font:"));
        fontFamilyCombo->setToolTip(tr("Font Family"));
        fontSizeLabel->setText(tr("Size:"));
        fontSizeCombo->setToolTip(tr("Font Size"));
        fontStyleLabel->setText(tr("Style:"));
        fontAlignLabel->setText(tr("Alignment:"));
        boldButton->setToolTip(tr("Bold"));
        italicButton->setToolTip(tr("Italic"));
        underlineButton->setToolTip(tr("Underline"));
        strikeButton->setToolTip(tr("Strikethrough"));
        alignLeftButton->setToolTip(tr("Align Left"));
        alignCenterButton->setToolTip(tr("Align Center"));
        alignRightButton->setToolTip(tr("Align Right"));
        alignJustifyButton->setToolTip(tr("Justified"));
    }
}

} // namespace KR
