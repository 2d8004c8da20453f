#pragma once
// Annotation::Environment: what the annotation tool takes from its surroundings: the clock, the
// screens, full-screen showing and every modal dialog and menu. Tests install their own so that
// nothing blocks an offscreen run and screens of any size can be simulated.

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QColor>

class QAction;
class QFileDialog;
class QMenu;
class QWidget;

namespace Annotation {

class Environment
{
public:
    virtual ~Environment();

    // Milliseconds on a monotonic clock.
    virtual qint64 elapsedMs() const;
    virtual QDateTime now() const;

    // The desktop's screens by screen number, and the primary screen's number.
    virtual QList<QRect> screenGeometries() const;
    virtual int primaryScreen() const;
    // Shows a canvas over the whole of the screen it stands on.
    virtual void showFullScreen(QWidget *window);

    // An invalid colour when the dialog was cancelled.
    virtual QColor getColor(const QColor &initial, QWidget *parent);
    virtual bool getInteger(QWidget *parent, const QString &title, const QString &label, int value, int min, int max,
                            int step, int *result);
    virtual bool getText(QWidget *parent, const QString &title, const QString &label, const QString &text,
                         QString *result);
    // An empty name when the dialog was cancelled.
    virtual QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter);
    // Runs a prepared file dialog; its selected files when accepted, else an empty list.
    virtual QStringList runFileDialog(QFileDialog *dialog);
    // Runs a menu at a global position; the chosen action (already triggered), or null.
    virtual QAction *runMenu(QMenu *menu, const QPoint &pos);
    // Tells the user that something failed; does not block.
    virtual void reportError(QWidget *parent, const QString &title, const QString &text);

    static Environment *instance();
    // Installs an environment, not owned; null restores the real one.
    static void setInstance(Environment *environment);
};

} // namespace Annotation
