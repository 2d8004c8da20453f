#pragma once
// ThreadExec: opens one web address or local file through the desktop on a short-lived thread,
// so that a slow desktop launcher never blocks the user interface. Only http, https and mailto
// addresses and existing local files are opened; anything else is refused and logged.

#include <QtCore/QThread>
#include <QtCore/QUrl>

#include <functional>

class ThreadExec : public QThread
{
    Q_OBJECT
public:
    using Opener = std::function<bool(const QUrl &)>;

    // Starts itself 10 ms later.
    ThreadExec(const QString &path, bool flag, QObject *parent);

    // What the path opens as, or an invalid URL when it may not be opened.
    static QUrl target(const QString &path);
    // Test hook: replaces the desktop launcher.
    static void setOpenerForTest(Opener opener);

protected:
    void run() override;

private:
    QString m_path;
};
