/*
 * Builds a modal dialog of tick boxes for putting the whiteboard's tool bars back to their
 * defaults, and runs the chosen resets when OK is pressed. The constructor creates the boxes at
 * fixed places and connects the button box to accept and reject. The whiteboard is called only in
 * accept, so ticking a box does nothing by itself and Cancel leaves the tool bars as they were.
 */
#include "resetdialog.h"

#include "whiteboard/window/whiteboardwindow.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QVBoxLayout>

namespace KR {

namespace {

QString resetText(const char *text)
{
    // The text arrives as a variable, so the translation tools cannot collect it here; callers
    // mark their literals with QT_TRANSLATE_NOOP under this same context, and the two must stay
    // equal.
    return QCoreApplication::translate("ResetDialog", text);
}

QCheckBox *checkBox(const char *text, QWidget *parent, int x, int y, int width, int height)
{
    auto *box = new QCheckBox(resetText(text), parent);
    box->setGeometry(x, y, width, height);
    return box;
}

} // namespace

ResetDialog::ResetDialog(QWidget *parent, WhiteBoardWindow *whiteboard)
    : QDialog(parent)
    , m_whiteboard(whiteboard)
{
    setObjectName(QStringLiteral("ResetDialog"));
    setWindowTitle(QCoreApplication::translate("ResetDialog", "Reset"));
    setWindowIcon(QIcon(QStringLiteral(":/wb/Resources/quillmark-new-logo.png")));
    setWindowModality(Qt::NonModal);
    setModal(true);
    resize(348, 202);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(2, 2, 2, 2);
    auto *outer = new QGroupBox(this);
    // The boxes inside are placed by hand, not by a layout, so the group cannot work out its own
    // height. The lowest one ends at 130 + 32 = 162, which 165 just covers.
    outer->setMinimumHeight(165);

    auto *settingsBox = new QGroupBox(QCoreApplication::translate("ResetDialog", "Toolbar Settings"), outer);
    // The areas are stacked by coordinates: this one covers 3 to 83, the next 83 to 128, and the
    // frame starts at 130. Changing one height means moving those below it.
    settingsBox->setGeometry(6, 3, 324, 80);
    settingsBox->setFixedHeight(80);
    // No colour or tool setting has a reset of its own: these boxes are shown but never chosen.
    m_resetColor = checkBox(QT_TRANSLATE_NOOP("ResetDialog", "Reset Color Toolbar to Default Colors"), settingsBox, 10, 20, 241, 17);
    m_resetHighlighter = checkBox(QT_TRANSLATE_NOOP("ResetDialog", "Reset Highlighter Toolbar to Default Colors"), settingsBox, 10, 40, 271, 17);
    m_resetTools = checkBox(QT_TRANSLATE_NOOP("ResetDialog", "Reset Tools Toolbar to Default Tools Settings"), settingsBox, 10, 60, 231, 17);
    for (QCheckBox *box : {m_resetColor, m_resetHighlighter, m_resetTools})
        box->setEnabled(false);

    auto *locationsBox = new QGroupBox(QCoreApplication::translate("ResetDialog", "Toolbar Locations"), outer);
    locationsBox->setGeometry(6, 83, 324, 45);
    locationsBox->setFixedHeight(45);
    m_resetAllLocations = checkBox(QT_TRANSLATE_NOOP("ResetDialog", "Reset All to Default Locations"), locationsBox, 10, 20, 211, 17);

    auto *frame = new QFrame(outer);
    frame->setGeometry(6, 130, 324, 32);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    frame->setLineWidth(0);
    m_resetAll = checkBox(QT_TRANSLATE_NOOP("ResetDialog", "Reset All to Default Colors, Settings and Locations"), frame, 10, 10, 311, 16);

    QFont font = m_resetAll->font();
    font.setPointSize(8);
    for (QCheckBox *box : {m_resetAll, m_resetAllLocations, m_resetColor, m_resetHighlighter, m_resetTools})
        box->setFont(font);

    layout->addWidget(outer);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &ResetDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &ResetDialog::reject);
}

ResetDialog::~ResetDialog() = default;

void ResetDialog::accept()
{
    if (m_whiteboard) {
        // Each box is tested on its own, so ticking this one together with the locations box runs
        // resetToolbarLocations twice.
        if (m_resetAll->isChecked()) {
            m_whiteboard->resetColorToolBar();
            m_whiteboard->resetToolbarLocations();
            m_whiteboard->resetToolbars();
        }
        if (m_resetColor->isChecked())
            m_whiteboard->resetColorToolBar();
        if (m_resetTools->isChecked())
            m_whiteboard->resetToolbars();
        if (m_resetAllLocations->isChecked())
            m_whiteboard->resetToolbarLocations();
    }
    // Closes last, so the resets have been called before the dialog reports its result.
    QDialog::accept();
}

void ResetDialog::reject()
{
    QDialog::reject();
}

} // namespace KR
