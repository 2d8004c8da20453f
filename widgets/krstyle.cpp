#include "widgets/krstyle.h"

#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QStyleOptionGroupBox>

KrStyle::KrStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

QRect KrStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                              const QWidget *widget) const
{
    QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    // Fusion gives a group's title the width of its text's ink, and draws the title cut to that
    // place: a few pixels short of the letters' advance, so the last letter of a long title lost
    // its end. The place grows to the advance, on the side away from its alignment.
    const auto *group = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || subControl != SC_GroupBoxLabel || !group || group->text.isEmpty())
        return rect;
    QString text = group->text;
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    const int lacking = option->fontMetrics.size(Qt::TextShowMnemonic, text).width() - rect.width();
    if (lacking <= 0)
        return rect;
    switch (group->textAlignment & Qt::AlignHorizontal_Mask) {
    case Qt::AlignRight:
        rect.setLeft(rect.left() - lacking);
        break;
    case Qt::AlignHCenter:
        rect.adjust(-lacking / 2, 0, lacking - lacking / 2, 0);
        break;
    default:
        rect.setRight(rect.right() + lacking);
        break;
    }
    return rect;
}

#include "moc_krstyle.cpp"
