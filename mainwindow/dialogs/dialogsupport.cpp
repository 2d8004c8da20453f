/*
 * Collects a support request or feedback, uploads logs and a screenshot if they are ticked, and
 * then passes the form to the service. showDialog takes the screenshot before the form appears and
 * fills the list of request types. SlotSubmit checks the email, marks the ticked uploads as
 * pending and starts them; their progress bars report back, queued, to uploadEnded, and
 * sendSupportRequest submits the form once nothing is pending. SlotXpsSupportRequest tells the
 * user the outcome and enables the submit button that SlotSubmit disabled.
 */
#include "mainwindow/dialogs/dialogsupport.h"

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/core/krlog.h"
#include "app/core/skin.h"
#include "mainwindow/clientversion.h"
#include "mainwindow/dialogs/isupportservice.h"
#include "mainwindow/dialogs/supportdialoghead.h"
#include "widgets/krprogressbar.h"

#include <QtCore/QEvent>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

namespace {

// The style draws a group's title in bold but asks for the room of the group's regular font: the
// spacer in the group's layout keeps the group as wide as its title drawn, with the frame's
// margins on both sides, and the group's contents may still ask for more.
void keepTitleWidth(QGroupBox *group, QSpacerItem *room)
{
    QFont bold = group->font();
    bold.setBold(true);
    const QMargins margins = group->layout() ? group->layout()->contentsMargins() : QMargins();
    // The layout adds its margins back around the spacer, so they are taken off here. A title
    // measured at 300 pixels gives 324; with margins of 9 on each side the spacer becomes 306 wide
    // and the group 324.
    const int title = QFontMetrics(bold).size(Qt::TextShowMnemonic, group->title() + QLatin1Char(' ')).width() + 24;
    room->changeSize(qMax(0, title - margins.left() - margins.right()), 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A layout does not notice changeSize on an item it already holds; without this it would go on
    // using the old spacer width.
    if (group->layout())
        group->layout()->invalidate();
}

constexpr double PreviewScale = 0.3;
constexpr int RetakeDelayMs = 1500;
const char *const GrayFrame = "QLineEdit {border: 1px solid gray;} ";
const char *const RedFrame = "QLineEdit {border: 1px solid red;} ";

QPixmap grabScreen()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen the result is a null pixmap, which grab() has to cope with.
    return screen ? screen->grabWindow(0) : QPixmap();
}
} // namespace

DialogSupport::DialogSupport(ISupportService &service, QWidget *parent)
    : QDialog(parent)
    , m_service(service)
{
    // The widgets must exist first: retranslate and the connects below dereference them.
    buildForm();
    retranslate();
    // Queued, so the receiver runs from the event loop after the button has finished handling its
    // click.
    connect(btnCaptureDialog, &QPushButton::clicked, this, &DialogSupport::SignalOpenPacketCapture,
            Qt::QueuedConnection);
    connect(buttonSubmit, &QPushButton::clicked, this, &DialogSupport::SlotSubmit, Qt::QueuedConnection);
    connect(textEmail, &QLineEdit::textChanged, this, &DialogSupport::SlotEmailTextChanged);
    // The chosen type decides whether an email is required, so a new choice has to recolour the
    // email frame just as typing does.
    connect(actionType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { SlotEmailTextChanged(); });
    connect(m_logProgress, &KrProgressBar::SignalFileComplete, this, &DialogSupport::SlotLogsUploadComplete,
            Qt::QueuedConnection);
    connect(m_screenShotProgress, &KrProgressBar::SignalFileComplete, this,
            &DialogSupport::SlotScreenShotUploadComplete, Qt::QueuedConnection);
    connect(m_previewButton, &QPushButton::clicked, this, &DialogSupport::SlotPreviewScreenShot);
    connect(m_retakeButton, &QPushButton::clicked, this, &DialogSupport::SlotRetakeScreenShot);
    connect(chkUploadLogs, &QCheckBox::toggled, this, &DialogSupport::SlotUploadLogsToggled);
    connect(chkUploadScreenShot, &QCheckBox::toggled, this, &DialogSupport::SlotUploadScreenShotToggled);
    // Both bars start disabled to match the unticked boxes; the toggle slots and showDialog keep
    // each bar in step with its box.
    m_logProgress->setEnabled(false);
    m_screenShotProgress->setEnabled(false);
    // The group is only hidden, not left out, so retranslate and SlotXpsAccountInfo can write to
    // its widgets under every skin.
    if (Skin::accountSkin() == QLatin1String("hvk"))
        groupAccount->hide();
    hide();
}

DialogSupport::~DialogSupport() = default;

void DialogSupport::buildForm()
{
    setObjectName(QStringLiteral("DialogSupportClass"));
    setWindowIcon(QIcon(QStringLiteral(":/Images/Resources/quillmark-new-logo.png")));
    resize(669, 502);
    setMinimumSize(640, 450);
    setBaseSize(300, 300);
    auto *top = new QVBoxLayout(this);
    lblVersion = SupportDialogHead::addHead(this, top);

    groupAccount = new QGroupBox(this);
    groupAccount->setObjectName(QStringLiteral("groupBox_2"));
    auto *accountLayout = new QVBoxLayout(groupAccount);
    lblAccountType = new QLabel(groupAccount);
    lblAccountType->setTextFormat(Qt::PlainText); // names the service gives
    accountLayout->addWidget(lblAccountType);
    // Starts at zero size; keepTitleWidth gives it its width each time the texts are set.
    m_accountTitleRoom = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    accountLayout->addSpacerItem(m_accountTitleRoom);
    top->addWidget(groupAccount);

    auto *group = new QGroupBox(this);
    // retranslate looks up this group and the three labels below by object name; if a name changes
    // here alone, that widget gets no text.
    group->setObjectName(QStringLiteral("groupBox"));
    auto *groupLayout = new QVBoxLayout(group);
    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignTop);
    textSubject = new QLineEdit(group);
    textDetails = new QTextEdit(group);
    textEmail = new QLineEdit(group);
    actionType = new QComboBox(group);
    auto *subjectLabel = new QLabel(group);
    subjectLabel->setObjectName(QStringLiteral("label"));
    auto *detailsLabel = new QLabel(group);
    detailsLabel->setObjectName(QStringLiteral("label_2"));
    auto *emailLabel = new QLabel(group);
    emailLabel->setObjectName(QStringLiteral("label_4"));
    form->addRow(subjectLabel, textSubject);
    form->addRow(detailsLabel, textDetails);
    form->addRow(emailLabel, textEmail);
    form->addRow(QString(), actionType);
    groupLayout->addLayout(form);

    auto *logRow = new QHBoxLayout;
    chkUploadLogs = new QCheckBox(group);
    // 150 pixels, or what its text needs in the user's language (set with the text).
    chkUploadLogs->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    chkUploadLogs->setMinimumHeight(25);
    m_logProgress = new KrProgressBar(this);
    m_logProgress->setMinimumWidth(350);
    logRow->addWidget(chkUploadLogs);
    logRow->addWidget(m_logProgress);
    logRow->addStretch(1);
    groupLayout->addLayout(logRow);

    auto *shotRow = new QHBoxLayout;
    chkUploadScreenShot = new QCheckBox(group);
    // 150 pixels, or what its text needs in the user's language (set with the text).
    chkUploadScreenShot->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    chkUploadScreenShot->setMinimumHeight(25);
    m_screenShotProgress = new KrProgressBar(this);
    m_screenShotProgress->setMinimumWidth(350);
    m_previewButton = new QPushButton(group);
    m_retakeButton = new QPushButton(group);
    shotRow->addWidget(chkUploadScreenShot);
    shotRow->addWidget(m_screenShotProgress);
    shotRow->addWidget(m_previewButton);
    shotRow->addWidget(m_retakeButton);
    shotRow->addStretch(1);
    groupLayout->addLayout(shotRow);
    buttonSubmit = new QPushButton(group);
    groupLayout->addWidget(buttonSubmit);
    m_feedbackTitleRoom = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    groupLayout->addSpacerItem(m_feedbackTitleRoom);
    top->addWidget(group, 1);

    lblUrl = SupportDialogHead::addFoot(this, top);
    auto *bottom = new QHBoxLayout;
    btnCaptureDialog = new QPushButton(this);
    btnOk = new QPushButton(this);
    bottom->addWidget(btnCaptureDialog);
    bottom->addStretch(1);
    bottom->addWidget(btnOk);
    top->addLayout(bottom);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);

    // Qt::Window makes the preview a top-level window of its own, while the dialog as parent still
    // owns and deletes it.
    m_preview = new QWidget(this, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                                      | Qt::CustomizeWindowHint);
    auto *previewLayout = new QHBoxLayout(m_preview);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    m_previewLabel = new QLabel(m_preview);
    previewLayout->addWidget(m_previewLabel);
    // eventFilter closes the preview on events of these two widgets, so both have to be watched.
    m_preview->installEventFilter(this);
    m_previewButton->installEventFilter(this);
}

void DialogSupport::retranslate()
{
    setWindowTitle(tr("Support"));
    lblVersion->setText(QStringLiteral("$version$"));
    groupAccount->setTitle(tr("Account Details"));
    // Only an empty label gets the placeholder, so a language change does not wipe out account
    // details already shown.
    if (lblAccountType->text().isEmpty())
        lblAccountType->setText(tr("Account Details"));
    if (auto *group = findChild<QGroupBox *>(QStringLiteral("groupBox"))) {
        group->setTitle(tr("Provide Feedback On Your Experience or Request Email Support"));
        keepTitleWidth(group, m_feedbackTitleRoom);
    }
    keepTitleWidth(groupAccount, m_accountTitleRoom);
    // QT_TR_NOOP marks the literals for the translation tools, which cannot see them through the
    // variable passed to tr() in the loop.
    for (const auto &label : {std::make_pair("label", QT_TR_NOOP("Subject")), std::make_pair("label_2", QT_TR_NOOP("Details")),
                              std::make_pair("label_4", QT_TR_NOOP("My Email"))})
        if (auto *widget = findChild<QLabel *>(QLatin1String(label.first)))
            widget->setText(tr(label.second));
    chkUploadLogs->setText(tr("Upload Logs"));
    chkUploadScreenShot->setText(tr("Upload Screenshot"));
    // 150 by 25 pixels, or what the text needs in this language (a taller script too).
    for (QCheckBox *upload : {chkUploadLogs, chkUploadScreenShot}) {
        upload->setMinimumSize(0, 0);
        upload->setMinimumSize(qMax(150, upload->sizeHint().width()), qMax(25, upload->sizeHint().height()));
    }
    buttonSubmit->setText(tr("Submit"));
    m_previewButton->setText(tr("Preview"));
    m_retakeButton->setText(tr("Retake"));
    m_preview->setWindowTitle(tr("Screen Shot Preview"));
    btnCaptureDialog->setText(tr("Open Packet Capture Dialog"));
    btnOk->setText(tr("Hide Dialog"));
    SupportDialogHead::retranslate(this, lblVersion, lblUrl, m_service.webServerBaseUrl());
    // Never narrower than the texts of this language need (the group's title, a row's buttons).
    if (QLayout *top = layout()) {
        // Layouts cache their size hints; without dropping them the minimum below could still be
        // the one for the previous texts.
        for (QLayout *inner : top->findChildren<QLayout *>())
            inner->invalidate();
        top->invalidate();
        // The larger value wins in each direction: contents needing 720 by 430 give a minimum of
        // 720 by 450.
        setMinimumSize(QSize(640, 450).expandedTo(top->totalMinimumSize()));
    }
}

void DialogSupport::SlotXpsAccountInfo(const CAccountInfo &account)
{
    m_account = account;
    retranslate();
    SupportDialogHead::showAccount(lblAccountType, account);
    // Replaces whatever is in the field; if the text differs, textChanged also brings the frame
    // colour up to date.
    textEmail->setText(account.email);
}

bool DialogSupport::isValidEmail(const QString &text)
{
    if (text.isEmpty())
        return false;
    static const QRegularExpression pattern(
        QStringLiteral("\\A(?:\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,4}\\b)\\z"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(text).hasMatch();
}

bool DialogSupport::typeAsksForEmail() const
{
    // Decided by the visible text of the chosen entry, not by its key: "Email Support" counts, and
    // an empty list gives false. The service's type names therefore control whether an address is
    // demanded.
    return actionType->currentText().contains(QLatin1String("email"), Qt::CaseInsensitive);
}

void DialogSupport::grab()
{
    // A grab function, if one is set, takes the place of the real screen.
    m_screenShot = m_grab ? m_grab() : grabScreen();
    const QSize size(int(m_screenShot.width() * PreviewScale), int(m_screenShot.height() * PreviewScale));
    // A 1920 by 1080 screen gives a 576 by 324 preview. A null picture gives 0 by 0, which is
    // raised to 1 by 1, and the label keeps its earlier pixmap.
    m_preview->setFixedSize(size.expandedTo(QSize(1, 1)));
    if (!m_screenShot.isNull())
        m_previewLabel->setPixmap(m_screenShot.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void DialogSupport::showDialog()
{
    // Comes before setVisible, so a dialog that was hidden does not appear in its own screenshot.
    grab();
    m_service.refreshLogInfoLater();
    m_logProgress->setEnabled(chkUploadLogs->isChecked());
    m_screenShotProgress->setEnabled(chkUploadScreenShot->isChecked());
    // The list is filled once. If the service has no types yet, the flag stays false and the next
    // showing asks again. Each key is stored as item data, which sendSupportRequest reads back as
    // the request type.
    if (!m_typesFilled) {
        const QMap<int, QString> types = m_service.supportRequestTypes();
        for (auto it = types.constBegin(); it != types.constEnd(); ++it)
            actionType->addItem(it.value(), it.key());
        m_typesFilled = actionType->count() > 0;
    }
    // Changing window flags hides a visible widget, so setVisible has to come after this.
    setWindowFlags((windowFlags() | Qt::BypassGraphicsProxyWidget | Qt::WindowStaysOnTopHint)
                   & ~Qt::WindowContextHelpButtonHint);
    setModal(false);
    setVisible(true);
    activateWindow();
    setFocus(Qt::OtherFocusReason);
    SlotEmailTextChanged(textEmail->text());
    raise();
}

void DialogSupport::SlotEmailTextChanged(const QString &)
{
    // The argument is ignored and the field read directly, which lets the type list and
    // uploadEnded call this slot too. The frame is red only when the type needs an address and the
    // field holds no valid one.
    const bool red = typeAsksForEmail() && !isValidEmail(textEmail->text());
    textEmail->setStyleSheet(QLatin1String(red ? RedFrame : GrayFrame));
}

void DialogSupport::SlotSubmit()
{
    // Checked before any state changes, so returning here leaves the button enabled and nothing
    // pending.
    if (typeAsksForEmail() && !isValidEmail(textEmail->text())) {
        QMessageBox box(QMessageBox::Warning, tr("Invalid Email Address"),
                        tr("Please enter a valid email address before submitting the support request."),
                        QMessageBox::Ok, this);
        Kr::dialogSeam()->exec(&box);
        return;
    }
    // Names from an earlier submit must not go out with this request.
    m_logName.clear();
    m_screenShotName.clear();
    // Stays disabled until SlotXpsSupportRequest gets the service's answer, which prevents a
    // second submit while one is under way.
    buttonSubmit->setEnabled(false);
    const QString description = QStringLiteral("Support Request: ") + textSubject->text().trimmed();
    // Both flags are set before the first upload starts. With both boxes ticked, the end of the
    // logs finds the screenshot still pending and sends nothing; the end of the screenshot then
    // sends the request.
    m_logPending = chkUploadLogs->isChecked();
    m_screenShotPending = chkUploadScreenShot->isChecked();
    m_requestPending = true;
    if (m_logPending)
        m_service.uploadLogs(QStringLiteral("Support"), QStringLiteral("logs.txt"), description, m_logProgress);
    if (m_screenShotPending) {
        m_screenShotProgress->startTransfer(tr("Uploading screen shot"), QString(), true, nullptr);
        m_service.uploadPictureForSupport(QStringLiteral("screenshot.png"), QStringLiteral("ScreenShot"), description,
                                          m_screenShot, m_screenShotProgress);
    }
    // With no box ticked no upload will report back, so the request has to be sent from here.
    if (!m_logPending && !m_screenShotPending)
        sendSupportRequest();
}

void DialogSupport::SlotLogsUploadComplete(bool, const QString &remote, const QString &file, bool upload)
{
    uploadEnded(true, remote, file, upload);
}

void DialogSupport::SlotScreenShotUploadComplete(bool, const QString &remote, const QString &file, bool upload)
{
    uploadEnded(false, remote, file, upload);
}

// A failed upload still leads to the request, with the names known; the request goes out once,
// after the last ticked upload of this submit has ended.
void DialogSupport::uploadEnded(bool logs, const QString &remote, const QString &file, bool upload)
{
    (logs ? m_logName : m_screenShotName) = remote;
    // Only the end of an upload counts towards the request; for other transfers just the name is
    // stored.
    if (upload) {
        if (!file.isEmpty() && QFile::exists(file))
            QFile::remove(file);
        (logs ? m_logPending : m_screenShotPending) = false;
        sendSupportRequest();
    }
    SlotEmailTextChanged(textEmail->text());
}

void DialogSupport::sendSupportRequest()
{
    // m_requestPending allows one request per submit: a completion that arrives after it was sent
    // stops here.
    if (!m_requestPending || m_logPending || m_screenShotPending)
        return;
    if (m_logProgress->isInProgress() || m_screenShotProgress->isInProgress())
        return;
    // Cleared before the service is called, so a nested call returns at the check above.
    m_requestPending = false;
    // Reads the fields and check boxes directly, so the clearing below must stay after this call.
    m_service.supportRequest(actionType->currentData().toInt(), textEmail->text(), textSubject->text(),
                             textDetails->toPlainText(), chkUploadLogs->isChecked(),
                             chkUploadScreenShot->isChecked(), m_logName, m_screenShotName);
    // The email and the type are kept for the next request; SlotXpsSupportRequest also still needs
    // the type to choose its message. Unticking the boxes disables their bars through the toggle
    // slots.
    hide();
    textSubject->clear();
    textDetails->clear();
    m_logProgress->setPercent(0);
    m_screenShotProgress->setPercent(0);
    chkUploadLogs->setChecked(false);
    chkUploadScreenShot->setChecked(false);
}

void DialogSupport::SlotXpsSupportRequest(bool ok, const QString &)
{
    buttonSubmit->setEnabled(true);
    if (ok)
        Kr::productInfoDialog(typeAsksForEmail() ? tr("Thank you for your support request.")
                                                 : tr("Thank you. We appreciate your feedback!"),
                              this);
    else
        Kr::errorDialog(QStringLiteral("E2010500: ") + tr("Error submitting request. Please try again"), this);
}

void DialogSupport::SlotUploadLogsToggled(bool on) { m_logProgress->setEnabled(on); }
void DialogSupport::SlotUploadScreenShotToggled(bool on) { m_screenShotProgress->setEnabled(on); }

void DialogSupport::SlotPreviewScreenShot()
{
    if (m_preview->isVisible())
        return;
    const QPoint at = QCursor::pos();
    // Centred on the pointer and ending 15 pixels above it, so the pointer stays on the button,
    // whose Leave event would close the preview. With the pointer at 800, 600 and a 576 by 324
    // preview, the corner goes to 512, 261.
    m_preview->move(at.x() - m_preview->width() / 2, at.y() - m_preview->height() - 15);
    m_preview->show();
}

void DialogSupport::SlotRetakeScreenShot()
{
    hide();
    // The delay gives the dialog time to leave the screen before the grab. With this as context,
    // the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(RetakeDelayMs, this, &DialogSupport::SlotGrabScreenShot);
}

void DialogSupport::SlotGrabScreenShot()
{
    // Grab first, then show; the other way round the dialog would cover part of its own picture.
    grab();
    show();
}

bool DialogSupport::eventFilter(QObject *watched, QEvent *event)
{
    // The preview has no frame and so no close button: a click on it, losing activation, or the
    // pointer leaving the preview button hides it.
    if (watched == m_preview
        && (event->type() == QEvent::WindowDeactivate || event->type() == QEvent::MouseButtonPress))
        m_preview->hide();
    else if (watched == m_previewButton && event->type() == QEvent::Leave)
        m_preview->hide();
    // The events are only observed; passing them on lets both widgets handle them as usual.
    return QDialog::eventFilter(watched, event);
}
