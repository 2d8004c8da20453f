#pragma once
// QtSingleApplication: the application base of a program that runs once per user; later starts
// hand their message to the running instance over QtLocalPeer.

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>

class QtLocalPeer;

class QtSingleApplication : public QApplication
{
    Q_OBJECT
public:
    QtSingleApplication(const QString &id, int &argc, char **argv);
    ~QtSingleApplication() override;

    // True when another process is the listening instance; the first call decides.
    bool isSecondInstance();
    QString id() const;
    QtLocalPeer *peer() const { return m_peer; }

signals:
    void messageReceived(const QString &message);

public slots:
    // Hands the message to the running instance; true when delivered. A process that finds no
    // running instance becomes the listening one and gets false.
    bool sendMessage(const QString &message, int timeout);
    bool sendMessage(const QString &message);
    void activateWindow();

protected slots:
    // Every message from a later start passes here; the default emits messageReceived.
    virtual void handleMessage(const QString &message);

private:
    QtLocalPeer *m_peer = nullptr;
    QPointer<QWidget> m_activationWindow;
};
