#pragma once
// TextDefaults: the dialog of the default look of new texts (family, size, bold, italic,
// underline, strike-through) and the editor's tab spacing. It reads the settings each time it is
// shown and writes them on OK.

#include <QtGui/QFont>
#include <QtWidgets/QDialog>

class QCheckBox;
class QComboBox;
class QSpinBox;

class TextDefaults : public QDialog
{
    Q_OBJECT
public:
    explicit TextDefaults(QWidget *parent = nullptr);
    ~TextDefaults() override;

    void loadSettings();
    void saveSettings();
    // The font the controls make; the settings are not touched.
    QFont font() const;
    int tabSpacing() const;

    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QComboBox *m_family;
    QComboBox *m_size;
    QCheckBox *m_bold;
    QCheckBox *m_italic;
    QCheckBox *m_underline;
    QCheckBox *m_strikethrough;
    QSpinBox *m_tabSpacing;
};
