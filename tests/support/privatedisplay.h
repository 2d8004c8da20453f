#pragma once
// PrivateDisplay: an Xvfb of the test's own, at the depth the test asks for, made the display of
// the whole process (DISPLAY) before the application connects. Without Xvfb the test reports a
// skip with the reason. The server ends with the test however the test ends: stopped by the
// destructor, and sent SIGTERM by the kernel when the test dies of a crash or a kill.
// WindowManager starts openbox on it where a test needs frames and stacking.

#include <QtCore/QByteArray>
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

class PrivateDisplay
{
public:
    // Starts "Xvfb -displayfd" at width x height x depth; false with the reason when it cannot.
    bool start(int width, int height, int depth, QByteArray *why)
    {
        int fds[2];
        if (pipe(fds) != 0) {
            *why = "no pipe";
            return false;
        }
        const pid_t parent = getpid();
        m_pid = fork();
        if (m_pid == 0) {
            // A crashed test runs no destructor: the server goes when the test's process goes.
            // The signal stays set across exec; a parent already gone before it was set is caught
            // by the check after it.
            if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent)
                _exit(126);
            // The write end becomes fd 3 whatever numbers the pipe got.
            const int writeEnd = fcntl(fds[1], F_DUPFD, 10);
            close(fds[0]);
            close(fds[1]);
            dup2(writeEnd, 3);
            close(writeEnd);
            const int null = open("/dev/null", O_RDWR);
            dup2(null, 1);
            dup2(null, 2);
            const QByteArray screen = QByteArray::number(width) + 'x' + QByteArray::number(height) + 'x'
                                      + QByteArray::number(depth);
            // xdotool presses and releases a key at once, but on a loaded machine the release can
            // come late enough for the server to repeat the key, and a toggle pressed once acts
            // twice: the repeat waits a minute.
            execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", screen.constData(), "-nolisten", "tcp",
                   "+extension", "MIT-SHM", "-ardelay", "60000", static_cast<char *>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        QByteArray number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (m_pid < 0 || number.isEmpty()) {
            *why = "Xvfb could not be started";
            stop();
            return false;
        }
        m_display = ':' + number;
        setenv("DISPLAY", m_display.constData(), 1);
        return true;
    }
    void stop()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
    }
    ~PrivateDisplay() { stop(); }
    // The server's process, for benchmarks that count its CPU time with their own.
    pid_t pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    QByteArray m_display;
};

class WindowManager
{
public:
    // Starts openbox and waits until it manages windows. An openbox that ends before it manages
    // any (seen now and then on a loaded machine) is started once more; a failure prints what
    // openbox said.
    bool start()
    {
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (startOnce())
                return true;
            const QByteArray said = m_process.readAll().trimmed();
            std::fprintf(stderr, "openbox did not manage windows (%s)%s%s\n",
                         m_process.state() == QProcess::NotRunning ? "ended" : "running", said.isEmpty() ? "" : ": ",
                         said.constData());
            m_process.kill();
            m_process.waitForFinished(5000);
        }
        return false;
    }
    ~WindowManager()
    {
        m_process.terminate();
        m_process.waitForFinished(5000);
    }

private:
    bool startOnce()
    {
        m_process.setProgram(QStringLiteral("openbox"));
        m_process.setArguments({QStringLiteral("--sm-disable")});
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return false;
        Display *display = XOpenDisplay(nullptr);
        if (!display)
            return false;
        // Ready once it manages a window: a probe window shows up in its client list.
        const Atom list = XInternAtom(display, "_NET_CLIENT_LIST", False);
        XSetWindowAttributes attributes{};
        const Window probe = XCreateWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, CopyFromParent,
                                           InputOutput, CopyFromParent, 0, &attributes);
        QElapsedTimer clock;
        clock.start();
        bool up = false;
        while (!up && clock.elapsed() < 10000 && m_process.state() == QProcess::Running) {
            XMapWindow(display, probe);
            XSync(display, False);
            Atom type;
            int format;
            unsigned long count = 0, after;
            unsigned char *data = nullptr;
            if (XGetWindowProperty(display, DefaultRootWindow(display), list, 0, 1024, False, XA_WINDOW, &type,
                                   &format, &count, &after, &data)
                    == Success
                && data) {
                for (unsigned long i = 0; i < count; ++i)
                    up = up || reinterpret_cast<unsigned long *>(data)[i] == probe;
            }
            if (data)
                XFree(data);
            if (!up) {
                XUnmapWindow(display, probe);
                XSync(display, False);
                m_process.waitForFinished(100); // a pause that also notices an openbox that ended
            }
        }
        XDestroyWindow(display, probe);
        XSync(display, False);
        XCloseDisplay(display);
        return up;
    }
    QProcess m_process;
};

// The main of a test that runs on a private display of the depth in KR_XVFB_DEPTH (24 unless set).
#define KR_PRIVATE_DISPLAY_TEST_MAIN(TestObject)                                                        \
    int main(int argc, char *argv[])                                                                     \
    {                                                                                                    \
        const int depth = qEnvironmentVariableIntValue("KR_XVFB_DEPTH") ?: 24;                           \
        PrivateDisplay display;                                                                          \
        QByteArray why;                                                                                  \
        if (!display.start(640, 480, depth, &why)) {                                                     \
            std::printf("SKIP   : %s needs an X display: %s\n", #TestObject, why.constData());          \
            return 77;                                                                                   \
        }                                                                                                \
        {                                                                                                \
            QTEST_MAIN_IMPL(TestObject)                                                                  \
        }                                                                                                \
    }
