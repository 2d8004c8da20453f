/*
 * Shows a form for one planned session and writes the result back to the caller's record. The
 * constructor removes voice options the account lacks from the record, builds the widgets,
 * connects them and calls fill, which copies the record into the form. While the form is open,
 * SlotVoiceOptionChanged and SlotPrefSilenceChimesClicked keep dependent widgets in step. accept
 * collects the form into a copy, checks it, and assigns it to the record when the checks pass. The
 * record is held by plain pointer and has to outlive the dialog's use of it.
 */
#include "sessions/session.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRegExp>
#include <QtCore/QTimer>
#include <QtGui/QRegExpValidator>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "app/core/kr.h"

namespace {

// Translates text held in a variable. Qt's lupdate extracts literals, so such texts must be marked
// with QT_TRANSLATE_NOOP where they are written, as in the rows table in buildForm.
QString sessionText(const char *text) { return QCoreApplication::translate("SessionClass", text); }

// Hands back the same pointer with its own type, so a widget or layout can be created, named and
// assigned in one expression.
template <typename W>
W *named(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Puts a label between two stretches, which share the spare width and keep it in the middle.
// layoutName names the row; the label is returned so that the caller can name it.
QLabel *centred(QVBoxLayout *into, const QString &text, const char *layoutName)
{
    auto *row = new QHBoxLayout;
    row->setObjectName(QLatin1String(layoutName));
    auto *label = new QLabel(text);
    row->addStretch();
    row->addWidget(label);
    row->addStretch();
    into->addLayout(row);
    return label;
}

} // namespace

// Translated on the first call and kept from then on. showWithParent and accept compare the typed
// name with this text to tell an untouched name from a chosen one.
QString Session::defaultName()
{
    static const QString text = QCoreApplication::translate("Session", "New Meeting");
    return text;
}

Session::Session(QWidget *parent, CPlannedSession *record, bool isNew, const CAccountInfo &account)
    : QDialog(parent, Qt::WindowStaysOnTopHint), m_record(record), m_isNew(isNew), m_account(account)
{
    buildForm();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // vtn is a set of bits: 0x04 standard phone, 0x08 toll free, 0x02 VoIP, 0x40 the user's own
    // service. Bits the account lacks are cleared in the caller's record right here, before fill
    // reads them and before any OK: 0x0E without toll free becomes 0x06.
    if (!m_account.voipToll)
        m_record->vtn &= ~0x04;
    if (!m_account.voipTollfree)
        m_record->vtn &= ~0x08;
    if (!m_account.voipEnabled)
        m_record->vtn &= ~0x02;
    buttonBox->button(QDialogButtonBox::Ok)->setText(isNew ? tr("Add") : tr("OK"));

    connect(buttonBox->button(QDialogButtonBox::Ok), &QPushButton::clicked, this, &Session::SlotOk,
            Qt::QueuedConnection);
    connect(buttonBox->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this, &Session::SlotCancel,
            Qt::QueuedConnection);
    // clicked is emitted for user action and not by setChecked, so fill calls the slot itself at
    // its end.
    for (QRadioButton *radio : {cmbSessionVoiceNone, cmbSessionVoiceDunmere, cmbSessionVoiceCustom})
        connect(radio, &QRadioButton::clicked, this, &Session::SlotVoiceOptionChanged, Qt::QueuedConnection);
    connect(chkPrefPhone, &QCheckBox::stateChanged, this, &Session::SlotVoiceOptionChanged, Qt::QueuedConnection);
    connect(chkPrefSilenceChimes, &QCheckBox::clicked, this, &Session::SlotPrefSilenceChimesClicked,
            Qt::QueuedConnection);
    // A first digit 1 to 9 and three to nine more: with the four-character limit no leading zero
    // and at most four digits can be typed; a shorter PIN is refused on OK.
    editVoiceModeratorPin->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("[1-9]\\d{3,9}"), Qt::CaseSensitive), editVoiceModeratorPin));
    fill();
}

void Session::buildForm()
{
    setObjectName(QStringLiteral("SessionClass"));
    setWindowTitle(QCoreApplication::translate("SessionClass", "Session Information"));
    setWindowIcon(QIcon(QStringLiteral(":/Images/Resources/quillmark-new-logo.png")));
    resize(640, 576);
    setMinimumSize(400, 0);
    auto *top = named(new QVBoxLayout(this), "vboxLayout");
    top->setSpacing(3);
    top->setContentsMargins(3, 3, 3, 3);

    auto *info = named(new QVBoxLayout, "layoutSessionInfo");
    auto *names = named(new QGridLayout, "layoutSessionName");
    auto *lblName = named(new QLabel(QCoreApplication::translate("SessionClass", "Session Name")), "lblSessionName");
    editSessionName = named(new QLineEdit, "editSessionName");
    lblName->setBuddy(editSessionName);
    auto *lblCode = named(new QLabel(QCoreApplication::translate("SessionClass", "Access Code")), "lblSessionCode");
    editSessionCode = named(new QLineEdit, "editSessionCode");
    lblCode->setBuddy(editSessionCode);
    names->addWidget(lblName, 0, 0);
    names->addWidget(editSessionName, 0, 1);
    names->addWidget(lblCode, 1, 0);
    names->addWidget(editSessionCode, 1, 1);
    info->addLayout(names);

    auto *guests = named(new QGroupBox(QCoreApplication::translate("SessionClass", "    Guest Options    ")), "groupGuestOptions");
    auto *guestLayout = named(new QVBoxLayout(guests), "vboxLayout1");
    guestLayout->setContentsMargins(6, -1, -1, -1);
    chkGuestSeeParticipantList =
        named(new QCheckBox(QCoreApplication::translate("SessionClass", "Allow Guests to See the Participant List")), "chkGuestSeeParticipantList");
    chkGuestSendPublicChat =
        named(new QCheckBox(QCoreApplication::translate("SessionClass", "Allow Guests to Send Public Chat to All Participants")), "chkGuestSendPublicChat");
    chkGuestSendPrivateChat =
        named(new QCheckBox(QCoreApplication::translate("SessionClass", "Allow Guests to Send Private Chat to Other Guests")), "chkGuestSendPrivateChat");
    guestLayout->addWidget(chkGuestSeeParticipantList);
    guestLayout->addWidget(chkGuestSendPublicChat);
    guestLayout->addWidget(chkGuestSendPrivateChat);
    // centred returns the label, so this name goes to the note itself and not to its row.
    centred(guestLayout, QCoreApplication::translate("SessionClass", "Note: Guests can Always Send Private Chat to All Moderators"), "horizontalLayout_3")
        ->setObjectName(QStringLiteral("lblVoiceModeratorPin"));
    info->addWidget(guests);
    top->addLayout(info);

    auto *voice = named(new QGroupBox(QCoreApplication::translate("SessionClass", "    Voice Teleconferencing Options    ")), "groupVoiceOptions");
    auto *voiceLayout = named(new QVBoxLayout(voice), "vboxLayout2");
    voiceLayout->setSpacing(2);
    voiceLayout->setContentsMargins(4, 4, 4, 4);
    // Qt makes radio buttons exclusive among siblings. The three voice choices sit directly in the
    // voice group; moving one into groupVoIP or groupCustom would let two be checked at once.
    cmbSessionVoiceNone = named(new QRadioButton(QCoreApplication::translate("SessionClass", "No Voice Services")), "cmbSessionVoiceNone");
    cmbSessionVoiceDunmere =
        named(new QRadioButton(QCoreApplication::translate("SessionClass", "Dunmere Teleconferencing Services")), "cmbSessionVoiceDunmere");
    voiceLayout->addWidget(cmbSessionVoiceNone);
    voiceLayout->addWidget(cmbSessionVoiceDunmere);

    groupVoIP = named(new QGroupBox, "groupVoIP");
    auto *keep = named(new QVBoxLayout(groupVoIP), "layoutKeepMe");
    keep->setContentsMargins(6, -1, 2, -1);
    auto *phoneRow = named(new QHBoxLayout, "horizontalLayout");
    chkPrefPhone = named(new QCheckBox(QCoreApplication::translate("SessionClass", "Allow Participants to Join by Telephone")), "chkPrefPhone");
    editVoiceModeratorPin = named(new QLineEdit, "editVoiceModeratorPin");
    editVoiceModeratorPin->setToolTip(QCoreApplication::translate("SessionClass", "4 Digit Number"));
    editVoiceModeratorPin->setMaxLength(4);
    editVoiceModeratorPin->setMaximumWidth(80);
    phoneRow->addWidget(chkPrefPhone);
    phoneRow->addWidget(named(new QLabel(QCoreApplication::translate("SessionClass", QT_TRANSLATE_NOOP("SessionClass", "Moderator PIN"))), "lblVoiceModeratorPin_2"));
    phoneRow->addWidget(editVoiceModeratorPin);
    keep->addLayout(phoneRow);

    // A container for the two phone kinds, so they follow chkPrefPhone together. A box that is
    // disabled itself stays disabled when the container is enabled, which keeps the account limits
    // in force.
    groupTelephone = named(new QWidget, "groupTelephone");
    auto *grid = named(new QGridLayout(groupTelephone), "gridPhone");
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(0);
    auto *indent = named(new QLabel, "lbl_3");
    indent->setMinimumWidth(30);
    chkStandardPhone = named(new QCheckBox(QCoreApplication::translate("SessionClass", "Standard")), "chkStandardPhone");
    chkTollFreePhone = named(new QCheckBox(QCoreApplication::translate("SessionClass", "Toll Free *")), "chkTollFreePhone");
    grid->addWidget(indent, 0, 0);
    grid->addWidget(chkStandardPhone, 0, 1);
    grid->addItem(new QSpacerItem(10, 0), 0, 2);
    grid->addWidget(chkTollFreePhone, 0, 3);
    grid->addWidget(named(new QLabel(QCoreApplication::translate("SessionClass", "* Requires Account Activation")), "lbl"), 0, 5);
    keep->addWidget(groupTelephone);

    auto *voipRow = named(new QHBoxLayout, "horizontalLayout_2");
    chkPrefVoIP = named(new QCheckBox(QCoreApplication::translate("SessionClass", "Allow Participants to Join by Computer-Phone (VoIP) **")), "chkPrefVoIP");
    chkPrefVoIP->setToolTip(
        QCoreApplication::translate("SessionClass", "Participants will be able to talk using the TQ5 program or the Dunmere browser plugin."));
    voipRow->addWidget(chkPrefVoIP);
    voipRow->addWidget(named(new QLabel(QCoreApplication::translate("SessionClass", "** Requires Premium Account")), "lblRequiresPemium"));
    keep->addLayout(voipRow);

    chkPrefCount = named(new QCheckBox(QCoreApplication::translate("SessionClass", "Let Guests Know How Many Participants are Present on Entry")),
                         "chkPrefCount");
    chkPrefMuteOnEntry = named(new QCheckBox(QCoreApplication::translate("SessionClass", "Mute Guests when they Join")), "chkPrefMuteOnEntry");
    chkPrefUnMuteSelf = named(new QCheckBox(QCoreApplication::translate("SessionClass", "Allow Guests to UnMute Themselves")), "chkPrefUnMuteSelf");
    chkPrefSilenceChimes =
        named(new QCheckBox(QCoreApplication::translate("SessionClass", "Silence All Chimes and Notifications")), "chkPrefSilenceChimes");
    chkPrefDisconnect =
        named(new QCheckBox(QCoreApplication::translate("SessionClass", "Disconnect Everyone When the Last Moderator Leaves")), "chkPrefDisconnect");
    for (QCheckBox *box : {chkPrefCount, chkPrefMuteOnEntry, chkPrefUnMuteSelf, chkPrefSilenceChimes, chkPrefDisconnect})
        keep->addWidget(box);
    auto *wait = new QVBoxLayout;
    centred(wait, QCoreApplication::translate("SessionClass", "Note: The Session will not Start until a Moderator is Present"), "horizontalLayout_4")
        ->setObjectName(QStringLiteral("lblWillWaitForPresenter"));
    keep->addLayout(wait);
    voiceLayout->addWidget(groupVoIP);

    cmbSessionVoiceCustom = named(new QRadioButton(QCoreApplication::translate("SessionClass", "Use My Own Teleconferencing Service")), "cmbSessionVoiceCustom");
    voiceLayout->addWidget(cmbSessionVoiceCustom);
    groupCustom = named(new QGroupBox, "groupCustom");
    auto *custom = named(new QGridLayout(groupCustom), "layoutCustom");
    custom->setHorizontalSpacing(6);
    custom->setVerticalSpacing(2);
    editCustomVoiceNumber = named(new QLineEdit, "editCustomVoiceNumber");
    editCustomVoiceNumber->setMaxLength(255);
    editCustomVoiceModeratorPin = named(new QLineEdit, "editCustomVoiceModeratorPin");
    editCustomVoiceModeratorPin->setMaxLength(10);
    editCustomVoiceGuestPin = named(new QLineEdit, "editCustomVoiceGuestPin");
    // The texts are marked here and translated by sessionText in the loop, where index i is also
    // the grid row.
    const struct { const char *name; const char *text; QLineEdit *edit; } rows[] = {
        {"lblCustomVoiceNumber", QT_TRANSLATE_NOOP("SessionClass", "Dial-In Number"), editCustomVoiceNumber},
        {"lblCustomVoiceModeratorPin", QT_TRANSLATE_NOOP("SessionClass", "Moderator PIN"), editCustomVoiceModeratorPin},
        {"lblCustomVoiceGuestPin", QT_TRANSLATE_NOOP("SessionClass", "Guest PIN"), editCustomVoiceGuestPin},
    };
    custom->addWidget(named(new QLabel, "lbl_4"), 0, 0);
    for (int i = 0; i < 3; ++i) {
        auto *label = named(new QLabel(sessionText(rows[i].text)), rows[i].name);
        label->setBuddy(rows[i].edit);
        custom->addWidget(label, i, 1);
        custom->addWidget(rows[i].edit, i, 2);
    }
    voiceLayout->addWidget(groupCustom);
    top->addWidget(voice);

    top->addItem(new QSpacerItem(426, 16, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *buttons = named(new QHBoxLayout, "layoutButtons");
    buttonBox = named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel), "buttonBox");
    buttons->addWidget(buttonBox);
    top->addLayout(buttons);

    // setTabOrder places the second widget after the first, so the pairs are chained from front to
    // back. This comes last because both widgets of a pair must already be in the same window.
    QWidget *order[] = {editSessionName, editSessionCode, chkGuestSeeParticipantList, chkGuestSendPublicChat,
                        chkGuestSendPrivateChat, cmbSessionVoiceNone, cmbSessionVoiceDunmere, chkPrefPhone,
                        editVoiceModeratorPin, chkStandardPhone, chkTollFreePhone, chkPrefCount, chkPrefMuteOnEntry,
                        chkPrefUnMuteSelf, chkPrefSilenceChimes, chkPrefDisconnect, cmbSessionVoiceCustom,
                        editCustomVoiceNumber, editCustomVoiceModeratorPin, editCustomVoiceGuestPin, buttonBox};
    for (size_t i = 1; i < sizeof(order) / sizeof(order[0]); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void Session::fill()
{
    const CPlannedSession &r = *m_record;
    editSessionName->setText(r.n);
    // A new meeting has no code yet: the note is a placeholder, so the field's text stays empty.
    editSessionCode->clear();
    if (m_isNew)
        editSessionCode->setPlaceholderText(tr("Access Code will be generated by the server."));
    else
        editSessionCode->setText(r.p);
    editSessionCode->setEnabled(false);
    chkGuestSeeParticipantList->setChecked(r.l);
    chkGuestSendPublicChat->setChecked(r.pu);
    chkGuestSendPrivateChat->setChecked(r.pr);
    // Both PIN fields start from vp, but this one is cut to four characters: 1234567 shows here as
    // 1234. accept reads just the field of the chosen service.
    editVoiceModeratorPin->setText(r.vp);
    editCustomVoiceModeratorPin->setText(r.vp);
    editCustomVoiceNumber->setText(r.vn);
    editCustomVoiceGuestPin->setText(r.vg);

    // The phone and VoIP bits win over 0x40. 0x06 checks the Dunmere choice, VoIP, phone and
    // standard; 0x40 alone checks the custom choice; 0 checks "No Voice Services".
    if (r.vtn & (0x02 | 0x04 | 0x08)) {
        cmbSessionVoiceDunmere->setChecked(true);
        chkPrefVoIP->setChecked(r.vtn & 0x02);
        chkPrefPhone->setChecked(r.vtn & (0x04 | 0x08));
        chkStandardPhone->setChecked(r.vtn & 0x04);
        chkTollFreePhone->setChecked(r.vtn & 0x08);
    } else if (r.vtn & 0x40) {
        cmbSessionVoiceCustom->setChecked(true);
    } else {
        cmbSessionVoiceNone->setChecked(true);
    }
    chkStandardPhone->setEnabled(m_account.voipToll);
    chkTollFreePhone->setEnabled(m_account.voipTollfree);

    if (m_isNew) {
        // A new meeting starts on the Dunmere choice whatever vtn holds; the phone and VoIP boxes
        // keep the state set from vtn above.
        cmbSessionVoiceDunmere->setChecked(true);
        chkPrefCount->setChecked(false);
        chkPrefSilenceChimes->setChecked(false);
        SlotPrefSilenceChimesClicked(false);
        chkPrefMuteOnEntry->setChecked(true);
        chkPrefUnMuteSelf->setChecked(false);
        chkPrefDisconnect->setChecked(false);
    } else {
        chkPrefCount->setChecked(r.announceCount());
        chkPrefSilenceChimes->setChecked(r.silenceChimes());
        // Called by hand because setChecked does not emit clicked. It must follow the chkPrefCount
        // line: for a record with silenced chimes it unticks and disables that box again.
        SlotPrefSilenceChimesClicked(r.silenceChimes());
        chkPrefMuteOnEntry->setChecked(r.muteOnEntry());
        chkPrefUnMuteSelf->setChecked(r.unmuteSelf);
        chkPrefDisconnect->setChecked(r.disconnectWhenLastModeratorLeaves());
    }
    SlotVoiceOptionChanged();
}

void Session::showWithParent(QWidget *parent)
{
    // Passing the current flags keeps the dialog a window of its own; the one-argument setParent
    // would reset them. Both setParent and setWindowFlags hide the widget, so setVisible has to
    // come after.
    setParent(parent, windowFlags());
    if (windowModality() == Qt::ApplicationModal)
        setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setVisible(true);
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
    // Trimmed and cut the same way as in accept. A name that accept would refuse gets the focus
    // and is selected, so typing replaces it.
    const QString name = editSessionName->text().trimmed().left(80);
    if (name.isEmpty() || name == defaultName()) {
        editSessionName->setFocus();
        editSessionName->selectAll();
    }
}

// Code and text are joined as they are, so the code brings its own colon and space. focus may be
// null when no single field is to blame. The result is always false; accept ignores it and returns
// by itself.
bool Session::fail(const char *code, const QString &text, QWidget *focus, bool select)
{
    Kr::errorDialog(QLatin1String(code) + text, this);
    if (focus) {
        focus->setFocus();
        if (auto *edit = qobject_cast<QLineEdit *>(focus); edit && select)
            edit->selectAll();
    }
    return false;
}

// Works on a copy so that a refused entry changes nothing: each failed check returns before the
// copy is assigned and before QDialog::accept, which leaves the record as it was and the dialog
// open.
void Session::accept()
{
    CPlannedSession copy = *m_record;
    copy.n = editSessionName->text().trimmed().left(80);
    if (!m_isNew)
        copy.p = editSessionCode->text().trimmed().left(80);
    // vf is rebuilt from the boxes, and other letters it held are dropped. The third character is
    // c or 1; m, q and x follow in this order. Count, mute and disconnect ticked give "Mwcmx";
    // nothing ticked gives "Mw1".
    QString letters = QStringLiteral("Mw");
    letters += chkPrefCount->isChecked() ? QLatin1Char('c') : QLatin1Char('1');
    if (chkPrefMuteOnEntry->isChecked())
        letters += QLatin1Char('m');
    if (chkPrefSilenceChimes->isChecked())
        letters += QLatin1Char('q');
    if (chkPrefDisconnect->isChecked())
        letters += QLatin1Char('x');
    copy.vf = letters;

    if (copy.n.isEmpty() || copy.n == defaultName()) {
        fail("E0010201: ", tr("Please enter a session name."), editSessionName, true);
        return;
    }
    if (cmbSessionVoiceNone->isChecked()) {
        copy.vtn = 0;
    } else if (cmbSessionVoiceCustom->isChecked()) {
        // Replaces the phone and VoIP bits as well. The number is required, while both PINs may
        // stay empty.
        copy.vtn = 0x40;
        copy.vn = editCustomVoiceNumber->text().trimmed();
        if (copy.vn.isEmpty()) {
            fail("E0010201: ", tr("Please provide a dial-in number."), editCustomVoiceNumber);
            return;
        }
        copy.vp = editCustomVoiceModeratorPin->text().trimmed();
        copy.vg = editCustomVoiceGuestPin->text().trimmed();
    } else {
        int flags = 0;
        if (chkPrefPhone->isChecked()) {
            if (chkStandardPhone->isChecked())
                flags |= 0x04;
            if (chkTollFreePhone->isChecked())
                flags |= 0x08;
            // Tested before the VoIP bit is added, so flags holds phone bits alone here: a ticked
            // phone box needs a kind even when VoIP is ticked too.
            if (!flags) {
                fail("E0010201: ",
                     tr("Please select \"Standard\", \"Toll Free\" or both to \"Allow participants to join by "
                        "telephone\"."),
                     nullptr);
                return;
            }
        }
        if (chkPrefVoIP->isChecked())
            flags |= 0x02;
        if (!flags) {
            fail("E0010201: ", tr("Please select phone or VoIP access for \"Dunmere Teleconferencing Services\"."),
                 nullptr);
            return;
        }
        // Standard phone with VoIP gives 0x04 | 0x02 = 0x06. The number and guest PIN belong to
        // the custom service and are emptied.
        copy.vtn = flags;
        copy.vn.clear();
        copy.vg.clear();
        // The PIN is needed for either phone kind. With VoIP alone it is cleared, so a value left
        // in the field is not stored.
        if (flags & (0x04 | 0x08)) {
            copy.vp = editVoiceModeratorPin->text().trimmed();
            if (copy.vp.size() != 4) {
                fail("E0010202: ", tr("Moderator PIN must be 4 digits long."), editVoiceModeratorPin);
                return;
            }
        } else {
            copy.vp.clear();
        }
    }
    copy.l = chkGuestSeeParticipantList->isChecked();
    copy.pu = chkGuestSendPublicChat->isChecked();
    copy.pr = chkGuestSendPrivateChat->isChecked();
    copy.unmuteSelf = chkPrefUnMuteSelf->isChecked();
    *m_record = copy;
    // Comes after the assignment, so code that reacts to the dialog being accepted already finds
    // the new values in the record.
    QDialog::accept();
}

void Session::reject() { QDialog::reject(); }

// Silenced chimes rule out the count: the box is unticked and disabled, so vf gets 1 and q
// together, as in "Mw1q". Allowing chimes again enables the box but does not bring an earlier tick
// back.
void Session::SlotPrefSilenceChimesClicked(bool silenced)
{
    chkPrefCount->setEnabled(!silenced);
    if (silenced)
        chkPrefCount->setChecked(false);
}

void Session::SlotOk() { accept(); }

void Session::SlotCancel() { reject(); }

// Works from the account and the current ticks alone, so it can be called again after a change to
// either, once buildForm has run.
void Session::SlotVoiceOptionChanged()
{
    chkStandardPhone->setEnabled(m_account.voipToll);
    chkTollFreePhone->setEnabled(m_account.voipTollfree);
    chkPrefVoIP->setEnabled(m_account.voipEnabled);
    // A disabled box keeps its tick, and accept reads ticks without asking whether the box is
    // enabled, so the tick is cleared here.
    if (!m_account.voipEnabled)
        chkPrefVoIP->setChecked(false);
    editVoiceModeratorPin->setEnabled(chkPrefPhone->isChecked());
    groupTelephone->setEnabled(chkPrefPhone->isChecked());
    groupVoIP->setVisible(cmbSessionVoiceDunmere->isChecked());
    groupCustom->setVisible(cmbSessionVoiceCustom->isChecked());
    // Hiding or showing a group reaches the layout on a later pass of the event loop, so the new
    // minimum height is read after a short delay. With this as the context object, the call is
    // dropped if the dialog is deleted first.
    QTimer::singleShot(10, this, &Session::SlotShrink);
}

// Keeps the current width and cuts the height to what the visible groups need.
void Session::SlotShrink() { resize(width(), minimumSizeHint().height()); }
