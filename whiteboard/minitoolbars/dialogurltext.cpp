/*
 * Builds the dialog that edits a link's text and address, and checks the address as it changes.
 * Each change of the address field, whether typed or set through setValues, runs
 * slotUrlTextChanged, which colours the text and shows or hides the warning row according to
 * looksLikeAddress. The check is only advice: Accept closes the dialog whatever it says, and the
 * caller then reads text() and url().
 */
#include "dialogurltext.h"

#include <QtCore/QRegExp>
#include <QtCore/QUrl>
#include <QtGui/QRegExpValidator>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>

namespace KR {

// The labels and fields are members as well as children of the dialog. Members are destroyed
// before the QObject base deletes its children, and each one leaves its parent as it goes, so none
// is deleted twice.
DialogUrlText::DialogUrlText(QWidget *parent)
    : QDialog(parent)
    , m_textLabel(tr("Text to display: "), this)
    , m_urlLabel(tr("URL: "), this)
    , m_warning(tr("Warning: The URL is not in the suggested format."), this)
    , m_warningIcon(this)
    , m_textField(this)
    , m_urlField(this)
    // Owned by the frame, which the dialog's layout takes.
    , m_accept(new QPushButton(tr("Accept")))
    , m_cancel(new QPushButton(tr("Cancel")))
    , m_buttons(new QFrame)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Adding URL"));
    m_warningIcon.setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(24, 24));

    auto *buttonRow = new QHBoxLayout(m_buttons);
    buttonRow->setContentsMargins(3, 0, 0, 0);
    buttonRow->addWidget(m_accept);
    buttonRow->addWidget(m_cancel);
    connect(m_accept, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(&m_urlField, &QLineEdit::textChanged, this, &DialogUrlText::slotUrlTextChanged);

    auto *grid = new QGridLayout(this);
    grid->addWidget(&m_textLabel, 0, 0, Qt::AlignRight);
    grid->addWidget(&m_textField, 0, 1, Qt::AlignLeft);
    grid->addWidget(&m_urlLabel, 1, 0, Qt::AlignRight);
    grid->addWidget(&m_urlField, 1, 1, Qt::AlignLeft);
    grid->addWidget(&m_warningIcon, 2, 0, Qt::AlignRight);
    grid->addWidget(&m_warning, 2, 1, Qt::AlignLeft);
    grid->addWidget(m_buttons, 3, 1, Qt::AlignRight);
    grid->setContentsMargins(6, 6, 6, 2);

    m_textField.setMinimumWidth(400);
    m_urlField.setMinimumWidth(400);
    resize(500, 50);
    // Hidden explicitly, so the row stays hidden when the dialog is shown. An address field that
    // starts empty gives no warning until its text changes.
    m_warning.hide();
    m_warningIcon.hide();
}

bool DialogUrlText::looksLikeAddress(const QString &text)
{
    // The dot before the top-level domain is a dot: as any character it let "http://…" and
    // "localhost" pass as bare host names.
    static const QRegExp pattern(QStringLiteral("^[a-z0-9]+([-.]{1}[a-z0-9]+)*\\.[a-z]{2,5}(([0-9]{1,5})?/?.*)$"),
                                 Qt::CaseSensitive, QRegExp::RegExp);
    QRegExpValidator validator(pattern);
    // validate() takes its text and position by non-const reference, so it works on local copies.
    // Only Acceptable counts: "localhost" has no dot and fails, while "example.com/a" passes
    // because the pattern's tail takes whatever follows the domain.
    QString probe = text;
    int pos = 0;
    return validator.validate(probe, pos) == QValidator::Acceptable && QUrl(text).isValid();
}

void DialogUrlText::slotUrlTextChanged(const QString &text)
{
    const bool fine = looksLikeAddress(text);
    QPalette p = m_urlField.palette();
    p.setColor(QPalette::Text, fine ? Qt::black : Qt::red);
    m_urlField.setPalette(p);
    m_warning.setVisible(!fine);
    m_warningIcon.setVisible(!fine);
}

void DialogUrlText::setValues(const QString &text, const QString &url)
{
    m_textField.setText(text);
    m_urlField.setText(url);
}

QString DialogUrlText::text() const
{
    return m_textField.text();
}

QString DialogUrlText::url() const
{
    const QString url = m_urlField.text();
    if (url.startsWith(QLatin1String("http://")) || url.startsWith(QLatin1String("https://"))
        || url.startsWith(QLatin1String("ftp://")))
        return url;
    return QStringLiteral("http://") + url;
}

void DialogUrlText::showEvent(QShowEvent *event)
{
    m_textField.setFocus();
    QDialog::showEvent(event);
}

} // namespace KR

#include "moc_dialogurltext.cpp"
