#pragma once
// DialogRecordInfo: "Recording Info", the small modal dialog that edits a recording's name and
// description. When a recording is about to start it also offers "Hide Dialog while Recording",
// whose last choice is kept in "pref_hide_start_record" (default on).

#include <QtWidgets/QDialog>

#include "service/crecordedsession.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class DialogRecordInfo : public QDialog
{
    Q_OBJECT
public:
    explicit DialogRecordInfo(QWidget *parent = nullptr);

    // Keeps a copy of the recording and shows its texts; the hide box only with showHide. 0.
    long setRecording(bool showHide, const CRecordedSession &recording);
    // The hide choice and the edited copy. 0.
    long getRecording(bool *hide, CRecordedSession &recording) const;
    void retranslate();

    QLineEdit *editName = nullptr;
    QLineEdit *editDescription = nullptr;
    QCheckBox *chkHide = nullptr;
    QPushButton *btnSave = nullptr;
    QPushButton *btnCancel = nullptr;

public slots:
    void SlotBtnSave();
    void SlotBtnCancel();

private:
    QLabel *m_lblName = nullptr;
    QLabel *m_lblDescription = nullptr;
    CRecordedSession m_recording;
    bool m_hide = true;
};
