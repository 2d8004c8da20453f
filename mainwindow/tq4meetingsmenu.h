#pragma once
// Tq4MeetingsMenu: the window's menu entries into the meetings windows. File gains, after "Play
// Recording...", "Host a Meeting...", "Edit Meeting..." (the room chosen in the room list, enabled
// only when the account may edit it), the form's Invite action and "My Meetings"; Tools gains the
// form's shortcut action. The scene's room menus open the same windows (tq4::showMeetingsWindow).
// The entries are the window's children; their texts follow the language (retranslate).

#include <QtCore/QObject>

class QAction;
class tq4;

class Tq4MeetingsMenu : public QObject
{
    Q_OBJECT
public:
    // Adds the entries to the window's form; the form must be built.
    explicit Tq4MeetingsMenu(tq4 &window);

    void retranslate();

private:
    tq4 &m_window;
    QAction *m_host;
    QAction *m_edit;
    QAction *m_meetings;
};
