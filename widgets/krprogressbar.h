#pragma once
// KrProgressBar: the transfer progress window. It observes one upload or download of the web
// service's transport at a time (IProgressUpdate): a bar, a text and the buttons Stop, Open File
// and OK. It is a window of its own, or embedded in a dialog that owns it.
//
// A download ends when the transport confirms it; an upload when all its bytes went out, the
// server's reply holds "<status>ok</status>" and the service answered the upload confirmation.
// SignalFileComplete reports either end once per transfer, success or not.

#include <QtWidgets/QWidget>

#include <memory>

#include "service/cprogressinfo.h"
#include "service/iprogressupdate.h"

namespace Ui {
class KrProgressBarClass;
}

class KrProgressBar : public QWidget, public IProgressUpdate
{
    Q_OBJECT
public:
    // With an owner the window is embedded: no OK, no Open File, no label.
    explicit KrProgressBar(QWidget *owner = nullptr);
    ~KrProgressBar() override;

    // Resets for a new transfer. file: the local file a download writes (opened by Open File).
    // Without parent the window shows itself; with one it moves there.
    Q_INVOKABLE void startTransfer(const QString &text, const QString &file, bool upload, QWidget *parent);

    void setPercent(int value);
    // True while the bar shows 1 to 99.
    bool isInProgress() const;
    int percent() const { return m_percent; }
    bool isCancelled() const { return m_cancelled; }
    bool isFinished() const { return m_finished; }

    // IProgressUpdate, as the transport calls it.
    void transferStarted(qint64 total, const QString *local, const QString *remote) override;
    void transferProgress(qint64 length) override;
    void transferStatus(int code) override;
    bool transferMore(qint64 bytes) override;
    void transferFinished(const QString *reply) override;

signals:
    // ok, the remote name, the file given to startTransfer, whether it was an upload.
    void SignalFileComplete(bool ok, const QString &remote, const QString &file, bool upload);

public slots:
    // The service's answer to the upload confirmation.
    void SlotXpsUploadFileSuccess(bool ok, const CProgressInfo &info);
    void on_btnCancel_clicked();
    void on_btnOpen_clicked();
    void on_btnOK_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void stopAction();
    void finishTransfer(bool result);
    void refresh();

    std::unique_ptr<Ui::KrProgressBarClass> m_ui;
    qint64 m_total = 0;
    qint64 m_done = 0;
    int m_percent = 0;
    bool m_upload = false;
    bool m_cancelled = false;
    QString m_localFile;
    QString m_remoteName;
    QString m_fileToOpen;
    bool m_finished = false;
    qint64 m_announcedLength = 0;
    QString m_reply;
    QWidget *m_owner;
    // The transfer's end was reported (confirmation asked or signal sent): at most once.
    bool m_ended = false;
    // The result an upload's confirmation carried to the service.
    bool m_uploadResult = false;
    // What the bar and title show now; they are set again only when this changes, so a transfer
    // of many small blocks does not redraw the window for each of them.
    int m_shownPercent = -1;
};
