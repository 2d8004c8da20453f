#pragma once
// TextMiniToolbar: the floating format bar above the text editor: font family and size, bold,
// italic, underline, strike-out, superscript and subscript, text colour, highlighter with its
// colour drop-down, and alignment. It reports the user's choices by signal; while the editor
// sets it from the text under the cursor it emits nothing.

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtWidgets/QWidget>

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace KR {

class ColorPickerDropdown;

class TextMiniToolbar : public QWidget
{
    Q_OBJECT
public:
    explicit TextMiniToolbar(QWidget *parent = nullptr);
    ~TextMiniToolbar() override;

    void setTextColor(const QColor &colour);
    void setHighlighterColor(const QColor &colour);
    // Shows the font's family, size and styles; false, changing nothing, when the family is none
    // of the bar's. A size not in the list shows "10".
    bool setCurrentFont(const QFont &font);
    // QTextCharFormat::VerticalAlignment values: 1 superscript, 2 subscript, else neither.
    void setVerticalAlignment(int alignment);
    // Exactly left, centre (horizontal and vertical), right or justify; other values change nothing.
    void setAlignment(Qt::Alignment alignment);
    void setHighlighterChecked(bool checked);

    bool isBold() const;
    bool isItalic() const;
    bool isUnderline() const;
    bool isStrikeout() const;
    bool isSuperscript() const;
    bool isSubscript() const;
    int fontSize() const;
    QColor textColor() const { return m_textColour; }
    QColor highlighterColor() const { return m_highlighterColour; }
    QString fontFamily() const { return m_fontFamily; }
    QFont currentFont() const;

    ColorPickerDropdown *colourDropDown() const { return m_colourDropDown; }

signals:
    void boldChanged(bool on);
    void italicChanged(bool on);
    void underlineChanged(bool on);
    void strikeoutChanged(bool on);
    void superscriptChanged(bool on);
    void subscriptChanged(bool on);
    void highlighterChanged(bool on);
    void fontFamilyChanged(QString family);
    void fontSizeComboboxChanged(int size);
    void foregroundColorChanged(QColor colour);
    void backgroundColorChanged(QColor colour);
    void alignmentChanged(Qt::Alignment alignment);

public slots:
    void boldClicked(bool on);
    void italicClicked(bool on);
    void underlineClicked(bool on);
    void strikeoutClicked(bool on);
    void superscriptClicked(bool on);
    void subscriptClicked(bool on);
    void highlighterClicked(bool on);
    void fontChanged(QString family);
    void fontSizeChanged(int index);
    void foregroundColorClicked();
    void alignmentChanged(QAction *action);
    void highlighterColorChanged(QColor colour);
    void highlighterNoColor();
    void highlighterStopHighlighting();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPushButton *makeToggle(const char *name, const char *icon, const QString &toolTip);

    QString m_fontFamily;
    QPushButton *m_textColorButton;
    QComboBox *m_familyBox;
    QComboBox *m_sizeBox;
    QLabel *m_highlighterSwatch;
    QToolButton *m_highlighterButton;
    QPushButton *m_bold;
    QPushButton *m_italic;
    QPushButton *m_underline;
    QPushButton *m_strikeout;
    QPushButton *m_superscript;
    QPushButton *m_subscript;
    QToolButton *m_align;
    QAction *m_alignLeftAction;
    QAction *m_alignCenterAction;
    QAction *m_alignRightAction;
    QAction *m_justifyAction;
    QColor m_textColour = Qt::black;
    QColor m_highlighterColour = Qt::white;
    ColorPickerDropdown *m_colourDropDown;
    bool m_updating = false;
    bool m_subscriptBusy = false;
    bool m_superscriptBusy = false;
};

} // namespace KR
