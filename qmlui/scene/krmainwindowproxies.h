#pragma once
// The host items of the main window's buttons, lists and phone (element module "KrProxyWidgets").
// Each shows the widget registered under its fixed name (krscenenames.h); the main window registers
// its widgets with KrWidgetRegistry under these names. Until a widget is registered the item stays empty.

#include "qmlui/scene/krproxyitem.h"
#include "qmlui/scene/krscenenames.h"

namespace KR {
class KrParticipantList;
}

class KrAddSessionButton : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return KrSceneNames::widget(KrSceneWidget::AddSessionButton); }
    using KrProxyItem::KrProxyItem;
};

class KrJoinSessionButton : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return KrSceneNames::widget(KrSceneWidget::JoinSessionButton); }
    using KrProxyItem::KrProxyItem;
};

class KrDisconnectButton : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return KrSceneNames::widget(KrSceneWidget::DisconnectButton); }
    using KrProxyItem::KrProxyItem;
};

class KrDisconnectAllButton : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return KrSceneNames::widget(KrSceneWidget::DisconnectAllButton); }
    using KrProxyItem::KrProxyItem;
};

class KrShareStartButton : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return KrSceneNames::widget(KrSceneWidget::ShareStartButton); }
    using KrProxyItem::KrProxyItem;
};

class KrShareResumeButton : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return KrSceneNames::widget(KrSceneWidget::ShareResumeButton); }
    using KrProxyItem::KrProxyItem;
};

class KrSharePauseButton : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return KrSceneNames::widget(KrSceneWidget::SharePauseButton); }
    using KrProxyItem::KrProxyItem;
};

class KrLockButton : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return KrSceneNames::widget(KrSceneWidget::LockButton); }
    using KrProxyItem::KrProxyItem;
};

class KrInviteButton : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return KrSceneNames::widget(KrSceneWidget::InviteButton); }
    using KrProxyItem::KrProxyItem;
};

class KrHandRaiseCheckBox : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return KrSceneNames::widget(KrSceneWidget::HandRaiseCheckBox); }
    using KrProxyItem::KrProxyItem;
};

// The recordings lists hide while they are less than 20 high.
class KrRecordedVideosListWidget : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return KrSceneNames::widget(KrSceneWidget::RecordingsList); }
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
    QString widgetName() const override { return KrSceneNames::widget(KrSceneWidget::MyRecordingsList); }
    using KrRecordedVideosListWidget::KrRecordedVideosListWidget;
};

// The audio tuning wizard button is built again with the action buttons: the item takes it again.
class KrAudioTuningButton : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return KrSceneNames::widget(KrSceneWidget::AudioTuningButton); }
    explicit KrAudioTuningButton(QQuickItem *parent = nullptr);
public slots:
    void SlotTakeAudioButton();
protected:
    void sceneJoined(KR::KrScene *scene) override;
};

class KrParticipantListWidget : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return KrSceneNames::widget(KrSceneWidget::ParticipantList); }
    explicit KrParticipantListWidget(QQuickItem *parent = nullptr);
signals:
    void participantCountChanged();
public slots:
    // The full list's count (a search does not change it); 0 without a participant model.
    int participantCount();
protected:
    void widgetEmbedded(QWidget *widget) override;
    void sceneJoined(KR::KrScene *scene) override;
private:
    KR::KrParticipantList *participantModel() const;
};

class KrHandRaiseListWidget : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return KrSceneNames::widget(KrSceneWidget::HandRaiseList); }
    explicit KrHandRaiseListWidget(QQuickItem *parent = nullptr);
signals:
    void raiseHandChanged();
public slots:
    void raiseHand();
    void lowerHand();
    bool isHandRaised();
protected:
    void sceneJoined(KR::KrScene *scene) override;
private slots:
    void SlotLocalParticipantHandGranted(bool granted);
};

class KrSessionListWidget : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return KrSceneNames::widget(KrSceneWidget::SessionTable); }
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
    QString widgetName() const override { return KrSceneNames::widget(KrSceneWidget::Phone); }
    using KrProxyItem::KrProxyItem;
public slots:
    void setPhoneVisible(bool visible);
};

// The main window has no tool bar of its own: the item stays empty unless one is registered.
class KrToolBarProxy : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return KrSceneNames::widget(KrSceneWidget::MainToolBar); }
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
