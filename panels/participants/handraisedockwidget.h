#pragma once
// HandRaiseDockWidget: the queue of participants who raised a hand, in the order they raised it,
// with the auto-accept check box: while it is checked every queued hand is answered by unmuting.

#include <QtCore/QPointer>

#include "panels/participants/iparticipantlist.h"
#include "panels/widgets/krdockwidget.h"

class CParticipant;
class KrListModel;
class ParticipantListDockWidget;
class ParticipantListView;
class QCheckBox;

class HandRaiseDockWidget : public KrDockWidget, public IParticipantList
{
    Q_OBJECT
public:
    explicit HandRaiseDockWidget(QWidget *parent = nullptr);

    void setParticipantList(ParticipantListDockWidget *participants) { m_participants = participants; }
    void setView(ParticipantListView *view, QCheckBox *autoAccept);
    KrListModel *model() const { return m_model; }

    void setAutoAcceptEnabled(bool on);
    void setAutoAcceptChecked(bool on);
    bool isAutoAcceptChecked() const;
    bool autoAccept() const { return m_autoAccept; }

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

private:
    QString rowText(CParticipant *participant) const;
    int findRow(CParticipant *participant) const;

    QPointer<ParticipantListDockWidget> m_participants;
    QPointer<QCheckBox> m_autoAcceptBox;
    KrListModel *m_model;
    QPointer<ParticipantListView> m_view;
    bool m_autoAccept = false;
};
