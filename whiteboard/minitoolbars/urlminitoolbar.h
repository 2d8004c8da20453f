#pragma once
// UrlMiniToolbar: the small bar the slide shows over a link text, with "Launch For Everyone",
// "Launch For Me" and "Edit". It remembers the text it stands over and reports its buttons.

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class QPushButton;

namespace KR {

class Item;

class UrlMiniToolbar : public QWidget
{
    Q_OBJECT
public:
    enum EButtonEnum { LaunchForEveryone = 0, LaunchForMe = 1, Edit = 2 };

    explicit UrlMiniToolbar(QWidget *parent = nullptr);

    // The text item the bar stands over; not owned, null before the first and once it is gone.
    void setTextItem(Item *text);
    Item *textItem() const { return m_textObject ? m_textItem : nullptr; }
    void setLaunchForEveryoneEnabled(bool on);

signals:
    void buttonPressed(KR::UrlMiniToolbar::EButtonEnum button);

private:
    Item *m_textItem = nullptr;
    // The text is a graphics text object: the bar notices when it goes.
    QPointer<QObject> m_textObject;
    QPushButton *m_everyone;
};

} // namespace KR
