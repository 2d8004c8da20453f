#pragma once
// KrProgressBar: the transfer progress window. It observes one upload or download at a time
// (IProgressUpdate) and reports the end of an upload with SignalFileComplete.

#include <QtWidgets/QDialog>

#include "service/iprogressupdate.h"

class QLabel;
class QProgressBar;
class QPushButton;

class KrProgressBar : public QDialog, public IProgressUpdate
{
    Q_OBJECT
public:
    explicit KrProgressBar(QWidget *owner = nullptr);

    // Resets and shows the window for a new transfer.
    Q_INVOKABLE void startTransfer(const QString &title, const QString &fileText, bool upload, int flags);

    void transferStarted(qint64 total, const QString *source, const QString *target) override;
    void transferProgress(qint64 total) override;
    void transferStatus(int status) override;
    bool transferMore(qint64 bytes) override;
    void transferFinished(const QString *result) override;

    bool isCancelled() const { return m_cancelled; }
    int percent() const;

signals:
    // ok, source, target, ask the receiver to delete the file named by target.
    void SignalFileComplete(bool ok, const QString &source, const QString &target, bool deleteFile);

private:
    void finish(bool ok, const QString &text);

    QLabel *m_text;
    QProgressBar *m_bar;
    QPushButton *m_cancel;
    qint64 m_total = 0;
    qint64 m_done = 0;
    bool m_upload = false;
    bool m_cancelled = false;
    bool m_running = false;
    QString m_source;
    QString m_target;
};
