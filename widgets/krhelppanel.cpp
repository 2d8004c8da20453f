/*
 * Puts a label and a button into a container supplied from outside and switches both between
 * hidden and a chosen hint. setContainer has to come before setHelp, which otherwise returns
 * without storing the id. The stored id is what a later button click sends out.
 */
#include "widgets/krhelppanel.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

KrHelpPanel::KrHelpPanel()
{
    qRegisterMetaType<EHelpPanel>("EHelpPanel");
}

void KrHelpPanel::setContainer(QWidget *container)
{
    m_container = container;
    if (!container)
        return;
    m_layout = new QVBoxLayout(container);
    m_label = new QLabel(QString(), container);
    m_label->hide();
    m_label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_label->setWordWrap(true);
    m_layout->addWidget(m_label);
    m_button = new QPushButton(QString(), container);
    m_button->hide();
    connect(m_button, &QPushButton::clicked, this, &KrHelpPanel::SlotButtonClicked);
    m_layout->addWidget(m_button);
    m_layout->addStretch();
    setHelp(HelpPanelNone, QString(), QString());
}

void KrHelpPanel::setHelp(EHelpPanel id, const QString &text, const QString &buttonText)
{
    // The QPointer turns null when the container is destroyed, so this check keeps the raw child
    // pointers from being used after their parent deleted them.
    if (!m_container || !m_label || !m_button)
        return;
    m_current = id;
    if (id == HelpPanelNone) {
        m_label->hide();
        m_button->hide();
        return;
    }
    static const char *const hints[] = {"Please Complete Account Setup.", "Please Create a Session.",
                                        "Click here to Upgrade to a Premium Account."};
    static const char *const buttons[] = {"Setup My Account", "Add New Meeting", "Upgrade to Premium"};
    // Ids start at 1 and the arrays at 0, so HelpPanelUpgrade (3) reads index 2. An id outside 1
    // to 3 with an empty text keeps the previous wording.
    const bool known = id >= HelpPanelAccountSetup && id <= HelpPanelUpgrade;
    if (!text.isEmpty())
        m_label->setText(text);
    else if (known)
        m_label->setText(tr(hints[id - 1]));
    if (!buttonText.isEmpty())
        m_button->setText(buttonText);
    else if (known)
        m_button->setText(tr(buttons[id - 1]));
    m_label->show();
    m_button->show();
}

void KrHelpPanel::SlotButtonClicked()
{
    if (m_current != HelpPanelNone)
        emit SignalHelpPanel(m_current);
}

#include "moc_krhelppanel.cpp"
