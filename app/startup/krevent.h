#pragma once
// KrEvent: the signals of the call-state store. Lives on the store's own thread; receivers on
// other threads get its signals queued.

#include <QtCore/QObject>
#include <QtCore/QString>

class QImage;

class KrEvent : public QObject
{
    Q_OBJECT
public:
    KrEvent();

    // Emits the two start-up facts 10 ms later, once the receivers are connected.
    void initializeLater();

signals:
    void SignalRunningAsAdmin(bool admin);
    void SignalSslAvailable(bool available);
    void SignalConnectedData(bool connected, bool outgoing, bool encrypted);
    void SignalConnectedVoip(bool connected, bool outgoing, bool encrypted);
    void SignalConnectedCall(bool connected);
    // A channel is being set up (dialled, neither connected nor given up yet), or no longer.
    void SignalConnecting(bool connecting);
    void SignalSessionAccessCode(const QString &code);
    void SignalSessionTitle(const QString &title);
    void SignalSessionDialInNumbers(const QString &number, const QString &number2);
    void SignalUnrecognizedMedia();
    void SignalCorruptMedia(const QString &text);
    void SignalReBootRequired(const QString &text);
    void SignalDriverDisabled(const QString &text);
    void SignalDriverNotFound(const QString &text);
    void SignalUsingDriver(bool used);
    void SignalLocalBitmap(const QImage &image);
    void SignalTryCloseWindow();
    void SignalChatReset();

public slots:
    void SlotInitialize();
};
