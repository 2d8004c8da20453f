/*
 * Runs a loop around one snapshot window. SlotAutoViewLocalBitmap asks for a snapshot through the
 * hooks; the image comes back to SlotLocalBitmap, which makes the window if needed, shows the
 * picture and arms a single-shot timer, and the timer's end leads to the next request. The hooks
 * may be empty, so each is tested before it is called. The window, its widgets and the timer are
 * held by QPointer and read as null once they are gone.
 */
#include "mainwindow/dialogs/localsendingview.h"

#include "app/core/kr.h"

#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <QtCore/QTimer>

namespace {
constexpr int AutoViewIntervalMs = 3000;
}

LocalSendingView::LocalSendingView(Hooks hooks, QObject *parent) : QObject(parent), m_hooks(std::move(hooks)) {}

// The window has no parent, so nothing else would delete it along with this object.
LocalSendingView::~LocalSendingView() { SlotDestroyLocalBitmapDialog(); }

QDialog *LocalSendingView::dialog() const { return m_dialog; }
QLabel *LocalSendingView::picture() const { return m_picture; }
QCheckBox *LocalSendingView::autoView() const { return m_autoView; }
QTimer *LocalSendingView::timer() const { return m_timer; }

void LocalSendingView::SlotAutoViewLocalBitmap()
{
    // A missing presentation hook counts as "no", so it ends in the error below just as a lost
    // right does.
    if (holds() && m_hooks.isPresenting && m_hooks.isPresenting()) {
        if (m_hooks.requestSnapshot)
            m_hooks.requestSnapshot();
        return;
    }
    Kr::errorDialog(QStringLiteral("E3010105: ") + tr("You are not presenting"),
                    m_hooks.errorParent ? m_hooks.errorParent() : nullptr);
}

void LocalSendingView::SlotLocalBitmap(const QImage &image)
{
    if (SlotCreateLocalBitmapDialog() < 0 || !m_picture)
        return;
    const QSize desktop = m_hooks.availableDesktop ? m_hooks.availableDesktop() : QSize(1024, 768);
    // A 1920 x 1080 desktop gives a box of 480 x 270, in which a 1600 x 1200 image is shown at 360
    // x 270. The lower bound of 1 keeps the box from becoming empty on a tiny or unknown desktop
    // size.
    const QSize box(qMax(1, desktop.width() / 4), qMax(1, desktop.height() / 4));
    const QPixmap shown =
        image.isNull() ? QPixmap() : QPixmap::fromImage(image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_picture->setPixmap(shown);
    // A null image clears the picture but keeps the box's size, so the window does not collapse.
    m_picture->setFixedSize(shown.isNull() ? box : shown.size());
    m_dialog->setVisible(true);
    // Stopped first, so that no earlier countdown stays behind when the conditions for another
    // round no longer hold.
    m_timer->stop();
    if (holds() && m_dialog->isVisible() && m_autoView->isChecked())
        m_timer->start(AutoViewIntervalMs);
}

void LocalSendingView::SlotTimerUpdateBitmap()
{
    // Asked again here, because the right, the tick or the window may have gone while the timer
    // ran.
    if (holds() && m_autoView && m_autoView->isChecked() && m_dialog && m_dialog->isVisible())
        SlotAutoViewLocalBitmap();
}

int LocalSendingView::SlotCreateLocalBitmapDialog()
{
    if (m_dialog)
        return 1;
    // The timer belongs to this object and not to the window, so one may be left from a window
    // that is gone; it is removed before a new one is made.
    SlotDestroyLocalBitmapDialog();
    auto *dialog = new QDialog(nullptr, Qt::Window);
    // Closing from the title bar only hides the window, and the next snapshot shows the same one
    // again.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->setModal(false);
    dialog->setWindowIcon(QApplication::windowIcon());
    dialog->setWindowTitle(tr("How your shared session looks on other computers"));
    auto *layout = new QVBoxLayout(dialog);
    auto *picture = new QLabel(dialog);
    layout->addWidget(picture);
    auto *row = new QHBoxLayout;
    auto *autoView = new QCheckBox(tr("Auto View Snapshots"), dialog);
    autoView->setCheckable(true);
    autoView->setChecked(true);
    auto *close = new QPushButton(tr("Close"), dialog);
    row->addWidget(autoView);
    row->addStretch();
    row->addWidget(close);
    layout->addLayout(row);
    auto *timer = new QTimer(this);
    // Single shot, so a slow snapshot cannot pile up requests: the next wait starts when an image
    // has arrived.
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &LocalSendingView::SlotTimerUpdateBitmap);
    connect(autoView, &QCheckBox::clicked, this, &LocalSendingView::SlotAutoViewLocalBitmap);
    connect(close, &QPushButton::clicked, this, &LocalSendingView::SlotHideLocalBitmap);
    m_dialog = dialog;
    m_picture = picture;
    m_autoView = autoView;
    m_timer = timer;
    // The window must not show up in what it shows.
    if (m_hooks.hideFromShare)
        m_hooks.hideFromShare(dialog);
    return 0;
}

void LocalSendingView::SlotDestroyLocalBitmapDialog()
{
    if (m_timer) {
        m_timer->stop();
        delete m_timer;
    }
    if (m_dialog) {
        QDialog *dialog = m_dialog;
        // Cleared before the window is hidden, so that code run by the hiding already finds no
        // window here.
        m_dialog.clear();
        dialog->hide();
        delete dialog; // the label and the check box with it
    }
}

#include "moc_localsendingview.cpp"
