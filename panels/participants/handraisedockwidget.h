#pragma once
// HandRaiseDockWidget: shows the roster's queue of raised hands, one row per hand in the order
// they went up, with the auto-accept check box: while it is checked every queued hand is answered
// by unmuting. The queue is the roster's (MeetingRoster); adding and removing here are its.

#include <QtCore/QPointer>

#include "panels/participants/iparticipantlist.h"
#include "widgets/krdockwidget.h"

class CParticipant;
class KrListModel;
class MeetingRoster;
class ParticipantListDockWidget;
class ParticipantListView;
class QCheckBox;

class HandRaiseDockWidget : public KrDockWidget, public IParticipantList
{
    Q_OBJECT
public:
    explicit HandRaiseDockWidget(QWidget *parent = nullptr);

    // Follows the roster that dock shows (and asks the dock's host to unmute).
    void setParticipantList(ParticipantListDockWidget *participants);
    void setView(ParticipantListView *view, QCheckBox *autoAccept);
    KrListModel *model() const { return m_model; }

    void setAutoAcceptEnabled(bool on);
    void setAutoAcceptChecked(bool on);
    bool isAutoAcceptChecked() const;
    // The user's saved choice (the roster's; false without one).
    bool autoAcceptHandsChoice() const;

    long addParticipant(CParticipant *participant);
    long removeParticipant(CParticipant *participant);

    // IParticipantList
    long getCount(int *count) override;
    long getParticipantAt(int row, CParticipant **out) override;

signals:
    void SignalParticipantAdded(CParticipant *participant);
    void SignalParticipantRemoved(CParticipant *participant);

public slots:
    void SlotConnectedCall(bool connected);
    void SlotAutoAcceptStateChange(int state);
    void SlotDockFloat(bool floating);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitColumns();
    QString rowText(CParticipant *participant) const;
    void appendRow(CParticipant *participant);
    void removeRow(CParticipant *participant);
    void clearRows();

    QPointer<ParticipantListDockWidget> m_participants;
    QPointer<MeetingRoster> m_roster;
    QList<QMetaObject::Connection> m_followed;
    // Who each row stands for, row by row: resolving a row never depends on its text (a remote
    // participant may well be called "Bob (me)").
    QList<CParticipant *> m_shown;
    QPointer<QCheckBox> m_autoAcceptBox;
    KrListModel *m_model;
    QPointer<ParticipantListView> m_view;
};
