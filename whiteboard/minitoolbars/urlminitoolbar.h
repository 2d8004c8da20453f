#pragma once
// UrlMiniToolbar: the small frameless bar the slide shows next to a link text, with "Launch For
// Everyone", "Launch For Me", "Edit" and a close button. It remembers the text it stands for and
// reports its buttons while it is shown.

#include <QtCore/QPointer>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

namespace KR {

class Item;

class UrlMiniToolbar : public QWidget
{
    Q_OBJECT
public:
    enum EButtonEnum { LaunchForEveryone = 0, LaunchForMe = 1, Edit = 2 };

    explicit UrlMiniToolbar(QWidget *parent = nullptr);

    // The text item the bar stands for; not owned, null before the first and once it is gone.
    void setTextItem(Item *text);
    Item *textItem() const { return m_textObject ? m_textItem : nullptr; }
    void setLaunchForEveryoneEnabled(bool on);

    QPushButton *everyoneButton() { return &m_everyone; }
    QPushButton *meButton() { return &m_me; }
    QPushButton *editButton() { return &m_edit; }
    QPushButton *closeButton() { return &m_close; }

signals:
    void SignalButtonPressed(KR::UrlMiniToolbar::EButtonEnum button);

public slots:
    // Each reports its button, only while the bar is visible.
    void SlotLaunchForEveryone();
    void SlotLaunchForMe();
    void SlotEdit();

private:
    void report(EButtonEnum button);

    QPushButton m_everyone;
    QPushButton m_me;
    QPushButton m_edit;
    QPushButton m_close;
    Item *m_textItem = nullptr;
    // The text is a graphics text object: the bar notices when it goes.
    QPointer<QObject> m_textObject;
};

} // namespace KR
