#pragma once
// Tq4AudioMenu: the window's "&Audio" menu. On its first opening it gets its two device sub-menus
// (microphone, speakers), refilled from the telephony controller on every opening of each, the
// current device in bold; the two moderator entries are removed and added again on every opening,
// except for the skin that has no such entries.

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtWidgets/QAction>

#include <functional>

class QAction;
class QMenu;

class Tq4AudioMenu : public QObject
{
    Q_OBJECT
public:
    // volumeControl(page) opens the system sound control panel (1 recording, 0 playback).
    Tq4AudioMenu(QMenu *menu, std::function<void(int page)> volumeControl);

    // allowed: the local user may mute everyone (moderator, or the session lets everyone).
    void opening(bool allowed);

public slots:
    void microphoneMenuAboutToShow();
    void speakerMenuAboutToShow();
    void changeInputDevice(QAction *action);
    void changeOutputDevice(QAction *action);

private:
    QMenu *m_menu;
    std::function<void(int)> m_volumeControl;
    QPointer<QAction> m_muteAll;
    QPointer<QAction> m_unmuteAll;
};
