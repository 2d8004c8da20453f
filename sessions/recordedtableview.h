#pragma once
// RecordedTableView: a table of recordings (hidden key, name with a loudspeaker icon, description,
// number, duration, creation date). Recordings are kept in a map by key; rows are found by the
// hidden column. Turns presses, clicks and keys into selection, playback, rename and delete
// signals for its owner, and mirrors every added, updated and removed recording for the scene's
// recordings list.

#include <QtCore/QMap>

#include "service/crecordedsession.h"
#include "sessions/keyedtableview.h"

class IRecordedSessionList;
class ISessionsHost;
class QStandardItemModel;

class RecordedTableView : public KeyedTableView
{
    Q_OBJECT
public:
    enum Column { ColumnKey, ColumnName, ColumnDescription, ColumnNumber, ColumnDuration, ColumnCreated, ColumnCount };

    explicit RecordedTableView(QWidget *parent = nullptr);
    ~RecordedTableView() override;

    // The name in double quotes (the description when there is one) and the key in parentheses.
    static QString displayText(const CRecordedSession &recording);

    void setOwner(IRecordedSessionList *owner) { m_owner = owner; }
    IRecordedSessionList *owner() const { return m_owner; }
    // Answers the phone preference and the account for menus and playback (may be null).
    void setHost(ISessionsHost *host) { m_host = host; }
    void setupColumns(QStandardItemModel *model, bool headerVisible);
    void setHeaderVisible(bool visible, bool force = false) { showHeader(visible, force); }
    bool isHeaderVisible() const { return m_headerShown; }

    long setRecordings(const CRecordedSessionVector &list);
    long addRecording(const CRecordedSession &recording);
    long updateRecording(const CRecordedSession &recording);
    long removeRecording(const CRecordedSession &recording) { return removeRecordingByKey(recording.h); }
    long removeRecordingByKey(const QString &key);
    long clearRecordings();
    long findRecording(const QString &key, CRecordedSession &out) const;
    long recordingAt(int row, CRecordedSession &out) const;
    // The keys listed, in key order.
    QStringList keys() const { return m_recordings.keys(); }

signals:
    void SignalShowMenu(int row);
    void SignalJoinSession(int row);
    void SignalSelectSession(const CRecordedSession &recording);
    void SignalJoinSession(const CRecordedSession &recording);
    void SignalEditSession(const CRecordedSession &recording);
    void SignalRemoveSession(const CRecordedSession &recording);
    void SignalSessionAdded(const CRecordedSession *recording);
    void SignalSessionRemoved(const QString &key);
    void SignalSessionUpdated(const CRecordedSession *recording);
    void SignalListLoaded();
    void SignalClearSessions();

public slots:
    void SlotShowMenu(int row);

protected:
    void announceRow(int row) override;
    void requestMenu(int row) override { emit SignalShowMenu(row); }
    void activateRow(int row) override { emit SignalJoinSession(row); }
    void joinRow(int row) override;
    void keyboardCurrent(int row) override;
    int collapsedNameWidth() const override { return 170; }

private:
    void fillNameCell(int row, const CRecordedSession &recording);
    bool isPhoneEnabled() const;

    IRecordedSessionList *m_owner = nullptr;
    ISessionsHost *m_host = nullptr;
    QMap<QString, CRecordedSession> m_recordings;
};
