#include "widgets/krtextnotice.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QFontInfo>
#include <QtGui/QFontMetrics>
#include <QtGui/QTextDocument>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

namespace {
// The box shows up to this many columns and lines; a longer text scrolls.
constexpr int kColumns = 80;
constexpr int kLines = 24;
constexpr int kFewestColumns = 40;
constexpr int kFewestLines = 6;
} // namespace

KrTextNotice::KrTextNotice(const QString &title, const QString &text, const QString &details, QWidget *parent)
    : QDialog(parent)
    , m_label(new QLabel(text, this))
    , m_details(new QPlainTextEdit(this))
{
    setWindowTitle(title);
    setWindowIcon(QIcon(QStringLiteral(":/Images/Resources/quillmark-new-logo.png")));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    m_details->setReadOnly(true);
    m_details->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The desktop's fixed font where it names one; a platform without a theme (no desktop) names
    // a proportional one, so fontconfig's monospace stands in.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (!QFontInfo(fixed).fixedPitch()) {
        fixed.setFamily(QStringLiteral("monospace"));
        fixed.setStyleHint(QFont::TypeWriter);
    }
    m_details->setFont(fixed);
    m_details->setPlainText(details);
    m_details->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    // As large as the text needs, within a screenful's share.
    const QFontMetrics metrics(m_details->font());
    const QStringList lines = details.split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString &line : lines)
        widest = qMax(widest, metrics.horizontalAdvance(line));
    const int columnWidth = metrics.horizontalAdvance(QLatin1Char('M'));
    const int frame = 2 * (m_details->frameWidth() + int(m_details->document()->documentMargin())) + 4;
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int width = qBound(kFewestColumns * columnWidth, widest, kColumns * columnWidth) + frame + scrollBar;
    const int height = qBound(kFewestLines, int(lines.size()), kLines) * metrics.lineSpacing() + frame + scrollBar;
    m_details->setMinimumSize(width, height);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // Return closes it, wherever the focus is.
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_details, 1);
    layout->addWidget(buttons);
}
