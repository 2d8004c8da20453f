/*
 * Lays out four buttons in one row and turns three of their clicks into SignalButtonPressed. Each
 * of those clicks passes through its own slot to report(), which drops it while the bar is hidden;
 * the fourth button just hides the bar.
 */
#include "urlminitoolbar.h"

#include "whiteboard/items/item.h"

#include <QtWidgets/QHBoxLayout>

namespace KR {

// The buttons are members as well as children: they are destroyed before the QWidget base and
// leave its child list, so it does not delete them.
UrlMiniToolbar::UrlMiniToolbar(QWidget *parent)
    : QWidget(parent)
    , m_everyone(tr("Launch For Everyone"), this)
    , m_me(tr("Launch For Me"), this)
    , m_edit(tr("Edit"), this)
    , m_close(QIcon(QStringLiteral(":/Images/Resources/cross-remove.png")), QString(), this)
{
    setObjectName(QStringLiteral("UrlMiniToolbar"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(374, 35);
    m_close.setFlat(true);
    m_close.setFixedSize(24, 24);
    connect(&m_everyone, &QPushButton::clicked, this, &UrlMiniToolbar::SlotLaunchForEveryone);
    connect(&m_me, &QPushButton::clicked, this, &UrlMiniToolbar::SlotLaunchForMe);
    connect(&m_edit, &QPushButton::clicked, this, &UrlMiniToolbar::SlotEdit);
    connect(&m_close, &QPushButton::clicked, this, &QWidget::hide);
    auto *row = new QHBoxLayout(this);
    row->setSpacing(2);
    row->setContentsMargins(4, 4, 4, 4);
    row->addWidget(&m_everyone);
    row->addWidget(&m_me);
    row->addWidget(&m_edit);
    row->addWidget(&m_close);
}

void UrlMiniToolbar::setTextItem(Item *text)
{
    m_textItem = text;
    // Null when the item is null or no QObject; textItem() then answers null, as it does once the
    // object is destroyed.
    m_textObject = dynamic_cast<QObject *>(text);
}

void UrlMiniToolbar::setLaunchForEveryoneEnabled(bool on)
{
    m_everyone.setEnabled(on);
}

void UrlMiniToolbar::report(EButtonEnum button)
{
    if (isVisible())
        emit SignalButtonPressed(button);
}

void UrlMiniToolbar::SlotLaunchForEveryone()
{
    report(LaunchForEveryone);
}

void UrlMiniToolbar::SlotLaunchForMe()
{
    report(LaunchForMe);
}

void UrlMiniToolbar::SlotEdit()
{
    report(Edit);
}

} // namespace KR

#include "moc_urlminitoolbar.cpp"
