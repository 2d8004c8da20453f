/*
 * Fills an audio menu with microphone and speaker submenus and, below them, entries for muting
 * everyone. opening() must run before the menu is shown, since the constructor adds nothing. Each
 * submenu reads its device list from the phone just before it appears, and a picked entry goes
 * back to the phone by its text. Without a phone the lists hold only the volume control entry.
 */
#include "mainwindow/tq4audiomenu.h"

#include "app/core/skin.h"
#include "mainwindow/tq4class.h"
#include "telephony/tqphone.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>

namespace {
// The icons are files of ":/Images/Resources/".
// The window's own translation context.

void fillDeviceMenu(QMenu *menu, const QStringList &devices, int current, const std::function<void()> &volumeControl)
{
    // Clearing also deletes the old entries with their connections, so repeated openings don't
    // pile up.
    menu->clear();
    for (int i = 0; i < devices.size(); ++i) {
        QAction *a = menu->addAction(devices.at(i));
        // With devices A and B and current 1, B turns bold; -1 matches no entry.
        if (i == current) {
            QFont bold = a->font();
            bold.setBold(true);
            a->setFont(bold);
        }
    }
    menu->addSeparator();
    // Must stay the last entry, because isDeviceEntry() recognises it by position.
    QObject::connect(menu->addAction(QCoreApplication::translate("tq4", "&Volume Control")), &QAction::triggered, menu, volumeControl);
}

// A separator and the last entry ("&Volume Control") choose no device.
bool isDeviceEntry(QAction *action)
{
    // The submenu's triggered signal fires for the volume entry too, so it has to be filtered out.
    // This relies on the entries being children of their menu.
    auto *menu = action ? qobject_cast<QMenu *>(action->parent()) : nullptr;
    return action && !action->isSeparator() && menu && menu->actions().last() != action;
}
} // namespace

// As a child of the menu, this object is deleted along with it.
Tq4AudioMenu::Tq4AudioMenu(QMenu *menu, std::function<void(int page)> volumeControl)
    : QObject(menu), m_menu(menu), m_volumeControl(std::move(volumeControl))
{
}

void Tq4AudioMenu::opening(bool allowed)
{
    // The submenus are added on the first opening only, and afterwards keep the menu from being
    // empty.
    if (m_menu->actions().isEmpty()) {
        QMenu *mic = m_menu->addMenu(QIcon(tq4Class::imagePath("microphone2.png")), QCoreApplication::translate("tq4", "&Microphone"));
        connect(mic, &QMenu::aboutToShow, this, &Tq4AudioMenu::microphoneMenuAboutToShow);
        connect(mic, &QMenu::triggered, this, &Tq4AudioMenu::changeInputDevice);
        QMenu *speakers = m_menu->addMenu(QIcon(tq4Class::imagePath("loudspeaker.png")), QCoreApplication::translate("tq4", "&Speakers"));
        connect(speakers, &QMenu::aboutToShow, this, &Tq4AudioMenu::speakerMenuAboutToShow);
        connect(speakers, &QMenu::triggered, this, &Tq4AudioMenu::changeOutputDevice);
        m_menu->addSeparator();
    }
    // Removed on every opening, before the skin check, so they also disappear once the skin is
    // "hvk".
    delete m_muteAll.data();
    delete m_unmuteAll.data();
    if (Skin::accountSkin() == QLatin1String("hvk"))
        return;
    // Muting everyone itself comes with the moderation controller.
    m_muteAll = m_menu->addAction(QIcon(tq4Class::imagePath("all-muted.png")), QCoreApplication::translate("tq4", "&Mute All Participants"));
    m_unmuteAll = m_menu->addAction(QIcon(tq4Class::imagePath("all-unmuted.png")), QCoreApplication::translate("tq4", "&Unmute All Participants"));
    tqphone *phone = tqphone::existing();
    // Needs an existing phone, an active call and the caller's permission; otherwise the entries
    // show greyed out.
    const bool enabled = phone && phone->isCallActive(-1) && allowed;
    m_muteAll->setEnabled(enabled);
    m_unmuteAll->setEnabled(enabled);
}

void Tq4AudioMenu::microphoneMenuAboutToShow()
{
    tqphone *phone = tqphone::existing();
    // sender() is set only during a signal, so calling this directly does nothing.
    if (auto *menu = qobject_cast<QMenu *>(sender()))
        fillDeviceMenu(menu, phone ? phone->micDevices() : QStringList(), phone ? phone->currentMicDeviceIndex() : -1,
                       [this] { m_volumeControl(1); });
}

void Tq4AudioMenu::speakerMenuAboutToShow()
{
    tqphone *phone = tqphone::existing();
    // Same path as for microphones, but the volume control opens with page 0 instead of 1.
    if (auto *menu = qobject_cast<QMenu *>(sender()))
        fillDeviceMenu(menu, phone ? phone->speakerDevices() : QStringList(),
                       phone ? phone->currentSpeakerDeviceIndex() : -1, [this] { m_volumeControl(0); });
}

void Tq4AudioMenu::changeInputDevice(QAction *action)
{
    // The device is passed by name, so two devices with equal names look the same here.
    if (tqphone *phone = tqphone::existing(); phone && isDeviceEntry(action))
        phone->setMicDevice(action->text(), true);
}

void Tq4AudioMenu::changeOutputDevice(QAction *action)
{
    // Without a phone the choice is ignored.
    if (tqphone *phone = tqphone::existing(); phone && isDeviceEntry(action))
        phone->setSpeakerDevice(action->text(), true);
}
