#pragma once
// KrHelpPanel: the help hint of a dock (a centred text and an action button) shown inside a
// container that the dock provides; pressing the button reports which hint was shown.

#include <QtCore/QObject>
#include <QtCore/QPointer>

class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

enum EHelpPanel {
    HelpPanelNone = 0,
    HelpPanelAccountSetup = 1,
    HelpPanelCreateSession = 2,
    HelpPanelUpgrade = 3
};
Q_DECLARE_METATYPE(EHelpPanel)

class KrHelpPanel : public QObject
{
    Q_OBJECT
public:
    KrHelpPanel();

    // Builds the hint inside the container (once per container); null does nothing.
    void setContainer(QWidget *container);
    // Shows the hint, or hides it for HelpPanelNone; empty texts take the hint's default texts.
    // Without a container nothing happens.
    void setHelp(EHelpPanel id, const QString &text, const QString &buttonText);
    EHelpPanel current() const { return m_current; }
    QLabel *label() const { return m_label; }
    QPushButton *button() const { return m_button; }

signals:
    void SignalHelpPanel(EHelpPanel id);

public slots:
    void SlotButtonClicked();

private:
    QPointer<QWidget> m_container;
    QVBoxLayout *m_layout = nullptr;
    QLabel *m_label = nullptr;
    QPushButton *m_button = nullptr;
    EHelpPanel m_current = HelpPanelNone;
};
