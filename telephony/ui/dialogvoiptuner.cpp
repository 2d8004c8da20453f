/*
 * Leads the user through three audio checks: a prompt played locally, a call that plays audio from
 * the server, and an echo call for the microphone. m_testState holds the current check; Yes moves
 * on to the next one, while No tries another device or, for the connection, dials again. Before a
 * check starts, StopTests() ends the previous sound, timer and calls, and the question stays
 * disabled until the new check asks it. Sound, devices and gains go through the phone object,
 * while calls, windows and reports go through the host. The remembered gains keep the sliders and
 * the phone from echoing changes to each other.
 */
#include "telephony/ui/dialogvoiptuner.h"

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "telephony/ui/ivoiptunerhost.h"
#include "widgets/krslider.h"

#include <QtCore/QUrl>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// The fixed height keeps a result row from changing its height when the text goes from
// "Testing..." to "PASSED".
QLabel *resultLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    label->setFixedHeight(20);
    return label;
}

QLabel *testLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    QFont font = label->font();
    font.setBold(false);
    font.setWeight(50);
    label->setFont(font);
    label->setMaximumWidth(106);
    return label;
}

} // namespace

DialogVoipTuner::DialogVoipTuner(IVoipTunerHost &host, IVoipTunerPhone &phone, QWidget *parent)
    : QDialog(parent), m_host(host), m_phone(phone)
{
    setupUi();
    // Arrow keys move a gain by 5 and a page step by 25.
    for (KrSlider *slider : {m_sliderMic, m_sliderSpeaker}) {
        slider->setSingleStep(5);
        slider->setPageStep(25);
        // Shown once a scene item takes it.
        slider->hide();
    }
    // The menus stay empty here; they are filled each time they are about to show, so they list
    // the devices present at that moment.
    m_outputMenu = new QMenu(m_btnSpeakerToolButton);
    m_inputMenu = new QMenu(m_btnMicToolButton);
    connect(m_outputMenu, &QMenu::aboutToShow, this, &DialogVoipTuner::SlotAboutToShowOutputMenu);
    connect(m_inputMenu, &QMenu::aboutToShow, this, &DialogVoipTuner::SlotAboutToShowInputMenu);
    // QMenu::triggered also fires for the "Volume Control" entry, which the two change slots
    // recognise by its missing data and ignore.
    connect(m_outputMenu, &QMenu::triggered, this, &DialogVoipTuner::SlotChangeAudioOutput);
    connect(m_inputMenu, &QMenu::triggered, this, &DialogVoipTuner::SlotChangeAudioInput);
    m_btnSpeakerToolButton->setMenu(m_outputMenu);
    m_btnMicToolButton->setMenu(m_inputMenu);
    // Puts the buttons and texts into the idle state. It runs StopTests() too, so the host and the
    // phone already get calls during construction, and the widgets from setupUi() must exist.
    on_btnCancel_clicked();
    // The scene's items size the sliders while they hold them.
    m_sliderMic->setMaximumSize(3000, 3000);
    m_sliderSpeaker->setMaximumSize(3000, 3000);
    hide();
}

DialogVoipTuner::~DialogVoipTuner() = default;

// Builds the widgets, names them, sets their texts and binds the slots, in that order. The names
// are part of the behaviour, because the button and slider slots are found through them.
void DialogVoipTuner::setupUi()
{
    setObjectName(QStringLiteral("DialogVoipTunerClass"));
    resize(655, 346);
    setWindowIcon(QIcon(QStringLiteral(":/Images/Resources/quillmark-new-logo.png")));
    auto *vboxLayout = new QVBoxLayout(this);
    vboxLayout->setObjectName(QStringLiteral("vboxLayout"));
    vboxLayout->setSpacing(6);
    vboxLayout->setContentsMargins(11, 11, 11, 11);

    auto *groupInstructions = new QVBoxLayout();
    groupInstructions->setObjectName(QStringLiteral("groupInstructions"));
    groupInstructions->setSpacing(6);
    m_lblInstructions = new QLabel(this);
    m_lblInstructions->setObjectName(QStringLiteral("lblInstructions"));
    m_lblInstructions->setWordWrap(true);
    groupInstructions->addWidget(m_lblInstructions);
    auto *layoutInstructions = new QHBoxLayout();
    layoutInstructions->setObjectName(QStringLiteral("layoutInstructions"));
    layoutInstructions->setSpacing(6);
    m_btnAudioControlPanel = new QPushButton(this);
    m_btnAudioControlPanel->setObjectName(QStringLiteral("btnAudioControlPanel"));
    layoutInstructions->addWidget(m_btnAudioControlPanel);
    layoutInstructions->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnStart = new QPushButton(this);
    m_btnStart->setObjectName(QStringLiteral("btnStart"));
    layoutInstructions->addWidget(m_btnStart);
    m_btnCancel = new QPushButton(this);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    layoutInstructions->addWidget(m_btnCancel);
    groupInstructions->addLayout(layoutInstructions);
    vboxLayout->addLayout(groupInstructions);

    m_groupTest = new QGroupBox(this);
    m_groupTest->setObjectName(QStringLiteral("groupTest"));
    auto *vboxLayout1 = new QVBoxLayout(m_groupTest);
    vboxLayout1->setObjectName(QStringLiteral("vboxLayout1"));
    vboxLayout1->setSpacing(6);
    vboxLayout1->setContentsMargins(6, 6, 6, 6);
    auto *layoutSuggestion = new QVBoxLayout();
    layoutSuggestion->setObjectName(QStringLiteral("layoutSuggestion"));
    layoutSuggestion->setSpacing(6);
    m_lblSuggestion = new QLabel(m_groupTest);
    m_lblSuggestion->setObjectName(QStringLiteral("lblSuggestion"));
    QFont bold = m_lblSuggestion->font();
    bold.setBold(true);
    bold.setWeight(75);
    m_lblSuggestion->setFont(bold);
    m_lblSuggestion->setWordWrap(true);
    layoutSuggestion->addWidget(m_lblSuggestion);
    vboxLayout1->addLayout(layoutSuggestion);

    // Rows are 0 speaker, 1 server and 2 microphone. Column 0 has the caption, 2 the device
    // button, 3 the slider and 5 the result; the server row has neither button nor slider.
    m_gridTest = new QGridLayout();
    m_gridTest->setObjectName(QStringLiteral("gridTest"));
    m_gridTest->setSpacing(6);
    m_lblSpeaker = testLabel(m_groupTest, "lblSpeaker");
    m_lblServer = testLabel(m_groupTest, "lblServer");
    m_lblMic = testLabel(m_groupTest, "lblMic");
    m_gridTest->addWidget(m_lblSpeaker, 0, 0);
    m_gridTest->addWidget(m_lblServer, 1, 0);
    m_gridTest->addWidget(m_lblMic, 2, 0);
    const auto toolButton = [this](const char *name, const char *icon, const char *layoutName, int row) {
        auto *button = new QToolButton(m_groupTest);
        button->setObjectName(QLatin1String(name));
        button->setIcon(QIcon(QLatin1String(icon)));
        button->setIconSize(QSize(24, 24));
        // The arrow beside the icon opens the device menu; a press on the icon itself only emits
        // clicked.
        button->setPopupMode(QToolButton::MenuButtonPopup);
        auto *layout = new QHBoxLayout();
        layout->setObjectName(QLatin1String(layoutName));
        layout->addWidget(button);
        m_gridTest->addLayout(layout, row, 2);
        return button;
    };
    m_btnSpeakerToolButton = toolButton("btnSpeakerToolButton", ":/Images/Resources/loudspeaker.png",
                                        "horizontalLayout_3", 0);
    m_btnMicToolButton = toolButton("btnMicToolButton", ":/Images/Resources/microphone2.png", "horizontalLayout_4", 2);
    // Wraps the slider in a frame in column 3. Once a scene item has taken and released a slider,
    // showWizard() puts it straight into the same grid cell, without the frame.
    const auto sliderFrame = [this](const char *frameName, const char *layoutName, const char *sliderName, int row) {
        auto *frame = new QFrame(m_groupTest);
        frame->setObjectName(QLatin1String(frameName));
        frame->setMinimumWidth(250);
        frame->setFrameShape(QFrame::NoFrame);
        auto *layout = new QHBoxLayout(frame);
        layout->setObjectName(QLatin1String(layoutName));
        layout->setContentsMargins(0, 0, 0, 0);
        auto *slider = new KrSlider(frame);
        slider->setObjectName(QLatin1String(sliderName));
        slider->setOrientation(Qt::Horizontal);
        slider->setMaximumSize(100, 21);
        layout->addWidget(slider);
        m_gridTest->addWidget(frame, row, 3);
        return slider;
    };
    m_sliderSpeaker = sliderFrame("frame", "horizontalLayout", "sliderSpeaker", 0);
    m_sliderMic = sliderFrame("frame_2", "horizontalLayout_2", "sliderMic", 2);
    m_lblSpeakerResult = resultLabel(m_groupTest, "lblSpeakerResult");
    m_lblServerResult = resultLabel(m_groupTest, "lblServerResult");
    m_lblMicResult = resultLabel(m_groupTest, "lblMicResult");
    m_gridTest->addWidget(m_lblSpeakerResult, 0, 5);
    m_gridTest->addWidget(m_lblServerResult, 1, 5);
    m_gridTest->addWidget(m_lblMicResult, 2, 5);
    vboxLayout1->addLayout(m_gridTest);
    vboxLayout->addWidget(m_groupTest);

    m_groupQuestion = new QGroupBox(this);
    m_groupQuestion->setObjectName(QStringLiteral("groupQuestion"));
    auto *vboxLayout2 = new QVBoxLayout(m_groupQuestion);
    vboxLayout2->setObjectName(QStringLiteral("vboxLayout2"));
    vboxLayout2->setSpacing(6);
    vboxLayout2->setContentsMargins(6, 6, 6, 6);
    auto *layoutQuestion = new QHBoxLayout();
    layoutQuestion->setObjectName(QStringLiteral("layoutQuestion"));
    layoutQuestion->setSpacing(6);
    m_lblQuestion = new QLabel(m_groupQuestion);
    m_lblQuestion->setObjectName(QStringLiteral("lblQuestion"));
    m_lblQuestion->setFont(bold);
    m_lblQuestion->setWordWrap(false);
    layoutQuestion->addWidget(m_lblQuestion);
    layoutQuestion->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnYes = new QPushButton(m_groupQuestion);
    m_btnYes->setObjectName(QStringLiteral("btnYes"));
    layoutQuestion->addWidget(m_btnYes);
    m_btnNo = new QPushButton(m_groupQuestion);
    m_btnNo->setObjectName(QStringLiteral("btnNo"));
    layoutQuestion->addWidget(m_btnNo);
    vboxLayout2->addLayout(layoutQuestion);
    vboxLayout->addWidget(m_groupQuestion);

    m_lblSpeaker->setBuddy(m_sliderSpeaker);
    m_lblMic->setBuddy(m_sliderMic);
    m_lblQuestion->setBuddy(m_btnYes);
    setTabOrder(m_btnStart, m_btnCancel);
    retranslateUi();
    // Runs while the sliders are still children of the dialog, because the search covers only
    // child objects. The connections made here survive when a slider is later given another
    // parent.
    QMetaObject::connectSlotsByName(this);
}

// Also resets the suggestion, question and result texts to their defaults, so a call during a test
// wipes the visible progress but leaves m_testState alone. These texts use the context
// "DialogVoipTunerClass" while tr() elsewhere uses the class's own, so "No" needs a translation
// under both.
void DialogVoipTuner::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("DialogVoipTunerClass", "Audio Tuning Wizard"));
    m_lblInstructions->setText(QCoreApplication::translate("DialogVoipTunerClass", "Before starting the test, please make sure that your microphone and speakers "
                                        "are connected and the volume settings are at a comfortable level."));
    m_btnAudioControlPanel->setText(QCoreApplication::translate("DialogVoipTunerClass", "Audio Control Panel"));
    m_btnStart->setText(QCoreApplication::translate("DialogVoipTunerClass", "Start Test"));
    m_btnCancel->setText(QCoreApplication::translate("DialogVoipTunerClass", "Cancel Test"));
    m_groupTest->setTitle(QCoreApplication::translate("DialogVoipTunerClass", "    Test Details    "));
    m_lblSuggestion->setText(QCoreApplication::translate("DialogVoipTunerClass", "No Suggestions"));
    m_lblSpeaker->setText(QCoreApplication::translate("DialogVoipTunerClass", "Speaker Test"));
    m_lblServer->setText(QCoreApplication::translate("DialogVoipTunerClass", "Connection Test"));
    m_lblMic->setText(QCoreApplication::translate("DialogVoipTunerClass", "Microphone Test"));
    m_lblSpeakerResult->setText(QCoreApplication::translate("DialogVoipTunerClass", "Not Testing...."));
    m_lblServerResult->setText(QCoreApplication::translate("DialogVoipTunerClass", "Not Testing..."));
    m_lblMicResult->setText(QCoreApplication::translate("DialogVoipTunerClass", "Not Testing..."));
    m_groupQuestion->setTitle(QCoreApplication::translate("DialogVoipTunerClass", "    Question?    "));
    m_lblQuestion->setText(QCoreApplication::translate("DialogVoipTunerClass", "Question"));
    m_btnYes->setText(QCoreApplication::translate("DialogVoipTunerClass", "Yes"));
    m_btnNo->setText(QCoreApplication::translate("DialogVoipTunerClass", "No"));
}

// --- opening and closing ---

void DialogVoipTuner::showWizard(QWidget *parent)
{
    // A running meeting is given up only after an explicit Yes. Any other answer, with No as the
    // default, returns before a window or the meeting has been touched.
    if (m_host.isConnectedCall()) {
        QMessageBox box(QMessageBox::Question, QString(),
                        tr("You will be disconnected from your current meeting. Do you wish to continue?"),
                        QMessageBox::Yes | QMessageBox::No, parentWidget());
        box.setDefaultButton(QMessageBox::No);
        if (Kr::dialogSeam()->exec(&box) != QMessageBox::Yes)
            return;
        m_host.disconnectMeeting();
    }
    // setParent() replaces the window flags, so the current ones are passed along; otherwise the
    // dialog would become a plain child widget inside the new parent.
    if (parent && parent != parentWidget())
        setParent(parent, windowFlags());
    // Paired with the call with false in done().
    m_host.hideForModalDialog(true);
    // Must come before show(), since changing the flags hides the window.
    // BypassGraphicsProxyWidget keeps the dialog a window of its own when its parent is embedded
    // in a graphics scene.
    if (windowModality() == Qt::ApplicationModal) {
        setWindowFlags((windowFlags() | Qt::WindowStaysOnTopHint | Qt::BypassGraphicsProxyWidget)
                       & ~Qt::WindowContextHelpButtonHint);
    }
    show();
    activateWindow();
    // Emitted before the parent checks below: a slider without a parent is one that a scene item
    // has released, and only such a slider is put back in the grid.
    emit SignalOpened();
    // The scene's items have given the sliders back: they join the grid again.
    if (!m_sliderMic->parentWidget())
        m_gridTest->addWidget(m_sliderMic, 2, 3, 1, 1);
    if (!m_sliderSpeaker->parentWidget())
        m_gridTest->addWidget(m_sliderSpeaker, 0, 3, 1, 1);
}

// QDialog's accept() and reject() both end here, so Escape stops the tests as well. The result
// code is dropped and the base version is not called, so listeners learn of the end from
// SignalClosed and not from finished().
void DialogVoipTuner::done(int)
{
    on_btnCancel_clicked();
    m_host.hideForModalDialog(false);
    hide();
    emit SignalClosed();
}

// Closing through the window frame does everything done() does and then has the host show all its
// windows; Escape skips that last step.
void DialogVoipTuner::closeEvent(QCloseEvent *event)
{
    event->accept();
    done(-1);
    m_host.showAllWindows();
}

// --- the tests ---

void DialogVoipTuner::Initialize()
{
    // Read afresh whenever the first test starts, so gain changes made outside the wizard are
    // picked up.
    m_lastSpeakerGain = m_phone.getSpeakerGain();
    m_lastMicGain = m_phone.getMicGain();
    // The remembered values are set first: the sliders' change sends nothing back.
    if (m_phone.canSetMicGain())
        m_sliderMic->setValue(m_lastMicGain);
    if (m_phone.canSetSpeakerGain())
        m_sliderSpeaker->setValue(m_lastSpeakerGain);
    // The starting points from which No steps to the next device.
    m_micIndex = m_phone.currentMicDeviceIndex();
    m_speakerIndex = m_phone.currentSpeakerDeviceIndex();
}

void DialogVoipTuner::SetQuestion(const QString &question)
{
    // The group's state gates both answer buttons, but Yes also has a state of its own: disabled
    // by itself, it stays so when the group is enabled.
    m_groupQuestion->setEnabled(!question.isEmpty());
    // An empty question also overwrites the suggestion, so a test slot sets its suggestion after
    // asking its question.
    if (question.isEmpty()) {
        m_lblSuggestion->setText(tr("No test running"));
        m_lblQuestion->setText(tr("No test running"));
    } else {
        m_groupTest->setEnabled(true);
        m_lblQuestion->setText(question);
    }
}

QString DialogVoipTuner::encodedList(const QStringList &names)
{
    QStringList encoded;
    encoded.reserve(names.size());
    // Encoding turns a comma inside a name into %2C, so the joining commas stay unambiguous: "A,
    // B" and "C" give "A%2C%20B,C". The encoded text is plain ASCII, which makes the Latin-1
    // conversion lossless.
    for (const QString &name : names)
        encoded << QString::fromLatin1(QUrl::toPercentEncoding(name));
    return encoded.join(QLatin1Char(','));
}

void DialogVoipTuner::report(const QString &message, const QString &test, const QVariantMap &extra)
{
    // The fixed keys are inserted after the copy, so they replace entries of the same name in
    // extra.
    QVariantMap details = extra;
    details.insert(QStringLiteral("reason"), QStringLiteral("atw"));
    details.insert(QStringLiteral("message"), message);
    if (!test.isEmpty())
        details.insert(QStringLiteral("test"), test);
    m_host.reportClientEvent(details);
}

void DialogVoipTuner::on_btnStart_clicked()
{
    // Cleared at the start so that a connection from before this run does not count when No is
    // clicked in the second test.
    m_voiceConnected = false;
    for (QLabel *label : {m_lblSpeakerResult, m_lblServerResult, m_lblMicResult})
        label->setText(tr("Not Tested"));
    m_groupTest->setEnabled(true);
    m_btnCancel->setEnabled(true);
    m_btnStart->setEnabled(false);
    // Sends both device lists before anything plays, so the report shows what the user could
    // choose from.
    report(QStringLiteral("Starting ATW voice tests"), QString(),
           {{QStringLiteral("speakers"), encodedList(m_phone.speakerDevices())},
            {QStringLiteral("mics"), encodedList(m_phone.micDevices())}});
    StartTest1();
}

// The common way back to idle, used by the constructor, by done() and after the last test is
// passed. The result labels are left alone, so "PASSED" stays readable after the end.
void DialogVoipTuner::on_btnCancel_clicked()
{
    StopTests();
    m_groupTest->setEnabled(false);
    m_groupQuestion->setEnabled(false);
    m_btnCancel->setEnabled(false);
    m_btnStart->setEnabled(true);
    SetQuestion(QString());
}

void DialogVoipTuner::StartTest1()
{
    // Clears leftovers of an earlier run, including the timer connection, before the new one is
    // set up.
    StopTests();
    m_testState = 1;
    Initialize();
    // The prompt repeats until StopTests() stops the timer, giving the user time to listen and to
    // change the device.
    m_testTimer.setInterval(PromptIntervalMs);
    m_testTimer.setSingleShot(false);
    connect(&m_testTimer, &QTimer::timeout, this, &DialogVoipTuner::SlotTest1, Qt::UniqueConnection);
    m_testTimer.start();
    // An earlier run may have left Yes disabled while waiting for a call; this test needs no call.
    m_btnYes->setEnabled(true);
    // Called directly so that the first prompt does not wait a whole interval.
    SlotTest1();
}

void DialogVoipTuner::SlotTest1()
{
    m_lblSpeakerResult->setText(tr("Testing..."));
    SetQuestion(tr("Do you hear audio from the correct device?"));
    m_lblSuggestion->setText(tr("Playing audio using \"%1\"").arg(m_phone.currentSpeakerDeviceName()));
    // A repeat overwrites the handle, so the stop calls act on the latest prompt.
    m_soundHandle = m_phone.playSoundFile(QLatin1String(PromptFile), 1, true, 100);
}

// Reached by Yes in the first test and again by No in this one, as a retry. StopTests() hangs up
// the earlier call before the new one is dialled.
void DialogVoipTuner::StartTest2()
{
    // Yes stays disabled until SlotVoipConnected() reports a call, so this test cannot be passed
    // without a connection. No stays available, as it is the way to deal with a call that fails.
    m_btnYes->setEnabled(false);
    m_lblSpeakerResult->setText(tr("PASSED"));
    StopTests();
    // Set before dialling, so that a connection report finds the state it checks for.
    m_testState = 2;
    m_host.dialVoice(QLatin1String(AudioTestNumber));
    // StopTests() has disabled the question, so neither answer can be clicked during this second.
    QTimer::singleShot(1000, this, &DialogVoipTuner::SlotTest2);
}

void DialogVoipTuner::SlotTest2()
{
    m_lblServerResult->setText(tr("Testing..."));
    SetQuestion(tr("Do you still hear audio?"));
    m_lblSuggestion->setText(tr("Playing audio from the server."));
}

void DialogVoipTuner::StartTest3()
{
    // As in the second test, Yes waits for the new call to connect.
    m_btnYes->setEnabled(false);
    m_lblServerResult->setText(tr("PASSED"));
    StopTests();
    m_testState = 3;
    m_btnNo->setText(tr("No"));
    // Leaves two seconds between hanging up the last call and dialling the echo number.
    // SlotStartTest3() adds one more, so the question appears about three seconds after the click.
    QTimer::singleShot(2000, this, &DialogVoipTuner::SlotStartTest3);
}

void DialogVoipTuner::SlotStartTest3()
{
    m_host.dialVoice(QLatin1String(EchoTestNumber));
    QTimer::singleShot(1000, this, &DialogVoipTuner::SlotTest3);
}

// Runs again after a microphone change without dialling: the echo call stays up and only the texts
// are renewed, now with the new device's name.
void DialogVoipTuner::SlotTest3()
{
    m_lblMicResult->setText(tr("Testing..."));
    SetQuestion(tr("Click Yes if your voice was acceptable when it is played back"));
    m_lblSuggestion->setText(tr("Speak into your microphone. Testing \"%1\"").arg(m_phone.currentMicDeviceName()));
}

// Ends sound, calls and timer but leaves m_testState as it is, so the starting methods set the
// state themselves afterwards. It is also called when nothing runs; the handle is then 0.
void DialogVoipTuner::StopTests()
{
    m_phone.stopSound(m_soundHandle);
    m_soundHandle = 0;
    m_host.hangUpAll();
    SetQuestion(QString());
    m_testTimer.stop();
    // Matches the connect in StartTest1(), which is made anew for every run.
    disconnect(&m_testTimer, &QTimer::timeout, this, &DialogVoipTuner::SlotTest1);
    m_btnNo->setText(tr("No"));
}

void DialogVoipTuner::on_btnYes_clicked()
{
    // Disables the answers at once, so a second click cannot land before the next question is
    // asked.
    SetQuestion(QString());
    switch (m_testState) {
    case 1:
        report(QStringLiteral("Yes clicked on Test 1"), QStringLiteral("Speaker Test"),
               {{QStringLiteral("speaker"), m_phone.currentSpeakerDeviceName()}});
        StartTest2();
        break;
    case 2:
        report(QStringLiteral("Yes clicked on Test 2"), QStringLiteral("Connection Test"));
        StartTest3();
        break;
    case 3:
        report(QStringLiteral("Yes clicked on Test 3"), QStringLiteral("Mic Test"),
               {{QStringLiteral("mic"), m_phone.currentMicDeviceName()}});
        m_lblMicResult->setText(tr("PASSED"));
        // The echo call is hung up before the message is shown.
        on_btnCancel_clicked();
        Kr::productInfoDialog(tr("Congratulations!  Your successfully configured your audio settings.<br /><br />You "
                                 "can close the tuner window now."),
                              this);
        break;
    default:
        break;
    }
}

void DialogVoipTuner::on_btnNo_clicked()
{
    // Disables the answers until the next prompt, retry or microphone text asks again. In the
    // first test the timer is left running, and its next tick brings the question back.
    SetQuestion(QString());
    switch (m_testState) {
    case 1: {
        const int n = m_phone.speakerDeviceCount();
        // Besides choosing the message, this keeps the modulo below from dividing by zero.
        if (n > 0) {
            report(QStringLiteral("No clicked on Test 1"), QStringLiteral("Speaker Test"),
                   {{QStringLiteral("speaker"), m_phone.currentSpeakerDeviceName()}});
            // The repeating prompt plays on the new speaker at its next turn.
            m_speakerIndex = ((m_speakerIndex + 1) % n + n) % n;
            m_phone.selectSpeakerByIndex(m_speakerIndex);
        } else {
            report(QStringLiteral("No clicked on Test 1"), QStringLiteral("Speaker Test"),
                   {{QStringLiteral("speaker"), QStringLiteral("No speaker devices found!")}});
            Kr::errorDialog(QStringLiteral("E3010600: ") + tr("No speaker devices found!"), this);
        }
        break;
    }
    case 2: {
        QVariantMap extra;
        const QUrl help(Kr::serviceUrl(QStringLiteral("/kb?id=194791")));
        // With a connection made, the fault is likely in the audio, so the help page opens;
        // otherwise the network is tested.
        if (m_voiceConnected) {
            extra.insert(QStringLiteral("action"), QString(QStringLiteral("Opening URL: ") + help.toString()));
            m_host.openUrl(help);
        } else {
            // The call never connected: look at the network instead.
            Kr::setWaitCursor(true);
            m_host.testNetwork();
            Kr::setWaitCursor(false);
        }
        // Sent after the branch so that it can include the opened address.
        report(QStringLiteral("No clicked on Test 2"), QStringLiteral("Connection Test"), extra);
        StartTest2();
        break;
    }
    case 3: {
        const int n = m_phone.micDeviceCount();
        if (n > 0) {
            report(QStringLiteral("No clicked on Test 3"), QStringLiteral("Mic Test"),
                   {{QStringLiteral("mic"), m_phone.currentMicDeviceName()}});
            // Steps to the next microphone and wraps around: with 3 devices, index 2 gives 0. An
            // index of -1 also gives 0, and the second modulo keeps the result from going negative
            // for lower values.
            m_micIndex = ((m_micIndex + 1) % n + n) % n;
            m_phone.selectMicByIndex(m_micIndex);
            // Waits a second before asking again, and the echo call continues meanwhile.
            QTimer::singleShot(1000, this, &DialogVoipTuner::SlotTest3);
        } else {
            report(QStringLiteral("No clicked on Test 3"), QStringLiteral("Mic Test"),
                   {{QStringLiteral("mic"), QStringLiteral("No microphone devices found!")}});
            Kr::errorDialog(QStringLiteral("E3010601: ") + tr("No microphone devices found!"), this);
        }
        break;
    }
    default:
        break;
    }
}

void DialogVoipTuner::SlotVoipConnected(int, bool, bool)
{
    // Recorded for whichever call connects; the call's number and direction are not looked at.
    m_voiceConnected = true;
    if (m_testState == 2 || m_testState == 3)
        m_btnYes->setEnabled(true);
}

void DialogVoipTuner::on_btnAudioControlPanel_clicked() { m_host.openSoundControlPanel(1); }

// --- gains ---

void DialogVoipTuner::SlotVoipMicGainChanged(int gain)
{
    // Breaks the loop between phone and slider. If the user drags to 70, that value is remembered
    // and sent, and the phone's report of 70 stops here. A report of 68 would instead move the
    // slider.
    if (gain == m_lastMicGain)
        return;
    // Remembered before setValue(), which calls on_sliderMic_valueChanged() at once; that slot
    // then sees an equal value and sends nothing back to the phone.
    m_lastMicGain = gain;
    m_sliderMic->setValue(gain);
}

void DialogVoipTuner::SlotVoipSpeakerGainChanged(int gain)
{
    // Works like the microphone gain above, with its own remembered value.
    if (gain == m_lastSpeakerGain)
        return;
    m_lastSpeakerGain = gain;
    m_sliderSpeaker->setValue(gain);
}

void DialogVoipTuner::on_sliderMic_valueChanged(int value)
{
    // Equal values come from Initialize() or from a phone report, not from the user, so they are
    // not sent.
    if (value == m_lastMicGain)
        return;
    m_lastMicGain = value;
    m_phone.setMicGain(value);
}

void DialogVoipTuner::on_sliderSpeaker_valueChanged(int value)
{
    if (value == m_lastSpeakerGain)
        return;
    m_lastSpeakerGain = value;
    m_phone.setSpeakerGain(value);
}

// --- device menus ---

void DialogVoipTuner::fillDeviceMenu(QMenu *menu, const QStringList &names, int current,
                                     void (DialogVoipTuner::*volume)())
{
    // Removes the entries of the last opening, and the volume entry's connection goes with its
    // action. Without this the list would grow with every opening.
    menu->clear();
    for (int i = 0; i < names.size(); ++i) {
        QAction *entry = menu->addAction(names.at(i));
        // The device's position in the list; the volume entry has none.
        entry->setData(i);
        // Shows the device in use in bold; an index outside the list marks none.
        if (i == current) {
            QFont font = entry->font();
            font.setBold(true);
            entry->setFont(font);
        }
    }
    // The volume entry gets no data, which is how the change slots tell it from a device.
    menu->addSeparator();
    QAction *control = menu->addAction(tr("Volume Control"));
    connect(control, &QAction::triggered, this, volume);
}

void DialogVoipTuner::SlotAboutToShowOutputMenu()
{
    fillDeviceMenu(m_outputMenu, m_phone.speakerDevices(), m_phone.currentSpeakerDeviceIndex(),
                   &DialogVoipTuner::SlotShowOutputVolumeControl);
}

void DialogVoipTuner::SlotAboutToShowInputMenu()
{
    fillDeviceMenu(m_inputMenu, m_phone.micDevices(), m_phone.currentMicDeviceIndex(),
                   &DialogVoipTuner::SlotShowInputVolumeControl);
}

// Passes 0 for the output side, while the input entry and the Audio Control Panel button pass 1.
void DialogVoipTuner::SlotShowOutputVolumeControl() { m_host.openSoundControlPanel(0); }
void DialogVoipTuner::SlotShowInputVolumeControl() { m_host.openSoundControlPanel(1); }

void DialogVoipTuner::SlotChangeAudioOutput(QAction *action)
{
    // An invalid value means the volume entry, which has its own slot.
    if (!action || !action->data().isValid())
        return;
    // Silences the prompt still playing on the old speaker; the repeat timer goes on.
    if (m_testState == 1) {
        m_phone.stopSound(m_soundHandle);
        m_soundHandle = 0;
    }
    // The devices may have gone since the menu was filled, so the count is asked again before
    // selecting.
    if (m_phone.speakerDeviceCount() == 0) {
        Kr::errorDialog(QStringLiteral("E3010600: ") + tr("No speaker devices found!"), this);
        return;
    }
    // Kept in step with the menu choice, so that a later No continues from this device.
    m_speakerIndex = action->data().toInt();
    m_phone.selectSpeakerByIndex(m_speakerIndex);
    // Replays the prompt on the new speaker after a tenth of a second rather than at the next
    // timer tick.
    if (m_testState == 1)
        QTimer::singleShot(100, this, &DialogVoipTuner::SlotTest1);
}

void DialogVoipTuner::SlotChangeAudioInput(QAction *action)
{
    if (!action || !action->data().isValid())
        return;
    if (m_phone.micDeviceCount() == 0) {
        Kr::errorDialog(QStringLiteral("E3010601: ") + tr("No microphone devices found!"), this);
        return;
    }
    // A later No in the microphone test steps on from this choice.
    m_micIndex = action->data().toInt();
    m_phone.selectMicByIndex(m_micIndex);
    QTimer::singleShot(1000, this, &DialogVoipTuner::SlotTest3);
}
