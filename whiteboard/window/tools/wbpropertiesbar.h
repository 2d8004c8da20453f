#pragma once
// WbPropertiesBar: the widgets of the whiteboard window's Properties tool bar (pen width, polygon
// sides, fill style) and of its font frame (family, size, style and alignment buttons), built once
// and shown or hidden by group. It only builds and arranges them; what they mean and what a change
// does is WbToolState's, which connects to them after building. Its texts follow the language.

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>

class QAction;
class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolBar;
class QWidget;

namespace KR {

class WbPropertiesBar : public QObject
{
    Q_OBJECT
public:
    // The style entries keep their untranslated names ("Outline", "Filled", "Solid") under this
    // role: the code asks for an entry by name, whatever the language shows.
    static constexpr int FillStyleNameRole = Qt::UserRole + 1;

    WbPropertiesBar() = default;
    // The tool bar may sit in the client's scene, which hands it back or deletes it first.
    ~WbPropertiesBar() override;

    // The tool bar, without parent, with its width, sides and style groups (hidden); restore, when
    // given, goes last (hidden). Once only: later calls do nothing and answer false.
    bool buildToolBar(QAction *restore);
    // The font frame, third widget of the tool bar, its controls hidden. Needs the tool bar; once
    // only: later calls do nothing and answer false.
    bool buildFontFrame();

    // The widgets setFontControlsVisible shows and hides (none before the font frame).
    QList<QWidget *> fontControls() const;
    void setFontControlsVisible(bool visible);
    void setFontControlsEnabled(bool enabled);
    // Before the tool bar is built this does nothing.
    void setGroupsVisible(bool width, bool sides, bool style);
    // Puts the bar's texts in the current language (also on every language change of the bar).
    void retranslate();

    QPointer<QToolBar> toolBar;
    QFrame *widthGroup = nullptr;
    QLabel *widthLabel = nullptr;
    QSpinBox *widthSpin = nullptr;
    QFrame *sidesGroup = nullptr;
    QLabel *sidesLabel = nullptr;
    QSpinBox *sidesSpin = nullptr;
    QFrame *styleGroup = nullptr;
    QLabel *styleLabel = nullptr;
    QComboBox *styleCombo = nullptr;
    QFrame *fontFrame = nullptr;
    QLabel *fontLabel = nullptr;
    QComboBox *fontFamilyCombo = nullptr;
    QLabel *fontSizeLabel = nullptr;
    QComboBox *fontSizeCombo = nullptr;
    QLabel *fontStyleLabel = nullptr;
    QFrame *fontStyleFrame = nullptr;
    QLabel *fontAlignLabel = nullptr;
    QFrame *fontAlignFrame = nullptr;
    QButtonGroup *fontStyleGroup = nullptr;
    QButtonGroup *fontAlignGroup = nullptr;
    QPushButton *boldButton = nullptr;
    QPushButton *italicButton = nullptr;
    QPushButton *underlineButton = nullptr;
    QPushButton *strikeButton = nullptr;
    QPushButton *alignLeftButton = nullptr;
    QPushButton *alignCenterButton = nullptr;
    QPushButton *alignRightButton = nullptr;
    QPushButton *alignJustifyButton = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace KR
