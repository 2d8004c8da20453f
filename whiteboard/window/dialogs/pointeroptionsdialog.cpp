/*
 * Builds the pointer settings window by hand and passes the user's choices to the whiteboard
 * window. The wired check boxes use their toggled signal, so setting them in code runs their slots
 * too; the radio groups report clicks only, so code that checks a radio button calls the slot
 * itself where the whiteboard must be told. The slots keep the chosen state in members and still
 * update it when there is no whiteboard. That state can be stored as the user's defaults, which
 * are read back at most once per dialog.
 */
#include "pointeroptionsdialog.h"
#include "app/core/krfilewriter.h"

#include "whiteboard/document/document.h"
#include "whiteboard/window/whiteboardwindow.h"

#include <QtCore/QSettings>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace KR {

namespace {

// The presenter size is the sum of the frames: heights 71 + 111 + 41 + 41 plus two margins of 6
// make 276, and width 341 plus two margins makes 353. A change to a frame's height has to be
// carried over here.
const QSize PresenterSize(353, 276);
const QSize GuestSize(253, 76);

// Without a parent the caller owns the store; both callers here pass nullptr and hold it in a
// scoped pointer.
QSettings *openStore(QObject *parent)
{
    return new QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                         QStringLiteral("CorvaView"), parent);
}

QFrame *makeFrame(QWidget *parent, const char *name, const QSize &maximum)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setMaximumSize(maximum);
    // Equal minimum and maximum heights fix the height, while the width may shrink below the
    // maximum in the narrower guest layout.
    frame->setMinimumHeight(maximum.height());
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

// T needs a parent constructor and setText, as Qt's buttons have. The widget sits at a fixed place
// in its frame, since no layout manages the frame's children.
template <typename T>
T *place(QWidget *parent, const char *name, const QRect &geometry, const QString &text)
{
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    widget->setText(text);
    return widget;
}

} // namespace

PointerDialog::PointerDialog(WhiteBoardWindow *whiteboard, bool presenter)
    : QWidget(whiteboard), m_whiteboard(whiteboard), m_presenterLayout(presenter)
{
    // Must come first: setPresenterLayout and the connections below use the widgets it creates.
    buildForm();
    // Qt::Tool makes this child of the whiteboard a window of its own, with just a title and a
    // close button.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFocusPolicy(Qt::NoFocus);
    setPresenterLayout(presenter);

    // Connected only after the form has its initial checks, so that building the dialog sends
    // nothing to the whiteboard.
    connect(btnLockPointers, &QPushButton::clicked, this, &PointerDialog::slotLockPointersTriggered);
    connect(buttonGroupMyPointer, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
            &PointerDialog::slotPointerStateChanged);
    connect(cbGuestPointers, &QCheckBox::toggled, this, &PointerDialog::slotGuestPointersToggled);
    connect(buttonGroupDisplayNames, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
            &PointerDialog::slotGuestPointerNamesShown);
    // Checked, the pointers this presenter sees are relayed to every participant.
    connect(cbVisibleToOthers, &QCheckBox::toggled, this, &PointerDialog::slotPointersVisibleToOthers);
    connect(btnClearPointers, &QPushButton::clicked, this, &PointerDialog::slotClearPointers);
    connect(btnSetAsDefault, &QPushButton::clicked, this, &PointerDialog::slotWriteDefaultSettings);
    connect(btnRestoreDefaults, &QPushButton::clicked, this, &PointerDialog::slotResetToDefaultSettings);
}

PointerDialog::~PointerDialog() = default;

void PointerDialog::buildForm()
{
    setObjectName(QStringLiteral("PointerDialog"));
    resize(PresenterSize);
    setWindowTitle(tr("Pointers"));
    setWindowIcon(QIcon(QStringLiteral(":/wb/Resources/quillmark-new-logo.png")));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(6, 6, 6, 6);

    frameMyPointer = makeFrame(this, "frameMyPointer", QSize(341, 71));
    cbMyPointer = place<QCheckBox>(frameMyPointer, "cbMyPointer", QRect(0, 0, 181, 21), tr("My Pointer"));
    // Disabled, the box cannot be clicked and goes on showing the check set here; cbVisibleToMe is
    // handled the same way.
    cbMyPointer->setEnabled(false);
    cbMyPointer->setChecked(true);
    rbClickToPoint = place<QRadioButton>(frameMyPointer, "rbClickToPoint", QRect(30, 20, 271, 21), tr("Click to Point"));
    rbFollowsMouse = place<QRadioButton>(frameMyPointer, "rbFollowsMouse", QRect(30, 40, 271, 21), tr("Follows Mouse"));

    frameGuestPointers = makeFrame(this, "frameGuestPointers", QSize(341, 111));
    cbGuestPointers = place<QCheckBox>(frameGuestPointers, "cbGuestPointers", QRect(0, 0, 201, 21), tr("Guest Pointers"));
    cbVisibleToMe = place<QCheckBox>(frameGuestPointers, "cbVisibleToMe", QRect(30, 20, 141, 21), tr("Visible to me"));
    cbVisibleToMe->setEnabled(false);
    cbVisibleToMe->setChecked(true);
    cbVisibleToOthers =
        place<QCheckBox>(frameGuestPointers, "cbVisibleToOthers", QRect(30, 40, 141, 21), tr("Visible to others"));
    rbDontDisplayNames = place<QRadioButton>(frameGuestPointers, "rbDontDisplayNames", QRect(50, 60, 261, 21),
                                             tr("Do not display names with Pointer"));
    rbDisplayNames = place<QRadioButton>(frameGuestPointers, "rbDisplayNames", QRect(50, 80, 271, 21),
                                         tr("Display names with Pointer"));

    framePointersButtons = makeFrame(this, "framePointersButtons", QSize(341, 41));
    // The text is left empty because showLockState sets it, with the icon, at the end of
    // buildForm.
    btnLockPointers = place<QPushButton>(framePointersButtons, "btnLockPointers", QRect(0, 12, 121, 21), QString());
    btnLockPointers->setIconSize(QSize(18, 18));
    btnClearPointers =
        place<QPushButton>(framePointersButtons, "btnClearPointers", QRect(130, 12, 101, 21), tr("Clear Pointers"));

    frameDefaultButtons = makeFrame(this, "frameDefaultButtons", QSize(341, 41));
    btnSetAsDefault =
        place<QPushButton>(frameDefaultButtons, "btnSetAsDefault", QRect(110, 12, 111, 21), tr("Set as Default"));
    btnRestoreDefaults =
        place<QPushButton>(frameDefaultButtons, "btnRestoreDefaults", QRect(230, 12, 111, 21), tr("Restore Defaults"));

    // The order of this list is the order of the frames from top to bottom.
    for (QFrame *frame : {frameMyPointer, frameGuestPointers, framePointersButtons, frameDefaultButtons})
        layout->addWidget(frame);

    buttonGroupMyPointer = new QButtonGroup(this);
    buttonGroupMyPointer->setObjectName(QStringLiteral("buttonGroupMyPointer"));
    buttonGroupMyPointer->addButton(rbFollowsMouse);
    buttonGroupMyPointer->addButton(rbClickToPoint);
    buttonGroupDisplayNames = new QButtonGroup(this);
    buttonGroupDisplayNames->setObjectName(QStringLiteral("buttonGroupDisplayNames"));
    buttonGroupDisplayNames->addButton(rbDisplayNames);
    buttonGroupDisplayNames->addButton(rbDontDisplayNames);
    rbClickToPoint->setChecked(true);
    rbDontDisplayNames->setChecked(true);
    showLockState();
}

// The icon shows the present state but the text names what a click will do: locked gives the
// closed lock and "Unlock Pointers".
void PointerDialog::showLockState()
{
    btnLockPointers->setIcon(QIcon(m_locked ? QStringLiteral(":/wb/Resources/closelock.png")
                                            : QStringLiteral(":/wb/Resources/openlock.png")));
    btnLockPointers->setText(m_locked ? tr("Unlock Pointers") : tr("Lock Pointers"));
}

QSize PointerDialog::layoutSize() const
{
    return m_presenterLayout ? PresenterSize : GuestSize;
}

// A whiteboard at (300, 100) puts the dialog at (280, 100); without a whiteboard it goes to the
// origin.
QPoint PointerDialog::defaultPosition() const
{
    return m_whiteboard ? m_whiteboard->pos() - QPoint(20, 0) : QPoint();
}

void PointerDialog::setPresenterLayout(bool presenter)
{
    for (QFrame *frame : {frameGuestPointers, frameDefaultButtons, framePointersButtons})
        frame->setVisible(presenter);
    // Set before layoutSize is called, which picks the size by this flag.
    m_presenterLayout = presenter;
    setFixedSize(layoutSize());
    // Until loadSettings has run the dialog goes to its default place; after that a change of
    // layout keeps the corner where it is.
    const QPoint corner = m_settingsLoaded ? geometry().topLeft() : defaultPosition();
    setGeometry(QRect(corner, layoutSize()));
}

void PointerDialog::moveToDefaultPosition()
{
    setGeometry(QRect(defaultPosition(), size()));
}

// A button other than these two leaves the mode as it was, and that mode is still passed on.
void PointerDialog::slotPointerStateChanged(QAbstractButton *button)
{
    if (button == rbClickToPoint)
        m_pointerMode = 1;
    else if (button == rbFollowsMouse)
        m_pointerMode = 0;
    if (m_whiteboard)
        m_whiteboard->setPointerMode(m_pointerMode);
}

// The reverse of slotPointerStateChanged: the buttons follow the mode and the whiteboard is not
// called back, because setChecked does not emit buttonClicked. Mode 2, for example, leaves both
// buttons unchecked and is kept in m_pointerMode.
void PointerDialog::setPointerMode(int mode)
{
    // Checking one button of an exclusive group cannot uncheck both: for an odd mode the group
    // lets go of its exclusivity for a moment.
    if (mode == 0) {
        rbFollowsMouse->setChecked(true);
    } else if (mode == 1) {
        rbClickToPoint->setChecked(true);
    } else {
        buttonGroupMyPointer->setExclusive(false);
        rbFollowsMouse->setChecked(false);
        rbClickToPoint->setChecked(false);
        buttonGroupMyPointer->setExclusive(true);
    }
    m_pointerMode = mode;
}

void PointerDialog::slotGuestPointerNamesShown(QAbstractButton *button)
{
    if (button == rbDisplayNames)
        m_namesShown = true;
    else if (button == rbDontDisplayNames)
        m_namesShown = false;
    if (!m_whiteboard)
        return;
    // The whiteboard's own setting changes before the choice is sent and the current slide, if
    // there is one, is updated.
    m_whiteboard->setShowPointerNames(m_namesShown);
    m_whiteboard->sendPointerNamesShown(m_namesShown);
    if (Document *slide = m_whiteboard->currentDocument())
        slide->update();
}

// Checking the button emits no click, so the slot is called by hand; the choice is therefore sent
// just as after a user's click.
void PointerDialog::setShowPointerNames(bool show)
{
    QRadioButton *button = show ? rbDisplayNames : rbDontDisplayNames;
    button->setChecked(true);
    slotGuestPointerNamesShown(button);
}

// Also runs when loadSettings or a reset changes the box, but not when the box already has that
// value.
void PointerDialog::slotGuestPointersToggled(bool on)
{
    if (m_whiteboard)
        m_whiteboard->setGuestPointersAllowed(on);
}

void PointerDialog::slotClearPointers()
{
    if (!m_whiteboard)
        return;
    m_whiteboard->clearPointers(true);
    m_whiteboard->sendClearPointers(true);
}

void PointerDialog::slotLockPointersTriggered()
{
    // Flipped first, so that the button and the message both carry the new state.
    m_locked = !m_locked;
    showLockState();
    if (m_whiteboard)
        m_whiteboard->sendPointersLocked(m_locked);
}

void PointerDialog::slotPointersVisibleToOthers(bool visible)
{
    m_visibleToOthers = visible;
    if (!m_whiteboard)
        return;
    m_whiteboard->setRelayPointers(visible);
    // Switching on also sends all pointers once; switching off only passes the flag.
    if (visible)
        m_whiteboard->sendAllPointers();
}

void PointerDialog::slotWriteDefaultSettings()
{
    QScopedPointer<QSettings> store(openStore(nullptr));
    store->setValue(QStringLiteral("wb_AllowGuestPointers"), cbGuestPointers->isChecked());
    store->setValue(QStringLiteral("wb_ShowPointerNames"), m_namesShown);
    store->setValue(QStringLiteral("wb_LockedPointers"), m_locked);
    // Taken from the button, not from m_pointerMode: with neither button checked false is stored,
    // which loadSettings turns into mode 0.
    store->setValue(QStringLiteral("wb_PointersClickToMove"), rbClickToPoint->isChecked());
    store->setValue(QStringLiteral("wb_PointersVisibleToOthers"), cbVisibleToOthers->isChecked());
    // geometry() leaves out the window frame, as setGeometry does in loadSettings, so the window
    // does not shift by its title bar with each save and load.
    store->setValue(QStringLiteral("wb_PointerDialogPos"), geometry().topLeft());
    KrFileWriter::syncSettings(*store);
}

// Applies the stored defaults through the slots, so the whiteboard hears of them as if the user
// had chosen them. Later calls do nothing and so cannot overwrite choices made since.
void PointerDialog::loadSettings()
{
    if (m_settingsLoaded)
        return;
    QScopedPointer<QSettings> store(openStore(nullptr));
    // Tells a missing key, which leaves the control alone, from a stored false, which
    // value().toBool() alone could not do.
    const auto has = [&](const char *key) { return store->contains(QLatin1String(key)); };
    const auto flag = [&](const char *key) { return store->value(QLatin1String(key)).toBool(); };
    if (has("wb_AllowGuestPointers"))
        cbGuestPointers->setChecked(flag("wb_AllowGuestPointers"));
    if (has("wb_ShowPointerNames")) {
        QRadioButton *button = flag("wb_ShowPointerNames") ? rbDisplayNames : rbDontDisplayNames;
        slotGuestPointerNamesShown(button);
        button->setChecked(true);
    }
    // The slot flips the lock, so it is called only for a stored true.
    if (has("wb_LockedPointers") && flag("wb_LockedPointers"))
        slotLockPointersTriggered();
    if (has("wb_PointersClickToMove")) {
        QRadioButton *button = flag("wb_PointersClickToMove") ? rbClickToPoint : rbFollowsMouse;
        slotPointerStateChanged(button);
        button->setChecked(true);
    }
    if (has("wb_PointersVisibleToOthers"))
        cbVisibleToOthers->setChecked(flag("wb_PointersVisibleToOthers"));
    if (has("wb_PointerDialogPos"))
        setGeometry(QRect(store->value(QStringLiteral("wb_PointerDialogPos")).toPoint(), size()));
    // Set even when no key was found; from here on setPresenterLayout keeps the dialog's corner.
    m_settingsLoaded = true;
}

// Returns to the built-in values, not the stored ones, and leaves the store untouched until
// slotWriteDefaultSettings is called.
void PointerDialog::slotResetToDefaultSettings()
{
    cbGuestPointers->setChecked(false);
    cbVisibleToOthers->setChecked(false);
    slotPointerStateChanged(rbClickToPoint);
    rbClickToPoint->setChecked(true);
    slotGuestPointerNamesShown(rbDontDisplayNames);
    rbDontDisplayNames->setChecked(true);
    // Assigned directly, because slotLockPointersTriggered would lock the pointers if they were
    // unlocked. The unlocked state is sent either way.
    m_locked = false;
    showLockState();
    if (m_whiteboard)
        m_whiteboard->sendPointersLocked(false);
    setFixedSize(layoutSize());
    moveToDefaultPosition();
}

void PointerDialog::closeEvent(QCloseEvent *event)
{
    // The close goes through only when there is no whiteboard or it is closing itself.
    if (!m_whiteboard || m_whiteboard->isClosing()) {
        event->accept();
        return;
    }
    // Otherwise the dialog is just hidden, so its state and position survive until it is shown
    // again, and pointing ends with it.
    event->ignore();
    hide();
    m_whiteboard->clearPointers(m_whiteboard->isPresenter());
    m_whiteboard->stopPointing();
}

} // namespace KR
