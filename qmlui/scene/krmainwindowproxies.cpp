#include "qmlui/scene/krmainwindowproxies.h"

#include <QtWidgets/QToolBar>
#include <QtWidgets/QWidget>

#include "qmlui/scene/krscenecontext.h"
#include "qmlui/scene/krtoolbarorientation.h"
#include "qmlui/scene/krwidgetregistry.h"

namespace {

QObject *sceneObject(const char *name)
{
    return KrSceneContext::instance()->object(QString::fromLatin1(name));
}

bool callBool(QObject *target, const char *method)
{
    bool result = false;
    if (target)
        QMetaObject::invokeMethod(target, method, Qt::DirectConnection, Q_RETURN_ARG(bool, result));
    return result;
}

} // namespace

KrRecordedVideosListWidget::KrRecordedVideosListWidget(QQuickItem *parent) : KrProxyItem(parent)
{
}

void KrRecordedVideosListWidget::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    KrProxyItem::geometryChanged(newGeometry, oldGeometry);
    // Only a crossing of the 20-pixel line changes the visibility, so QML keeps control otherwise.
    const bool tallEnough = newGeometry.height() >= 20;
    if (tallEnough != m_tallEnough) {
        m_tallEnough = tallEnough;
        setVisible(tallEnough);
    }
}

KrAudioTuningButton::KrAudioTuningButton(QQuickItem *parent) : KrProxyItem(parent)
{
    connect(KrSceneContext::instance(), &KrSceneContext::SignalAddedAudioTuningButton, this,
            &KrAudioTuningButton::SlotTakeAudioButton);
}

void KrAudioTuningButton::SlotTakeAudioButton()
{
    KrWidgetRegistry::instance()->claim(widgetName(), this);
}

KrParticipantListWidget::KrParticipantListWidget(QQuickItem *parent) : KrProxyItem(parent)
{
    if (QObject *model = sceneObject("participantModel"))
        connect(model, SIGNAL(participantCountChanged()), this, SLOT(SlotParticipantCountChanged()));
}

int KrParticipantListWidget::participantCount()
{
    int count = 0;
    if (QObject *model = sceneObject("participantModel"))
        QMetaObject::invokeMethod(model, "count", Qt::DirectConnection, Q_RETURN_ARG(int, count));
    return count;
}

void KrParticipantListWidget::SlotParticipantCountChanged()
{
    emit participantCountChanged();
}

void KrParticipantListWidget::widgetEmbedded(QWidget *widget)
{
    widget->setMinimumWidth(40);
}

KrHandRaiseListWidget::KrHandRaiseListWidget(QQuickItem *parent) : KrProxyItem(parent)
{
    connect(KrSceneContext::instance(), &KrSceneContext::SignalLocalParticipantHandGranted, this,
            &KrHandRaiseListWidget::SlotLocalParticipantHandGranted);
}

void KrHandRaiseListWidget::raiseHand()
{
    if (QObject *options = sceneObject("sessionOptions"))
        QMetaObject::invokeMethod(options, "raiseHand", Qt::DirectConnection);
}

void KrHandRaiseListWidget::lowerHand()
{
    if (QObject *options = sceneObject("sessionOptions"))
        QMetaObject::invokeMethod(options, "lowerHand", Qt::DirectConnection);
}

bool KrHandRaiseListWidget::isHandRaised()
{
    return callBool(sceneObject("sessionOptions"), "isHandRaised");
}

void KrHandRaiseListWidget::SlotLocalParticipantHandGranted(bool granted)
{
    QObject *hub = sceneObject("notifications");
    if (!hub)
        return;
    QMetaObject::invokeMethod(hub, granted ? "participantRaisedHand" : "participantLoweredHand",
                              Qt::DirectConnection);
    if (QObject *options = sceneObject("sessionOptions")) {
        QMetaObject::invokeMethod(options, "raiseHandChanged", Qt::DirectConnection);
        QMetaObject::invokeMethod(options, "raiseHandGrantedChanged", Qt::DirectConnection);
    }
}

QString KrSessionListWidget::accessCode() const
{
    return widget() ? widget()->property("accessCode").toString() : QString();
}

void KrPhoneWidget::setPhoneVisible(bool visible)
{
    if (widget())
        widget()->setVisible(visible);
}

void KrToolBarProxy::setOrientation(const QString &orientation)
{
    KrToolBarOrientation::apply(qobject_cast<QToolBar *>(widget()), orientation, &m_orientation);
}

void KrToolBarProxy::widgetEmbedded(QWidget *widget)
{
    if (auto *bar = qobject_cast<QToolBar *>(widget)) {
        bar->setIconSize(QSize(24, 24));
        KrToolBarOrientation::apply(bar, m_orientation, &m_orientation);
    }
}
