#pragma once
// PointerDialog: the small tool window of the pointer options. The local pointer follows the mouse
// or moves on a click; the presenter also chooses whether guests may point, whether names are shown
// next to the pointers and whether the pointers are relayed to everybody, locks and clears the
// pointers and stores these choices as defaults (six wb_ keys). Each choice becomes one call on the
// whiteboard window, which keeps the pointer table and sends the messages.

#include <QtWidgets/QWidget>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QPushButton;
class QRadioButton;

namespace KR {

class WhiteBoardWindow;

class PointerDialog : public QWidget
{
    Q_OBJECT
public:
    PointerDialog(WhiteBoardWindow *whiteboard, bool presenter);
    ~PointerDialog() override;

    // Applies the stored defaults, once per dialog; later calls do nothing.
    void loadSettings();
    void setPresenterLayout(bool presenter);
    // Mirrors the window's mode: 0 checks "Follows Mouse", 1 "Click to Point", others neither.
    void setPointerMode(int mode);
    // A peer's names choice: checks the matching button and applies it.
    void setShowPointerNames(bool show);
    void moveToDefaultPosition();
    QPoint defaultPosition() const;

    int pointerMode() const { return m_pointerMode; }
    bool pointerNamesShown() const { return m_namesShown; }
    bool pointersVisibleToOthers() const { return m_visibleToOthers; }
    bool isLocked() const { return m_locked; }

    // The widgets, by their object names, for the window and tests.
    QCheckBox *cbMyPointer = nullptr;
    QRadioButton *rbClickToPoint = nullptr;
    QRadioButton *rbFollowsMouse = nullptr;
    QCheckBox *cbGuestPointers = nullptr;
    QCheckBox *cbVisibleToMe = nullptr;
    QCheckBox *cbVisibleToOthers = nullptr;
    QRadioButton *rbDontDisplayNames = nullptr;
    QRadioButton *rbDisplayNames = nullptr;
    QPushButton *btnLockPointers = nullptr;
    QPushButton *btnClearPointers = nullptr;
    QPushButton *btnSetAsDefault = nullptr;
    QPushButton *btnRestoreDefaults = nullptr;
    QFrame *frameMyPointer = nullptr;
    QFrame *frameGuestPointers = nullptr;
    QFrame *framePointersButtons = nullptr;
    QFrame *frameDefaultButtons = nullptr;
    QButtonGroup *buttonGroupMyPointer = nullptr;
    QButtonGroup *buttonGroupDisplayNames = nullptr;

public slots:
    void slotLockPointersTriggered();
    void slotPointerStateChanged(QAbstractButton *button);
    void slotGuestPointersToggled(bool on);
    void slotGuestPointerNamesShown(QAbstractButton *button);
    void slotPointersVisibleToOthers(bool visible);
    void slotClearPointers();
    void slotWriteDefaultSettings();
    void slotResetToDefaultSettings();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildForm();
    void showLockState();
    QSize layoutSize() const;

    WhiteBoardWindow *m_whiteboard;
    bool m_locked = false;
    bool m_presenterLayout;
    int m_pointerMode = 1;
    bool m_namesShown = false;
    bool m_settingsLoaded = false;
    bool m_visibleToOthers = false;
};

} // namespace KR
