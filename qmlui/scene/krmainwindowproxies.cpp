/*
 * Gives some host items behaviour beyond showing their widget. They connect to the scene's signals
 * in sceneJoined(), and set up or query the hosted widget through widgetEmbedded() and widget().
 * Models are looked up through the scene at each use and not stored, so a null one leads to no
 * action or to an empty, zero or false result.
 */
#include "qmlui/scene/krmainwindowproxies.h"

#include <QtWidgets/QToolBar>
#include <QtWidgets/QWidget>

#include "qmlui/data/krnotifications.h"
#include "qmlui/data/krparticipantlist.h"
#include "qmlui/data/krscene.h"
#include "qmlui/data/krsessionoptions.h"
#include "qmlui/scene/krtoolbarorientation.h"
#include "qmlui/scene/krwidgetregistry.h"

KrRecordedVideosListWidget::KrRecordedVideosListWidget(QQuickItem *parent) : KrProxyItem(parent)
{
}

void KrRecordedVideosListWidget::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    KrProxyItem::geometryChanged(newGeometry, oldGeometry);
    // Only a crossing of the 20-pixel line changes the visibility, so QML keeps control otherwise.
    const bool tallEnough = newGeometry.height() >= 20;
    // Going from 25 to 18 hides the list once, 18 to 10 changes nothing, and 10 to 20 shows it
    // again. The flag starts as true, so a list first laid out lower than 20 gets hidden.
    if (tallEnough != m_tallEnough) {
        m_tallEnough = tallEnough;
        setVisible(tallEnough);
    }
}

KrAudioTuningButton::KrAudioTuningButton(QQuickItem *parent) : KrProxyItem(parent)
{
}

void KrAudioTuningButton::sceneJoined(KR::KrScene *scene)
{
    connect(scene, &KR::KrScene::SignalAddedAudioTuningButton, this, &KrAudioTuningButton::SlotTakeAudioButton);
}

void KrAudioTuningButton::SlotTakeAudioButton()
{
    // Claims under the same name again, so that the item gets the button now registered in place
    // of the earlier one.
    if (KrWidgetRegistry *registry = KrWidgetRegistry::of(scene()))
        registry->claim(widgetName(), this);
}

KrParticipantListWidget::KrParticipantListWidget(QQuickItem *parent) : KrProxyItem(parent)
{
}

void KrParticipantListWidget::sceneJoined(KR::KrScene *)
{
    // The count signal is passed on from the model present at the time of joining.
    if (KR::KrParticipantList *model = participantModel())
        connect(model, &KR::KrParticipantList::participantCountChanged, this,
                &KrParticipantListWidget::participantCountChanged);
}

KR::KrParticipantList *KrParticipantListWidget::participantModel() const
{
    // Both the scene and its host may be null, for instance before the item has joined a scene.
    KR::IKrSceneHost *host = scene() ? scene()->host() : nullptr;
    return host ? host->participants() : nullptr;
}

int KrParticipantListWidget::participantCount()
{
    KR::KrParticipantList *model = participantModel();
    return model ? model->count() : 0;
}

void KrParticipantListWidget::widgetEmbedded(QWidget *widget)
{
    widget->setMinimumWidth(40);
}

KrHandRaiseListWidget::KrHandRaiseListWidget(QQuickItem *parent) : KrProxyItem(parent)
{
}

void KrHandRaiseListWidget::sceneJoined(KR::KrScene *scene)
{
    connect(scene, &KR::KrScene::SignalLocalParticipantHandGranted, this,
            &KrHandRaiseListWidget::SlotLocalParticipantHandGranted);
}

void KrHandRaiseListWidget::raiseHand()
{
    // scene() is used without a test in the hand functions, so the item must have joined a scene
    // before they are called.
    if (KR::KrSessionOptions *options = scene()->sessionOptions())
        options->raiseHand();
}

void KrHandRaiseListWidget::lowerHand()
{
    if (KR::KrSessionOptions *options = scene()->sessionOptions())
        options->lowerHand();
}

bool KrHandRaiseListWidget::isHandRaised()
{
    KR::KrSessionOptions *options = scene()->sessionOptions();
    return options && options->isHandRaised();
}

void KrHandRaiseListWidget::SlotLocalParticipantHandGranted(bool granted)
{
    KR::IKrSceneHost *host = scene()->host();
    KR::KrNotifications *hub = host ? host->notifications() : nullptr;
    // Without the notifications object nothing is reported, the two option signals below included.
    if (!hub)
        return;
    if (granted)
        hub->emitParticipantRaisedHand();
    else
        hub->emitParticipantLoweredHand();
    if (KR::KrSessionOptions *options = scene()->sessionOptions()) {
        options->emitRaiseHandChanged();
        options->emitRaiseHandGrantedChanged();
    }
}

QString KrSessionListWidget::accessCode() const
{
    // A widget without an "accessCode" property yields an invalid QVariant, whose text is empty,
    // the same result as having no widget.
    return widget() ? widget()->property("accessCode").toString() : QString();
}

void KrPhoneWidget::setPhoneVisible(bool visible)
{
    // This switches the hosted widget and not the item. A call made before the widget is there is
    // not remembered.
    if (widget())
        widget()->setVisible(visible);
}

void KrToolBarProxy::setOrientation(const QString &orientation)
{
    // The cast gives null when there is no widget or it is not a QToolBar. The address of
    // m_orientation goes along, as that member is what widgetEmbedded() applies to a bar that
    // arrives later.
    KrToolBarOrientation::apply(qobject_cast<QToolBar *>(widget()), orientation, &m_orientation);
}

void KrToolBarProxy::widgetEmbedded(QWidget *widget)
{
    if (auto *bar = qobject_cast<QToolBar *>(widget)) {
        bar->setIconSize(QSize(24, 24));
        // A bar just embedded has not been given the item's orientation yet, which is "ver" from
        // the start, so it is applied here.
        KrToolBarOrientation::apply(bar, m_orientation, &m_orientation);
    }
}

#include "moc_krmainwindowproxies.cpp"
