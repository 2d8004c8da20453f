/*
 * Lets the user pick a new canvas size and shows it on the slide while the dialog is open. The
 * width and height spin boxes hold the new size: presets, the percentage and the fit to contents
 * write into them, and their change signals run through sizeChanged to preview, which alters the
 * slide directly. The opening size is kept from the start, because the slide's own rectangle no
 * longer tells it after the first preview. OK turns the result into commands for one slide or the
 * whole workbook; Cancel previews the opening size again.
 */
#include "resizecanvasdialog.h"
#include "app/core/krfilewriter.h"

#include "whiteboard/commands/abstractcommand.h"
#include "whiteboard/commands/setbackgroundrectcommand.h"
#include "whiteboard/scene/graphicsscene.h"
#include "whiteboard/scene/graphicsview.h"
#include "whiteboard/workbook/workbook.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

namespace KR {

namespace {

// A normal slide always holds its nine item handles: more items means it has contents.
constexpr int kHandleItems = 9;


QRectF canvasRect(const QSize &size)
{
    return QRectF(QPointF(0, 0), QSizeF(size));
}

// The slide's contents size, or the default canvas size of an empty slide.
QSize fitSize(GraphicsScene *slide)
{
    // Exactly nine items still count as an empty slide; from the tenth on the contents decide the
    // size.
    if (slide->items().size() > kHandleItems)
        return slide->contentsRect().size();
    return slide->defaultCanvasSize();
}

} // namespace

// The form, for example 800x600, must stay that of the combo box entries: findText compares it
// exactly, and sizeComboBoxValueChanged splits an entry at the x.
QString ResizeCanvasDialog::sizeText(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// A null slide, or a scene that is not a GraphicsScene, leaves m_slide null; the dialog then still
// works but changes no canvas. The fields are filled before the signals are connected, so opening
// the dialog previews nothing.
ResizeCanvasDialog::ResizeCanvasDialog(QGraphicsScene *slide, QSize currentSize)
    : QDialog(nullptr)
    , m_slide(qobject_cast<GraphicsScene *>(slide))
{
    buildForm();
    m_openingSize = slide ? slide->sceneRect().size().toSize() : currentSize;

    m_bySize->setChecked(true);
    // The spin boxes clamp to their ranges while m_openingSize keeps the true value: a slide 20000
    // wide shows 16000 here, but Cancel still puts back 20000.
    m_width->setValue(m_openingSize.width());
    m_height->setValue(m_openingSize.height());
    m_originalSizeValue->setText(sizeText(m_openingSize));
    m_newSizeValue->setText(sizeText(m_openingSize));
    const int preset = m_sizes->findText(sizeText(currentSize), Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_sizes->setCurrentIndex(preset >= 0 ? preset : 0);

    connect(m_sizes, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ResizeCanvasDialog::sizeComboBoxValueChanged);
    connect(m_width, qOverload<int>(&QSpinBox::valueChanged), this, &ResizeCanvasDialog::spinboxWidthChanged);
    connect(m_height, qOverload<int>(&QSpinBox::valueChanged), this, &ResizeCanvasDialog::spinboxHeightChanged);
    connect(m_percentage, qOverload<int>(&QSpinBox::valueChanged), this,
            &ResizeCanvasDialog::spinboxPercentageChanged);
    // Pressed comes before the button is checked, so the slot must go by the id, not by isChecked.
    // Calling setChecked from code does not emit it, so the other slots can switch the mode
    // without starting a recalculation.
    connect(m_modes, &QButtonGroup::idPressed, this,
            &ResizeCanvasDialog::currentRadioButtonChanged);
    connect(m_makeDefault, &QPushButton::clicked, this, &ResizeCanvasDialog::setCurrentValuesAsDefault);

    // Set by hand to suit the By Size mode checked above, since that setChecked does not reach
    // updateWidgetStates.
    m_percentage->setEnabled(false);
    m_sizes->setEnabled(true);
    m_height->setEnabled(true);
    m_width->setEnabled(true);
    m_defaultSizeValue->setText(sizeText(m_slide ? m_slide->defaultCanvasSize() : QSize()));

    // Replaces the 12 point font and the 108 by 30 size that buildForm gave this button.
    QFont font = m_makeDefault->font();
    font.setPointSize(8);
    m_makeDefault->setFont(font);
    m_makeDefault->setGeometry(150, 165, 80, 24);

    QPoint corner(0, 0);
    if (GraphicsView *view = m_slide ? m_slide->firstView() : nullptr)
        corner = view->window()->pos();
    setGeometry(corner.x() + 200, corner.y() + 200, width() - 30, height());
}

ResizeCanvasDialog::~ResizeCanvasDialog() = default;

void ResizeCanvasDialog::buildForm()
{
    setObjectName(QStringLiteral("ResizeCanvasDialog"));
    resize(279, 338);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setMinimumSize(0, 0);
    setWindowIcon(QIcon(QStringLiteral(":/wb/Resources/quillmark-new-logo.png")));
    setModal(true);
    setWindowTitle(QCoreApplication::translate("ResizeCanvasDialog", "Resize Canvas"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *outer = new QGroupBox(this);
    auto *outerLayout = new QVBoxLayout(outer);
    outerLayout->setSpacing(2);
    outerLayout->setContentsMargins(2, 2, 2, 2);
    auto *resize = new QGroupBox(QCoreApplication::translate("ResizeCanvasDialog", "Resize"), outer);
    // The controls in this group have fixed coordinates and no layout, so the height must be
    // given; the lowest control ends at 165 + 30 = 195.
    resize->setMinimumHeight(200);

    // Widgets are created without a parent; this hands them to the group, which then owns and
    // deletes them.
    auto place = [resize](QWidget *w, int x, int y, int width, int height) {
        w->setParent(resize);
        w->setGeometry(x, y, width, height);
    };
    m_fitToContents = new QRadioButton(QCoreApplication::translate("ResizeCanvasDialog", "Fit to Whiteboard Contents"));
    place(m_fitToContents, 10, 20, 231, 21);
    m_byPercentage = new QRadioButton(QCoreApplication::translate("ResizeCanvasDialog", "By Percentage:"));
    place(m_byPercentage, 10, 50, 111, 21);
    m_percentage = new QSpinBox;
    // The range has to come before the value: a new spin box ends at 99 and would cut 100 down to
    // that. The same holds for width and height below.
    m_percentage->setRange(1, 400);
    m_percentage->setSingleStep(5);
    m_percentage->setValue(100);
    place(m_percentage, 130, 50, 61, 19);
    place(new QLabel(QCoreApplication::translate("ResizeCanvasDialog", "%")), 200, 50, 16, 21);
    m_bySize = new QRadioButton(QCoreApplication::translate("ResizeCanvasDialog", "By Size:"));
    place(m_bySize, 10, 80, 82, 21);
    m_sizes = new QComboBox;
    // Only the presets may contain a lower-case x, since the slot recognises the custom entry by
    // its absence; this binds translations of "Custom" too.
    m_sizes->addItems({QStringLiteral("1280x1024"), QStringLiteral("1024x768"), QStringLiteral("800x600"),
                       QStringLiteral("640x480"), QStringLiteral("480x320"), QCoreApplication::translate("ResizeCanvasDialog", "Custom")});
    place(m_sizes, 100, 80, 91, 22);
    place(new QLabel(QCoreApplication::translate("ResizeCanvasDialog", "pixels")), 200, 80, 41, 21);
    place(new QLabel(QCoreApplication::translate("ResizeCanvasDialog", "Width:")), 60, 110, 61, 21);
    m_width = new QSpinBox;
    m_width->setRange(16, MaxWidth);
    m_width->setSingleStep(16);
    m_width->setValue(800);
    place(m_width, 130, 110, 61, 21);
    place(new QLabel(QCoreApplication::translate("ResizeCanvasDialog", "pixels")), 200, 110, 41, 21);
    place(new QLabel(QCoreApplication::translate("ResizeCanvasDialog", "Height:")), 60, 140, 61, 21);
    m_height = new QSpinBox;
    m_height->setRange(8, MaxHeight);
    m_height->setSingleStep(8);
    m_height->setValue(600);
    place(m_height, 130, 140, 61, 21);
    place(new QLabel(QCoreApplication::translate("ResizeCanvasDialog", "pixels")), 200, 140, 41, 21);
    m_applyToAll = new QCheckBox(QCoreApplication::translate("ResizeCanvasDialog", "Apply to All Slides"));
    place(m_applyToAll, 10, 170, 141, 17);
    m_makeDefault = new QPushButton(QCoreApplication::translate("ResizeCanvasDialog", "Make Default"));
    QFont font = m_makeDefault->font();
    font.setPointSize(12);
    m_makeDefault->setFont(font);
    // Keeps Enter for the OK button even while this one has the focus.
    m_makeDefault->setAutoDefault(false);
    place(m_makeDefault, 150, 165, 108, 30);

    // No ids are given, so the group assigns its own; the slots therefore look the button up by id
    // instead of comparing numbers.
    m_modes = new QButtonGroup(this);
    m_modes->addButton(m_byPercentage);
    m_modes->addButton(m_fitToContents);
    m_modes->addButton(m_bySize);

    auto *summary = new QGroupBox(QCoreApplication::translate("ResizeCanvasDialog", "Summary"), outer);
    summary->setFlat(false);
    summary->setFixedHeight(90);
    auto *grid = new QGridLayout(summary);
    grid->setSpacing(2);
    grid->setContentsMargins(2, 2, 2, 2);
    auto addRow = [grid](int row, const QString &name, QLabel *value) {
        auto *label = new QLabel(name);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, row, 0);
        value->setAlignment(Qt::AlignCenter);
        grid->addWidget(value, row, 1);
    };
    m_originalSizeValue = new QLabel(QStringLiteral("800x600"));
    m_newSizeValue = new QLabel(QStringLiteral("800x600"));
    m_defaultSizeValue = new QLabel(QStringLiteral("800x600"));
    addRow(0, QCoreApplication::translate("ResizeCanvasDialog", "Original Size:"), m_originalSizeValue);
    addRow(1, QCoreApplication::translate("ResizeCanvasDialog", "New Size:"), m_newSizeValue);
    addRow(2, QCoreApplication::translate("ResizeCanvasDialog", "Default Size:"), m_defaultSizeValue);

    outerLayout->addWidget(resize);
    outerLayout->addWidget(summary);
    layout->addWidget(outer);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &ResizeCanvasDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &ResizeCanvasDialog::reject);
    m_sizes->setCurrentIndex(0);
}

QSize ResizeCanvasDialog::enteredSize() const
{
    return QSize(m_width->value(), m_height->value());
}

// Each setValue that changes something previews by itself: going from 800x600 to 1024x768 passes
// through 1024x600.
void ResizeCanvasDialog::setSize(const QSize &size)
{
    m_width->setValue(size.width());
    m_height->setValue(size.height());
}

void ResizeCanvasDialog::sizeComboBoxValueChanged(int index)
{
    if (m_syncing)
        return;
    m_bySize->setChecked(true);
    // The text is taken once, before the spin boxes change: setting the width runs sizeChanged,
    // which moves the combo box to another entry, so reading the current entry for the height
    // would give the wrong preset.
    const QString text = m_sizes->itemText(index);
    const int x = text.indexOf(QLatin1Char('x'));
    if (x < 0) {
        // "Custom": the user types the size.
        m_width->setFocus();
        m_width->selectAll();
        return;
    }
    m_width->setValue(text.left(x).toInt());
    m_height->setValue(text.mid(x + 1).toInt());
}

void ResizeCanvasDialog::spinboxWidthChanged(int width)
{
    sizeChanged(QSize(width, m_height->value()));
}

void ResizeCanvasDialog::spinboxHeightChanged(int height)
{
    sizeChanged(QSize(m_width->value(), height));
}

void ResizeCanvasDialog::sizeChanged(const QSize &size)
{
    m_newSizeValue->setText(sizeText(size));
    // Moving the combo box emits its change signal; without this flag the slot would write a
    // preset's numbers over the size just entered and switch the mode to By Size.
    m_syncing = true;
    const int preset = m_sizes->findText(sizeText(size), Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_sizes->setCurrentIndex(preset >= 0 ? preset : 0);
    m_syncing = false;
    preview(enteredSize());
}

// Changes the slide directly and pushes no command, so trying out sizes leaves no trail of undo
// steps. The rectangle is set before the background image is loaded again.
void ResizeCanvasDialog::preview(const QSize &size)
{
    if (!m_slide)
        return;
    const QRectF rect = canvasRect(size);
    m_slide->setBackgroundRect(rect);
    if (GraphicsView *view = m_slide->firstView())
        view->setSceneRect(rect);
    m_slide->loadBackgroundImage(m_slide->backgroundImageId());
}

void ResizeCanvasDialog::spinboxPercentageChanged(int percent)
{
    // The percentage applies to the opening size, not the current one, so steps do not add up: 50
    // gives 400x300 from 800x600, and 100 then gives 800x600 again.
    m_byPercentage->setChecked(true);
    // Multiplying first matters in integer arithmetic, as percent / 100 would be 0 below 100.
    // Fractions are dropped, and the spin boxes raise small results: 1 percent of 800x600 is 8x6,
    // which becomes 16x8.
    m_width->setValue(percent * m_openingSize.width() / 100);
    m_height->setValue(percent * m_openingSize.height() / 100);
}

// By Size has no branch because it starts from whatever size the spin boxes hold. The fit also
// needs a slide; without one the size stays.
void ResizeCanvasDialog::currentRadioButtonChanged(int id)
{
    QAbstractButton *button = m_modes->button(id);
    if (button == m_byPercentage) {
        m_width->setValue(m_percentage->value() * m_openingSize.width() / 100);
        m_height->setValue(m_percentage->value() * m_openingSize.height() / 100);
    } else if (button == m_fitToContents && m_slide) {
        setSize(fitSize(m_slide));
    }
    updateWidgetStates(id);
}

void ResizeCanvasDialog::updateWidgetStates(int id)
{
    QAbstractButton *button = m_modes->button(id);
    // An id unknown to the group gives a null button, which matches none of the three and leaves
    // the widgets alone.
    if (button != m_byPercentage && button != m_bySize && button != m_fitToContents)
        return;
    const bool percentage = button == m_byPercentage;
    const bool bySize = button == m_bySize;
    m_percentage->setEnabled(percentage);
    m_sizes->setEnabled(bySize);
    m_height->setEnabled(bySize);
    m_width->setEnabled(bySize);
}

// Takes effect at once and does not depend on OK: Cancel restores the canvas but not the default.
// The size goes both to the open slide and to the user's settings.
void ResizeCanvasDialog::setCurrentValuesAsDefault()
{
    const QSize size = enteredSize();
    if (m_slide)
        m_slide->setDefaultCanvasSize(size);
    const QString text = sizeText(size);
    QToolTip::showText(mapToGlobal(m_makeDefault->pos() + QPoint(0, 15)),
                       QCoreApplication::translate("ResizeCanvasDialog", "Default canvas size set to ") + text);
    m_defaultSizeValue->setText(text);
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                       QStringLiteral("CorvaView"));
    settings.setValue(QStringLiteral("wb_DefaultCanvasSize"), size);
    KrFileWriter::syncSettings(settings);
}

void ResizeCanvasDialog::accept()
{
    if (!m_slide) {
        QDialog::done(1);
        return;
    }
    const QRectF newRect = canvasRect(enteredSize());
    // The old rectangle must come from the opening size, because the previews have already changed
    // the slide's own; otherwise undo would lead back to the last preview.
    const QRectF opening = canvasRect(m_openingSize);
    m_slide->setBackgroundRect(newRect);
    auto *book = dynamic_cast<Workbook *>(m_slide->workbook());
    // Without a workbook the choice of all slides falls back to the current slide alone.
    if (!m_applyToAll->isChecked() || !book) {
        pushCommand(std::make_unique<SetBackgroundRectCommand>(m_slide, opening, newRect, true, -1));
        m_slide->loadBackgroundImage(m_slide->backgroundImageId());
    } else if (m_fitToContents->isChecked()) {
        for (GraphicsView *view : book->slideViews()) {
            GraphicsScene *slide = view ? view->graphicsScene() : nullptr;
            if (!slide)
                continue;
            // Each slide is fitted to its own contents, so the slides may end up with different
            // sizes, unlike the other modes, which hand one pair of rectangles to the workbook.
            const QRectF target = canvasRect(fitSize(slide));
            // Only the current slide was previewed; the others still carry their old size in their
            // scene rectangle.
            const QRectF old = slide == m_slide ? opening : slide->sceneRect();
            // A slide with next to nothing on it keeps its size.
            if (old == target || target.width() <= 24 || target.height() <= 16)
                continue;
            pushCommand(std::make_unique<SetBackgroundRectCommand>(slide, old, target, true, -1));
            slide->loadBackgroundImage(slide->backgroundImageId());
        }
    } else {
        book->resizeAllSlides(opening, newRect);
    }
    QDialog::done(1);
}

void ResizeCanvasDialog::reject()
{
    // Escape and the window's close button also end here, so a preview does not outlive a
    // dismissed dialog.
    preview(m_openingSize);
    QDialog::done(0);
}

} // namespace KR
