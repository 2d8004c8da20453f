#pragma once
// SharingMenu: the small frameless pop-up a moderator opens from the arrow of the start-sharing
// button. It lists the other participants and offers three ways of sharing: a copy of the current
// slide for the chosen participants (mode 0), a copy and the presentation for one (1), or the
// presentation for one (2). It only collects the choice; Ok emits SignalAccepted.

#include <QtWidgets/QWidget>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;

class SharingMenu : public QWidget
{
    Q_OBJECT
public:
    enum Mode { ShareCopy = 0, ShareCopyAndPresent = 1, ChangePresenter = 2 };

    explicit SharingMenu(QWidget *parent);
    ~SharingMenu() override;

    // The call ids (upper case) of the selected participants, in list order.
    QStringList selectedCallGuids() const;
    int sharingMode() const;
    void addParticipant(const QString &callGuid, const QString &displayName);
    // The first participant with that call id, in any case; nothing when none.
    void removeParticipant(const QString &callGuid);
    void clearParticipants();

    QListWidget *list() const { return m_list; }
    QCheckBox *selectAllBox() const { return m_selectAll; }
    QPushButton *okButton() const { return m_ok; }
    QRadioButton *modeButton(int mode) const;

signals:
    void SignalAccepted();

public slots:
    void SlotAccepted();
    void SlotRejected();
    void SlotRadioButtonClicked(QAbstractButton *button);
    void SlotSelectAll(bool select);
    void SlotSelectionChanged();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void retranslate();

    QGroupBox *m_group;
    QButtonGroup *m_modes;
    QRadioButton *m_shareCopy;
    QRadioButton *m_shareAndPresent;
    QRadioButton *m_changePresenter;
    QListWidget *m_list;
    QCheckBox *m_selectAll;
    QPushButton *m_cancel;
    QPushButton *m_ok;
};
