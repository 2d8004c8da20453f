// Account profiles: several accounts kept on a private computer, switched without typing the
// password again. The list lives in the settings; the passwords in the system secret store.

#include "preferences/setup.h"

#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "preferences/isetupmainwindow.h"
#include "preferences/setupform.h"
#include "service/xps.h"

#include <QtCore/QEvent>
#include <QtCore/QSettings>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

namespace {

QString profileKey(const char *k) { return QString::fromLatin1(k); }

const char kProfiles[] = "_accountProfiles";
const char kProfileCurrent[] = "_accountProfileCurrent";
const char kMultipleProfiles[] = "pref_multipleProfiles";

// Where the password of profile n is kept: a key that the settings treat as a password (secret
// store where one runs, else scrambled), never the list itself.
QString passwordKey(int index) { return QStringLiteral("_accountProfilePassword%1").arg(index); }

} // namespace

// The maps returned carry the real passwords, so they must go back to the settings only through
// writeProfiles. Without a settings store the list is empty.
QList<QVariantMap> Setup::readProfiles()
{
    QList<QVariantMap> profiles;
    QSettings *store = Kr::settingsStore();
    if (!store)
        return profiles;
    const QVariantList list = store->value(profileKey(kProfiles)).toList();
    for (int i = 0; i < list.size(); ++i) {
        QVariantMap map = list.at(i).toMap();
        // A list written before the passwords moved out still holds them; it is rewritten
        // without them at its next save.
        if (map.value(QStringLiteral("password")).toString() == Kr::secretMarker())
            map.insert(QStringLiteral("password"), Kr::scrambledSettingString(passwordKey(i), QString()));
        profiles.append(map);
    }
    return profiles;
}

// A profile's position in the list is also the number of its password key, so the whole list is
// written each time and the passwords move along with their profiles.
void Setup::writeProfiles(const QList<QVariantMap> &profiles)
{
    QSettings *store = Kr::settingsStore();
    if (!store)
        return;
    // Counted before the list is replaced, to find the password keys left over. Going from 3
    // profiles to 2 rewrites keys 0 and 1 and removes key 2.
    const int before = store->value(profileKey(kProfiles)).toList().size();
    QVariantList list;
    for (int i = 0; i < profiles.size(); ++i) {
        QVariantMap map = profiles.at(i);
        Kr::setScrambledSetting(passwordKey(i), map.value(QStringLiteral("password")).toString());
        map.insert(QStringLiteral("password"), Kr::secretMarker());
        list.append(map);
    }
    for (int i = profiles.size(); i < before; ++i)
        Kr::removeSetting(passwordKey(i));
    Kr::setSetting(profileKey(kProfiles), list);
}

bool Setup::profilesOn() const { return Kr::isSettingsOpen() && Kr::settingBool(profileKey(kMultipleProfiles), false); }

// Fills the profile box from the settings, creating a first profile from the form if there is
// none, and then shows the profile widgets. It may run more than once.
void Setup::loadAccountProfiles()
{
    if (!Kr::isSettingsOpen())
        return;
    if (!profilesOn()) {
        // The form shows the check box instead of the profiles when it is made.
        if (m_ui) {
            m_ui->widgetProfiles->hide();
            m_ui->widgetProfileCheckbox->show();
        }
        return;
    }
    const QList<QVariantMap> profiles = readProfiles();
    const int current = Kr::settingInt(profileKey(kProfileCurrent), 0);
    QComboBox *select = ui()->selectProfile;
    select->clear();
    if (profiles.isEmpty()) {
        const QString user = ui()->editUserName->text();
        select->addItem(user.isEmpty() ? tr("Default Account") : user);
        // Index 0 equals the size of the empty list, so storeProfile appends this entry as the
        // first profile.
        SlotSaveProfile(0);
    } else {
        for (const QVariantMap &p : profiles)
            select->addItem(p.contains(QStringLiteral("alias")) ? p.value(QStringLiteral("alias")).toString()
                                                                 : tr("Unknown Account"));
        // A stored index beyond the list is ignored, and the box keeps the row it chose itself.
        if (current >= 0 && current < profiles.size()) {
            select->setCurrentIndex(current);
            m_formProfileIndex = current;
        }
    }
    // The connections are made once; a second set would run each slot twice per click.
    if (!m_profilesConnected) {
        m_profilesConnected = true;
        // activated is emitted for the user's choice only, not for setCurrentIndex(). Methods that
        // move the box in code therefore call SlotProfileIndexChanged or set m_formProfileIndex
        // themselves.
        connect(select, QOverload<int>::of(&QComboBox::activated), this, &Setup::SlotProfileIndexChanged);
        connect(ui()->btnProfileAdd, &QPushButton::clicked, this, &Setup::SlotProfileAdd);
        connect(ui()->btnProfileDuplicate, &QPushButton::clicked, this, &Setup::SlotProfileDuplicate);
        connect(ui()->btnProfileRemove, &QPushButton::clicked, this, &Setup::SlotProfileRemove);
        connect(ui()->btnProfileRevert, &QPushButton::clicked, this, &Setup::SlotProfileRevert);
        select->setMinimumWidth(200);
        ui()->btnProfileAdd->setFixedWidth(60);
        ui()->btnProfileDuplicate->setFixedWidth(90);
        ui()->btnProfileRemove->setFixedWidth(80);
        select->installEventFilter(this);
    }
    // The last remaining profile cannot be removed; SlotProfileRemove makes the same check.
    ui()->btnProfileRemove->setEnabled(select->count() > 1);
    setSingleProfileMode(currentAccount().st);
    emitAccountProfiles();
    ui()->widgetProfiles->show();
    ui()->widgetProfileCheckbox->hide();
}

void Setup::SlotEnableMultipleProfiles()
{
    if (!Kr::isSettingsOpen())
        return;
    const int answer = Kr::confirmDialog(
        tr("This option allows you to quickly switch between accounts without a password.  \r\n\r\n- Do not use "
           "on a public computer.  \r\n- Only use on a private secure computer.  \r\n- To disable this option, "
           "you need to uninstall and reinstall this client software.\r\n\r\nDo you want to continue?"),
        this, true, QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes) {
        // Declining takes the tick off again and stores nothing, so the profiles stay off.
        ui()->cbEnableProfiles->setChecked(false);
        return;
    }
    Kr::setSetting(profileKey(kMultipleProfiles), true);
    loadAccountProfiles();
}

// Saves the form into the profile it showed until now, then fills it from the chosen one. The box
// itself is not moved here; callers do that.
void Setup::SlotProfileIndexChanged(int index)
{
    if (!Kr::isSettingsOpen())
        return;
    const int previous = m_formProfileIndex;
    m_formProfileIndex = index;
    // -1 means the form belongs to no profile, as after a removal or for a revert, and its
    // contents are dropped instead of saved.
    if (previous != -1)
        SlotSaveProfile(previous);
    // Has to follow the save above, because storeProfile stores the index of the profile it writes
    // as the current one.
    Kr::setSetting(profileKey(kProfileCurrent), index);
    // Read only now, so that the list includes what has just been saved. SlotProfileDuplicate
    // relies on the return below: for a row not yet stored the form stays as it is.
    const QList<QVariantMap> profiles = readProfiles();
    if (index < 0 || index >= profiles.size())
        return;
    const QVariantMap p = profiles.at(index);
    if (!p.contains(QStringLiteral("username")))
        return;
    const auto text = [&p](const char *name) { return p.value(QLatin1String(name)).toString(); };
    ui()->editUserName->setText(text("username"));
    ui()->editPassword->setText(text("password"));
    ui()->editAuthenticationServer->setText(text("server"));
    ui()->editFirstname->setText(text("firstname"));
    ui()->editLastname->setText(text("lastname"));
    ui()->editAlias->setText(text("displayname"));
    ui()->editCompany->setText(text("company"));
    ui()->editTitle->setText(text("title"));
    ui()->editPhone->setText(text("phone"));
    // A profile without a user name has no account to use, so the account is cleared as well as
    // the form.
    if (text("username").isEmpty()) {
        SlotClearAccount();
        m_window->emitAccountInfoClearFailSwitch();
    }
}

void Setup::SlotSaveProfile(int index)
{
    if (!Kr::isSettingsOpen())
        return;
    // With st set the form is not written to a profile; the page only changes over to the revert
    // button.
    if (currentAccount().st) {
        setSingleProfileMode(true);
        return;
    }
    QVariantMap map;
    // The alias is the profile's label in the box. The form's own alias field is stored as
    // "displayname" further down.
    map.insert(QStringLiteral("alias"), ui()->selectProfile->itemText(index));
    map.insert(QStringLiteral("username"), ui()->editUserName->text());
    map.insert(QStringLiteral("password"), ui()->editPassword->text());
    map.insert(QStringLiteral("server"), ui()->editAuthenticationServer->text());
    map.insert(QStringLiteral("firstname"), ui()->editFirstname->text());
    map.insert(QStringLiteral("lastname"), ui()->editLastname->text());
    map.insert(QStringLiteral("displayname"), ui()->editAlias->text());
    map.insert(QStringLiteral("company"), ui()->editCompany->text());
    map.insert(QStringLiteral("title"), ui()->editTitle->text());
    map.insert(QStringLiteral("phone"), ui()->editPhone->text());
    storeProfile(index, map);
    ui()->btnProfileRemove->setEnabled(ui()->selectProfile->count() > 1);
}

// An index inside the list replaces that profile, one equal to the size appends, and any other is
// ignored. With 2 profiles, 1 replaces, 2 appends and 3 does nothing. The list is announced even
// when nothing was stored.
void Setup::storeProfile(int index, const QVariantMap &profile)
{
    if (!profilesOn())
        return;
    if (!currentAccount().st) {
        QList<QVariantMap> profiles = readProfiles();
        bool stored = true;
        if (index >= 0 && index < profiles.size())
            profiles[index] = profile;
        else if (index == profiles.size())
            profiles.append(profile);
        else
            stored = false;
        if (stored) {
            writeProfiles(profiles);
            Kr::setSetting(profileKey(kProfileCurrent), index);
        }
    }
    emitAccountProfiles();
}

// An empty userName saves the form into the selected row. A name that differs from the form's is
// looked up in the stored profiles, and an unknown one gets a new row.
void Setup::saveCurrentProfile(const QString &userName)
{
    if (!profilesOn())
        return;
    if (currentAccount().st) {
        setSingleProfileMode(true);
    } else {
        int index = ui()->selectProfile->currentIndex();
        const QString name = userName.isEmpty() ? ui()->editUserName->text() : userName;
        if (!userName.isEmpty() && userName != ui()->editUserName->text())
            index = findProfileByUserName(userName);
        // Reached for an unknown name and also when the box has no selection. The new row is the
        // last one, so while box and stored list are equally long SlotSaveProfile appends it.
        if (index == -1) {
            m_formProfileIndex = -1;
            ui()->selectProfile->addItem(name);
            index = ui()->selectProfile->count() - 1;
            ui()->selectProfile->setCurrentIndex(index);
        }
        SlotSaveProfile(index);
    }
    emitAccountProfiles();
}

void Setup::SlotProfileAdd()
{
    if (!Kr::isSettingsOpen())
        return;
    // The count before adding is the new row's index: with 2 profiles the new one is row 2,
    // labelled "Account 2".
    const int n = ui()->selectProfile->count();
    ui()->selectProfile->addItem(tr("Account %1").arg(n));
    ui()->selectProfile->setCurrentIndex(n);
    m_formProfileIndex = n;
    for (QLineEdit *e : {ui()->editUserName, ui()->editPassword, ui()->editAuthenticationServer, ui()->editFirstname,
                         ui()->editLastname, ui()->editAlias, ui()->editCompany, ui()->editTitle, ui()->editPhone})
        e->clear();
    // Stores the emptied form as the new profile; the account is cleared only after that.
    saveCurrentProfile(QString());
    SlotClearAccount();
}

// Relies on the new row not being stored yet. With 2 profiles, SlotProfileIndexChanged(2) saves
// the old one and returns before touching the fields, so the last call stores the same contents as
// profile 2.
void Setup::SlotProfileDuplicate()
{
    if (!Kr::isSettingsOpen())
        return;
    saveCurrentProfile(QString());
    const int n = ui()->selectProfile->count();
    ui()->selectProfile->addItem(tr("Account %1").arg(n));
    ui()->selectProfile->setCurrentIndex(n);
    SlotProfileIndexChanged(n);
    saveCurrentProfile(QString());
}

void Setup::SlotProfileRemove()
{
    QComboBox *select = ui()->selectProfile;
    if (!Kr::isSettingsOpen() || select->count() < 2)
        return;
    if (!Kr::confirmYesNo(tr("Remove '%1' Account Profile?").arg(select->currentText()), this))
        return;
    const int removed = select->currentIndex();
    // Keeps SlotProfileIndexChanged below from saving the removed profile's fields over the one
    // that has moved into its place.
    m_formProfileIndex = -1;
    QList<QVariantMap> profiles = readProfiles();
    if (removed >= 0 && removed < profiles.size()) {
        profiles.removeAt(removed);
        // Writing the shortened list renumbers the passwords of the profiles behind the removed
        // one and drops the last key.
        writeProfiles(profiles);
    }
    ui()->btnProfileRemove->setEnabled(profiles.size() > 1);
    emitAccountProfiles();
    SlotProfileIndexChanged(0);
    select->setCurrentIndex(0);
    // The row goes last, once the box stands on row 0. If row 0 itself was removed, the former row
    // 1 takes its place, which is the profile just loaded.
    select->removeItem(removed);
}

void Setup::SlotProfileRevert()
{
    if (!Kr::isSettingsOpen())
        return;
    // Drops what is in the form, so the stored profile is read back without first being
    // overwritten.
    m_formProfileIndex = -1;
    const int current = Kr::settingInt(profileKey(kProfileCurrent), 0);
    if (ui()->selectProfile->currentIndex() != current)
        ui()->selectProfile->setCurrentIndex(current);
    SlotProfileIndexChanged(current);
    setSingleProfileMode(false);
}

// -1 asks for a return to the stored profile and acts only while st is set. Other indexes outside
// the box are ignored.
void Setup::selectAccountProfile(int index)
{
    if (!Kr::isSettingsOpen())
        return;
    if (index == -1) {
        if (currentAccount().st)
            SlotProfileRevert();
        return;
    }
    if (index < 0 || index >= ui()->selectProfile->count())
        return;
    ui()->selectProfile->setCurrentIndex(index);
    SlotProfileIndexChanged(index);
    setSingleProfileMode(false);
    if (!m_qmlValidation) {
        // Reset before validating, so the result of the former profile's account does not stand
        // for the new one.
        currentAccount().validated = false;
        Xps::instance()->clearEnrollPromptShown();
        validateAccountFromGui();
    }
}

// The comparison is exact, case included, and the first match wins. -1 means no match, an empty
// name or profiles switched off.
int Setup::findProfileByUserName(const QString &userName) const
{
    if (userName.isEmpty() || !profilesOn())
        return -1;
    const QList<QVariantMap> profiles = readProfiles();
    for (int i = 0; i < profiles.size(); ++i) {
        if (profiles.at(i).value(QStringLiteral("username")) == QVariant(userName))
            return i;
    }
    return -1;
}

void Setup::emitAccountProfiles()
{
    if (!profilesOn())
        return;
    if (currentAccount().st) {
        // With st set, listeners get an empty list, -99 as the index and true, which sets this
        // apart from the -1 of a form without a profile.
        emit SignalAccountProfiles(QList<QString>(), -99, true);
        return;
    }
    QList<QString> names;
    for (const QVariantMap &p : readProfiles())
        names.append(p.value(QStringLiteral("alias")).toString());
    emit SignalAccountProfiles(names, m_formProfileIndex, false);
}

// The revert button and the controls for choosing and editing profiles exclude each other.
void Setup::setSingleProfileMode(bool single)
{
    if (!Kr::isSettingsOpen())
        return;
    ui()->selectProfile->setVisible(!single);
    ui()->btnProfileAdd->setVisible(!single);
    ui()->btnProfileDuplicate->setVisible(!single);
    ui()->btnProfileRemove->setVisible(!single);
    ui()->btnProfileRevert->setVisible(single);
}

bool Setup::eventFilter(QObject *watched, QEvent *event)
{
    if (m_ui && watched == m_ui->selectProfile && event->type() == QEvent::FocusOut) {
        QComboBox *select = ui()->selectProfile;
        const QString text = select->currentText().trimmed();
        // Copies the typed text into the row when the box loses focus; SlotSaveProfile later reads
        // it from there as the alias. Trimming serves only the test for blanks: spaces alone
        // become "Account Profile", other text is kept as typed.
        select->setItemText(select->currentIndex(), text.isEmpty() ? tr("Account Profile") : select->currentText());
    }
    return QDialog::eventFilter(watched, event);
}
