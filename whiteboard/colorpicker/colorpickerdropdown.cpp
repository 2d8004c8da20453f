/*
 * Builds a menu out of push buttons instead of menu actions and turns their clicks into three
 * signals. The constructor makes one button for each row of a static table and stores the colour
 * on the button itself. A button group gathers the swatch clicks into a single slot, which reads
 * that colour back. Each slot hides the menu before it emits.
 */
#include "colorpickerdropdown.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QPushButton>

namespace KR {

const char *const ColorPickerDropdown::SwatchColorProperty = "swatchColor";

namespace {
// One swatch: its cell in the grid, its object name, its tool tip and its colour in parts from 0
// to 255.
struct Swatch {
    int row;
    int column;
    const char *name;
    const char *toolTip;
    int r, g, b;
};

// Swatches fill grid rows 1 to 3; the wide buttons take rows 4 and 5, so a further row of swatches
// means moving those down.
const Swatch kSwatches[] = {
    {1, 0, "yellow", QT_TRANSLATE_NOOP("ColorPickerDropdown", "Yellow"), 255, 255, 0},
    {1, 1, "green", QT_TRANSLATE_NOOP("ColorPickerDropdown", "Green"), 0, 255, 0},
    {1, 2, "turquoise", QT_TRANSLATE_NOOP("ColorPickerDropdown", "Turquoise"), 0, 255, 255},
    {1, 3, "pink", QT_TRANSLATE_NOOP("ColorPickerDropdown", "Pink"), 255, 0, 255},
    {1, 4, "blue", QT_TRANSLATE_NOOP("ColorPickerDropdown", "Blue"), 0, 0, 255},
    {2, 0, "red", QT_TRANSLATE_NOOP("ColorPickerDropdown", "Red"), 255, 0, 0},
    {2, 1, "darkblue", QT_TRANSLATE_NOOP("ColorPickerDropdown", "Dark Blue"), 0, 0, 127},
    {2, 2, "pushButton", QT_TRANSLATE_NOOP("ColorPickerDropdown", "Teal"), 0, 127, 127},
    {2, 3, "darkgreen", QT_TRANSLATE_NOOP("ColorPickerDropdown", "Dark Green"), 0, 127, 0},
    {2, 4, "purple", QT_TRANSLATE_NOOP("ColorPickerDropdown", "Violet"), 127, 0, 127},
    {3, 0, "darkred", QT_TRANSLATE_NOOP("ColorPickerDropdown", "Dark Red"), 127, 0, 0},
    {3, 1, "darkyellow", QT_TRANSLATE_NOOP("ColorPickerDropdown", "Dark Yellow"), 127, 127, 0},
    {3, 2, "darkgray", QT_TRANSLATE_NOOP("ColorPickerDropdown", "Gray"), 127, 127, 127},
    {3, 3, "lightgray", QT_TRANSLATE_NOOP("ColorPickerDropdown", "Light Gray"), 190, 190, 190},
    {3, 4, "black", QT_TRANSLATE_NOOP("ColorPickerDropdown", "Black"), 0, 0, 0},
};
} // namespace

ColorPickerDropdown::ColorPickerDropdown(QWidget *parent)
    : QMenu(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ColorPickerDropdown"));
    resize(144, 142);
    setWindowIcon(QIcon(QStringLiteral(":/wb/Resources/colorwheel.png")));
    setWindowTitle(tr("Colorpicker"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(4);
    grid->setContentsMargins(4, 4, 4, 4);
    // The group does no layout; it only reports which of its buttons was clicked.
    m_colorButtonGroup = new QButtonGroup(this);
    m_colorButtonGroup->setObjectName(QStringLiteral("colorButtonGroup"));
    for (const Swatch &s : kSwatches) {
        const QColor colour(s.r, s.g, s.b);
        auto *button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(s.name));
        button->setToolTip(tr(s.toolTip));
        button->setMinimumSize(24, 24);
        button->setMaximumSize(24, 24);
        button->setIconSize(QSize(25, 25));
        button->setFlat(true);
        // Wrapping one side in QByteArray compares the text; two plain char pointers would be
        // compared by address. Only green goes without the padding.
        const QString padding = s.name == QByteArray("green") ? QString() : QStringLiteral("padding: 1px;");
        // name() gives the colour as #rrggbb, so 0, 0, 127 becomes #00007f. One arg() call fills
        // both places at once.
        button->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid grey; background-color: %1; %2 }"
                                             "QPushButton:default { border-color: grey; }"
                                             "QPushButton:hover { border-color: red; }")
                                  .arg(colour.name(), padding));
        // clickedColor() reads this property, so the colour never has to be parsed out of the
        // style sheet.
        button->setProperty(SwatchColorProperty, colour);
        m_colorButtonGroup->addButton(button);
        grid->addWidget(button, s.row, s.column);
    }
    m_noColor = new QPushButton(tr("No Color"), this);
    m_noColor->setObjectName(QStringLiteral("noColor"));
    m_noColor->setIconSize(QSize(20, 20));
    m_noColor->setStyleSheet(QStringLiteral("QPushButton { border-bottom: 1px solid grey; }"
                                            "QPushButton:default { border-color: grey; }"));
    // Row 4, column 0, one row high and five columns wide: the full width of the swatches.
    grid->addWidget(m_noColor, 4, 0, 1, 5);
    m_stopHighlighting = new QPushButton(tr("Stop Highlighting"), this);
    m_stopHighlighting->setObjectName(QStringLiteral("stopHighlighting"));
    grid->addWidget(m_stopHighlighting, 5, 0, 1, 5);

    // The signal may be overloaded, so the one that passes the button is picked by its argument
    // type.
    connect(m_colorButtonGroup, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
            &ColorPickerDropdown::clickedColor);
    connect(m_noColor, &QPushButton::clicked, this, &ColorPickerDropdown::noColorClicked);
    connect(m_stopHighlighting, &QPushButton::clicked, this, &ColorPickerDropdown::stopHighlightingClicked);
}

ColorPickerDropdown::~ColorPickerDropdown() = default;

void ColorPickerDropdown::clickedColor(QAbstractButton *button)
{
    // These buttons are not menu actions, so a click does not close the menu by itself. Hiding
    // first means receivers run with the menu already gone.
    hide();
    // The slot is public and may be called with null; the menu then closes without a colour being
    // sent.
    if (button)
        emit changeColor(button->property(SwatchColorProperty).value<QColor>());
}

void ColorPickerDropdown::noColorClicked()
{
    hide();
    emit noColor();
}

void ColorPickerDropdown::stopHighlightingClicked()
{
    hide();
    emit stopHighlighting();
}

} // namespace KR

#include "moc_colorpickerdropdown.cpp"
