/*
 * Runs a modal form that asks a guest for an access code and a name, and keeps the stored list of
 * recent codes. prompt() fills the fields and hands control to AccessCodeField::run with two
 * callbacks, one that updates the OK button and one that cancels; the getters then read the
 * answers straight from the widgets. OK, Cancel and the window's close button all end in done(),
 * which fires the completion callback. The static functions need no dialog instance: they read and
 * write the recent list in the settings store, and attach or open a completer on whichever field
 * is passed in.
 */
#include "sessions/dialogguestprompt.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtCore/QStringListModel>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QCompleter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "app/core/kr.h"
#include "app/core/pref.h"
#include "platform/krhresult.h"
#include "sessions/accesscodefield.h"

namespace {

// Names stored user data: with a different key, lists saved earlier would no longer be found.
const QString kRecentKey = QStringLiteral("dockTqphoneRecentDialList");
} // namespace

QStringList DialogGuestPrompt::recentDialList()
{
    QSettings *store = Kr::settingsStore();
    return store ? store->value(kRecentKey).toStringList() : QStringList();
}

// With "AB12" and "77" stored, adding "ab12" returns 1 and leaves the order alone, while adding
// "90" stores "90", "AB12", "77" and returns 0. Only the exact lower-case word "clear" empties the
// list; "Clear" is handled as a code. Blank text gets no special treatment, so callers must filter
// it out.
long DialogGuestPrompt::addRecentNumber(const QString &text)
{
    QSettings *store = Kr::settingsStore();
    if (!store)
        return KR_E_FAIL;
    QStringList list = recentDialList();
    if (text == QLatin1String("clear")) {
        store->setValue(kRecentKey, QStringList());
        Kr::syncSettings();
        return 1;
    }
    if (list.contains(text, Qt::CaseInsensitive))
        return 1;
    list.prepend(text);
    store->setValue(kRecentKey, list);
    Kr::syncSettings();
    return 0;
}

// The completer works on a copy of the list taken now; codes added later show up only after a new
// one is attached.
QCompleter *DialogGuestPrompt::attachCompleter(QLineEdit *field)
{
    // Unparented: the run that attached it deletes it after detaching it.
    auto *completer = new QCompleter(recentDialList());
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    // The list is most recent first, not sorted: declaring it sorted would make the completer
    // search it by halves and miss codes.
    completer->setModelSorting(QCompleter::UnsortedModel);
    field->setCompleter(completer);
    return completer;
}

// Opens the popup from code instead of by typing, so the prefix has to be set by hand. Filtered, a
// field holding "12" offers the codes that start with 12; unfiltered, the whole list appears
// whatever the field holds. Does nothing on a field without a completer.
void DialogGuestPrompt::openCompleter(QLineEdit *field, bool filtered)
{
    QCompleter *completer = field->completer();
    if (!completer)
        return;
    // Set on each call, because the previous call may have left the completer in the other mode.
    completer->setCompletionMode(filtered ? QCompleter::PopupCompletion : QCompleter::UnfilteredPopupCompletion);
    completer->setCompletionPrefix(filtered ? field->text() : QString());
    completer->complete();
}

DialogGuestPrompt::DialogGuestPrompt(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    setObjectName(QStringLiteral("DialogGuestPrompt"));
    resize(357, 160);
    setMinimumSize(0, 160);
    // Equal minimum and maximum heights pin the height at 160, while the width can still grow up
    // to Qt's widget limit.
    setMaximumSize(16777215, 160);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::TabFocus);
    setModal(true);
    setWindowIcon(QIcon(QStringLiteral(":/Images/Resources/quillmark-new-logo.png")));
    auto *top = new QVBoxLayout(this);
    top->setSpacing(4);
    top->setContentsMargins(4, 4, 4, 4);
    auto *inner = new QVBoxLayout;
    inner->setSizeConstraint(QLayout::SetMinimumSize);
    m_lbl = new QLabel(this);
    QFont bold = m_lbl->font();
    bold.setWeight(75);
    m_lbl->setFont(bold);
    inner->addWidget(m_lbl);
    auto *grid = new QGridLayout;
    m_lblAccessCode = new QLabel(this);
    editAccessCode = AccessCodeField::create(this);
    m_lblAccessCode->setBuddy(editAccessCode);
    m_lblName = new QLabel(this);
    editName = new QLineEdit(this);
    editName->setObjectName(QStringLiteral("editName"));
    m_lblName->setBuddy(editName);
    m_lblEmail = new QLabel(this);
    editEMail = new QLineEdit(this);
    editEMail->setObjectName(QStringLiteral("editEMail"));
    m_lblFrequentGuest = new QLabel(this);
    chkKeep = new QCheckBox(this);
    chkKeep->setObjectName(QStringLiteral("chkKeep"));
    grid->addWidget(m_lblAccessCode, 0, 0);
    grid->addWidget(editAccessCode, 0, 1);
    grid->addWidget(m_lblName, 1, 0);
    grid->addWidget(editName, 1, 1);
    grid->addWidget(m_lblEmail, 2, 0);
    grid->addWidget(editEMail, 2, 1);
    grid->addWidget(m_lblFrequentGuest, 3, 0);
    grid->addWidget(chkKeep, 3, 1);
    inner->addLayout(grid);
    top->addLayout(inner);
    auto *buttons = new QHBoxLayout;
    buttons->addItem(new QSpacerItem(131, 25, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnOk = new QPushButton(this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    top->addLayout(buttons);
    setTabOrder(editAccessCode, editName);
    setTabOrder(editName, chkKeep);
    setTabOrder(chkKeep, btnOk);
    setTabOrder(btnOk, btnCancel);
    // Has to follow the creation of the labels and buttons, since it sets text on them without
    // null checks.
    retranslate();

    connect(btnOk, &QPushButton::clicked, this, &DialogGuestPrompt::on_btnOk_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &DialogGuestPrompt::on_btnCancel_clicked);
    AccessCodeField::connectTo(editAccessCode, this);
    // textEdited fires for typing but not for setText(), so filling in the name from code does not
    // reach the slot this way; prompt() also passes SlotTextEdited to the run.
    connect(editName, &QLineEdit::textEdited, this, &DialogGuestPrompt::SlotTextEdited);
    connect(editAccessCode, &QLineEdit::returnPressed, this, &DialogGuestPrompt::SlotReturnPressed);
    connect(editName, &QLineEdit::returnPressed, this, &DialogGuestPrompt::SlotReturnPressed);
    hide();
}

void DialogGuestPrompt::retranslate()
{
    setWindowTitle(QCoreApplication::translate("DialogGuestPrompt", "Join a Meeting"));
    m_lbl->setText(QCoreApplication::translate("DialogGuestPrompt", "Please Provide the Session Information:"));
    m_lblAccessCode->setText(QCoreApplication::translate("DialogGuestPrompt", "Access Code"));
    m_lblName->setText(QCoreApplication::translate("DialogGuestPrompt", "Show My Name As"));
    m_lblEmail->setText(QCoreApplication::translate("DialogGuestPrompt", "EMail Address"));
    m_lblFrequentGuest->setText(QCoreApplication::translate("DialogGuestPrompt", "Frequent Guest"));
    chkKeep->setText(QCoreApplication::translate("DialogGuestPrompt", "(Add Shortcut to Desktop)"));
    btnOk->setText(QCoreApplication::translate("DialogGuestPrompt", "OK"));
    btnCancel->setText(QCoreApplication::translate("DialogGuestPrompt", "Cancel"));
}

// Name and e-mail are reloaded from the preferences on each call, replacing what was typed last
// time; the shortcut box keeps its earlier state.
bool DialogGuestPrompt::prompt(const QString &number)
{
    editAccessCode->setText(number);
    editName->setText(Pref::getString(QStringLiteral("pref_acctAlias")));
    editEMail->setText(Pref::getString(QStringLiteral("pref_acctEMail")));
    return AccessCodeField::run(
        this, editAccessCode, [this] { SlotTextEdited(); }, [this] { on_btnCancel_clicked(); });
}

QString DialogGuestPrompt::accessCode() const { return editAccessCode->text().trimmed(); }
QString DialogGuestPrompt::displayName() const { return editName->text().trimmed(); }
QString DialogGuestPrompt::email() const { return editEMail->text().trimmed(); }
bool DialogGuestPrompt::addShortcuts() const { return chkKeep->isChecked(); }
void DialogGuestPrompt::setNumber(const QString &text) { editAccessCode->setText(text); }

// The code is read before accept(), because accept() runs the completion callback, and what is
// remembered must be the text as it stood when OK was pressed.
void DialogGuestPrompt::on_btnOk_clicked()
{
    const QString code = accessCode();
    accept();
    AccessCodeField::remember(code);
}

void DialogGuestPrompt::on_btnCancel_clicked()
{
    reject();
    // Replaces the abandoned input with the last code. This comes after reject(), so the
    // completion callback still sees the typed text.
    editAccessCode->setText(AccessCodeField::lastCode());
    hide();
}

void DialogGuestPrompt::SlotDownArrow() { openCompleter(editAccessCode, false); }

void DialogGuestPrompt::SlotFilterAutoCompletion() { openCompleter(editAccessCode, true); }

// OK needs both a code and a name after trimming, so a name of only spaces keeps it disabled. The
// e-mail address does not count.
void DialogGuestPrompt::SlotTextEdited()
{
    const bool ok = !accessCode().isEmpty() && !displayName().isEmpty();
    btnOk->setEnabled(ok);
    if (ok)
        btnOk->setAutoDefault(true);
}

void DialogGuestPrompt::SlotReturnPressed()
{
    // click() has no effect on a disabled button, so Return works only once SlotTextEdited has
    // enabled OK.
    if (!accessCode().isEmpty() && !displayName().isEmpty())
        btnOk->click();
}

void DialogGuestPrompt::closeEvent(QCloseEvent *event)
{
    event->accept();
    // -1 differs from both Accepted (1) and Rejected (0), so a result check can tell closing the
    // window from pressing Cancel.
    done(-1);
}

// accept() and reject() reach this override because done() is virtual. The base call comes first,
// so the callback can already read result(). The callback must not delete the dialog, as hide()
// still uses it afterwards.
void DialogGuestPrompt::done(int result)
{
    QDialog::done(result);
    if (m_onDone)
        m_onDone();
    hide();
}
