/*
 * Hosts the chat dock's widgets in the scene and adapts them while they are held. widgetEmbedded()
 * sets a widget up and hooks it with a connection or an event filter, and widgetReleased() undoes
 * the hook, because the same widget can move on to another item. Between the two, the filters turn
 * widget events into scene signals and implicit heights, or replace the widget's own handling of
 * menu and mouse. Operations called while no widget is held return a neutral value or do nothing.
 */
#include "qmlui/scene/krchatproxies.h"

#include <QtCore/QEvent>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QTextDocument>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTextEdit>

#include "qmlui/data/krscene.h"
#include "qmlui/scene/krwidgethost.h"

void KrChatComboBox::SlotTextChatUndocked()
{
    if (host())
        host()->synchronize();
}

void KrChatComboBox::SlotComboBoxIndexChanged(const QString &strChatTo)
{
    // An empty text, as when the box is cleared, names no recipient and is not announced.
    if (!strChatTo.isEmpty())
        emit currentIndexChanged();
}

void KrChatComboBox::widgetEmbedded(QWidget *widget)
{
    widget->setAttribute(Qt::WA_NoSystemBackground);
    // The unique connection keeps one change from being announced twice if the same box is
    // embedded again.
    if (auto *box = qobject_cast<QComboBox *>(widget))
        connect(box, &QComboBox::currentTextChanged, this, &KrChatComboBox::SlotComboBoxIndexChanged,
                Qt::UniqueConnection);
}

void KrChatComboBox::widgetReleased(QWidget *widget)
{
    // Cuts every connection from the box to this item, so that it stops announcing changes once
    // another item holds the box.
    disconnect(widget, nullptr, this, nullptr);
}

void KrChatFontItem::increaseFontSize(int value)
{
    setFontSize(getFontSize() + value);
}

void KrChatFontItem::decreaseFontSize(int value)
{
    // At 9 points, a decrease by 9 asks for 0, which setFontSize() ignores, so the text stays at
    // 9.
    setFontSize(getFontSize() - value);
}

int KrChatFontItem::getFontSize()
{
    // Qt reports -1 for a font whose size was set in pixels.
    return widget() ? widget()->font().pointSize() : 0;
}

void KrChatFontItem::setFontSize(int value)
{
    if (!widget() || value <= 0)
        return;
    QFont font = widget()->font();
    font.setPointSize(value);
    widget()->setFont(font);
}

KrChatInputWidget::KrChatInputWidget(QQuickItem *parent) : KrChatFontItem(parent)
{
    // The placeholder wraps at the item's width, so a new width can mean a different number of
    // lines.
    connect(this, &QQuickItem::widthChanged, this, &KrChatInputWidget::placeholderHeightChanged);
}

int KrChatInputWidget::placeholderHeight() const
{
    auto *input = qobject_cast<QTextEdit *>(widget());
    if (!input || input->placeholderText().isEmpty() || width() <= 0)
        return 0;
    // The field draws its placeholder wrapped inside its frame and its document's margin.
    const int inset = input->frameWidth() + int(input->document()->documentMargin());
    // With a frame of 1 and a margin of 4 the inset is 5: an item 200 wide leaves 190 for the
    // text, and a text 30 high gives a result of 40. The lower bound of 1 keeps the wrapping width
    // positive in a very narrow item.
    const int room = qMax(1, int(width()) - 2 * inset);
    const QRect text = QFontMetrics(input->font())
                           .boundingRect(QRect(0, 0, room, 100000), Qt::AlignTop | Qt::TextWordWrap, input->placeholderText());
    return text.height() + 2 * inset;
}

qreal KrChatInputWidget::inputHeight() const
{
    return widget() ? widget()->maximumHeight() : 0;
}

void KrChatInputWidget::setInputHeight(qreal height)
{
    // The item takes the height too, so the scene lays it out; a widget that arrives later gets it.
    m_requestedHeight = int(height);
    // This is QQuickItem's own setter. The class redeclares the height property with
    // setInputHeight() as its writer, so without this call the item's real height would not
    // follow.
    setHeight(m_requestedHeight);
    if (QWidget *w = widget()) {
        w->setMinimumHeight(m_requestedHeight);
        w->setMaximumHeight(m_requestedHeight);
    }
}

void KrChatInputWidget::widgetEmbedded(QWidget *widget)
{
    widget->setMinimumSize(1, 1);
    // Opens up whatever limits the widget brought along; only then is a requested height fixed.
    // The initial -1 means none was requested, while 0 counts as a request.
    widget->setMaximumSize(8000, 8000);
    if (m_requestedHeight >= 0) {
        widget->setMinimumHeight(m_requestedHeight);
        widget->setMaximumHeight(m_requestedHeight);
    }
    widget->installEventFilter(this);
    emit placeholderHeightChanged();
}

void KrChatInputWidget::widgetReleased(QWidget *widget)
{
    widget->removeEventFilter(this);
    emit placeholderHeightChanged();
}

bool KrChatInputWidget::eventFilter(QObject *watched, QEvent *event)
{
    auto *input = qobject_cast<QTextEdit *>(widget());
    if (!input || watched != input)
        return false;
    // A changed font or a set "placeholder" property can alter the space the text needs. Returning
    // false lets the input handle the event as well.
    if (event->type() == QEvent::FontChange
        || (event->type() == QEvent::DynamicPropertyChange
            && static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == "placeholder")) {
        emit placeholderHeightChanged();
        return false;
    }
    if (event->type() != QEvent::ContextMenu)
        return false;
    // The input's menu without the control-character entry and without a trailing separator.
    QScopedPointer<QMenu> standard(input->createStandardContextMenu());
    QList<QAction *> actions = standard->actions();
    if (!actions.isEmpty() && actions.last()->text() == QLatin1String("Insert Unicode control character"))
        actions.removeLast();
    // Checked after the entry above is removed, since that removal can leave its separator last.
    if (!actions.isEmpty() && actions.last()->isSeparator())
        actions.removeLast();
    // This menu only borrows the actions. They belong to the standard menu, which is declared
    // earlier and therefore destroyed later.
    QMenu menu;
    menu.addActions(actions);
    if (KR::KrScene *scene = this->scene())
        scene->execMenu(&menu, static_cast<QContextMenuEvent *>(event)->globalPos());
    // Swallowed even without a scene, so the input's own menu does not open in its place.
    return true;
}

bool KrChatScrollButton::isToggled()
{
    auto *button = qobject_cast<QAbstractButton *>(widget());
    return button && button->isChecked();
}

void KrChatScrollButton::widgetEmbedded(QWidget *widget)
{
    widget->setStyleSheet(QStringLiteral("QWidget { background-color: darkGray; }"));
    widget->setToolTip(QString());
    widget->installEventFilter(this);
    widget->update();
}

void KrChatScrollButton::widgetReleased(QWidget *widget)
{
    widget->removeEventFilter(this);
}

bool KrChatScrollButton::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QAbstractButton *>(widget());
    if (!button || watched != button)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        // Checked means automatic scrolling is on, shown in dark grey with a tip offering to stop
        // it. The state is flipped here and the press swallowed, so the button's own click
        // handling does not flip it back.
        const bool wasChecked = button->isChecked();
        button->setChecked(!wasChecked);
        if (wasChecked) {
            button->setStyleSheet(QStringLiteral("QWidget { background-color: transparent; }"));
            button->setToolTip(QStringLiteral("Automatically scroll to the end"));
        } else {
            button->setStyleSheet(QStringLiteral("QWidget { background-color: darkGray; }"));
            button->setToolTip(QStringLiteral("Stop automatically scrolling to the end"));
        }
        button->repaint();
        return true;
    }
    // The release belongs to the press handled above and is kept from the button too; other events
    // pass.
    return event->type() == QEvent::MouseButtonRelease;
}

void KrChatToLabel::widgetEmbedded(QWidget *widget)
{
    widget->installEventFilter(this);
    setImplicitHeight(widget->sizeHint().height());
}

void KrChatToLabel::widgetReleased(QWidget *widget) { widget->removeEventFilter(this); }

bool KrChatToLabel::eventFilter(QObject *watched, QEvent *event)
{
    // A new language or font arrives after the label's new text.
    if (watched == widget() && (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange))
        setImplicitHeight(widget()->sizeHint().height());
    // Events are only observed here; the base class decides whether they go on to the label.
    return KrProxyItem::eventFilter(watched, event);
}


#include "moc_krchatproxies.cpp"
