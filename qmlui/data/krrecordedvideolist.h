#pragma once
// KrRecordedVideoList: the account's recordings for the scene's recordings panel, and the scene's
// controller of recording and playback. Every recording the recordings table announces is kept in a
// full list; the shown rows are one view of it (a room, everything, the trash) narrowed by an
// optional text or date search. The view the user chose stays when recordings change.

#include <QtCore/QPointer>
#include <QtCore/QStringList>

#include "qmlui/data/krrowmodel.h"
#include "service/crecordedsession.h"

namespace KR {

class KrScene;

class KrRecorderLink;
class KrServiceLink;

struct KrRecordedVideoItem
{
    QString key; // the row's key
    QString name;
    QString description;
    QString number; // access code of the recorded meeting
    QString duration;
    QString createdDate; // "yyyy-MM-dd hh:mm:ss.z"
    bool isRecording = false;
    bool isInTrashCan = false;
    bool isLocked = false;
    bool isToggled = false;
    bool isSharedToCurrentSession = false;
    bool isMine = false;
    QStringList shares;
};

class KrRecordedVideoList : public KrRowModel<KrRecordedVideoItem>
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex)
public:
    enum Roles {
        KeyRole = 33,
        NameRole,
        DescriptionRole,
        NumberRole,
        DurationRole,
        CreatedDateRole,
        IsRecordingRole,
        IsInTrashCanRole,
        IsLockedRole,
        IsToggledRole,
        IsSharedToCurrentSessionRole,
        IsMineRole
    };

    // The list of the given scene (its main-window part makes it; no document declares one).
    explicit KrRecordedVideoList(KrScene *scene, QObject *parent = nullptr);

    void init();
    QHash<int, QByteArray> roleNames() const override;

    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index) { m_currentIndex = index; }
    // The selected key: the current row when toggled, else the first toggled row (made current).
    QString currentKey();
    static bool matchesSearch(const KrRecordedVideoItem &item, const QString &text);
    KrRecordedVideoItem itemFrom(const CRecordedSession &session) const;
    int fullCount() const { return m_all.size(); }
    const KrRecordedVideoItem &fullItemAt(int i) const { return m_all.at(i); }

    // What the main window's hang-up reads: a recording started and not stopped asks first,
    // unless the stop was already asked for through the recording facade.
    bool recordingStarted() const { return m_recordingStarted; }
    bool recordingStopped() const { return m_recordingStopped; }
    bool stopAlreadyRequested() const { return m_stopRequested; }
    void setStopAlreadyRequested(bool on) { m_stopRequested = on; }

signals:
    void listLoaded();
    void selectionCleared();

public slots:
    void refreshList();
    void playCurrent();
    void stopRecording();
    void stopAndDisconnectPlayback();
    void recordSession();
    void gotoBeginning();
    void lastSection();
    void nextSection();
    void manageOnline();
    void renameCurrent();
    void removeRecording(const QString &strKey);
    void filterList(const QString &accessCode);
    void filterList(bool bShowTrashOnly);
    void filterCurrentList(const QString &strSearch);
    void getRecordingsForSession(const QString &accessCode);
    void toggle(int i);
    void clearSelection();
    void removeSelected();
    // Takes one recording (by its key) out of the trash.
    void restoreFromTrash(const QString &recordingKey);
    void restoreSelected();
    bool isRecordingSharedTo(const QString &accessCode);
    void shareRecordingTo(const QString &recordingKey, const QString &accessCode, bool bShare);
    // Offers the recording's play link for the clipboard.
    void shareLink(const QString &recordingKey);
    void SlotSessionAdded(const CRecordedSession *rSession);
    void SlotSessionUpdated(const CRecordedSession *rSession);
    void SlotSessionRemoved(const QString &strKey);
    void SlotRefreshList();
    void SlotStartRecording(bool b, const CRecordedSession &session);
    void SlotStopRecording(bool b, const CRecordedSession &session);
    void SlotListLoaded();
    void SlotClearSessions();
    void SlotDelayedPlayRecordingIntoSession();

protected:
    QVariant itemData(const KrRecordedVideoItem &item, int role) const override;

private:
    QPointer<KrScene> m_scene;
    enum class View { Everything, Room, Trash, None };

    QString currentRoomCode() const;
    QString meetingCode() const;
    int fullIndex(const QString &key) const;
    // The rows of the chosen view (and search), with their shared marks.
    QVector<KrRecordedVideoItem> viewRows() const;
    void showRows(const QVector<KrRecordedVideoItem> &rows);
    // Gives every shown row with that key the full-list item's values; dataChanged for the last.
    void updateShownRows(const KrRecordedVideoItem &item);
    void invert(int row);
    KrRecorderLink *recorder() const;
    KrServiceLink *service() const;

    QVector<KrRecordedVideoItem> m_all; // newest first as far as arrival allows
    int m_currentIndex = -1;
    int m_anchor = -1;
    QString m_recordingKey;
    bool m_trashOnly = false;
    bool m_hasRecorder = false;
    bool m_recordingStopped = false;
    bool m_recordingStarted = false;
    bool m_stopRequested = false;
    bool m_suppressNextListLoaded = false;
    QString m_restoredKey;
    View m_view = View::Everything;
    QString m_viewCode; // the room of the room view
    QString m_search; // the text search over the view, empty for none
};

} // namespace KR
