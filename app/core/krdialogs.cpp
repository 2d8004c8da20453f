// Kr: message dialogs, the list of open non-blocking boxes and standard button captions.

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/core/krlog.h"

#include <QtCore/QMutex>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <memory>

// Every box shows its text as plain text: texts carry names, codes and addresses from peers and
// links, and rich text would load the pictures they name.
namespace {

const char kWindowIcon[] = ":/Images/Resources/quillmark-new-logo.png";

// Without a screen (offscreen or minimal platform) nobody could answer a box: it is not run and
// answers "no button", so such a process never hangs on it. Its text is in the log already.
bool hasScreen()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

class MessageBoxSeam : public KrDialogSeam
{
public:
    int exec(QMessageBox *box) override
    {
        box->setTextFormat(Qt::PlainText);
        return hasScreen() ? box->exec() : int(QMessageBox::NoButton);
    }
    void show(QMessageBox *box) override
    {
        box->setTextFormat(Qt::PlainText);
        box->show();
        box->setFocus();
    }
};

} // namespace

int KrDialogSeam::execDialog(QDialog *dialog)
{
    return hasScreen() ? dialog->exec() : int(QDialog::Rejected);
}

void KrDialogSeam::notify(QMessageBox *box)
{
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    show(box);
}

namespace {

KrDialogSeam *g_seam = nullptr;
QMutex g_trackLock;
QList<KrTrackedDialog *> g_tracked; // newest last
QStringList g_blockedErrors;

int runBox(QMessageBox::Icon icon, const QString &title, const QString &text, QWidget *parent)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    return Kr::dialogSeam()->exec(&box);
}

} // namespace

void Kr::setDialogSeam(KrDialogSeam *seam) { g_seam = seam; }

KrDialogSeam *Kr::dialogSeam()
{
    static MessageBoxSeam real;
    return g_seam ? g_seam : &real;
}

void Kr::infoDialog(const QString &title, const QString &text, QWidget *parent)
{
    KrLog::log(QStringLiteral("Gui: Info Dialog: %1").arg(text), 3);
    runBox(QMessageBox::Information, title, text, parent);
}

void Kr::productInfoDialog(const QString &text, QWidget *parent) { infoDialog(QStringLiteral("TQ5"), text, parent); }

void Kr::errorDialog(const QString &text, QWidget *parent)
{
    KrLog::log(QStringLiteral("Gui: Error Dialog: %1").arg(text), 0);
    runBox(QMessageBox::Critical, QString(), text, parent);
}

bool Kr::errorDialogOnce(const QString &text, QWidget *parent, bool keep)
{
    if (g_blockedErrors.contains(text))
        return false;
    g_blockedErrors.append(text);
    errorDialog(text, parent);
    if (!keep)
        g_blockedErrors.removeOne(text);
    return true;
}

int Kr::confirmDialog(const QString &text, QWidget *parent, bool modal, int buttons, bool stayOnTop)
{
    KrLog::log(QStringLiteral("Gui: Confirm Dialog: %1").arg(text), 3);
    QMessageBox box(parent);
    box.setWindowIcon(QIcon(QString::fromLatin1(kWindowIcon)));
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIcon(QMessageBox::Question);
    box.setModal(modal);
    box.setWindowTitle(QString());
    Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::BypassGraphicsProxyWidget;
    if (stayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    box.setWindowFlags(flags);
    box.setStandardButtons(QMessageBox::StandardButtons(buttons));
    box.raise();
    return dialogSeam()->exec(&box);
}

bool Kr::confirmYesNo(const QString &text, QWidget *parent, bool modal, bool stayOnTop)
{
    return confirmDialog(text, parent, modal, QMessageBox::Yes | QMessageBox::No, stayOnTop) == QMessageBox::Yes;
}

QMessageBox *Kr::showMessageBox(const QString &title, const QString &text, QWidget *parent, bool applicationModal,
                                int icon, int buttons, bool deleteWhenClosed)
{
    auto *box = new QMessageBox(QMessageBox::Icon(icon), title, text, QMessageBox::StandardButtons(buttons), parent,
                                Qt::Dialog);
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(applicationModal ? Qt::ApplicationModal : Qt::NonModal);
    box->setWindowIcon(QIcon(QString::fromLatin1(kWindowIcon)));
    // Answered and closed, a box that is not kept goes (it has no parent that would delete it).
    if (deleteWhenClosed)
        QObject::connect(box, &QDialog::finished, box, &QObject::deleteLater);
    dialogSeam()->notify(box);
    trackDialog(box, text, deleteWhenClosed);
    return box;
}

void Kr::trackDialog(QWidget *widget, const QString &name, bool deleteWhenClosed)
{
    {
        QMutexLocker lock(&g_trackLock);
        g_tracked.append(new KrTrackedDialog { widget, name, deleteWhenClosed });
    }
    // A dialog deleted by whatever means leaves the list with its record: a closed box's entry
    // would otherwise stay behind for good, naming a widget that no longer exists.
    if (widget)
        QObject::connect(widget, &QObject::destroyed, [widget] {
            while (KrTrackedDialog *record = untrackDialog(widget))
                delete record;
        });
}

KrTrackedDialog *Kr::untrackDialog(QWidget *widget)
{
    QMutexLocker lock(&g_trackLock);
    for (int i = g_tracked.size() - 1; i >= 0; --i) {
        if (g_tracked.at(i)->widget == widget)
            return g_tracked.takeAt(i);
    }
    return nullptr;
}

void Kr::deleteOpenDialogs()
{
    QList<QWidget *> owned;
    {
        QMutexLocker lock(&g_trackLock);
        for (const KrTrackedDialog *record : qAsConst(g_tracked))
            if (record->deleteWhenClosed && !owned.contains(record->widget))
                owned << record->widget;
    }
    // Each deletion takes its records along (trackDialog's destroyed hook).
    qDeleteAll(owned);
}

void Kr::closeTrackedDialog(QWidget *widget)
{
    std::unique_ptr<KrTrackedDialog> record(untrackDialog(widget));
    if (record && record->deleteWhenClosed)
        delete record->widget;
}

QString Kr::standardButtonText(int code)
{
    switch (code) {
    case QMessageBox::Ok: return tr("OK");
    case QMessageBox::Save: return tr("Save");
    case QMessageBox::SaveAll: return tr("Save All");
    case QMessageBox::Open: return tr("Open");
    case QMessageBox::Yes: return tr("Yes");
    case QMessageBox::YesToAll: return tr("Yes To All");
    case QMessageBox::No: return tr("No");
    case QMessageBox::NoToAll: return tr("No To All");
    case QMessageBox::Abort: return tr("Abort");
    case QMessageBox::Retry: return tr("Retry");
    case QMessageBox::Ignore: return tr("Ignore");
    case QMessageBox::Close: return tr("Close");
    case QMessageBox::Discard: return tr("Discard");
    case QMessageBox::Help: return tr("Help");
    case QMessageBox::Apply: return tr("Apply");
    case QMessageBox::Reset: return tr("Reset");
    case QMessageBox::RestoreDefaults: return tr("Restore Defaults");
    default: return tr("Cancel");
    }
}

void Kr::setStandardButtonText(QAbstractButton *button, int code)
{
    if (button)
        button->setText(standardButtonText(code));
}

void Kr::translateStandardButton(QDialogButtonBox *box, int code)
{
    if (box)
        setStandardButtonText(box->button(QDialogButtonBox::StandardButton(code)), code);
}
