/*
 * Turns the selected shape of a scene to a whole-degree angle while the user moves a slider or
 * edits a spin box. The two controls copy their values to each other, and each change turns the
 * shape at once through rotateSelectedItem, without a command. OK then pushes one command that
 * leads from the angle and position given at opening to those now reached. The shape is looked up
 * in the selection at each use, so it may vanish while the dialog is open.
 */
#include "rotatedialog.h"

#include "whiteboard/commands/setshaperotateanglecommand.h"
#include "whiteboard/scene/graphicsscene.h"

#include <QtGui/QIcon>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGraphicsItem>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

namespace KR {

RotateDialog::RotateDialog(GraphicsScene *scene, double angle, QPointF position)
    : QDialog(nullptr)
    , m_scene(scene)
    , m_openingAngle(angle)
    , m_openingPos(position)
{
    buildForm();
    // Connected before the angle is set, so a nonzero opening value already moves the slider and
    // turns the shape to whole degrees: 45.7 becomes 45, and -90 becomes 270.
    connect(m_slider, &QSlider::valueChanged, this, &RotateDialog::sliderValueChanged);
    connect(m_spinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &RotateDialog::spinBoxValueChanged);
    // Whole degrees; a negative angle counts from 360. Clamped here: the spin box wraps, which
    // would turn 400 into some other angle.
    if (angle > 0)
        m_spinBox->setValue(qBound(0, int(angle), 359));
    else if (angle < 0)
        m_spinBox->setValue(qBound(0, int(360 + angle), 359));
    // With the number selected, typed digits replace it straight away.
    m_spinBox->setFocus();
    m_spinBox->selectAll();
}

RotateDialog::~RotateDialog() = default;

void RotateDialog::buildForm()
{
    setObjectName(QStringLiteral("RotateDialog"));
    setWindowTitle(tr("Custom Rotation"));
    setWindowIcon(QIcon(QStringLiteral(":/wb/Resources/quillmark-new-logo.png")));
    setFixedSize(429, 139);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(2);
    layout->setContentsMargins(2, 2, 2, 2);
    auto *box = new QGroupBox(this);
    box->setObjectName(QStringLiteral("groupBoxOuter"));
    layout->addWidget(box);
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(m_buttonBox);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &RotateDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &RotateDialog::reject);

    const auto label = [box](const char *name, const QString &text, const QRect &geometry) {
        auto *l = new QLabel(text, box);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(geometry);
        return l;
    };
    QLabel *title = label("labelRotation", tr("Angle (Degrees)"), QRect(150, 0, 121, 31));
    QFont big = title->font();
    big.setPointSize(12);
    title->setFont(big);
    m_slider = new QSlider(Qt::Horizontal, box);
    m_slider->setObjectName(QStringLiteral("sliderDegrees"));
    m_slider->setGeometry(20, 30, 331, 31);
    // Must equal the spin box range, or copying a value across would clamp it in one control and
    // change the other.
    m_slider->setRange(0, 359);
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_slider->setTickInterval(40);
    label("labelMinusOneEighty", tr("0\u00b0"), QRect(23, 60, 20, 21));
    label("labelMinusNinety", tr(" 90\u00b0"), QRect(96, 60, 30, 21));
    label("labelZero", tr(" 180\u00b0"), QRect(170, 60, 41, 21));
    label("labelNinety", tr("270\u00b0"), QRect(250, 60, 31, 21));
    label("labelOneEighty", tr("  359\u00b0"), QRect(320, 60, 41, 21));
    m_spinBox = new QSpinBox(box);
    m_spinBox->setObjectName(QStringLiteral("spinBoxDegrees"));
    m_spinBox->setGeometry(360, 30, 51, 22);
    m_spinBox->setRange(0, 359);
    m_spinBox->setSingleStep(1);
    // Stepping up from 359 goes on to 0, and down from 0 to 359.
    m_spinBox->setWrapping(true);
    m_spinBox->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    // Each typed digit counts at once: entering 90 turns the shape to 9 first and then to 90.
    m_spinBox->setKeyboardTracking(true);
    label("labelHint", tr("Hint: hold shift key to snap to 15\u00b0 increments "), QRect(50, 80, 301, 31));
}

// Returns the first selected item, or null without a scene or selection. Callers must not keep the
// pointer between events.
Item *RotateDialog::selectedItem() const
{
    if (!m_scene)
        return nullptr;
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    // Another participant may have removed the shape meanwhile: then there is nothing to turn.
    return selected.isEmpty() ? nullptr : m_scene->itemFromGraphicsItem(selected.first());
}

void RotateDialog::updateHandles()
{
    if (m_scene)
        m_scene->setItemHandles();
}

void RotateDialog::rotateSelectedItem(int angle)
{
    Item *item = selectedItem();
    auto *graphics = dynamic_cast<QGraphicsItem *>(item);
    if (!item || !graphics)
        return;
    // The turn need not be about the centre, so the centre's shift in the scene is measured and
    // added back to the position. A 100 by 40 shape at (0, 0) turning 90 degrees about its origin
    // moves its centre from (50, 20) to (-20, 50); adding (70, -30) returns it. This relies on
    // position and scene sharing the same axes and scale.
    const QPointF before = graphics->mapToScene(item->rect().center());
    item->setRotation(angle);
    const QPointF after = graphics->mapToScene(item->rect().center());
    item->setPos(item->pos() + before - after);
    updateHandles();
}

void RotateDialog::sliderValueChanged(int value)
{
    if (m_snapping) {
        // Integer division rounds down to a multiple of 15: 50 becomes 45, and 359 becomes 345.
        // Setting the slider calls this slot again with the rounded value, which then stays as it
        // is.
        value = value / 15 * 15;
        m_slider->setValue(value);
    }
    rotateSelectedItem(value);
    // This calls spinBoxValueChanged, which sets the slider in turn; the exchange ends because
    // setting an unchanged value emits no signal.
    m_spinBox->setValue(value);
}

void RotateDialog::spinBoxValueChanged(int value)
{
    rotateSelectedItem(value);
    m_slider->setValue(value);
}

void RotateDialog::keyPressEvent(QKeyEvent *event)
{
    // Shift must be the only modifier held; together with Ctrl, for example, it does not start
    // snapping.
    if (event->modifiers() == Qt::ShiftModifier)
        m_snapping = true;
    QDialog::keyPressEvent(event);
}

void RotateDialog::keyReleaseEvent(QKeyEvent *event)
{
    m_snapping = false;
    QDialog::keyReleaseEvent(event);
}

void RotateDialog::accept()
{
    // The command carries both positions as well as both angles, because keeping the centre in
    // place has moved the item. If the shape is gone, nothing is recorded and the dialog just
    // closes.
    if (Item *item = selectedItem()) {
        // Recorded also without a change: the command carries the whole-degree angle shown.
        pushCommand(std::make_unique<SetShapeRotateAngleCommand>(m_scene, item, m_openingAngle, m_spinBox->value(),
                                                                 m_openingPos, item->pos(), true, -1));
        updateHandles();
    }
    QDialog::accept();
}

void RotateDialog::reject()
{
    if (Item *item = selectedItem()) {
        item->setRotation(m_openingAngle);
        updateHandles();
    }
    QDialog::reject();
}

} // namespace KR

#include "moc_rotatedialog.cpp"
