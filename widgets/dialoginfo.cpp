/*
 * Shows a meeting's title, access code and dial-in numbers. The constructor fills the labels from
 * KrStateEngine and connects to its event object, so later title and code reports replace the
 * texts. The numbers take another path: dialInText() asks the host for the current session,
 * numbersTable() turns that into HTML and a step text, and SlotConnectedCall() rebuilds or empties
 * the result. The host may be null; an empty record then stands in for the session.
 */
#include "widgets/dialoginfo.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include "app/core/kr.h"
#include "app/startup/krevent.h"
#include "app/startup/krstateengine.h"
#include "ui_dialoginfo.h"
#include "widgets/idialoginfohost.h"

DialogInfo::DialogInfo(IDialogInfoHost *host, QWidget *parent)
    : QDialog(parent)
    , m_host(host)
    , m_ui(new Ui::DialogInfoClass)
    , m_state(KrStateEngine::instance())
{
    m_ui->setupUi(this);
    connect(m_ui->btnDialNow, &QPushButton::clicked, this, [this] {
        if (m_host)
            m_host->addVoiceToCall();
    });
    // Without an event object the dialog still gets the texts read below, but later reports do not
    // reach it through these connections.
    if (KrEvent *event = m_state->event()) {
        connect(event, &KrEvent::SignalSessionAccessCode, this, &DialogInfo::SlotSessionAccessCode);
        connect(event, &KrEvent::SignalSessionTitle, this, &DialogInfo::SlotSessionTitle);
        connect(event, &KrEvent::SignalSessionDialInNumbers, this, &DialogInfo::SlotSessionDialInNumbers);
        connect(event, &KrEvent::SignalConnectedData, this, &DialogInfo::SlotConnectedData);
        connect(event, &KrEvent::SignalConnectedVoip, this, &DialogInfo::SlotConnectedVoip);
    }
    // Title and code are the service's texts: shown as they are, never read as markup.
    m_ui->editAccessCode->setTextFormat(Qt::PlainText);
    m_ui->editTitle->setTextFormat(Qt::PlainText);
    // The store answers "N/A" for what it does not know.
    m_ui->editAccessCode->setText(m_state->sessionAccessCode());
    m_ui->editTitle->setText(m_state->sessionTitle());
    // numbersTable() returns HTML, so this label has to read markup; that is why the service's
    // texts are escaped there.
    m_ui->lblTeleconferencingNumbers->setTextFormat(Qt::RichText);
    m_ui->lblTeleconferencingNumbers->setText(dialInText());
    m_ui->btnDialNow->hide();
    m_ui->lblDialNow->hide();
    m_ui->lblDialNowExplain->hide();
    hide();
}

DialogInfo::~DialogInfo() = default;

void DialogInfo::showDialog()
{
    show();
    activateWindow();
    setFocus();
}

void DialogInfo::retranslate()
{
    m_ui->retranslateUi(this);
}

QString DialogInfo::dialInText()
{
    const CActiveSession session = m_host ? m_host->currentSession() : CActiveSession();
    QString step;
    const QString text = numbersTable(session, m_host ? m_host->emergencyBackupNumber() : QString(), &step);
    m_ui->lblNumber1->setText(step);
    return text;
}

// Picks one of three contents: cvnAll wins when it is filled, else cvnCustom with cvg as the PIN,
// else an empty table with the advice to contact the host. Each case writes step, so the caller
// must pass a valid pointer.
QString DialogInfo::numbersTable(const CActiveSession &session, const QString &backup, QString *step)
{
    // Numbers and labels come from the service: they are shown as text, never read as markup.
    const auto html = [](const QString &text) { return text.toHtmlEscaped(); };
    QString text = QStringLiteral("<html><body><p align=\"left\"><table>");
    if (!session.cvnAll.isEmpty()) {
        *step = tr("1) Dial Teleconference Number with Phone");
        if (!backup.isEmpty())
            text += QStringLiteral("<tr><b>%1</b></tr><tr><b>%2</b></tr>")
                        .arg(tr("Emergency Backup Number:"), html(backup));
        // Parts "number:label" separated by ";"; a part of another shape is shown as it is.
        const QStringList parts = session.cvnAll.split(QLatin1Char(';'));
        // For example, "555:Toll;556:Toll Free" gives the rows "Toll: 555" and "**Toll Free: 556".
        // "a:b:c" splits into three pieces and goes in whole as escaped text, and an empty part,
        // as after a closing ";", adds nothing.
        for (const QString &part : parts) {
            const QStringList pieces = part.split(QLatin1Char(':'));
            if (pieces.size() != 2) {
                text += html(part);
                continue;
            }
            const QString &number = pieces.at(0);
            const QString &label = pieces.at(1);
            const QString cells = label == QLatin1String("Toll Free") ? QStringLiteral("<td>**%1:</td> <td>%2</td>")
                                                                       : QStringLiteral("<td>%1:</td> <td>%2</td>");
            // Both values go into one arg() call, which fills the places in a single pass: a "%2"
            // inside a label stays text instead of taking the number.
            text += QStringLiteral("<tr>") + cells.arg(html(label), html(number)) + QStringLiteral("</tr>");
        }
    } else if (session.cvnCustom.isEmpty()) {
        *step = tr("Please contact the host for audio options for the session.");
    } else {
        text += QStringLiteral("<tr><td>%1&nbsp;&nbsp;</td><td> %2</td></tr><tr><td>%3</td><td> %4</td></tr>")
                    .arg(tr("Number:"), html(session.cvnCustom), tr("PIN:"), html(session.cvg));
        *step = tr("1) Dial Teleconference Number with Phone");
    }
    text += QStringLiteral("</table></p></body></html>");
    return text;
}

void DialogInfo::on_btnCopyAccessCode_clicked()
{
    QGuiApplication::clipboard()->setText(m_ui->editAccessCode->text().trimmed());
    Kr::productInfoDialog(tr("Access Code was copied to the clipboard."), this);
}

void DialogInfo::SlotSessionAccessCode(const QString &code)
{
    m_ui->editAccessCode->setText(code);
}

void DialogInfo::SlotSessionTitle(const QString &title)
{
    m_ui->editTitle->setText(title);
}

void DialogInfo::SlotSessionDialInNumbers(const QString &, const QString &) {}
void DialogInfo::SlotConnectedData(bool, bool, bool) {}
void DialogInfo::SlotConnectedVoip(bool, bool, bool) {}

// A call that comes up reads the session from the host again, so the numbers follow the record as
// it is at that moment.
void DialogInfo::SlotConnectedCall(bool connected)
{
    m_ui->lblTeleconferencingNumbers->setText(connected ? dialInText() : QString());
}

#include "moc_dialoginfo.cpp"
