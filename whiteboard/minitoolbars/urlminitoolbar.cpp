#include "urlminitoolbar.h"

#include "whiteboard/items/item.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>

namespace KR {

UrlMiniToolbar::UrlMiniToolbar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("UrlMiniToolbar"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    m_everyone = new QPushButton(tr("Launch For Everyone"), this);
    auto *me = new QPushButton(tr("Launch For Me"), this);
    auto *edit = new QPushButton(tr("Edit"), this);
    row->addWidget(m_everyone);
    row->addWidget(me);
    row->addWidget(edit);
    connect(m_everyone, &QPushButton::clicked, this, [this] { emit buttonPressed(LaunchForEveryone); });
    connect(me, &QPushButton::clicked, this, [this] { emit buttonPressed(LaunchForMe); });
    connect(edit, &QPushButton::clicked, this, [this] { emit buttonPressed(Edit); });
}

void UrlMiniToolbar::setTextItem(Item *text)
{
    m_textItem = text;
    m_textObject = dynamic_cast<QObject *>(text);
}

void UrlMiniToolbar::setLaunchForEveryoneEnabled(bool on)
{
    m_everyone->setEnabled(on);
}

} // namespace KR

#include "moc_urlminitoolbar.cpp"
