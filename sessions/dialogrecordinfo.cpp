/*
 * Builds a small form around a private copy of a recording. setRecording loads the copy and the
 * fields, SlotBtnSave moves the field texts back into the copy, and getRecording hands the copy
 * out, so after a cancel it returns the recording as it stood before the edit. The hide choice is
 * kept beside it in m_hide: read from the settings once at construction, offered in the check box,
 * and written back when a save changes it.
 */
#include "sessions/dialogrecordinfo.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "app/core/kr.h"

namespace {
const QString kHideKey = QStringLiteral("pref_hide_start_record");
} // namespace

DialogRecordInfo::DialogRecordInfo(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogRecordInfoClass"));
    resize(458, 110);
    setMinimumSize(450, 110);
    // With the minimum height also 110 the height is fixed, so the user and retranslate can change
    // the width alone.
    setMaximumHeight(110);
    setFocusPolicy(Qt::ClickFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setModal(true);
    setWindowIcon(QIcon(QStringLiteral(":/Images/Resources/quillmark-new-logo.png")));

    auto *top = new QVBoxLayout(this);
    top->setObjectName(QStringLiteral("formLayout"));
    top->setSpacing(6);
    top->setContentsMargins(6, 6, 6, 6);
    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    grid->setContentsMargins(6, 6, 0, 6);
    m_lblName = new QLabel(this);
    m_lblName->setObjectName(QStringLiteral("lblName"));
    editName = new QLineEdit(this);
    editName->setObjectName(QStringLiteral("editName"));
    m_lblDescription = new QLabel(this);
    m_lblDescription->setObjectName(QStringLiteral("lblDescription"));
    editDescription = new QLineEdit(this);
    editDescription->setObjectName(QStringLiteral("editDescription"));
    // The ampersand in a label's text works as a shortcut through the buddy: it moves the focus to
    // that label's field.
    m_lblName->setBuddy(editName);
    m_lblDescription->setBuddy(editDescription);
    grid->addWidget(m_lblName, 0, 0);
    grid->addWidget(editName, 0, 1);
    grid->addWidget(m_lblDescription, 1, 0);
    grid->addWidget(editDescription, 1, 1);
    top->addLayout(grid);
    top->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("hboxLayout"));
    buttons->setSpacing(6);
    buttons->setContentsMargins(0, 0, 0, 0);
    chkHide = new QCheckBox(this);
    chkHide->setObjectName(QStringLiteral("chkHide"));
    btnSave = new QPushButton(this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    // Return in either text field then saves the dialog.
    btnSave->setDefault(true);
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(chkHide);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(btnSave);
    buttons->addWidget(btnCancel);
    top->addLayout(buttons);
    setTabOrder(editName, editDescription);
    setTabOrder(editDescription, chkHide);
    setTabOrder(chkHide, btnSave);
    setTabOrder(btnSave, btnCancel);
    // Must follow the building of the labels, buttons and layout, since it sets their texts and
    // then measures the layout.
    retranslate();

    connect(btnSave, &QPushButton::clicked, this, &DialogRecordInfo::SlotBtnSave);
    connect(btnCancel, &QPushButton::clicked, this, &DialogRecordInfo::SlotBtnCancel);
    m_hide = Kr::settingBool(kHideKey, true);
    hide();
}

void DialogRecordInfo::retranslate()
{
    setWindowTitle(QCoreApplication::translate("DialogRecordInfoClass", "Recording Info"));
    m_lblName->setText(QCoreApplication::translate("DialogRecordInfoClass", "&Name"));
    m_lblDescription->setText(QCoreApplication::translate("DialogRecordInfoClass", "&Description"));
    chkHide->setText(QCoreApplication::translate("DialogRecordInfoClass", "Hide Dialog while Recording"));
    btnSave->setText(QCoreApplication::translate("DialogRecordInfoClass", "Save"));
    btnCancel->setText(QCoreApplication::translate("DialogRecordInfoClass", "Cancel"));
    // Wide enough for the words of the language in use (the check box's are long in some).
    setMinimumWidth(qMax(450, layout()->minimumSize().width()));
    if (width() < minimumWidth())
        resize(minimumWidth(), height());
}

long DialogRecordInfo::setRecording(bool showHide, const CRecordedSession &recording)
{
    // The whole record is kept, not just the two texts, so getRecording returns its other members
    // unchanged.
    m_recording = recording;
    editName->setText(recording.n);
    editDescription->setText(recording.d);
    chkHide->setVisible(showHide);
    // Set even when the box is hidden, because SlotBtnSave reads it either way. A tick left from a
    // cancelled edit would otherwise be stored without the user seeing it.
    chkHide->setChecked(m_hide);
    return 0;
}

long DialogRecordInfo::getRecording(bool *hide, CRecordedSession &recording) const
{
    // hide may be null when only the recording is wanted. Text typed but not saved is in neither
    // result.
    if (hide)
        *hide = m_hide;
    recording = m_recording;
    return 0;
}

void DialogRecordInfo::SlotBtnSave()
{
    // Spaces at both ends are dropped, so "  Demo " is kept as "Demo"; a blank field becomes an
    // empty text and is still accepted.
    m_recording.n = editName->text().trimmed();
    m_recording.d = editDescription->text().trimmed();
    const bool hide = chkHide->isChecked();
    if (hide != m_hide) {
        m_hide = hide;
        Kr::setSetting(kHideKey, hide);
    }
    // Comes last, so that whoever reacts to the acceptance already finds the new texts and hide
    // choice in getRecording.
    accept();
}

void DialogRecordInfo::SlotBtnCancel()
{
    reject();
    hide();
}
