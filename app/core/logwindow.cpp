#include "app/core/logwindow.h"
#include "app/core/krstoragenotices.h"
#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "app/core/pref.h"
#include "ui_logwindow.h"

#include <QtCore/QAtomicPointer>
#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMutexLocker>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtCore/QTextStream>
#include <QtCore/QTimer>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextEdit>

#include <algorithm>
#include <iterator>
#include <limits>

namespace {
QAtomicPointer<LogWindow> g_instance;
QAtomicInt g_qtMessagesLogged(0);
QtMessageHandler g_previousHandler = nullptr;

// Seams are set once at start-up, before other threads log.
LogWindow::InfoProvider g_infoProvider;
LogWindow::Uploader g_uploader;
LogWindow::Clock g_clock;
LogWindow::ProgressFactory g_progressFactory;

const QString kCrLf = QStringLiteral("\r\n");

QDateTime now() { return g_clock ? g_clock() : QDateTime::currentDateTime(); }

QString systemInformation() { return g_infoProvider ? g_infoProvider(kCrLf) : QString(); }

bool saveLogs() { return Pref::getBool(QStringLiteral("pref_saveLogs")); }

// A line goes into the viewer as the plain text it is, as the log file keeps it: a participant's
// name in it may look like markup (a picture to load, a break that forges another line). The view
// follows the end as QTextEdit::append's does.
void appendPlainLine(QTextEdit *edit, const QString &line)
{
    QScrollBar *bar = edit->verticalScrollBar();
    const bool atBottom = bar->value() >= bar->maximum();
    QTextCursor cursor(edit->document());
    cursor.movePosition(QTextCursor::End);
    if (!edit->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(line);
    if (atBottom)
        bar->setValue(bar->maximum());
}

void qtMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (g_qtMessagesLogged.loadAcquire() && type != QtDebugMsg && type != QtInfoMsg) {
        const char *name = type == QtWarningMsg ? "Warning" : type == QtCriticalMsg ? "Critical" : "Fatal";
        const QTime t = QTime::currentTime();
        const QString rule(40, QLatin1Char('#'));
        KrLog::log(rule, 99);
        KrLog::log(QStringLiteral("### Qt %1: %2 %3 ###")
                           .arg(QLatin1String(name))
                           .arg(t.second() * 1000 + t.msec())
                           .arg(text),
                       99);
        KrLog::log(rule, 99);
    }
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}
} // namespace

LogWindow::LogWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    m_debug = Kr::settingBool(QStringLiteral("custom_debug"), false);
    m_maxLevel = Kr::settingInt(QStringLiteral("pref_miscLogLevel"), 99);
    m_logFolder = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                  + QStringLiteral("/tq5/logs/"));
    // Logs hold meeting data: the folder and every log in it are the user's alone, also those
    // an older run left readable by others.
    Kr::makePrivateDir(m_logFolder);
    const QDir logs(m_logFolder);
    for (const QString &name : logs.entryList({QStringLiteral("tq5log_*.log")}, QDir::Files))
        Kr::makePrivateFile(logs.filePath(name));
    connect(this, &LogWindow::SignalAddMessage, this, &LogWindow::SlotAddMessage, Qt::QueuedConnection);
    // The progress window is a window of its own: it waits for the first upload.
    m_progressFactory = g_progressFactory;
}

QObject *LogWindow::progressWindow() const
{
    if (!m_progress && m_progressFactory) {
        const ProgressFactory factory = std::move(m_progressFactory);
        m_progressFactory = nullptr;
        m_progress.reset(factory(const_cast<LogWindow *>(this)));
    }
    return m_progress.get();
}

void LogWindow::ensureUi() const
{
    if (m_ui)
        return;
    auto *self = const_cast<LogWindow *>(this);
    m_ui.reset(new Ui::LogWindowClass);
    m_ui->setupUi(self);
    connect(m_ui->btnClear, &QPushButton::clicked, self, &LogWindow::SlotPressedClear, Qt::QueuedConnection);
    QMutexLocker guard(&m_lock);
    self->setViewerTextLocked();
}

LogWindow::~LogWindow()
{
    // Lines still on their way (the last ones before the event loop ended) are written first.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    // Once unsubscribed, no thread is still inside this window.
    if (g_instance.testAndSetOrdered(this, nullptr))
        KrLog::setReceiver(nullptr);
    QMutexLocker guard(&m_lock);
    closeLogFileLocked();
}

LogWindow *LogWindow::instance(QWidget *parent)
{
    LogWindow *w = g_instance.loadAcquire();
    if (!w) {
        w = new LogWindow(parent);
        g_instance.storeRelease(w);
        KrLog::setReceiver([w](const QString &text, int level) { return w->addMessage(text, level); });
        KrLog::setKeptLevel(w->m_debug ? std::numeric_limits<int>::max() : w->m_maxLevel.load());
    }
    return w;
}

LogWindow *LogWindow::existing() { return g_instance.loadAcquire(); }

void LogWindow::setLogLevel(int level)
{
    if (LogWindow *w = existing()) {
        w->m_maxLevel = level;
        if (!w->m_debug)
            KrLog::setKeptLevel(level);
    }
}

int LogWindow::logLevel()
{
    LogWindow *w = existing();
    return w ? w->m_maxLevel.load() : 99;
}

void LogWindow::refreshInfoLater()
{
    if (LogWindow *w = existing())
        QTimer::singleShot(0, w, &LogWindow::SlotRefreshInfo);
}

void LogWindow::setInfoProvider(InfoProvider provider) { g_infoProvider = std::move(provider); }
void LogWindow::setUploader(Uploader uploader) { g_uploader = std::move(uploader); }
void LogWindow::setClockForTest(Clock clock) { g_clock = std::move(clock); }
void LogWindow::setProgressWindowFactory(ProgressFactory factory) { g_progressFactory = std::move(factory); }

void LogWindow::installQtMessageHandler()
{
    QtMessageHandler previous = qInstallMessageHandler(qtMessageHandler);
    if (previous != qtMessageHandler)
        g_previousHandler = previous;
}

void LogWindow::setQtMessagesLogged(bool on) { g_qtMessagesLogged.storeRelease(on ? 1 : 0); }

QString LogWindow::redact(const QString &text)
{
    // Most lines name no secret: the words every secret's name holds are looked for first, so
    // those lines never reach the expression (whose first use compiles it, at start-up).
    static const QLatin1String kNameParts[] = {QLatin1String("pass"), QLatin1String("pwd"), QLatin1String("otp"),
                                               QLatin1String("secret"), QLatin1String("key")};
    if (std::none_of(std::begin(kNameParts), std::end(kNameParts),
                     [&text](QLatin1String part) { return text.contains(part, Qt::CaseInsensitive); }))
        return text;
    // A secret's name, "=" or ":" (in a query, a header, JSON or a sentence), then the value: up to
    // the closing quote when quoted, else up to a separator.
    static const QRegularExpression secret(
        QStringLiteral("((?:password|passwd|pwd|otp|pass ?phrase|secret|locationkey|loginkey|private ?key)"
                       "[\"']?\\s*[=:]\\s*)(?:([\"'])[^\"']*\\2|[^\\s&\"',;]+)"),
        QRegularExpression::CaseInsensitiveOption);
    QString out = text;
    out.replace(secret, QStringLiteral("\\1\\2***\\2"));
    return out;
}

int LogWindow::addMessage(const QString &text, int level)
{
    if (!m_debug && level > m_maxLevel)
        return level;
    const QDateTime stamp = now();
    const QString date = stamp.toString(QStringLiteral("yyyy-MM-dd"));
    const QString time = stamp.toString(QStringLiteral("hh:mm:ss"));
    {
        QMutexLocker guard(&m_dateLock);
        if (date != m_lastDate) {
            m_lastDate = date;
            emit SignalAddMessage(QStringLiteral("%1 Date: %2").arg(time, date));
        }
    }
    emit SignalAddMessage(QStringLiteral("%1 %2").arg(time, redact(text)));
    return 0;
}

QString LogWindow::messages() const
{
    QMutexLocker guard(&m_lock);
    return m_messages;
}

QString LogWindow::header() const
{
    QMutexLocker guard(&m_lock);
    return m_header;
}

QString LogWindow::viewerText() const
{
    ensureUi();
    QMutexLocker guard(&m_lock);
    return m_ui->editText->toPlainText();
}

QString LogWindow::logFileName() const
{
    QMutexLocker guard(&m_lock);
    return m_logFile ? m_logFile->fileName() : QString();
}

void LogWindow::SlotFileComplete(bool ok, const QString &remote, const QString &file, bool upload)
{
    if (upload && !file.isEmpty() && QFileInfo::exists(file))
        QFile::remove(file);
}

void LogWindow::SlotRefreshInfo()
{
    QMutexLocker guard(&m_lock);
    refreshHeaderLocked();
    const bool save = saveLogs();
    if (save && !m_logFile)
        openLogFileLocked();
    else if (!save && m_logFile)
        closeLogFileLocked();
}

void LogWindow::refreshHeaderLocked()
{
    m_header = systemInformation();
    setViewerTextLocked();
}

void LogWindow::setViewerTextLocked()
{
    // Lines are appended as paragraphs; the last line end would show as an empty one.
    if (!m_ui)
        return; // the viewer takes the text when it is made
    QString text = m_header + m_messages;
    if (text.endsWith(kCrLf))
        text.chop(kCrLf.size());
    m_ui->editText->setPlainText(text);
}

void LogWindow::openLogFileLocked()
{
    const QDateTime stamp = now();
    const QString base = m_logFolder
        + QStringLiteral("/tq5log_%1_%2")
              .arg(stamp.date().toString(Qt::TextDate),
                   stamp.time().toString(Qt::TextDate).replace(QLatin1Char(':'), QLatin1Char('_')));
    // Two clients started within the same second (or logging switched off and on again) must not
    // empty each other's file: the later one takes the next free name.
    std::unique_ptr<QFile> file;
    for (int n = 1; n <= 20 && !file; ++n) {
        file.reset(new QFile(n == 1 ? base + QStringLiteral(".log") : base + QStringLiteral("_%1.log").arg(n)));
        // Nobody else can reach the file in its private folder before it is restricted.
        if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly))
            file.reset();
        else
            file->setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    }
    if (!file) {
        // Said once: no log is kept, and why.
        const QFileInfo folder(m_logFolder);
        QString reason;
        if (folder.exists() && !folder.isDir())
            KrStorageNotices::report(KrStorageNotices::LogFolderIsFile, m_logFolder);
        else if (!KrStorageNotices::reportIfDiskFull(m_logFolder) && !KrStorageNotices::canWriteIn(m_logFolder, &reason))
            KrStorageNotices::report(KrStorageNotices::LogNotWritable, m_logFolder, reason);
        return;
    }
    m_logFile = std::move(file);
    m_logStream.reset(new QTextStream(m_logFile.get()));
    m_header = systemInformation();
    *m_logStream << m_header;
    flushLogLocked();
}

void LogWindow::flushLogLocked()
{
    m_logStream->flush();
    if (m_logStream->status() == QTextStream::Ok && m_logFile->error() == QFileDevice::NoError)
        return;
    // A full disk leaves the log short; the user hears of it once, and later lines try again.
    KrStorageNotices::reportIfDiskFull(m_logFile->fileName());
    m_logStream->resetStatus();
    m_logFile->unsetError();
}

void LogWindow::closeLogFileLocked()
{
    m_logStream.reset();
    m_logFile.reset();
}

void LogWindow::SlotLogDebug(const QString &text) { KrLog::log(text, 99); }
void LogWindow::SlotLogMin(const QString &text) { KrLog::log(text, 0); }

void LogWindow::SlotPressedClear()
{
    QMutexLocker guard(&m_lock);
    m_messages.clear();
    refreshHeaderLocked();
}

void LogWindow::SlotPressedUpload() { uploadCurrentLog(QStringLiteral("logs.txt"), QString()); }
void LogWindow::SlotPressedScreenshot() {}

void LogWindow::SlotAddMessage(const QString &line)
{
    QMutexLocker guard(&m_lock);
    if (m_ui && isVisible())
        appendPlainLine(m_ui->editText, line);
    m_messages += line + kCrLf;
    if (m_logStream) {
        *m_logStream << line << kCrLf;
        flushLogLocked();
    }
}

void LogWindow::setVisible(bool visible)
{
    // The widgets and the window's title are in place before the window is.
    if (visible)
        ensureUi();
    QWidget::setVisible(visible);
}

void LogWindow::showEvent(QShowEvent *event)
{
    {
        QMutexLocker guard(&m_lock);
        setViewerTextLocked();
    }
    QWidget::showEvent(event);
}

void LogWindow::uploadCurrentLog(const QString &fileName, const QString &description)
{
    uploadLogs(QStringLiteral("LogWindow"), fileName, description, progressWindow());
}

void LogWindow::uploadLogs(const QString &folderName, const QString &fileName, const QString &description,
                           QObject *progress)
{
    // What is uploaded is the viewer's text.
    ensureUi();
    LogUpload upload;
    {
        QMutexLocker guard(&m_lock);
        if (m_header.isEmpty())
            refreshHeaderLocked();
        else if (!isVisible())
            setViewerTextLocked(); // a hidden viewer is not appended to; it would miss the latest lines
        upload.text = m_ui->editText->toPlainText();
    }
    upload.text.replace(kCrLf, QStringLiteral("\n"));
    upload.text.replace(QLatin1Char('\n'), kCrLf);
    upload.fileName = fileName;
    upload.folderName = folderName;
    upload.description = description;
    upload.progress = progress;
    // The progress window shows itself (no parent to move into).
    if (progress && progress->metaObject()->indexOfMethod("startTransfer(QString,QString,bool,QWidget*)") >= 0)
        QMetaObject::invokeMethod(progress, "startTransfer", Q_ARG(QString, tr("Uploading logs")),
                                  Q_ARG(QString, QString()), Q_ARG(bool, true), Q_ARG(QWidget *, nullptr));
    if (g_uploader)
        g_uploader(upload);
}

void LogWindow::uploadCrashLogs(const QStringList &files)
{
    if (files.isEmpty())
        return;
    uploadCurrentLog(QFileInfo(files.first()).completeBaseName() + QStringLiteral(".txt"),
                     QStringLiteral("Logs to accompany crash"));
}

#include "moc_logwindow.cpp"
