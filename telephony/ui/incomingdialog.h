#pragma once
// InComingDialog: offers a ringing voice call to the user ("Answer Incoming Call?"): who calls and
// whom, with Lookup, Reject, Ignore and Answer. While it shows, the caller's number is looked up
// in the web service's directory (a quick and a full lookup); a reply for the number still shown
// replaces the text with the listed name, a late reply for an earlier call is dropped. Lookup opens
// the caller-id page in the browser.
//
// Caller names, numbers and directory texts come from the network: they are shown as plain text,
// and the number goes into the page address percent-encoded; only an http or https address opens.
//
// The main window creates the dialog once and feeds it every incoming call; Answer is reported by
// SignalAcceptCall, Reject and Ignore go to the host (the telephony controller).
//
// Threads: GUI thread only.

#include <QtWidgets/QDialog>

#include "service/cfour11.h"

class IInComingCallHost;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

class InComingDialog : public QDialog
{
    Q_OBJECT
public:
    // Numbers longer than this are not looked up in the directory.
    static constexpr int maxLookupLength = 20;

    InComingDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~InComingDialog() override;

    // The web service, the browser and the controller; without a host nothing is looked up,
    // opened, rejected or ignored.
    void setHost(IInComingCallHost *host) { m_host = host; }

    // The six values of the controller's incoming-ringing report; ringing false hides the dialog.
    void showIncomingCall(int call, bool ringing, const QString &remoteName, const QString &remoteId,
                          const QString &localName, const QString &localId);
    // The call answered without the dialog (automatic answering).
    void setCallId(int call) { m_callId = call; }
    int callId() const { return m_callId; }
    // Hides the dialog and has the controller reject the call (an incoming call ended).
    void rejectCall(int call);
    void ignoreCall(int call);
    void retranslateUi();

    // What the dialog shows and would open (tests, the log).
    QString text() const;
    QString lookupTitle() const { return m_lookupTitle; }
    QString schemePrefix() const { return m_schemePrefix; }
    // The caller-id page for the number shown; invalid when none may open.
    QUrl lookupPageUrl() const;

    QPushButton *lookupButton() const { return m_btnLookup; }
    QPushButton *rejectButton() const { return m_btnReject; }
    QPushButton *ignoreButton() const { return m_btnIgnore; }
    QPushButton *answerButton() const { return m_btnAnswer; }

signals:
    void SignalAcceptCall(int call);

public slots:
    void on_btnInComingAnswer_clicked();
    void on_btnInComingReject_clicked();
    void on_btnInComingIgnore_clicked();
    void on_btnLookupCallerid_clicked();
    void SlotXpsFour11(bool bSuccess, const QString &strLookupKey, const CFour11 &rFour11);

private:
    void setupUi();

    IInComingCallHost *m_host = nullptr;
    int m_callId = -1;
    bool m_ringing = false;
    bool m_offered = false; // a ringing call was shown: the text is the call's, not the form's
    QString m_remoteName;
    QString m_remoteId;
    QString m_localName;
    QString m_localId;
    QString m_lookupUrl;
    QString m_lookupNumber;
    QString m_lookupTitle;
    QString m_schemePrefix;

    QVBoxLayout *m_vboxLayout = nullptr;
    QLabel *m_lblFrom = nullptr;
    QHBoxLayout *m_hboxLayout = nullptr;
    QPushButton *m_btnLookup = nullptr;
    QPushButton *m_btnReject = nullptr;
    QPushButton *m_btnIgnore = nullptr;
    QPushButton *m_btnAnswer = nullptr;
};
