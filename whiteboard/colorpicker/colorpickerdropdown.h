#pragma once
// ColorPickerDropdown: the pop-up menu of the text editor's highlighter button: fifteen named
// colour swatches and the wide buttons "No Color" and "Stop Highlighting".

#include <QtGui/QColor>
#include <QtWidgets/QMenu>

class QAbstractButton;
class QButtonGroup;
class QPushButton;

namespace KR {

class ColorPickerDropdown : public QMenu
{
    Q_OBJECT
public:
    // The property of a swatch button that holds its colour.
    static const char *const SwatchColorProperty;

    explicit ColorPickerDropdown(QWidget *parent = nullptr);
    ~ColorPickerDropdown() override;

signals:
    void changeColor(QColor colour);
    void noColor();
    void stopHighlighting();

public slots:
    void clickedColor(QAbstractButton *button);
    void noColorClicked();
    void stopHighlightingClicked();

private:
    QButtonGroup *m_colorButtonGroup;
    QPushButton *m_noColor;
    QPushButton *m_stopHighlighting;
};

} // namespace KR
