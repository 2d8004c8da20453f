#pragma once
// Tq4PopupMenus: the pop-up menus behind the action buttons (mute, disconnect, presentation) and
// the recording menu. Each exists only while it is open: made with the window as parent and the
// translated title, made the calling button's focus proxy while it runs, then deleted. An entry
// whose receiver is not part of the hub yet is shown disabled rather than doing nothing.

#include <QtCore/QPoint>
#include <QtCore/QString>

#include <functional>

class QAbstractButton;
class QAction;
class QMenu;
class QWidget;
struct Tq4Texts;

class Tq4PopupMenus
{
public:
    // What the recording menu asks of the recorder dialog.
    class Recorder
    {
    public:
        virtual ~Recorder() = default;
        virtual bool canRecord() = 0;
        virtual bool canStartRecording() = 0;
        virtual bool canStopRecording() = 0;
        virtual void startRecording() = 0;
        virtual void stopRecording() = 0;
        // One-time set-up, then shown.
        virtual void initialize() = 0;
        virtual void manageMyLibrary() = 0;
    };

    // One entry's receiver; empty while the part that answers it has not joined the hub.
    using Handler = std::function<void()>;
    struct MuteHandlers
    {
        Handler muteMe, muteAll, unmuteAll;
    };
    // Runs the menu modally at a point and answers the chosen entry (null: none). Tests replace it.
    using Exec = std::function<QAction *(QMenu &menu, const QPoint &at)>;

    Tq4PopupMenus(QWidget &window, const Tq4Texts &texts);

    void setExec(Exec exec);

    void mute(QAbstractButton *button, const QPoint &at, bool micMuted, const MuteHandlers &handlers);
    void disconnect(QAbstractButton *button, const QPoint &at, const Handler &all, const Handler &myself);
    void presentation(QAbstractButton *button, const QPoint &at, bool sharing, const Handler &pause);
    // Without a recorder only "Open Recording Dialog..." (disabled) and, for hosts, the library
    // entry (disabled) are offered.
    void record(QAbstractButton *button, const QPoint &at, Recorder *recorder, bool host);

private:
    struct Entry
    {
        QString text;
        const char *icon;
        const char *shortcut; // null: none
        Handler handler;
        bool enabled = true;
    };
    void run(QAbstractButton *button, const QString &title, const QPoint &at, const QList<Entry> &entries);

    QWidget &m_window;
    const Tq4Texts &m_texts;
    Exec m_exec;
};
