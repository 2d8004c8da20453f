/*
 * Decides which of the form's docks are visible when one is shown, floated, docked again or
 * toggled. When a library dock floats, its handler offers the docked place to a neighbour that is
 * still docked; when it docks again, the handler clears neighbours away. The rights are only
 * stored by the setters and take effect at the next toggle. The form must be built before these
 * methods run, since they use its docks unchecked.
 */
#include "mainwindow/tq4panels.h"

#include "mainwindow/tq4class.h"
#include "panels/chat/chatdockwidget.h"
#include "panels/participants/handraisedockwidget.h"
#include "panels/participants/participantlistdockwidget.h"
#include "widgets/krdockwidget.h"

#include <QtWidgets/QAction>

namespace {
bool shownDocked(QDockWidget *dock) { return dock->isVisible() && !dock->isFloating(); }
} // namespace

Tq4Panels::Tq4Panels(tq4Class &form) : m_ui(form)
{
    m_initialDial.setSingleShot(true);
    m_initialDial.setInterval(10000);
}

void Tq4Panels::showLibraryDock(QDockWidget *target, bool initialDialPending)
{
    if (!target->isFloating() && !target->isVisible()) {
        for (QDockWidget *other : {static_cast<QDockWidget *>(m_ui.dockSessions), static_cast<QDockWidget *>(m_ui.dockVideos),
                                   static_cast<QDockWidget *>(m_ui.dockRecordings)})
            if (other != target && !other->isFloating())
                other->hide();
        // Shown only after the docked neighbours are hidden, so two never share the place.
        target->show();
    }
    // Starting a running QTimer would begin its 10 s anew: a second request after 4 s would move
    // the end from 10 s to 14 s.
    if (initialDialPending && target == m_ui.dockSessions && !m_initialDial.isActive())
        m_initialDial.start();
}

void Tq4Panels::sessionDockFloat(bool floating, bool inMeeting)
{
    if (floating) {
        // Videos come first; if they float, recordings are shown; if both float, the place stays
        // empty.
        if (!(m_ui.dockVideos->isFloating() && m_ui.dockRecordings->isFloating()))
            (m_ui.dockVideos->isFloating() ? m_ui.dockRecordings : m_ui.dockVideos)->show();
        return;
    }
    m_ui.dockVideos->hide();
    m_ui.dockRecordings->hide();
    if (inMeeting)
        m_ui.dockSessions->hide();
}

void Tq4Panels::recordingDockFloat(bool floating)
{
    if (floating) {
        if (!(m_ui.dockSessions->isFloating() && m_ui.dockVideos->isFloating()))
            (m_ui.dockSessions->isFloating() ? m_ui.dockVideos : m_ui.dockSessions)->show();
        return;
    }
    m_ui.dockSessions->hide();
    m_ui.dockVideos->hide();
}

void Tq4Panels::videoDockFloat(bool floating, bool initialDialPending)
{
    if (floating) {
        // With recordings floating only the sessions dock is left, and a pending initial dial
        // keeps it from being shown here.
        if (m_ui.dockRecordings->isFloating() && (m_ui.dockSessions->isFloating() || initialDialPending))
            return;
        (m_ui.dockRecordings->isFloating() ? m_ui.dockSessions : m_ui.dockRecordings)->show();
        return;
    }
    m_ui.dockRecordings->hide();
    if (initialDialPending) {
        if (!m_initialDial.isActive())
            m_initialDial.start();
    } else {
        m_ui.dockSessions->hide();
    }
}

void Tq4Panels::setRights(bool participantList, bool handRaiseList, bool textChat)
{
    m_participantList = participantList;
    m_handRaiseList = handRaiseList;
    m_textChat = textChat;
}

void Tq4Panels::toggle(QDockWidget *dock)
{
    // Any dock other than the first two is judged by the chat right.
    const bool allowed = dock == m_ui.dockParticipants ? m_participantList
        : dock == m_ui.dockHandRaise                   ? m_handRaiseList
                                                       : m_textChat;
    // Hiding needs no right, so a panel whose right was withdrawn can still be closed.
    if (dock->isVisible())
        dock->hide();
    else if (allowed)
        dock->show();
}

void Tq4Panels::putAwayPhone(bool callConnected, bool phoneEnabled)
{
    KrDockWidget *phone = m_ui.dockPhone;
    if (callConnected && !phoneEnabled)
        m_ui.actionPhone->setVisible(false);
    if (callConnected == phoneEnabled)
        return;
    if (phone && shownDocked(phone)) {
        phone->setTemporarilyHidden(true);
        phone->update();
    }
}
