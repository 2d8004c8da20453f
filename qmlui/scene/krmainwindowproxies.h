#pragma once
// The host items of the main window's buttons, lists and phone (element module "KrProxyWidgets").
// Each shows the widget registered under its fixed name; the main window registers its widgets
// with KrWidgetRegistry under these names. Until a widget is registered the item stays empty.

#include "qmlui/scene/krproxyitem.h"

class KrAddSessionButton : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return QStringLiteral("addSessionButton"); }
    using KrProxyItem::KrProxyItem;
};

class KrJoinSessionButton : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return QStringLiteral("joinSessionButton"); }
    using KrProxyItem::KrProxyItem;
};

class KrDisconnectButton : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return QStringLiteral("disconnectButton"); }
    using KrProxyItem::KrProxyItem;
};

class KrDisconnectAllButton : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return QStringLiteral("disconnectAllButton"); }
    using KrProxyItem::KrProxyItem;
};

class KrShareStartButton : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return QStringLiteral("shareStartButton"); }
    using KrProxyItem::KrProxyItem;
};

class KrShareResumeButton : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return QStringLiteral("shareResumeButton"); }
    using KrProxyItem::KrProxyItem;
};

class KrSharePauseButton : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return QStringLiteral("sharePauseButton"); }
    using KrProxyItem::KrProxyItem;
};

class KrLockButton : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return QStringLiteral("lockButton"); }
    using KrProxyItem::KrProxyItem;
};

class KrInviteButton : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return QStringLiteral("inviteButton"); }
    using KrProxyItem::KrProxyItem;
};

class KrHandRaiseCheckBox : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return QStringLiteral("handRaiseCheckBox"); }
    using KrProxyItem::KrProxyItem;
};

// The recordings lists hide while they are less than 20 high.
class KrRecordedVideosListWidget : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return QStringLiteral("recordingsListWidget"); }
    explicit KrRecordedVideosListWidget(QQuickItem *parent = nullptr);

protected:
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;
private:
    bool m_tallEnough = true;
};

class KrMyRecordedVideosListWidget : public KrRecordedVideosListWidget
{
    Q_OBJECT
public:
    QString widgetName() const override { return QStringLiteral("myRecordingsListWidget"); }
    using KrRecordedVideosListWidget::KrRecordedVideosListWidget;
};

// The audio tuning wizard button is built again with the action buttons: the item takes it again.
class KrAudioTuningButton : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return QStringLiteral("audioTuningButton"); }
    explicit KrAudioTuningButton(QQuickItem *parent = nullptr);
public slots:
    void SlotTakeAudioButton();
};

class KrParticipantListWidget : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return QStringLiteral("participantListWidget"); }
    explicit KrParticipantListWidget(QQuickItem *parent = nullptr);
signals:
    void participantCountChanged();
public slots:
    // The full list's count (a search does not change it); 0 without a participant model.
    int participantCount();
private slots:
    void SlotParticipantCountChanged();
protected:
    void widgetEmbedded(QWidget *widget) override;
};

class KrHandRaiseListWidget : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return QStringLiteral("handRaiseListView"); }
    explicit KrHandRaiseListWidget(QQuickItem *parent = nullptr);
signals:
    void raiseHandChanged();
public slots:
    void raiseHand();
    void lowerHand();
    bool isHandRaised();
private slots:
    void SlotLocalParticipantHandGranted(bool granted);
};

class KrSessionListWidget : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return QStringLiteral("sessionTableView"); }
    // The access code of the planned meeting last made current in the table (its "accessCode").
    Q_PROPERTY(QString accessCode READ accessCode)
public:
    using KrProxyItem::KrProxyItem;
    QString accessCode() const;
};

class KrPhoneWidget : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return QStringLiteral("phoneWidget"); }
    using KrProxyItem::KrProxyItem;
public slots:
    void setPhoneVisible(bool visible);
};

// The main window has no tool bar of its own: the item stays empty unless one is registered.
class KrToolBarProxy : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return QStringLiteral("mainToolBar"); }
    Q_PROPERTY(QString orientation READ orientation WRITE setOrientation)
public:
    using KrProxyItem::KrProxyItem;
    QString orientation() const { return m_orientation; }
    void setOrientation(const QString &orientation);
protected:
    void widgetEmbedded(QWidget *widget) override;
private:
    QString m_orientation = QStringLiteral("ver");
};

// Declared for the scene; it has no widget and stays empty.
class KrVoiceMailButton : public KrProxyItem
{
    Q_OBJECT
public:
    using KrProxyItem::KrProxyItem;
    QString widgetName() const override { return QString(); }
};
