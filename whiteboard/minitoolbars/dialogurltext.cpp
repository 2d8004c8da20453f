#include "dialogurltext.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLineEdit>

namespace KR {

DialogUrlText::DialogUrlText(QWidget *parent)
    : QDialog(parent)
    , m_text(new QLineEdit(this))
    , m_url(new QLineEdit(this))
{
    setWindowTitle(tr("Adding URL"));
    auto *form = new QFormLayout(this);
    form->addRow(tr("Text"), m_text);
    form->addRow(tr("URL"), m_url);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void DialogUrlText::setValues(const QString &text, const QString &url)
{
    m_text->setText(text);
    m_url->setText(url);
}

QString DialogUrlText::text() const
{
    return m_text->text();
}

QString DialogUrlText::url() const
{
    const QString url = m_url->text();
    if (url.startsWith(QLatin1String("http://")) || url.startsWith(QLatin1String("https://"))
        || url.startsWith(QLatin1String("ftp://")))
        return url;
    return QStringLiteral("http://") + url;
}

} // namespace KR

#include "moc_dialogurltext.cpp"
