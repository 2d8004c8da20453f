#pragma once
// ParticipantListView: the table view of the participant panel and of the hand-raise queue. A click
// on the voice icon mutes or unmutes at once; a held or right click opens "Participant Options",
// from which managers give and take rights, disconnect a participant, show its client information
// or sort the table. Participants are reached only through the owning dock's IParticipantList.

#include <QtCore/QTimer>
#include <QtWidgets/QTableView>

#include <functional>

class CParticipant;
class IParticipantList;
class IParticipantMenuHost;
class QAction;
class QMenu;

class ParticipantListView : public QTableView
{
    Q_OBJECT
public:
    // What a menu entry does when chosen.
    enum MenuEntry {
        EntryNone,
        EntryInformation,
        EntryHand,
        EntryMute,
        EntryControl,
        EntryPresenting,
        EntrySupport,
        EntryModerator,
        EntryDisconnect,
        EntrySortName,
        EntrySortRole,
        EntrySortArrival
    };

    explicit ParticipantListView(QWidget *parent = nullptr);

    void setParticipantList(IParticipantList *list) { m_list = list; }
    IParticipantList *participantList() const { return m_list; }
    void setMenuHost(IParticipantMenuHost *host) { m_host = host; }
    void setFloating(bool floating) { m_floating = floating; }
    bool isFloating() const { return m_floating; }

    void enableSorting(bool on);
    void sortBy(int column);
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

    // Builds the "Participant Options" menu for a record; each action's data is its MenuEntry.
    QMenu *buildMenu(CParticipant *participant, QWidget *parent);

    // Runs a menu modally at a position and answers the chosen action. Tests replace it; an empty
    // function restores the real one.
    using MenuRunner = std::function<QAction *(QMenu *, const QPoint &)>;
    static void setMenuRunner(MenuRunner runner);

signals:
    void SignalShowMenu();

public slots:
    void SlotTimeOut();
    void SlotShowMenu();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    struct SessionView;
    SessionView sessionView() const;
    void quickAction(CParticipant *participant);
    void act(int entry, CParticipant *participant);

    IParticipantList *m_list = nullptr;
    IParticipantMenuHost *m_host = nullptr;
    QTimer m_clickTimer;
    QPoint m_pressGlobal;
    QPoint m_pressLocal;
    Qt::MouseButton m_pressButton = Qt::NoButton;
    bool m_sortEnabled = true;
    int m_sortColumn = 1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    bool m_floating = false;
};
