#include "widgets/krcombobox.h"

#include "widgets/krkeyboard.h"

namespace {
const QString kTestEntry = QStringLiteral("Test");
}

KrComboBox::KrComboBox(QWidget *parent)
    : QComboBox(parent)
{
}

void KrComboBox::showPopup()
{
    int index = -1;
    for (int i = 0; i < count(); ++i) {
        if (itemText(i).startsWith(kTestEntry, Qt::CaseInsensitive)) {
            index = i;
            break;
        }
    }
    // Shift is asked of the system: the list opens from a click or a key, and either may come
    // without the modifier in its event.
    const bool wanted = KrKeyboard::isShiftHeld() || currentText().compare(kTestEntry, Qt::CaseInsensitive) == 0;
    if (wanted) {
        if (index < 0 && m_testEntryRemoved) {
            addItem(kTestEntry);
            m_testEntryRemoved = false;
        }
    } else if (index >= 0) {
        removeItem(index);
        m_testEntryRemoved = true;
    }
    QComboBox::showPopup();
}

void KrComboBox::hidePopup()
{
    if (m_testEntryRemoved) {
        addItem(kTestEntry);
        m_testEntryRemoved = false;
    }
    QComboBox::hidePopup();
}

#include "moc_krcombobox.cpp"
