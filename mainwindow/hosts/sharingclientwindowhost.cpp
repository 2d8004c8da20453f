#include "mainwindow/hosts/sharingclientwindowhost.h"

#include "panels/presentation/presentationoptionswidget.h"
#include "sharingclient/corvaviewclient.h"

QWidget *SharingClientWindowHost::createSharingOptionsPanel(QWidget *)
{
    // A window of its own on top of its screen, without a parent window whose state it would follow.
    auto *tab = new PresentationOptionsWidget(nullptr);
    // What the others see must not show the presenter's own tab.
    if (m_client)
        m_client->HideWindow(tab->winId(), true);
    return tab;
}

void SharingClientWindowHost::connectSharingOptionsPanel(QWidget *panel, const std::function<void()> &showOptions,
                                                         const std::function<void(bool)> &pinned)
{
    auto *tab = qobject_cast<PresentationOptionsWidget *>(panel);
    if (!tab)
        return;
    QObject::connect(tab, &PresentationOptionsWidget::SignalShowSharingOptions, tab, showOptions);
    QObject::connect(tab, &PresentationOptionsWidget::SignalPinned, tab, pinned);
}

void SharingClientWindowHost::setSharingOptionsPanelPinned(QWidget *panel, bool pinned)
{
    if (auto *tab = qobject_cast<PresentationOptionsWidget *>(panel))
        tab->setPinned(pinned);
}

void SharingClientWindowHost::setSharingOptionsPanelText(QWidget *panel, const QString &text)
{
    if (auto *tab = qobject_cast<PresentationOptionsWidget *>(panel))
        tab->setText(text);
}

void SharingClientWindowHost::setClient(CorvaViewClient *client) { m_client = client; }
