#pragma once
// ResetDialog: puts the whiteboard's tool bars back to their defaults. Only the places of the
// tool bars have a reset; the colour and tool setting boxes are shown but cannot be chosen.

#include <QtWidgets/QDialog>

class QCheckBox;
class QDialogButtonBox;

namespace KR {

class WhiteBoardWindow;

class ResetDialog : public QDialog
{
    Q_OBJECT
public:
    // whiteboard may be null: OK then only closes.
    ResetDialog(QWidget *parent, WhiteBoardWindow *whiteboard);
    ~ResetDialog() override;

    QCheckBox *resetColorBox() const { return m_resetColor; }
    QCheckBox *resetHighlighterBox() const { return m_resetHighlighter; }
    QCheckBox *resetToolsBox() const { return m_resetTools; }
    QCheckBox *resetAllLocationsBox() const { return m_resetAllLocations; }
    QCheckBox *resetAllBox() const { return m_resetAll; }

public slots:
    void accept() override;
    void reject() override;

private:
    WhiteBoardWindow *m_whiteboard;
    QCheckBox *m_resetColor = nullptr;
    QCheckBox *m_resetHighlighter = nullptr;
    QCheckBox *m_resetTools = nullptr;
    QCheckBox *m_resetAllLocations = nullptr;
    QCheckBox *m_resetAll = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};

} // namespace KR
