/*
 * Presents a ringing call as one line of text and passes the user's choice on. showIncomingCall
 * keeps the call's values, asks the host for directory entries and shows the dialog; SlotXpsFour11
 * may later swap the text for a listed name. The number kept by showIncomingCall links the steps:
 * it is the key a reply must match and the source of the page address lookupPageUrl builds. Each
 * of the buttons for answering, rejecting and ignoring hides the dialog before the call id leaves
 * it, by signal or through the host, which may be unset.
 */
#include "telephony/ui/incomingdialog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QUrl>
#include <QtGui/QIcon>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

#include "app/core/krbidi.h"
#include "app/core/krlog.h"
#include "app/core/pref.h"
#include "telephony/ui/iincomingcallhost.h"

namespace {
} // namespace

InComingDialog::InComingDialog(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    setupUi();
    hide();
}

InComingDialog::~InComingDialog() = default;

// Builds the form by hand. The widgets must exist before retranslateUi, which writes to them
// unchecked, and must carry their object names before connectSlotsByName runs.
void InComingDialog::setupUi()
{
    setObjectName(QStringLiteral("InComingDialogClass"));
    resize(365, 78);
    setWindowIcon(QIcon(QStringLiteral(":/Images/Resources/quillmark-new-logo.png")));
    m_vboxLayout = new QVBoxLayout(this);
    m_vboxLayout->setObjectName(QStringLiteral("vboxLayout"));
    m_vboxLayout->setSpacing(6);
    m_vboxLayout->setContentsMargins(9, 9, 9, 9);
    m_lblFrom = new QLabel(this);
    m_lblFrom->setObjectName(QStringLiteral("lblFrom"));
    m_lblFrom->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // What the network says about a caller is never read as markup.
    m_lblFrom->setTextFormat(Qt::PlainText);
    m_vboxLayout->addWidget(m_lblFrom);
    m_hboxLayout = new QHBoxLayout();
    m_hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    m_hboxLayout->setSpacing(6);
    m_hboxLayout->setContentsMargins(0, 0, 0, 0);
    m_hboxLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The name is functional: a button called btnInComingReject gets its click delivered to
    // on_btnInComingReject_clicked, so renaming one side alone silently breaks the connection.
    const auto button = [this](const char *name) {
        auto *b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        m_hboxLayout->addWidget(b);
        return b;
    };
    m_btnLookup = button("btnLookupCallerid");
    m_btnReject = button("btnInComingReject");
    m_btnIgnore = button("btnInComingIgnore");
    m_btnAnswer = button("btnInComingAnswer");
    m_btnAnswer->setDefault(true);
    // The row was created without a parent; adding it here hands it to the outer layout, which
    // then owns it.
    m_vboxLayout->addLayout(m_hboxLayout);
    setTabOrder(m_btnLookup, m_btnReject);
    setTabOrder(m_btnReject, m_btnIgnore);
    setTabOrder(m_btnIgnore, m_btnAnswer);
    retranslateUi();
    QMetaObject::connectSlotsByName(this);
}

void InComingDialog::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("InComingDialogClass", "Answer Incoming Call?"));
    // Once a call has been offered, a change of language leaves its text alone; the bare "from" is
    // only for a form that has not yet shown a call.
    if (!m_offered)
        m_lblFrom->setText(QCoreApplication::translate("InComingDialogClass", "from"));
    m_btnLookup->setText(QCoreApplication::translate("InComingDialogClass", "Lookup"));
    m_btnReject->setText(QCoreApplication::translate("InComingDialogClass", "Reject"));
    m_btnIgnore->setText(QCoreApplication::translate("InComingDialogClass", "Ignore"));
    m_btnAnswer->setText(QCoreApplication::translate("InComingDialogClass", "Answer"));
}

QString InComingDialog::text() const { return m_lblFrom->text(); }

// A report with ringing false still replaces the stored call id and names, but returns before the
// label, lookup number and page address are touched, so those stay as the last ringing call left
// them.
void InComingDialog::showIncomingCall(int call, bool ringing, const QString &remoteName, const QString &remoteId,
                                      const QString &localName, const QString &localId)
{
    m_callId = call;
    m_ringing = ringing;
    m_remoteName = remoteName;
    m_remoteId = remoteId;
    m_localName = localName;
    m_localId = localId;
    if (!ringing) {
        hide();
        return;
    }
    m_offered = true;
    m_lookupNumber = remoteId;
    // Drops the listed name of the previous caller, so lookupTitle stays empty until a reply for
    // this number arrives.
    m_lookupTitle.clear();
    // Takes everything up to and including the first colon: "sip:bob" gives "SIP:", and a name
    // without a colon gives an empty prefix.
    const int colon = remoteName.indexOf(QLatin1Char(':'));
    m_schemePrefix = colon >= 0 ? remoteName.left(colon + 1).toUpper() : QString();

    // An empty number is refused by the web service; the request goes out all the same, as the
    // dialog does not second-guess it.
    if (remoteId.size() <= maxLookupLength && m_host) {
        // The number is passed twice, as what to look up and as the context that comes back as the
        // reply's key. A number over the length limit skips this, yet the Lookup button still
        // works for it.
        m_host->four11Lookup(remoteId, true, remoteId, this);
        m_host->four11Lookup(remoteId, false, remoteId, this);
    }

    // Every name and number here is what the caller's side wrote: drawn as a peer's name is.
    QString title;
    // With name "sip:bob", id "100" and no local side, the pieces read "SIP: InComing Call:  from
    // 'sip:bob' [caller-id 100]", apart from what KrBidi::isolated adds. A side with neither name
    // nor id is left out entirely.
    if (!m_schemePrefix.isEmpty())
        title += m_schemePrefix + QLatin1Char(' ');
    title += tr("InComing Call: ");
    if (!remoteName.isEmpty() || !remoteId.isEmpty()) {
        title += QLatin1Char(' ') + tr("from");
        if (!remoteName.isEmpty())
            title += QStringLiteral(" '") + KrBidi::isolated(remoteName) + QLatin1Char('\'');
        if (!remoteId.isEmpty())
            title += QStringLiteral(" [") + tr("caller-id") + QLatin1Char(' ') + KrBidi::isolated(remoteId) + QLatin1Char(']');
    }
    if (!localName.isEmpty() || !localId.isEmpty()) {
        title += QLatin1Char(' ') + tr("to");
        if (!localName.isEmpty())
            title += QStringLiteral(" '") + KrBidi::isolated(localName) + QLatin1Char('\'');
        if (!localId.isEmpty())
            title += QStringLiteral(" [") + KrBidi::isolated(localId) + QLatin1Char(']');
    }
    KrLog::log(title, 0);
    m_lblFrom->setText(title);

    if (windowState() == Qt::WindowMinimized)
        setWindowState(Qt::WindowActive);
    // Read anew for every ringing call, so a changed preference takes effect from the next one.
    m_lookupUrl = Pref::getString(QStringLiteral("pref_calleridLookupUrl"));
    m_btnLookup->setEnabled(true);
    showNormal();
}

void InComingDialog::SlotXpsFour11(bool bSuccess, const QString &strLookupKey, const CFour11 &rFour11)
{
    // A reply for an earlier call (the number changed since) or without a name changes nothing.
    if (strLookupKey != m_lookupNumber || !bSuccess || rFour11.show.isEmpty())
        return;
    // Both values go into one arg call, so a "%2" inside the prefix is not taken for a
    // placeholder. As both lookups share a key, the later usable reply replaces the earlier one.
    m_lookupTitle = QStringLiteral("%1 InComing call from '%2'").arg(m_schemePrefix, KrBidi::isolated(rFour11.show));
    m_lblFrom->setText(m_lookupTitle);
}

QUrl InComingDialog::lookupPageUrl() const
{
    if (m_lookupNumber.isEmpty())
        return QUrl();
    // The caller id is the caller's to choose: it may not add a path, a query or a scheme.
    const QString number = QString::fromLatin1(QUrl::toPercentEncoding(m_lookupNumber));
    // The number, with "+1/2" encoded as "%2B1%2F2", replaces each "%1" in the preference or,
    // without one, is appended to it. An empty preference selects the host's default page; without
    // a host that address has no server name and is refused below.
    QString address;
    if (m_lookupUrl.contains(QLatin1String("%1")))
        address = QString(m_lookupUrl).replace(QLatin1String("%1"), number);
    else if (m_lookupUrl.isEmpty())
        address = (m_host ? m_host->webServerUrl() : QString()) + QStringLiteral("/tools?number=") + number;
    else
        address = m_lookupUrl + number;
    const QUrl url(address, QUrl::StrictMode);
    // QUrl gives the scheme in lower case, so the plain comparisons also accept "HTTP". The host
    // check turns away addresses that name no server.
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    return url;
}

void InComingDialog::on_btnLookupCallerid_clicked()
{
    if (m_lookupNumber.isEmpty())
        return;
    // An invalid result covers a malformed address as well as a refused scheme; it is logged and
    // nothing opens.
    const QUrl url = lookupPageUrl();
    if (!url.isValid()) {
        KrLog::log(QStringLiteral("InComing Call: Caller-id page not opened: not a web address"), 2);
        return;
    }
    if (m_host)
        m_host->openUrl(url);
}

// Answering needs no host: the id travels only in the signal, and the dialog is already hidden
// when directly connected slots run.
void InComingDialog::on_btnInComingAnswer_clicked()
{
    hide();
    emit SignalAcceptCall(m_callId);
}

void InComingDialog::on_btnInComingReject_clicked()
{
    hide();
    if (m_host)
        m_host->rejectCall(m_callId);
}

void InComingDialog::on_btnInComingIgnore_clicked() { ignoreCall(m_callId); }

// Takes the call id as an argument, so a caller can name a call other than the one on show; the
// dialog hides either way and its stored id is unchanged.
void InComingDialog::ignoreCall(int call)
{
    KrLog::log(QStringLiteral("InComing Call: Ignore Call and let it Ring Without Hearing It"), 0);
    hide();
    if (m_host)
        m_host->ignoreCall(call);
}

void InComingDialog::rejectCall(int call)
{
    hide();
    if (m_host)
        m_host->rejectCall(call);
}
