#pragma once
// updater: the small window through which the user downloads a new version of the client and
// starts its installer. KrUpdater owns it, shows it and feeds it progress, completion and errors;
// it judges a finished download by the last progress it was told.

#include <QtWidgets/QWidget>

#include <memory>

namespace Ui {
class updaterClass;
}

class updater : public QWidget
{
    Q_OBJECT
public:
    explicit updater(QWidget *parent = nullptr);
    ~updater() override;

signals:
    void SignalUpdateCancelled();
    void SignalUpdateStarted();
    void SignalInstallStarted();

public slots:
    void SlotNewUpdate(bool autoStart);
    void SlotProgress(qint64 llReceived, qint64 llTotal);
    void SlotReadyToInstall();
    void SlotError(QString errorMessage);
    void on_btnDownloadStart_clicked();
    void on_btnDownloadCancel_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    std::unique_ptr<Ui::updaterClass> m_ui;
    qint64 m_total = 0;
    qint64 m_received = 0;
    int m_percent = 0;
    bool m_readyToInstall = false;
};
