#pragma once
// LocalSendingView: "What Am I Sending". A presenter asks the sharing library for a snapshot of
// what it sends and sees it in a small window kept out of the shared image; with "Auto View
// Snapshots" ticked a new snapshot is asked for 3 s after each one arrives, while the user still
// presents and the window is shown. The window is made on the first snapshot and torn down on
// every refresh of the call controls.
//
// Threads: GUI thread only; snapshots arrive queued from the state store.

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSize>

#include <functional>

class QCheckBox;
class QDialog;
class QImage;
class QLabel;
class QTimer;
class QWidget;

class LocalSendingView : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        // The local participant holds the presentation right.
        std::function<bool()> holdsPresentation;
        // The sharing library is presenting.
        std::function<bool()> isPresenting;
        // Asks the library for a snapshot; it arrives at SlotLocalBitmap.
        std::function<bool()> requestSnapshot;
        // Keeps a window out of the shared image.
        std::function<void(QWidget *)> hideFromShare;
        // Where the "not presenting" error is shown.
        std::function<QWidget *()> errorParent;
        // The desktop's available size; the picture takes a quarter of each side.
        std::function<QSize()> availableDesktop;
    };

    explicit LocalSendingView(Hooks hooks, QObject *parent = nullptr);
    ~LocalSendingView() override;

    QDialog *dialog() const;
    QLabel *picture() const;
    QCheckBox *autoView() const;
    QTimer *timer() const;

public slots:
    void SlotAutoViewLocalBitmap();
    void SlotLocalBitmap(const QImage &image);
    void SlotTimerUpdateBitmap();
    // 1 when the window exists already, 0 when made.
    int SlotCreateLocalBitmapDialog();
    void SlotDestroyLocalBitmapDialog();
    void SlotHideLocalBitmap() { SlotDestroyLocalBitmapDialog(); }

private:
    bool holds() const { return m_hooks.holdsPresentation && m_hooks.holdsPresentation(); }
    Hooks m_hooks;
    QPointer<QDialog> m_dialog;
    QPointer<QLabel> m_picture;
    QPointer<QCheckBox> m_autoView;
    QPointer<QTimer> m_timer;
};
