#pragma once
// TextEdit: the small frameless editor a slide opens over a text item, with its format bar
// floating just above it. It does not change the item: on Done or Cancel it reports 1 or 0 by
// finished(int), and the slide reads the result. Fonts keep to the bar's three families, and
// paste inserts plain text formatted as the bar says.

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtWidgets/QDialog>

class QMimeData;
class QShortcut;
class QSizeGrip;
class QTextCharFormat;

namespace KR {

class Text;
class TextEditContent;
class TextEditing;
class TextMiniToolbar;

class TextEdit : public QDialog
{
    Q_OBJECT
public:
    TextEdit(QWidget *parent, TextEditing *document, const QString &text);
    ~TextEdit() override;

    void setIsNew(bool isNew) { m_isNew = isNew; }
    bool isNew() const { return m_isNew; }
    bool isDirty() const { return m_dirty; }
    void setTextItem(Text *item) { m_textItem = item; }
    Text *textItem() const { return m_textItem; }
    double initialTextWidth() const { return m_initialTextWidth; }
    QString initialHtml() const { return m_initialHtml; }

    // Fills the editor for a turn and shows it. A new text is all formatted with font and
    // alignment and selected; an existing one gets the cursor at its end unless selectAll.
    void startEditing(const QString &html, bool selectAll, const QFont &font, Qt::Alignment alignment);
    // The settings' tab spacing times the width of a space in font.
    void applyDefaultTabStop(const QFont &font);
    void setTabStopWidth(int width);
    int tabStopWidth() const;
    QFont currentFont() const;
    QString plainText() const;
    QString html() const;
    // The width the text wraps at (the item's text width), -1 where it grows with what is typed.
    double contentWidth() const;
    // Width above 0: the text wraps there (a frame the user dragged, an item's own width). Else
    // it wraps nowhere and the editor grows with it. The editor takes the text's size either way.
    void setWrapWidth(double width);
    // Where the typed text begins inside the editor (its field's frame and the document's margin),
    // so that the editor lays its text over the slide's item.
    QPoint textInset() const;
    // The height of the row of buttons: the document opens the editor that much above the item.
    static constexpr int ButtonRowHeight = 28;
    QSizeF documentSize() const;
    void setContentSize(const QRect &rect);
    void selectAll();

    TextMiniToolbar *miniToolbar() const { return m_miniToolbar; }
    TextEditContent *content() const { return m_content; }
    QColor highlighterColour() const { return m_highlighterColour; }
    bool isHighlighting() const { return m_highlighting; }

public slots:
    void setTextColor(QColor colour, bool selectAll);
    void setTextColor(QColor colour) { setTextColor(colour, false); }
    void textAlign(Qt::Alignment alignment);
    void accept() override;
    void reject() override;
    void textBold(bool on);
    void textUnderline(bool on);
    void textItalic(bool on);
    void textStrikeout(bool on);
    void textSuperscript(bool on);
    void textSubscript(bool on);
    void textHighlight(bool on);
    void textFamily(QString family);
    void textSize(int size);
    void textColor(QColor colour);
    void textBackgroundColor(QColor colour);
    void fontChanged(QFont font);
    void alignmentChanged(Qt::Alignment alignment);
    void currentCharFormatChanged(const QTextCharFormat &format);
    void cursorPositionChanged();
    void setDirty();
    void colorChanged(QColor colour);
    void backgroundColorChanged(QColor colour);
    void highlighterColorChanged(QColor colour);
    void boldShortCut();
    void italicShortCut();
    void underlineShortCut();
    void SlotInsertFromMimeData(const QMimeData *source);

protected:
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The free area of the editor's screen (empty when it has none).
    QRect screenArea() const;
    // Moves the editor back onto its screen where it reaches past an edge.
    void keepOnScreen();
    // Puts the bar by the editor, on the screen.
    void placeBar();
    // Sizes the editor to its text (and its text to the wrap width), on the screen.
    void fitToText();
    void mergeFormat(const QTextCharFormat &format);
    void refocus();
    // The bar's font, size, toggles and vertical alignment as a character format.
    QTextCharFormat toolbarFormat() const;

    TextEditing *m_document;
    bool m_alignmentChanged = false;
    bool m_isNew = true;
    bool m_dirty = false;
    bool m_loading = true;
    bool m_highlighting = false;
    Text *m_textItem = nullptr;
    TextMiniToolbar *m_miniToolbar;
    TextEditContent *m_content;
    QShortcut *m_boldShortcut;
    QShortcut *m_italicShortcut;
    QShortcut *m_underlineShortcut;
    QColor m_highlighterColour = Qt::yellow;
    double m_initialTextWidth = 0;
    double m_wrapWidth = -1;
    bool m_fitting = false;
    bool m_gripHeld = false;
    // Where the editor last put its bar, and how often this turn it put it back there.
    QPoint m_barAt;
    int m_barReplaced = 0;
    // The same for the editor itself, once it is placed for a turn.
    QPoint m_editorAt;
    int m_editorReplaced = 0;
    bool m_placed = false;
    QSizeGrip *m_sizeGrip = nullptr;
    QString m_initialHtml;
};

} // namespace KR
