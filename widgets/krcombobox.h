#pragma once
// KrComboBox: a combo box whose entry "Test" is listed in the open list only while Shift is held
// or while it is the current entry; outside the open list the entry is always in the box.

#include <QtWidgets/QComboBox>

class KrComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit KrComboBox(QWidget *parent = nullptr);

    void showPopup() override;
    void hidePopup() override;

private:
    // The entry was taken out for the open list and goes back when it closes.
    bool m_testEntryRemoved = false;
};
