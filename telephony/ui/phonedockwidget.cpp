/*
 * Turns key presses into dial-pad presses on the host. keyPressEvent offers the event to
 * handleDialKey, which asks dialKey for a character and passes it to the host; without a character
 * or a host, the base class gets the event.
 */
#include "telephony/ui/phonedockwidget.h"

#include <QtGui/QKeyEvent>

#include "telephony/ui/iphonedockhost.h"
#include "widgets/krlineedit.h"

PhoneDockWidget::PhoneDockWidget(QWidget *parent) : KrDockWidget(parent, QStringLiteral("phone")) {}

PhoneDockWidget::~PhoneDockWidget() = default;

char PhoneDockWidget::dialKey(const QKeyEvent *event)
{
    const QString t = event->text();
    if (!t.isEmpty()) {
        const QChar c = t.at(0);
        if ((t >= QLatin1String("0") && t <= QLatin1String("9")) || t == QLatin1String("#") || t == QLatin1String("*"))
            return char(c.toLatin1());
    }
    // The keypad's keys carry the keypad modifier; with Num Lock off they arrive as navigation
    // keys without text, so the key code decides.
    if (event->modifiers().testFlag(Qt::KeypadModifier)) {
        const QChar c = KrLineEdit::keypadCharacter(event->key());
        if (!c.isNull())
            return char(c.toLatin1());
    }
    return 0;
}

bool PhoneDockWidget::handleDialKey(const QKeyEvent *event)
{
    const char key = dialKey(event);
    if (!key || !m_host)
        return false;
    m_host->pressDialPadKey(key, true);
    return true;
}

void PhoneDockWidget::keyPressEvent(QKeyEvent *event)
{
    // Accepted first, so a dial key stops here; for other keys the base handler runs afterwards
    // and can still ignore the event.
    event->accept();
    if (!handleDialKey(event))
        KrDockWidget::keyPressEvent(event);
}
