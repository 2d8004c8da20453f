#pragma once
// UrlMiniToolbar: the small bar the slide shows over a link text, with "Launch For Everyone",
// "Launch For Me" and "Edit". It remembers the text it stands over and reports its buttons.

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

    // The text item the bar stands over; not owned, null before the first.
    void setTextItem(Item *text) { m_textItem = text; }
    Item *textItem() const { return m_textItem; }
    void setLaunchForEveryoneEnabled(bool on);

signals:
    void buttonPressed(KR::UrlMiniToolbar::EButtonEnum button);

private:
    Item *m_textItem = nullptr;
    QPushButton *m_everyone;
};

} // namespace KR
