#pragma once
// KrMessageBoxDelayedAccept: a notice that cannot be dismissed before its countdown has run out.
// Its OK button counts the seconds down and becomes usable at the end; Escape and close requests
// never close it, only OK does. The text may come from the service: its links open in the
// browser, and only web and mail links open at all.

#include <QtWidgets/QDialog>

#include <memory>

class QTimer;
class QUrl;
namespace Ui {
class KrMessageBoxDelayedAccept;
}

class KrMessageBoxDelayedAccept : public QDialog
{
    Q_OBJECT
public:
    static constexpr int TickMs = 1000;
    static constexpr int ImportantNoticeDelayMs = 5000;

    KrMessageBoxDelayedAccept(QWidget *parent, const QString &text);
    ~KrMessageBoxDelayedAccept() override;

    void setAcceptDelay(int ms);
    QString text() const;

    // A notice of the service, titled "Important Notice", usable after 5000 ms, run modally.
    static int showImportantNotice(QWidget *parent, const QString &text);

    // Opens a link of the notice's text; true when it was an http, https or mailto address and
    // was handed to the desktop.
    static bool openLink(const QUrl &link);

public slots:
    void SlotTimerAcceptButtonTimeout();
    // Nothing but OK closes the notice.
    void reject() override;

private:
    std::unique_ptr<Ui::KrMessageBoxDelayedAccept> m_ui;
    QTimer *m_timer;
    int m_delayMs = 0;
    int m_elapsedMs = 0;
    QString m_message;
};
