#pragma once
// The host items of the chat dock's widgets in the scene and in the undocked text-chat panel: the
// recipient box, the "to" label, the text view, the input, the auto-scroll button and the send
// button. The undocked panel's items take the widgets from the side panel's items; when the panel
// closes the widgets return to them with their text, selection and caret.

#include "qmlui/scene/krproxyitem.h"
#include "qmlui/scene/krscenenames.h"

class KrChatComboBox : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return KrSceneNames::widget(KrSceneWidget::ChatToComboBox); }
    using KrProxyItem::KrProxyItem;
signals:
    // The recipient changed to a non-empty text.
    void currentIndexChanged();
public slots:
    // The combo box follows the item by itself; kept for the window manager's signal.
    void SlotTextChatUndocked();
private slots:
    void SlotComboBoxIndexChanged(const QString &strChatTo);
protected:
    void widgetEmbedded(QWidget *widget) override;
    void widgetReleased(QWidget *widget) override;
};

// Its implicit height is the label's text height, so that a scene can make room for scripts
// whose fonts are taller than the Latin ones.
class KrChatToLabel : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return KrSceneNames::widget(KrSceneWidget::ChatToLabel); }
    using KrProxyItem::KrProxyItem;
    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void widgetEmbedded(QWidget *widget) override;
    void widgetReleased(QWidget *widget) override;
};

// Font operations shared by the text view and the input items: only the point size changes.
class KrChatFontItem : public KrProxyItem
{
    Q_OBJECT
public:
    using KrProxyItem::KrProxyItem;
public slots:
    void increaseFontSize(int value);
    void decreaseFontSize(int value);
    int getFontSize();
    void setFontSize(int value);
};

class KrChatTextBrowserWidget : public KrChatFontItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return KrSceneNames::widget(KrSceneWidget::ChatTextBrowser); }
    using KrChatFontItem::KrChatFontItem;
public slots:
};

class KrChatInputWidget : public KrChatFontItem
{
    Q_OBJECT
    // Read: the input's maximum height (0 without a widget); write: minimum and maximum height.
    Q_PROPERTY(qreal height READ inputHeight WRITE setInputHeight)
    // The height the input needs to show its placeholder whole at its width (0 without one): an
    // input that tells why nothing can be typed into it is given room for all of it.
    Q_PROPERTY(int placeholderHeight READ placeholderHeight NOTIFY placeholderHeightChanged)
public:
    QString widgetName() const override { return KrSceneNames::widget(KrSceneWidget::ChatInput); }
    explicit KrChatInputWidget(QQuickItem *parent = nullptr);
    qreal inputHeight() const;
    void setInputHeight(qreal height);
    int placeholderHeight() const;
    bool eventFilter(QObject *watched, QEvent *event) override;
signals:
    void placeholderHeightChanged();
protected:
    void widgetEmbedded(QWidget *widget) override;
    void widgetReleased(QWidget *widget) override;
private:
    int m_requestedHeight = -1;
};

class KrChatScrollButton : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return KrSceneNames::widget(KrSceneWidget::ChatScrollButton); }
    using KrProxyItem::KrProxyItem;
    bool eventFilter(QObject *watched, QEvent *event) override;
public slots:
    bool isToggled();
protected:
    void widgetEmbedded(QWidget *widget) override;
    void widgetReleased(QWidget *widget) override;
};

// The send button is the chat dock's own button: a click sends the typed text.
class KrChatButton : public KrProxyItem
{
    Q_OBJECT
public:
    QString widgetName() const override { return KrSceneNames::widget(KrSceneWidget::ChatSendButton); }
    using KrProxyItem::KrProxyItem;
};
