/*
 * Builds the recorder's window in code: a name field, a row of buttons, the playback slider, the
 * table of recordings and a status line, stacked from top to bottom. The constructor creates the
 * widgets with the form as their parent, chains the tab order and ends with retranslate(), which
 * can be run again on its own after a language change. No button is connected here and no recorder
 * state is kept; whoever holds the form reads and drives the widgets through its members. A show
 * lasts only until the event loop runs again, when the form hides itself.
 */
#include "sessions/recorderform.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QVBoxLayout>

#include "sessions/recordedtableview.h"
#include "widgets/krlineedit.h"

namespace {
// The name is appended to a Qt resource path, so a misspelt file name raises no error and just
// leaves the button without a picture.
QIcon resourceIcon(const char *name) { return QIcon(QStringLiteral(":/Images/Resources/") + QLatin1String(name)); }
// The returned item has no owner until addItem() hands it to a layout, so each call must go
// straight into one.
QSpacerItem *spacer() { return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum); }
} // namespace

RecorderForm::RecorderForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogRecordClass"));
    resize(726, 212);
    setWindowIcon(resourceIcon("quillmark-new-logo.png"));

    auto *top = new QVBoxLayout(this);
    top->setObjectName(QStringLiteral("vboxLayout"));
    top->setSpacing(0);
    top->setContentsMargins(4, 4, 4, 4);
    auto *column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    top->addLayout(column);

    // Nested layouts start without a parent and are owned once addLayout() puts them into the
    // column; the widgets name the form as parent themselves.
    auto *nameRow = new QHBoxLayout;
    nameRow->setObjectName(QStringLiteral("hlName"));
    editName = new KrLineEdit(this);
    editName->setObjectName(QStringLiteral("editName"));
    editName->setMinimumHeight(20);
    editName->setMaximumHeight(20);
    nameRow->addWidget(editName);
    column->addLayout(nameRow);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setObjectName(QStringLiteral("hlButtons"));
    // This spacer and the one after the play group share the spare width, which centres the play
    // buttons in the space left of the manage, more and refresh buttons.
    buttonRow->addItem(spacer());
    auto *play = new QHBoxLayout;
    play->setObjectName(QStringLiteral("hlPlay"));
    play->setSizeConstraint(QLayout::SetNoConstraint);
    btnPlayGotoBegin = addButton(play, "btnPlayGotoBegin", "media_beginning.png");
    btnPlayStepBack = addButton(play, "btnPlayStepBack", "media_step_back.png");
    btnPlayFastBack = addButton(play, "btnPlayFastBack", "media_rewind.png");
    btnRecordStart = addButton(play, "btnRecordStart", "media_record_red.png");
    // A click flips the checked state by itself before any handler runs, so code that refuses a
    // recording has to set the button back.
    btnRecordStart->setCheckable(true);
    btnPlayStart = addButton(play, "btnPlayStart", "media_play.png");
    btnPlayStop = addButton(play, "btnPlayStop", "media_stop.png");
    btnPlayStop->setIconSize(QSize(16, 16));
    btnPlayFastForward = addButton(play, "btnPlayFastForward", "media_fast_forward.png");
    btnPlayStepForward = addButton(play, "btnPlayStepForward", "media_step_forward.png");
    btnPlayGotoEnd = addButton(play, "btnPlayGotoEnd", "media_end.png");
    buttonRow->addLayout(play);
    buttonRow->addItem(spacer());
    auto *more = new QHBoxLayout;
    more->setObjectName(QStringLiteral("hlMore"));
    more->setSizeConstraint(QLayout::SetNoConstraint);
    btnManage = addButton(more, "btnManage", "movie_view.png");
    btnMore = addButton(more, "btnMore", "navigate_down2.png");
    btnRefresh = addButton(more, "btnRefresh", "refresh.png");
    buttonRow->addLayout(more);
    column->addLayout(buttonRow);
    // Fast play both ways and the jump to the end are not offered.
    btnPlayFastBack->hide();
    // An explicit hide() outlasts the parent's show, so these buttons stay away each time the form
    // is shown, yet their pointers remain valid for tool tips and for buttons().
    btnPlayFastForward->hide();
    btnPlayGotoEnd->hide();

    sliderPlayback = new QSlider(Qt::Horizontal, this);
    sliderPlayback->setObjectName(QStringLiteral("sliderPlayback"));
    sliderPlayback->setFixedHeight(16);
    // Without tracking, valueChanged comes once when a drag ends instead of at each pixel;
    // sliderMoved still reports the positions in between.
    sliderPlayback->setTracking(false);
    column->addWidget(sliderPlayback);

    // The recorder attaches the table to its model (columns, header, selection).
    tblRecorded = new RecordedTableView(this);
    tblRecorded->setObjectName(QStringLiteral("tblRecorded"));
    tblRecorded->setBaseSize(161, 10);
    tblRecorded->setGridStyle(Qt::NoPen);
    // Cells can't be edited in place; a rename has to go through the recorder's own question.
    tblRecorded->setEditTriggers(QAbstractItemView::NoEditTriggers);
    column->addWidget(tblRecorded);

    auto *status = new QHBoxLayout;
    status->setObjectName(QStringLiteral("hlStatus"));
    status->setSpacing(0);
    lblRecord = new QLabel(this);
    lblRecord->setObjectName(QStringLiteral("lblRecord"));
    lblPlay = new QLabel(this);
    lblPlay->setObjectName(QStringLiteral("lblPlay"));
    lblPlay->setAlignment(Qt::Alignment(0x83));
    // The states name meetings and recordings as the service calls them.
    lblRecord->setTextFormat(Qt::PlainText);
    // The default format guesses, and would render a meeting name that looks like HTML as rich
    // text instead of showing its characters.
    lblPlay->setTextFormat(Qt::PlainText);
    status->addWidget(lblRecord);
    status->addItem(spacer());
    status->addWidget(lblPlay);
    column->addLayout(status);

    // Tab follows this list, not the order of creation. Hidden buttons may stand in it because Qt
    // skips them when focus moves.
    QWidget *const order[] = {editName,       btnMore,           btnRefresh,         btnPlayStepBack,
                              btnPlayFastBack, btnRecordStart,   btnPlayStart,       btnPlayStop,
                              btnPlayFastForward, btnPlayStepForward, sliderPlayback, tblRecorded};
    // Starts at 1 because each pass links an entry to the one before it: first editName to
    // btnMore, and with twelve entries the eleventh and last pass links sliderPlayback to
    // tblRecorded.
    for (size_t i = 1; i < sizeof(order) / sizeof(order[0]); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Has to come after all widgets are created, since it dereferences them without checks.
    retranslate();
}

// Creates a button owned by the form and appends it to the row, so the order of calls is the order
// from left to right.
QPushButton *RecorderForm::addButton(QHBoxLayout *row, const char *name, const char *icon)
{
    auto *button = new QPushButton(this);
    button->setObjectName(QLatin1String(name));
    // Push buttons in a QDialog are auto-default otherwise, and Enter in the name field could then
    // click one of them.
    button->setAutoDefault(false);
    button->setMinimumSize(30, 20);
    button->setIcon(resourceIcon(icon));
    row->addWidget(button);
    return button;
}

// Lists the buttons from left to right, including the three hidden ones; the list is a copy, but
// the buttons still belong to the form.
QList<QPushButton *> RecorderForm::buttons() const
{
    return {btnPlayGotoBegin, btnPlayStepBack,    btnPlayFastBack,    btnRecordStart,
            btnPlayStart,     btnPlayStop,        btnPlayFastForward, btnPlayStepForward,
            btnPlayGotoEnd,   btnManage,          btnMore,            btnRefresh};
}

// Sets the idle texts only and leaves the status labels' contents alone. A tip that was changed to
// match the recorder's state, such as on the record or play button, is overwritten here and must
// be set again afterwards.
void RecorderForm::retranslate()
{
    setWindowTitle(QCoreApplication::translate("DialogRecordClass", "Recorder"));
    btnPlayGotoBegin->setToolTip(QCoreApplication::translate("DialogRecordClass", "Goto Beginning"));
    btnPlayStepBack->setToolTip(QCoreApplication::translate("DialogRecordClass", "Last Section"));
    btnPlayFastBack->setToolTip(QCoreApplication::translate("DialogRecordClass", "Rewind"));
    btnRecordStart->setToolTip(QCoreApplication::translate("DialogRecordClass", "Record"));
    btnPlayStart->setToolTip(QCoreApplication::translate("DialogRecordClass", "Play"));
    btnPlayStop->setToolTip(QCoreApplication::translate("DialogRecordClass", "Stop Playback"));
    btnPlayFastForward->setToolTip(QCoreApplication::translate("DialogRecordClass", "Fast Forward"));
    btnPlayStepForward->setToolTip(QCoreApplication::translate("DialogRecordClass", "Next Section"));
    btnPlayGotoEnd->setToolTip(QCoreApplication::translate("DialogRecordClass", "Goto End"));
    btnManage->setToolTip(QCoreApplication::translate("DialogRecordClass", "Manage Online"));
    btnMore->setToolTip(QCoreApplication::translate("DialogRecordClass", "Show More"));
    btnRefresh->setToolTip(QCoreApplication::translate("DialogRecordClass", "Refresh List"));
    sliderPlayback->setToolTip(QCoreApplication::translate("DialogRecordClass", "Playback Progress"));
    tblRecorded->setToolTip(QCoreApplication::translate("DialogRecordClass", "Recorded Meetings"));
    lblPlay->setToolTip(QCoreApplication::translate("DialogRecordClass", "Recording and Playback Status"));
}

void RecorderForm::showEvent(QShowEvent *event)
{
    // Never on screen: the recorder's state is shown by the scene and the main window.
    QDialog::showEvent(event);
    // The zero timer lets the current show finish before the form is hidden, so isVisible() is
    // true until the event loop runs. Passing the form as context drops the call if the form is
    // destroyed first.
    QTimer::singleShot(0, this, &QWidget::hide);
}
