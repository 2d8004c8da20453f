#pragma once
// DialogSupport: a support request or feedback to the service: subject, details, reply address
// and a request type the service offers, optionally with the client's log and a screenshot of the
// screen taken when the dialog opens. The ticked uploads go first; exactly one request follows,
// once every ticked upload has ended (whatever its outcome), naming what was stored.
//
// Threads: GUI thread only.

#include "service/caccountinfo.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QDialog>

#include <functional>

class ISupportService;
class KrProgressBar;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QSpacerItem;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

class DialogSupport : public QDialog
{
    Q_OBJECT
public:
    explicit DialogSupport(ISupportService &service, QWidget *parent = nullptr);
    ~DialogSupport() override;

    // What takes the screenshot (the screen the dialog is on, by default).
    void setGrabber(std::function<QPixmap()> grab) { m_grab = std::move(grab); }

    void showDialog();
    void retranslate();
    static bool isValidEmail(const QString &text);
    void sendSupportRequest();

    QPixmap screenShot() const { return m_screenShot; }
    QString logName() const { return m_logName; }
    QString screenShotName() const { return m_screenShotName; }
    KrProgressBar *logProgress() const { return m_logProgress; }
    KrProgressBar *screenShotProgress() const { return m_screenShotProgress; }

    // The form, for the window and tests.
    QLabel *lblVersion = nullptr;
    QGroupBox *groupAccount = nullptr;
    QLabel *lblAccountType = nullptr;
    QLineEdit *textSubject = nullptr;
    QTextEdit *textDetails = nullptr;
    QLineEdit *textEmail = nullptr;
    QComboBox *actionType = nullptr;
    QCheckBox *chkUploadLogs = nullptr;
    QCheckBox *chkUploadScreenShot = nullptr;
    QPushButton *buttonSubmit = nullptr;
    QLabel *lblUrl = nullptr;
    QPushButton *btnCaptureDialog = nullptr;
    QPushButton *btnOk = nullptr;

signals:
    void SignalOpenPacketCapture();

public slots:
    void SlotXpsAccountInfo(const CAccountInfo &account);
    void SlotSubmit();
    void SlotXpsSupportRequest(bool ok, const QString &text);
    void SlotEmailTextChanged(const QString &text = QString());
    void SlotLogsUploadComplete(bool ok, const QString &remote, const QString &file, bool upload);
    void SlotScreenShotUploadComplete(bool ok, const QString &remote, const QString &file, bool upload);
    void SlotUploadLogsToggled(bool on);
    void SlotUploadScreenShotToggled(bool on);
    void SlotPreviewScreenShot();
    void SlotRetakeScreenShot();
    void SlotGrabScreenShot();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildForm();
    void grab();
    bool typeAsksForEmail() const;
    void uploadEnded(bool logs, const QString &remote, const QString &file, bool upload);

    ISupportService &m_service;
    CAccountInfo m_account;
    KrProgressBar *m_logProgress = nullptr;
    KrProgressBar *m_screenShotProgress = nullptr;
    QPixmap m_screenShot;
    QPushButton *m_previewButton = nullptr;
    QPushButton *m_retakeButton = nullptr;
    QWidget *m_preview = nullptr;
    QLabel *m_previewLabel = nullptr;
    // In each group's layout: as wide as the group's title drawn (see keepTitleWidth).
    QSpacerItem *m_accountTitleRoom = nullptr;
    QSpacerItem *m_feedbackTitleRoom = nullptr;
    QString m_logName;
    QString m_screenShotName;
    bool m_typesFilled = false;
    // The uploads of the current submit still to end, and whether its request went out.
    bool m_logPending = false;
    bool m_screenShotPending = false;
    bool m_requestPending = false;
    std::function<QPixmap()> m_grab;
};
