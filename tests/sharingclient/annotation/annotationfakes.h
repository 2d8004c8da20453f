/*
 * Replaces the annotation tool's surroundings with values that a test sets in public fields. A
 * FakeEnvironment registers itself as the global environment while it lives, so it has to exist
 * before the code under test asks for the time, the screens or a dialog. Dialog calls return at
 * once with the prepared answer, and some calls are recorded for later checks. The mouse helpers
 * deliver events synchronously, and drag() then also runs the event loop.
 */
#pragma once
// Fakes for the annotation tool's tests: an environment with simulated screens, a settable clock
// and scripted dialog answers, an engine with a settings file of its own, and mouse helpers.

#include "sharingclient/annotation/annotationenvironment.h"
#include "sharingclient/annotation/cannotationengine.h"

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

#include <memory>

// Only one may exist at a time: the destructor clears the global instance without checking whose
// it is.
class FakeEnvironment : public Annotation::Environment
{
public:
    FakeEnvironment() { Annotation::Environment::setInstance(this); }
    ~FakeEnvironment() override { Annotation::Environment::setInstance(nullptr); }

    // Time stands still until a test assigns clock, so time limits can be checked to the
    // millisecond without waiting.
    qint64 elapsedMs() const override { return clock; }
    QDateTime now() const override { return nowValue; }
    QList<QRect> screenGeometries() const override { return screens; }
    int primaryScreen() const override { return primary; }
    void showFullScreen(QWidget *window) override
    {
        // Full screen on the screen the window stands on, as a window manager would.
        fullScreenPositions.append(window->pos());
        // The primary screen is the fallback for a window outside every screen. A window at (1920,
        // 10) is past the first default screen, whose last column is 1919, and so lands on the
        // second.
        QRect target = screens.value(primary);
        for (const QRect &screen : qAsConst(screens)) {
            if (screen.contains(window->pos()))
                target = screen;
        }
        // Without a frame, as full-screen windows are.
        if (!(window->windowFlags() & Qt::FramelessWindowHint))
            window->setWindowFlag(Qt::FramelessWindowHint);
        // Changing a window flag hides a widget, so show() has to come after the flag and the
        // geometry.
        window->setGeometry(target);
        window->show();
    }
    QColor getColor(const QColor &, QWidget *) override
    {
        // Counted so that a test can tell whether the dialog was asked for. The default answer is
        // an invalid colour, which is also what a cancelled QColorDialog returns.
        ++colorDialogs;
        return colorAnswer;
    }
    bool getInteger(QWidget *, const QString &, const QString &, int, int, int, int, int *result) override
    {
        // Zero or less stands for a cancelled dialog and leaves the caller's value untouched, so
        // such numbers can't be given as answers.
        if (intAnswer > 0)
            *result = intAnswer;
        return intAnswer > 0;
    }
    bool getText(QWidget *, const QString &, const QString &, const QString &, QString *result) override
    {
        *result = textAnswer;
        return textAccepted;
    }
    QString getOpenFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        return openAnswer;
    }
    QStringList runFileDialog(QFileDialog *) override { return fileAnswer; }
    QAction *runMenu(QMenu *menu, const QPoint &) override
    {
        // Holds only the latest menu. Separators are listed as well, usually as empty strings.
        menuTexts.clear();
        QAction *chosen = nullptr;
        const QList<QAction *> actions = menu->actions();
        for (QAction *action : actions) {
            menuTexts.append(action->text());
            // Without the check for an empty choice, a separator with no text would match the
            // default.
            if (!menuChoice.isEmpty() && action->text() == menuChoice)
                chosen = action;
        }
        // Picking an entry in a real menu triggers it, so the fake must do so too or connected
        // slots would not run.
        if (chosen)
            chosen->trigger();
        return chosen;
    }
    void reportError(QWidget *, const QString &, const QString &text) override { errors.append(text); }

    qint64 clock = 0;
    QDateTime nowValue = QDateTime(QDate(2012, 3, 5), QTime(14, 7, 9));
    // The second screen adjoins the first on the right and covers x 1920 to 3199.
    QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    int primary = 0;
    QList<QPoint> fullScreenPositions;
    QColor colorAnswer;
    int colorDialogs = 0;
    int intAnswer = 0;
    QString textAnswer;
    bool textAccepted = false;
    QString openAnswer;
    QStringList fileAnswer;
    QString menuChoice;
    QStringList menuTexts;
    QStringList errors;
};

// Keeps settings in an INI file named by the test, so the user's own settings are neither read nor
// changed. The engine owns the settings object.
class FakeEngine : public CAnnotationEngine
{
public:
    explicit FakeEngine(const QString &settingsFile)
        : m_settings(std::make_unique<QSettings>(settingsFile, QSettings::IniFormat))
    {
    }
    bool shareWindow(WId window, bool share) override
    {
        ++shareCalls;
        // Succeeds only for a nonzero window id with sharing switched on; switching off reports
        // false, though the call is still counted.
        return window && share;
    }
    QSettings *settings() override { return m_settings.get(); }

    int shareCalls = 0;

private:
    std::unique_ptr<QSettings> m_settings;
};

inline void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
{
    // Qt reports the button that caused an event apart from those still held: a release has a
    // cause but nothing held, a move the reverse.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A press at from, moves along the way to to, and a release there.
inline void drag(QWidget *widget, const QPoint &from, const QPoint &to, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(widget, QEvent::MouseButtonPress, from, button);
    // Equal points give a plain click without moves. Otherwise a drag from (100, 100) to (300,
    // 100) passes through (200, 100).
    if (from != to) {
        sendMouse(widget, QEvent::MouseMove, (from + to) / 2, button);
        sendMouse(widget, QEvent::MouseMove, to, button);
    }
    sendMouse(widget, QEvent::MouseButtonRelease, to, button);
    // Runs work that the release has queued, such as the completion of a shape.
    QCoreApplication::processEvents();
}
