#pragma once
// LogWindow: the client's log viewer and log files. It receives what is logged through KrLog while
// it exists; lines travel to the GUI thread by a queued signal. The viewer's widgets are made when
// the window is first shown or its text first read: the log itself (lines, header, file) runs from
// the start without them.

#include <QtCore/QMutex>
#include <QtWidgets/QWidget>

#include <atomic>
#include <functional>
#include <memory>

class QFile;
class QTextStream;
namespace Ui {
class LogWindowClass;
}

// One log upload for support, handed to the web-service client by the installed uploader.
struct LogUpload
{
    QString fileName;
    QString folderName;
    QString description;
    QString text;           // CR LF line ends
    QObject *progress = nullptr; // the progress receiver (the window's own for its uploads), or null
};

class LogWindow : public QWidget
{
    Q_OBJECT
public:
    using InfoProvider = std::function<QString(const QString &lineEnd)>;
    using Uploader = std::function<void(const LogUpload &)>;
    using Clock = std::function<QDateTime()>;
    // Makes the window's own transfer progress window (a top-level window without owner) for that
    // log window, and joins the end of a transfer to its SlotFileComplete (queued): the factory
    // knows the progress window's class, this library does not.
    using ProgressFactory = std::function<QObject *(LogWindow *log)>;

    static LogWindow *instance(QWidget *parent = nullptr);
    // The existing window or null; never creates one.
    static LogWindow *existing();
    static void setLogLevel(int level);
    static int logLevel();
    static void refreshInfoLater();

    // Seams to the subsystems that build on this one: the system-information header (the main
    // window) and the upload (the web-service client with a progress window).
    static void setInfoProvider(InfoProvider provider);
    static void setUploader(Uploader uploader);
    static void setProgressWindowFactory(ProgressFactory factory);
    static void setClockForTest(Clock clock);

    // Qt's own warnings and worse are logged at level 99 while the switch is on.
    static void installQtMessageHandler();
    static void setQtMessagesLogged(bool on);

    // Secrets (passwords, pass phrases, keys) in a line are replaced before it is stored anywhere.
    static QString redact(const QString &text);

    int addMessage(const QString &text, int level);
    // Every line since start (or the last clear), each ending with CR LF.
    QString messages() const;
    QString header() const;
    QString viewerText() const;
    // The open log file, or empty when none is open.
    QString logFileName() const;
    QString logFolder() const { return m_logFolder; }
    // The window's own transfer progress window, made by the factory at first need (null
    // without a factory).
    QObject *progressWindow() const;

    void uploadCurrentLog(const QString &fileName, const QString &description);
    void uploadLogs(const QString &folderName, const QString &fileName, const QString &description, QObject *progress);
    void uploadCrashLogs(const QStringList &files);

    ~LogWindow() override;

signals:
    void SignalAddMessage(const QString &line);

public slots:
    // The end of a transfer of the window's own progress window: ok, the remote name, the file the
    // transfer was started with, and whether it was an upload. After an upload that file is deleted
    // (the window's own uploads name none: the web-service client removes its temporary copy).
    void SlotFileComplete(bool ok, const QString &remote, const QString &file, bool upload);
    void SlotRefreshInfo();
    void SlotLogDebug(const QString &text);
    void SlotLogMin(const QString &text);
    void SlotPressedClear();
    void SlotPressedUpload();
    void SlotPressedScreenshot();
    void SlotAddMessage(const QString &line);

protected:
    explicit LogWindow(QWidget *parent);
    void setVisible(bool visible) override;
    void showEvent(QShowEvent *event) override;

private:
    // Makes the viewer's widgets with the text so far; GUI thread, m_lock not held.
    void ensureUi() const;
    // Callers hold m_lock.
    void refreshHeaderLocked();
    void setViewerTextLocked();
    void openLogFileLocked();
    void closeLogFileLocked();
    void flushLogLocked();

    mutable std::unique_ptr<Ui::LogWindowClass> m_ui; // null until first needed
    QString m_header;
    QString m_messages;
    QString m_lastDate;
    std::atomic<bool> m_debug{false};
    std::atomic<int> m_maxLevel{99};
    mutable QMutex m_lock;
    QMutex m_dateLock;
    QString m_logFolder;
    std::unique_ptr<QFile> m_logFile;
    std::unique_ptr<QTextStream> m_logStream;
    mutable ProgressFactory m_progressFactory; // the factory at construction, until it made the window
    mutable std::unique_ptr<QObject> m_progress;
};
