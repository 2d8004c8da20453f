#pragma once
// KrSessionList: the user's rooms (planned meetings) for the scene's room list. Rows come one by
// one from the planned-meeting table or all at once from the "getMeetings" reply; the model also
// keeps the current room (an index and an access code), each row's join-button visibility and the
// flag that marks the meeting in progress.

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtQml/QQmlParserStatus>

#include "qmlui/data/krrowmodel.h"
#include "service/cplannedsession.h"

namespace KR {

class KrScene;

struct KrSessionItem
{
    QString name;
    QString accessCode; // the row's key
    int seatCount = 0;
    bool isRecording = false;
    int moderatorCount = 0;
    bool isOpen = false;
    bool isVisible = false; // the join button shows
    bool isConnected = false; // the meeting in progress
    bool hasVoip = false;
};

class KrSessionList : public KrRowModel<KrSessionItem>, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
public:
    enum Roles {
        NameRole = 33,
        AccessCodeRole,
        SeatCountRole,
        IsRecordingRole,
        ModeratorCountRole,
        IsVisibleRole,
        IsOpenRole,
        IsConnectedRole,
        HasVoipRole // readable by number only: it has no name
    };

    // Made by a QML engine (a list that a document declares): it belongs to the engine's scene,
    // taken when the engine begins it; until then, and made so in code, to none.
    explicit KrSessionList(QObject *parent = nullptr);
    // The list of the given scene.
    explicit KrSessionList(KrScene *scene, QObject *parent = nullptr);

    void classBegin() override;
    void componentComplete() override {}

    void init();
    QHash<int, QByteArray> roleNames() const override;

    // The current row's access code when the index is within the rows, else the stored code.
    QString currentAccessCode() const;
    int indexOfAccessCode(const QString &accessCode) const;
    const KrSessionItem &itemAt(int index) const { return m_rows.at(index); }
    // The planned-meeting record of accessCode from the last list the service sent; false when it
    // has none.
    bool plannedSession(const QString &accessCode, CPlannedSession *out) const;

signals:
    void listLoaded();

public slots:
    int rowCount(const QModelIndex &parent) const override;
    int rowCount() const;
    void setCurrentIndex(int i);
    const KR::KrSessionItem *currentItem() const;
    void updateSessionList();
    void setCurrentRoomAccessCode(const QString &accessCode);
    int getCurrentIndex() const { return m_currentIndex; }
    QString getCurrentAccessCode() const { return m_currentAccessCode; }
    bool hideList();
    void setIsVisible(int index, bool isVisible);
    QString getAccessCode(int index) const;
    // The row's name; empty outside the rows.
    QString getName(int index) const;
    void checkConnectedSession();
    void SlotSessionAdded(const QString &name, const QString &accessCode, int seatCount, bool isRecording,
                          int moderatorCount, bool bOpen, bool bHasVoip);
    void SlotSessionRemoved(const QString &accessCode);
    void SlotSessionUpdated(const QString &name, const QString &accessCode, int seatCount, bool isRecording,
                            int moderatorCount, bool bOpen, bool bHasVoip);
    void SlotClearList();
    void SlotListLoaded();
    void SlotGetSessions(bool bSuccess, const CPlannedSessionVector &rSessions);

protected:
    QVariant itemData(const KrSessionItem &item, int role) const override;

private:
    QPointer<KrScene> m_scene;
    void addItem(const KrSessionItem &item);
    // The rows' access codes: a sign-in's list of thousands of rooms is announced room by room, and
    // each announcement looks its room up.
    void reindex();

    QHash<QString, int> m_rowOfCode;
    int m_currentIndex = -1;
    CPlannedSessionVector m_lastSessions;
    bool m_requestOutstanding = false;
    QString m_currentAccessCode;
};

} // namespace KR
