/*
 * Implements the annotation tool's access to clock, screens and dialogs with plain Qt calls.
 * Callers fetch the object through instance(), which returns the installed replacement or else one
 * shared real object, and use its virtual methods. Dialogs and menus block until they are closed,
 * except the message box of reportError().
 */
#include "sharingclient/annotation/annotationenvironment.h"

#include <QtCore/QElapsedTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>

namespace Annotation {

namespace {
// Null while the real environment is in use. The installer keeps ownership and must reset this
// before destroying its object.
Environment *g_installed = nullptr;
}

Environment::~Environment() = default;

qint64 Environment::elapsedMs() const
{
    // Shared, and started by the first call, which returns about 0, so only the difference between
    // two values has a meaning.
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}

QDateTime Environment::now() const
{
    return QDateTime::currentDateTime();
}

QList<QRect> Environment::screenGeometries() const
{
    QList<QRect> geometries;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens)
        geometries.append(screen->geometry());
    return geometries;
}

int Environment::primaryScreen() const
{
    const int index = QGuiApplication::screens().indexOf(QGuiApplication::primaryScreen());
    // Without a primary screen indexOf() gives -1; callers get screen number 0 instead of a
    // negative one.
    return index < 0 ? 0 : index;
}

void Environment::showFullScreen(QWidget *window)
{
    window->showFullScreen();
}

QColor Environment::getColor(const QColor &initial, QWidget *parent)
{
    return QColorDialog::getColor(initial, parent);
}

bool Environment::getInteger(QWidget *parent, const QString &title, const QString &label, int value, int min, int max,
                             int step, int *result)
{
    bool ok = false;
    const int chosen = QInputDialog::getInt(parent, title, label, value, min, max, step, &ok);
    // On cancel *result keeps the caller's value.
    if (ok)
        *result = chosen;
    return ok;
}

bool Environment::getText(QWidget *parent, const QString &title, const QString &label, const QString &text,
                          QString *result)
{
    bool ok = false;
    const QString chosen = QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, &ok);
    if (ok)
        *result = chosen;
    return ok;
}

QString Environment::getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                     const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QStringList Environment::runFileDialog(QFileDialog *dialog)
{
    return dialog->exec() == QDialog::Accepted ? dialog->selectedFiles() : QStringList();
}

QAction *Environment::runMenu(QMenu *menu, const QPoint &pos)
{
    return menu->exec(pos);
}

void Environment::reportError(QWidget *parent, const QString &title, const QString &text)
{
    // Shown without waiting, so it must live on the heap and delete itself when closed.
    auto *box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText); // file names and peers' texts
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

Environment *Environment::instance()
{
    static Environment real;
    return g_installed ? g_installed : &real;
}

void Environment::setInstance(Environment *environment)
{
    g_installed = environment;
}

} // namespace Annotation
