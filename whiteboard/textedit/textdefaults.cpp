/*
 * Builds the dialog's controls in code and carries their values to and from the user's settings.
 * Showing the dialog runs loadSettings(), which overwrites the controls, so edits left by an
 * earlier Cancel do not come back. OK runs accept(), which has saveSettings() store what font()
 * and the tab box give at that moment. The controls are the only state between the two.
 */
#include "textdefaults.h"
#include "app/core/krfilewriter.h"

#include <QtCore/QSettings>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

namespace {
const char *const kFontKey = "wb_DefaultTextFont";
// TextEdit::applyDefaultTabStop() reads this key from the same store by its literal text and with
// the same fallback of 8, so a change of key, store or fallback has to be made there too.
const char *const kTabKey = "wb_DefaultTabSpacing";

// QSettings can be neither copied nor moved. Returning the unnamed object builds it directly in
// the caller's variable (C++17); a named local returned from here would not compile.
QSettings settings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                     QStringLiteral("CorvaView"));
}
} // namespace

TextDefaults::TextDefaults(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TextDefaults"));
    setWindowTitle(tr("Text Defaults"));
    // The end of the constructor reads this back through size() as the least size the dialog may
    // have.
    setFixedSize(312, 322);
    setWindowIcon(QIcon(QStringLiteral(":/Images/Resources/quillmark-new-logo.png")));
    auto *vertical = new QVBoxLayout(this);
    vertical->setObjectName(QStringLiteral("verticalLayout"));

    auto *fontBox = new QGroupBox(tr("Font"), this);
    fontBox->setObjectName(QStringLiteral("groupBox_5"));
    auto *fontForm = new QFormLayout(fontBox);
    m_family = new QComboBox(fontBox);
    m_family->setObjectName(QStringLiteral("cbFontFamily"));
    m_family->addItems({QStringLiteral("Arial"), QStringLiteral("Courier New"), QStringLiteral("Times New Roman")});
    fontForm->addRow(tr("Font Family"), m_family);
    m_size = new QComboBox(fontBox);
    m_size->setObjectName(QStringLiteral("cbFontSize"));
    m_size->setMaximumWidth(60);
    for (const char *s : {"6", "7", "8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36",
                          "48", "72"})
        m_size->addItem(QString::fromLatin1(s));
    fontForm->addRow(tr("Font Size"), m_size);
    vertical->addWidget(fontBox);

    auto *styleBox = new QGroupBox(tr("Text Style"), this);
    styleBox->setObjectName(QStringLiteral("groupBox_3"));
    auto *styleForm = new QFormLayout(styleBox);
    styleForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    m_bold = new QCheckBox(tr("Bold"), styleBox);
    m_bold->setObjectName(QStringLiteral("chkBold"));
    m_italic = new QCheckBox(tr("Italic"), styleBox);
    m_italic->setObjectName(QStringLiteral("chkItalic"));
    m_underline = new QCheckBox(tr("Underline"), styleBox);
    m_underline->setObjectName(QStringLiteral("chkUnderline"));
    m_strikethrough = new QCheckBox(tr("Strike-through"), styleBox);
    m_strikethrough->setObjectName(QStringLiteral("chkStrikethrough"));
    for (QCheckBox *box : {m_bold, m_italic, m_underline, m_strikethrough})
        styleForm->addRow(box);
    vertical->addWidget(styleBox);

    auto *editorBox = new QGroupBox(tr("Text Editor"), this);
    editorBox->setObjectName(QStringLiteral("groupBox_4"));
    auto *editorForm = new QFormLayout(editorBox);
    m_tabSpacing = new QSpinBox(editorBox);
    m_tabSpacing->setObjectName(QStringLiteral("sbTabSpacing"));
    m_tabSpacing->setMaximumWidth(60);
    // The spin box clamps later values to this range, those from the settings included: a stored
    // 40 shows as 16, and OK then stores 16.
    m_tabSpacing->setRange(2, 16);
    m_tabSpacing->setValue(8);
    editorForm->addRow(tr("Tab Spacing"), m_tabSpacing);
    vertical->addWidget(editorBox);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    vertical->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TextDefaults::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TextDefaults::reject);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Its usual size, or more where the words of the language in use need it.
    setFixedSize(size().expandedTo(vertical->totalMinimumSize()));
}

TextDefaults::~TextDefaults() = default;

void TextDefaults::loadSettings()
{
    QSettings s = settings();
    QFont font;
    const QString stored = s.value(QLatin1String(kFontKey)).toString();
    // The fallback's family and its size of 10 are both entries of the boxes, so the look-ups
    // below find them.
    if (stored.isEmpty() || !font.fromString(stored)) // nothing stored is no error to report
        font = QFont(QStringLiteral("Courier New"), 10, QFont::Normal, false);
    // findText() gives -1 for a family that is not in the list, which leaves the box without a
    // choice. The size works the same way: 12 is found, while 13 empties the box.
    m_family->setCurrentIndex(m_family->findText(font.family(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    m_size->setCurrentIndex(
        m_size->findText(QString::number(font.pointSize()), Qt::MatchExactly | Qt::MatchCaseSensitive));
    m_bold->setChecked(font.bold());
    m_italic->setChecked(font.italic());
    m_underline->setChecked(font.underline());
    m_strikethrough->setChecked(font.strikeOut());
    // A stored value that is no number becomes 0 in toInt() and shows as 2, the lower end of the
    // range.
    m_tabSpacing->setValue(s.value(QLatin1String(kTabKey), 8).toInt());
}

// Reads the controls as they stand, so before the first loadSettings() it gives the first entries
// of the boxes, Arial at 6 points, with no style set.
QFont TextDefaults::font() const
{
    QFont font;
    font.setFamily(m_family->currentText());
    // An empty size gives 0, which the font refuses: it keeps its default size.
    const int size = m_size->currentText().toInt(nullptr, 10);
    if (size > 0)
        font.setPointSize(size);
    font.setBold(m_bold->isChecked());
    font.setItalic(m_italic->isChecked());
    font.setUnderline(m_underline->isChecked());
    font.setStrikeOut(m_strikethrough->isChecked());
    return font;
}

int TextDefaults::tabSpacing() const
{
    return m_tabSpacing->value();
}

void TextDefaults::saveSettings()
{
    QSettings s = settings();
    // toString() writes the form that fromString() in loadSettings() reads back, so the two must
    // change together.
    s.setValue(QLatin1String(kFontKey), font().toString());
    s.setValue(QLatin1String(kTabKey), m_tabSpacing->value());
    KrFileWriter::syncSettings(s);
}

void TextDefaults::accept()
{
    // Saved before the base class closes the dialog and emits accepted(), so whoever reads the
    // settings on that signal finds the new values.
    saveSettings();
    QDialog::accept();
}

void TextDefaults::showEvent(QShowEvent *event)
{
    // Loaded before the base class handles the event, so the controls hold the stored values by
    // the time the dialog is painted.
    loadSettings();
    QDialog::showEvent(event);
}

#include "moc_textdefaults.cpp"
