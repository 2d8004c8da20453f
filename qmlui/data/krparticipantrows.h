#pragma once
// KrParticipantRows: what the participant, moderator and VIP models share: the full list of every
// participant they hold, the shown rows, and the text search over names and role texts.

#include "panels/participants/participantlistdockwidget.h"
#include "qmlui/data/krparticipantitem.h"
#include "qmlui/data/krrowmodel.h"
#include "qmlui/data/krscene.h"

#include <QtCore/QPointer>

namespace KR {

class KrParticipantRows : public KrRowModel<KrParticipantItem>
{
public:
    using KrRowModel::KrRowModel;

protected:
    // Follows the participant dock of the scene's host: entries, leaves and updates go to the
    // model's slots and a new call clears the model. False without a host.
    template <class Model>
    bool followDock(Model *model)
    {
        if (!sceneHost())
            return false;
        m_dock = sceneHost()->participantListDock();
        if (m_dock) {
            QObject::connect(m_dock, &ParticipantListDockWidget::SignalLocalParticipantEnter, model,
                             &Model::SlotParticipantAdded);
            QObject::connect(m_dock, &ParticipantListDockWidget::SignalParticipantEnter, model,
                             &Model::SlotParticipantAdded);
            QObject::connect(m_dock, &ParticipantListDockWidget::SignalParticipantLeave, model,
                             &Model::SlotParticipantRemoved);
            QObject::connect(m_dock, &ParticipantListDockWidget::SignalParticipantUpdate, model,
                             &Model::SlotParticipantUpdated);
        }
        QObject::connect(KrScene::instance(), &KrScene::SignalConnectedCall, model, &Model::SlotClearList);
        return true;
    }

    // Which items the empty search shows (all unless a model says otherwise).
    virtual bool showsAllWithoutSearch() const { return true; }
    virtual bool shownWithoutSearch(const KrParticipantItem &item) const
    {
        Q_UNUSED(item);
        return true;
    }

    int fullIndex(const QString &guid) const
    {
        return indexOf(m_all, [&](const KrParticipantItem &i) { return i.guid == guid; });
    }
    int shownIndex(const QString &guid) const
    {
        return indexOf(m_rows, [&](const KrParticipantItem &i) { return i.guid == guid; });
    }

    // A non-empty text shows, in full-list order, every item whose name or role contains it
    // (ignoring case); the empty text shows what shownWithoutSearch admits.
    void runSearch(const QString &text)
    {
        m_searchText = text;
        m_searching = !text.isEmpty();
        // Shown rows are a subsequence of the full list: as many rows as items means all of them,
        // which is what the empty search shows when it admits everything. Skips the rebuild that
        // would otherwise follow every participant's every update.
        if (!m_searching && showsAllWithoutSearch() && m_rows.size() == m_all.size())
            return;
        QVector<KrParticipantItem> wanted;
        for (const KrParticipantItem &item : qAsConst(m_all)) {
            const bool pass = m_searching ? item.name.contains(text, Qt::CaseInsensitive) ||
                                                item.role.contains(text, Qt::CaseInsensitive)
                                          : shownWithoutSearch(item);
            if (pass)
                wanted.append(item);
        }
        syncRows(
            wanted, [](const KrParticipantItem &i) { return i.guid; },
            [](KrParticipantItem &kept, const KrParticipantItem &w) { return kept.mergeKeepingSelection(w); });
    }
    void stopSearch()
    {
        const QString text = m_searchText;
        runSearch(QString());
        m_searchText = text; // the next announcement filters with it again
    }
    // Drops the participant from the full list and, when shown, its row.
    void removeGuid(const QString &guid)
    {
        const int at = fullIndex(guid);
        if (at < 0)
            return;
        m_all.remove(at);
        const int row = shownIndex(guid);
        if (row >= 0)
            removeRowAt(row);
    }
    void clearAll()
    {
        resetRows();
        m_all.clear();
    }
    void selectRows(int startIndex, int endIndex)
    {
        if (startIndex < 0 || startIndex >= m_rows.size() || endIndex < 0 || endIndex >= m_rows.size())
            return;
        for (int i = startIndex; i <= endIndex; ++i)
            setSelected(i, true);
    }
    void clearRowSelection()
    {
        for (int i = 0; i < m_rows.size(); ++i)
            setSelected(i, false);
    }
    void setSelected(int row, bool on)
    {
        if (m_rows.at(row).isSelected != on) {
            m_rows[row].isSelected = on;
            rowChanged(row);
        }
    }

    QPointer<ParticipantListDockWidget> m_dock;
    QVector<KrParticipantItem> m_all;
    bool m_searching = false;
    QString m_searchText;
};

} // namespace KR
