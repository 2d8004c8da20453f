#pragma once
// RecorderForm: the recorder's form (name line, playback and record buttons, position slider,
// recordings table, status line). DialogRecord owns it and drives every widget; the form itself
// never stays on screen: each show hides it again at once, so its state is only read.

#include <QtWidgets/QDialog>

class KrLineEdit;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSlider;
class QStandardItemModel;
class RecordedTableView;

class RecorderForm : public QDialog
{
    Q_OBJECT
public:
    explicit RecorderForm(QWidget *parent = nullptr);

    void retranslate();
    // The twelve buttons in the form's order (play group, then manage, more, refresh).
    QList<QPushButton *> buttons() const;

    KrLineEdit *editName = nullptr;
    QPushButton *btnPlayGotoBegin = nullptr;
    QPushButton *btnPlayStepBack = nullptr;
    QPushButton *btnPlayFastBack = nullptr;
    QPushButton *btnRecordStart = nullptr;
    QPushButton *btnPlayStart = nullptr;
    QPushButton *btnPlayStop = nullptr;
    QPushButton *btnPlayFastForward = nullptr;
    QPushButton *btnPlayStepForward = nullptr;
    QPushButton *btnPlayGotoEnd = nullptr;
    QPushButton *btnManage = nullptr;
    QPushButton *btnMore = nullptr;
    QPushButton *btnRefresh = nullptr;
    QSlider *sliderPlayback = nullptr;
    RecordedTableView *tblRecorded = nullptr;
    QLabel *lblRecord = nullptr;
    QLabel *lblPlay = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPushButton *addButton(QHBoxLayout *row, const char *name, const char *icon);
};
