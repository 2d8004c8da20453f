#pragma once
// LogWindow: the client's one logging facility and its log viewer.
// LogWindow::log(text, level) may be called from any thread; lines travel to the GUI thread
// by a queued signal. Lines logged before the window exists or after it is gone are dropped.

#include <QtCore/QMutex>
#include <QtWidgets/QWidget>

class LogWindow : public QWidget
{
    Q_OBJECT
public:
    static int log(const QString &text, int level);
    static LogWindow *instance(QWidget *parent = nullptr);
    // The existing window or null; never creates one.
    static LogWindow *existing();
    static void setLogLevel(int level);
    static int logLevel();

    int addMessage(const QString &text, int level);
    // Every line since start (or the last clear), each ending with CR LF.
    QString messages() const;

    ~LogWindow() override;

signals:
    void SignalAddMessage(const QString &line);

public slots:
    void SlotLogDebug(const QString &text);
    void SlotLogMin(const QString &text);
    void SlotAddMessage(const QString &line);

protected:
    explicit LogWindow(QWidget *parent);

private:
    mutable QMutex m_lock;
    QString m_messages;
    QString m_lastDate;
    bool m_debug = false;
    int m_maxLevel = 99;
};
