#pragma once
// DialogVoipTuner, the "Audio Tuning Wizard": three voice tests (the speaker plays a prompt again
// and again; a call to the service's audio number; a call to its echo number), each answered
// with Yes (on to the next) or No (the next speaker, the help page or the connectivity test, the
// next microphone). Each answer and the start of a run are reported to the web service. It also
// carries the two gain sliders that the scene borrows while the wizard is closed; SignalOpened
// asks for them back, SignalClosed lends them again.
//
// One wizard per main window, built hidden and shown again for every use. testState is only
// raised by starting a test: after Cancel or closing, the device menus and Yes/No still act on
// the last test. The remembered gains keep the sliders and the controller from echoing each
// other's values.
//
// Threads: GUI thread only.

#include <QtCore/QTimer>
#include <QtCore/QVariantMap>
#include <QtWidgets/QDialog>

class IVoipTunerHost;
class IVoipTunerPhone;
class KrSlider;
class QAction;
class QGridLayout;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

class DialogVoipTuner : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char *AudioTestNumber = "svraudtst";
    static constexpr const char *EchoTestNumber = "svrmictst";
    static constexpr const char *PromptFile = ":/Sounds/Resources/1-Press-yes-if-you-hear-this.raw";
    static constexpr int PromptIntervalMs = 5000;

    DialogVoipTuner(IVoipTunerHost &host, IVoipTunerPhone &phone, QWidget *parent = nullptr);
    ~DialogVoipTuner() override;

    // Opens the wizard (after the user agreed to leave a running meeting); parent, when given and
    // different, becomes the wizard's parent.
    void showWizard(QWidget *parent = nullptr);
    KrSlider *micSlider() const { return m_sliderMic; }
    KrSlider *speakerSlider() const { return m_sliderSpeaker; }
    void retranslateUi();

    int testState() const { return m_testState; }
    bool isVoiceConnected() const { return m_voiceConnected; }
    // The form's parts, for the scene and tests.
    QPushButton *startButton() const { return m_btnStart; }
    QPushButton *cancelButton() const { return m_btnCancel; }
    QPushButton *yesButton() const { return m_btnYes; }
    QGroupBox *questionGroup() const { return m_groupQuestion; }
    QLabel *questionLabel() const { return m_lblQuestion; }
    QLabel *speakerResult() const { return m_lblSpeakerResult; }
    QLabel *serverResult() const { return m_lblServerResult; }
    QLabel *micResult() const { return m_lblMicResult; }
    QMenu *outputMenu() const { return m_outputMenu; }

    // Ends the wizard whatever r is (Escape too): stops the tests, brings the main window back,
    // hides, and emits SignalClosed; no QDialog result or finished signal.
    void done(int r) override;

signals:
    void SignalClosed();
    void SignalOpened();

public slots:
    void Initialize();
    void StartTest1();
    void StartTest2();
    void StartTest3();
    void StopTests();
    void SetQuestion(const QString &question);
    void SlotTest1();
    void SlotTest2();
    void SlotTest3();
    void SlotStartTest3();
    void SlotVoipMicGainChanged(int gain);
    void SlotVoipSpeakerGainChanged(int gain);
    void SlotVoipConnected(int call, bool outgoing, bool encrypted);
    void on_btnYes_clicked();
    void on_btnNo_clicked();
    void on_btnStart_clicked();
    void on_btnCancel_clicked();
    void on_btnAudioControlPanel_clicked();
    void on_sliderMic_valueChanged(int value);
    void on_sliderSpeaker_valueChanged(int value);
    void SlotAboutToShowOutputMenu();
    void SlotAboutToShowInputMenu();
    void SlotShowOutputVolumeControl();
    void SlotShowInputVolumeControl();
    void SlotChangeAudioOutput(QAction *action);
    void SlotChangeAudioInput(QAction *action);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setupUi();
    void report(const QString &message, const QString &test, const QVariantMap &extra = {});
    static QString encodedList(const QStringList &names);
    void fillDeviceMenu(QMenu *menu, const QStringList &names, int current, void (DialogVoipTuner::*volume)());

    IVoipTunerHost &m_host;
    IVoipTunerPhone &m_phone;
    int m_lastMicGain = -1;
    int m_lastSpeakerGain = -1;
    QTimer m_testTimer;
    int m_testState = 0;
    int m_speakerIndex = -1;
    int m_micIndex = -1;
    bool m_voiceConnected = false;
    int m_soundHandle = 0;
    QMenu *m_outputMenu = nullptr;
    QMenu *m_inputMenu = nullptr;

    QLabel *m_lblInstructions = nullptr;
    QPushButton *m_btnAudioControlPanel = nullptr;
    QPushButton *m_btnStart = nullptr;
    QPushButton *m_btnCancel = nullptr;
    QGroupBox *m_groupTest = nullptr;
    QLabel *m_lblSuggestion = nullptr;
    QGridLayout *m_gridTest = nullptr;
    QLabel *m_lblSpeaker = nullptr;
    QLabel *m_lblServer = nullptr;
    QLabel *m_lblMic = nullptr;
    QToolButton *m_btnSpeakerToolButton = nullptr;
    QToolButton *m_btnMicToolButton = nullptr;
    KrSlider *m_sliderSpeaker = nullptr;
    KrSlider *m_sliderMic = nullptr;
    QLabel *m_lblSpeakerResult = nullptr;
    QLabel *m_lblServerResult = nullptr;
    QLabel *m_lblMicResult = nullptr;
    QGroupBox *m_groupQuestion = nullptr;
    QLabel *m_lblQuestion = nullptr;
    QPushButton *m_btnYes = nullptr;
    QPushButton *m_btnNo = nullptr;
};
