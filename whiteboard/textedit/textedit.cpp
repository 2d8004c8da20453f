#include "textedit.h"

#include "texteditcontent.h"

#include "whiteboard/items/textediting.h"
#include "whiteboard/minitoolbars/textminitoolbar.h"
#include "whiteboard/shapes/safetextedit.h"
#include "whiteboard/shapes/text.h"

#include <QtCore/QMimeData>
#include <QtCore/QSettings>
#include <QtCore/QtMath>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QFontMetrics>
#include <QtGui/QMoveEvent>
#include <QtGui/QResizeEvent>
#include <QtGui/QScreen>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QShortcut>
#include <QtWidgets/QSizeGrip>

namespace KR {

namespace {
QTextCharFormat::VerticalAlignment verticalOf(bool superscript, bool subscript)
{
    if (superscript)
        return QTextCharFormat::AlignSuperScript;
    if (subscript)
        return QTextCharFormat::AlignSubScript;
    return QTextCharFormat::AlignNormal;
}
} // namespace

TextEdit::TextEdit(QWidget *parent, TextEditing *document, const QString &text)
    : QDialog(parent)
    , m_document(document)
{
    setObjectName(QStringLiteral("TextEdit"));
    setWindowModality(Qt::NonModal);
    setModal(false);
    resize(218, 107);
    setAcceptDrops(false);
    setWindowIcon(QIcon(QStringLiteral(":/wb/Resources/quillmark-new-logo.png")));
    setAutoFillBackground(true);
    setWindowTitle(tr("Text Editor"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 6, 6);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFixedSize(60, 26);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    auto *buttons = new QHBoxLayout(frame);
    buttons->setSpacing(0);
    buttons->setContentsMargins(0, 0, 0, 0);
    auto *cancel = new QPushButton(frame);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setIcon(QIcon(QStringLiteral(":/wb/Resources/exit-wb.png")));
    cancel->setIconSize(QSize(20, 20));
    cancel->setFlat(true);
    cancel->setAutoDefault(true);
    cancel->setToolTip(tr("Cancel"));
    auto *done = new QPushButton(frame);
    done->setObjectName(QStringLiteral("acceptButton"));
    done->setIcon(QIcon(QStringLiteral(":/wb/Resources/filesave.png")));
    done->setIconSize(QSize(20, 20));
    done->setFlat(true);
    done->setDefault(false);
    done->setToolTip(tr("Done"));
    buttons->addWidget(cancel);
    buttons->addWidget(done);
    // The size grip has a place of its own in the button row, right of the buttons: the dialog's
    // own grip lies over the corner, which in a narrow editor is the Done button.
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(0);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addWidget(frame);
    buttonRow->addStretch(1);
    m_sizeGrip = new QSizeGrip(this);
    buttonRow->addWidget(m_sizeGrip, 0, Qt::AlignRight | Qt::AlignBottom);
    m_sizeGrip->installEventFilter(this);
    grid->addLayout(buttonRow, 1, 0);
    grid->setContentsMargins(0, 0, 0, 0);

    m_miniToolbar = new TextMiniToolbar(this);
    m_miniToolbar->installEventFilter(this);
    const Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::BypassGraphicsProxyWidget;
    setParent(parent, flags);
    m_miniToolbar->setParent(parent, flags);
    setAttribute(Qt::WA_MacAlwaysShowToolWindow);
    m_miniToolbar->setAttribute(Qt::WA_MacAlwaysShowToolWindow);

    m_content = new TextEditContent(this);
    // The slide sizes the editor to the text; the field must not hold it larger.
    m_content->setMinimumSize(1, 1);
    // The editor grows with the text instead: a new line or a longer one never scrolls it aside.
    m_content->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_content->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->addWidget(m_content, 0, 0);
    setFocusProxy(m_content);
    setWrapWidth(-1);
    connect(m_content->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &TextEdit::fitToText);

    connect(done, &QPushButton::clicked, this, &TextEdit::accept);
    connect(cancel, &QPushButton::clicked, this, &TextEdit::reject);
    connect(m_miniToolbar, &TextMiniToolbar::boldChanged, this, &TextEdit::textBold);
    connect(m_miniToolbar, &TextMiniToolbar::italicChanged, this, &TextEdit::textItalic);
    connect(m_miniToolbar, &TextMiniToolbar::strikeoutChanged, this, &TextEdit::textStrikeout);
    connect(m_miniToolbar, &TextMiniToolbar::superscriptChanged, this, &TextEdit::textSuperscript);
    connect(m_miniToolbar, &TextMiniToolbar::subscriptChanged, this, &TextEdit::textSubscript);
    connect(m_miniToolbar, &TextMiniToolbar::underlineChanged, this, &TextEdit::textUnderline);
    connect(m_miniToolbar, &TextMiniToolbar::highlighterChanged, this, &TextEdit::textHighlight);
    connect(m_miniToolbar, &TextMiniToolbar::fontFamilyChanged, this, &TextEdit::textFamily);
    connect(m_miniToolbar, &TextMiniToolbar::fontSizeComboboxChanged, this, &TextEdit::textSize);
    connect(m_miniToolbar, QOverload<Qt::Alignment>::of(&TextMiniToolbar::alignmentChanged), this,
            &TextEdit::textAlign);
    connect(m_content, &QTextEdit::currentCharFormatChanged, this, &TextEdit::currentCharFormatChanged);
    connect(m_content, &QTextEdit::cursorPositionChanged, this, &TextEdit::cursorPositionChanged);
    connect(m_content, &TextEditContent::accepted, this, &TextEdit::accept);
    connect(m_miniToolbar, &TextMiniToolbar::foregroundColorChanged, this, &TextEdit::textColor);
    connect(m_miniToolbar, &TextMiniToolbar::backgroundColorChanged, this, &TextEdit::highlighterColorChanged);
    connect(m_content, &QTextEdit::selectionChanged, this, &TextEdit::setDirty);
    connect(m_content, &QTextEdit::textChanged, this, &TextEdit::setDirty);
    // Typing ends any use of the grip, also one whose release the window manager kept.
    connect(m_content, &QTextEdit::textChanged, this, [this] { m_gripHeld = false; });

    m_content->setHtml(text);
    m_content->selectAll();
    m_loading = false;

    m_boldShortcut = new QShortcut(QKeySequence::Bold, this, nullptr, nullptr, Qt::WindowShortcut);
    m_italicShortcut = new QShortcut(QKeySequence::Italic, this, nullptr, nullptr, Qt::WindowShortcut);
    m_underlineShortcut = new QShortcut(QKeySequence::Underline, this, nullptr, nullptr, Qt::WindowShortcut);
    connect(m_boldShortcut, &QShortcut::activated, this, &TextEdit::boldShortCut);
    connect(m_italicShortcut, &QShortcut::activated, this, &TextEdit::italicShortCut);
    connect(m_underlineShortcut, &QShortcut::activated, this, &TextEdit::underlineShortCut);

    textBackgroundColor(m_highlighterColour);
    backgroundColorChanged(m_highlighterColour);

    connect(m_content, &TextEditContent::highlighting, this, &TextEdit::textHighlight);
    connect(m_content, &TextEditContent::SignalInsertFromMimeData, this, &TextEdit::SlotInsertFromMimeData);
}

TextEdit::~TextEdit()
{
    // The bar is a window of the editor's parent: it goes with the editor.
    delete m_miniToolbar;
    // A new text still in the editor never reached a slide, so nothing else owns it. The editor
    // can go first (with its window) while the slide lives on.
    if (m_isNew && m_textItem && !m_textItem->scene())
        delete m_textItem;
}

// --- A turn ---

void TextEdit::startEditing(const QString &html, bool selectAll, const QFont &font, Qt::Alignment alignment)
{
    m_loading = true;
    m_miniToolbar->setHighlighterChecked(false);
    activateWindow();
    setFocus();
    m_content->setFocus();
    m_content->setHtml(html);
    QTextCursor cursor(m_content->document());
    if (selectAll)
        cursor.select(QTextCursor::Document);
    else
        cursor.setPosition(m_content->toPlainText().size());
    m_content->setTextCursor(cursor);
    if (m_isNew) {
        SafeTextEdit scratch(html);
        scratch.selectAll();
        scratch.setAlignment(alignment);
        QTextCharFormat format;
        format.setFont(font);
        QTextCursor all = scratch.textCursor();
        all.mergeCharFormat(format);
        scratch.mergeCurrentCharFormat(format);
        m_content->setHtml(scratch.toHtml());
        currentCharFormatChanged(scratch.textCursor().charFormat());
        QTextCursor whole(m_content->document());
        whole.select(QTextCursor::Document);
        m_content->setTextCursor(whole);
        alignmentChanged(alignment);
    } else {
        currentCharFormatChanged(m_content->textCursor().charFormat());
    }
    m_content->setFocus();
    m_loading = false;
    m_initialTextWidth = m_textItem ? m_textItem->textWidth() : 0;
    m_initialHtml = html;
    if (m_textItem && m_textItem->tabSpacing() == -1)
        applyDefaultTabStop(font);
    fitToText();
    show();
    activateWindow();
}

void TextEdit::applyDefaultTabStop(const QFont &font)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                       QStringLiteral("CorvaView"));
    const int n = settings.value(QStringLiteral("wb_DefaultTabSpacing"), 8).toInt();
    m_content->setTabStopDistance(QFontMetrics(font).horizontalAdvance(QLatin1Char(' ')) * n);
}

void TextEdit::setTabStopWidth(int width)
{
    m_content->setTabStopDistance(width);
}

int TextEdit::tabStopWidth() const
{
    return int(m_content->tabStopDistance());
}

QFont TextEdit::currentFont() const
{
    return m_content->currentFont();
}

QString TextEdit::plainText() const
{
    return m_content->toPlainText();
}

QString TextEdit::html() const
{
    return m_content->toHtml();
}

double TextEdit::contentWidth() const
{
    return m_wrapWidth;
}

void TextEdit::setWrapWidth(double width)
{
    m_wrapWidth = width > 0 && qIsFinite(width) ? width : -1;
    if (m_wrapWidth > 0) {
        // The width the item will wrap at, whatever room the editor's buttons need.
        m_content->setLineWrapMode(QTextEdit::FixedPixelWidth);
        m_content->setLineWrapColumnOrWidth(qMax(1, int(m_wrapWidth)));
    } else {
        m_content->setLineWrapMode(QTextEdit::NoWrap);
    }
    fitToText();
}

void TextEdit::fitToText()
{
    if (m_fitting)
        return;
    QTextDocument *document = m_content->document();
    // The text's own width where it grows (the used width, margins included), else the width it
    // wraps at; the field's frame around it and the button row below.
    const double textWidth = m_wrapWidth > 0 ? m_wrapWidth : document->size().width();
    const int frame = 2 * m_content->frameWidth();
    QSize size(qCeil(textWidth) + frame, qCeil(document->size().height()) + frame + ButtonRowHeight);
    size = size.expandedTo(minimumSizeHint());
    const QRect area = screenArea();
    if (!area.isEmpty())
        size = size.boundedTo(area.size());
    if (size == this->size())
        return;
    m_fitting = true;
    resize(size);
    m_fitting = false;
    // Grown by a long line or many of them, an editor opened near the screen's right or bottom
    // edge would put its last characters (and its buttons) out of reach: it moves back instead.
    if (m_placed)
        keepOnScreen();
}

QPoint TextEdit::textInset() const
{
    // The field is the layout's first cell, at the editor's corner; the buttons lie below it.
    const int inset = m_content->frameWidth() + qRound(m_content->document()->documentMargin());
    return QPoint(inset, inset);
}

QSizeF TextEdit::documentSize() const
{
    return m_content->document()->size();
}

void TextEdit::setContentSize(const QRect &rect)
{
    m_content->setMinimumSize(rect.size());
    m_content->setMaximumSize(rect.size());
    m_content->setGeometry(0, 0, rect.width(), rect.height());
}

void TextEdit::selectAll()
{
    m_content->selectAll();
}

// --- Formatting ---

void TextEdit::mergeFormat(const QTextCharFormat &format)
{
    QTextCursor cursor = m_content->textCursor();
    cursor.mergeCharFormat(format);
    m_content->mergeCurrentCharFormat(format);
}

void TextEdit::refocus()
{
    activateWindow();
    setFocus();
}

void TextEdit::textBold(bool on)
{
    QTextCharFormat format;
    format.setFontWeight(on ? 75 : 50);
    mergeFormat(format);
    refocus();
}

void TextEdit::textItalic(bool on)
{
    QTextCharFormat format;
    format.setFontItalic(on);
    mergeFormat(format);
    refocus();
}

void TextEdit::textUnderline(bool on)
{
    QTextCharFormat format;
    format.setFontUnderline(on);
    mergeFormat(format);
    refocus();
}

void TextEdit::textStrikeout(bool on)
{
    QTextCharFormat format;
    format.setFontStrikeOut(on);
    mergeFormat(format);
    refocus();
}

void TextEdit::textSuperscript(bool on)
{
    QTextCharFormat format;
    format.setVerticalAlignment(on ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignNormal);
    mergeFormat(format);
    refocus();
}

void TextEdit::textSubscript(bool on)
{
    QTextCharFormat format;
    format.setVerticalAlignment(on ? QTextCharFormat::AlignSubScript : QTextCharFormat::AlignNormal);
    mergeFormat(format);
    refocus();
}

void TextEdit::textFamily(QString family)
{
    QTextCharFormat format;
    format.setFontFamily(family);
    mergeFormat(format);
    refocus();
}

void TextEdit::textSize(int size)
{
    if (size < 1)
        return;
    QTextCharFormat format;
    format.setFontPointSize(size);
    mergeFormat(format);
    refocus();
}

void TextEdit::boldShortCut()
{
    textBold(!m_miniToolbar->isBold());
}

void TextEdit::italicShortCut()
{
    textItalic(!m_miniToolbar->isItalic());
}

void TextEdit::underlineShortCut()
{
    textUnderline(!m_miniToolbar->isUnderline());
}

void TextEdit::textColor(QColor colour)
{
    if (!colour.isValid())
        return;
    QTextCharFormat format;
    format.setForeground(QBrush(colour, Qt::SolidPattern));
    mergeFormat(format);
    m_content->mergeCurrentCharFormat(format);
    colorChanged(colour);
    m_content->setTextCursor(m_content->textCursor());
    refocus();
}

void TextEdit::setTextColor(QColor colour, bool selectAll)
{
    // The colour a turn starts with is part of filling the editor: it makes nothing dirty.
    const bool wasLoading = m_loading;
    m_loading = true;
    m_miniToolbar->setTextColor(colour);
    textColor(colour);
    if (selectAll)
        m_content->selectAll();
    m_loading = wasLoading;
}

void TextEdit::colorChanged(QColor colour)
{
    m_miniToolbar->setTextColor(colour);
}

void TextEdit::textHighlight(bool on)
{
    m_highlighting = on;
    if (on) {
        textBackgroundColor(m_highlighterColour);
    } else {
        textBackgroundColor(QColor(Qt::transparent));
        m_miniToolbar->setHighlighterChecked(false);
    }
    refocus();
}

void TextEdit::textBackgroundColor(QColor colour)
{
    if (!colour.isValid() || !m_highlighting)
        return;
    QTextCharFormat format;
    if (colour == QColor(Qt::transparent)) {
        format.setBackground(Qt::NoBrush);
    } else if (m_content->currentCharFormat().background().color() == colour) {
        format.setBackground(Qt::NoBrush);
    } else {
        format.setBackground(QBrush(colour, Qt::SolidPattern));
        m_highlighterColour = colour;
    }
    mergeFormat(format);
    QTextCursor cursor = m_content->textCursor();
    cursor.clearSelection();
    m_content->setTextCursor(cursor);
    refocus();
}

void TextEdit::highlighterColorChanged(QColor colour)
{
    m_highlighterColour = colour;
    refocus();
}

void TextEdit::backgroundColorChanged(QColor colour)
{
    m_miniToolbar->setHighlighterColor(colour);
}

void TextEdit::cursorPositionChanged()
{
    if (m_highlighting) {
        textBackgroundColor(m_miniToolbar->highlighterColor());
    } else if (m_content->document()->isEmpty()) {
        QTextCharFormat format;
        format.setBackground(Qt::NoBrush);
        mergeFormat(format);
    }
    alignmentChanged(m_content->alignment());
}

void TextEdit::currentCharFormatChanged(const QTextCharFormat &format)
{
    if (m_content->document()->isEmpty()) {
        QFont font(format.fontFamily(), m_miniToolbar->fontSize(), m_miniToolbar->isBold() ? 75 : -1,
                   m_miniToolbar->isItalic());
        m_miniToolbar->setVerticalAlignment(format.verticalAlignment());
        fontChanged(font);
    } else {
        m_miniToolbar->setVerticalAlignment(format.verticalAlignment());
        fontChanged(format.font());
        colorChanged(format.foreground().color());
    }
}

QTextCharFormat TextEdit::toolbarFormat() const
{
    QTextCharFormat format;
    format.setFontPointSize(m_miniToolbar->fontSize());
    format.setFontWeight(m_miniToolbar->isBold() ? 75 : 50);
    format.setFontItalic(m_miniToolbar->isItalic());
    format.setFontStrikeOut(m_miniToolbar->isStrikeout());
    format.setFontUnderline(m_miniToolbar->isUnderline());
    format.setVerticalAlignment(verticalOf(m_miniToolbar->isSuperscript(), m_miniToolbar->isSubscript()));
    return format;
}

void TextEdit::fontChanged(QFont font)
{
    if (m_miniToolbar->setCurrentFont(font))
        return;
    QTextCharFormat format = toolbarFormat();
    format.setFontFamily(m_miniToolbar->fontFamily());
    if (m_highlighting)
        format.setBackground(QBrush(m_miniToolbar->highlighterColor(), Qt::SolidPattern));
    format.setForeground(QBrush(m_miniToolbar->textColor(), Qt::SolidPattern));
    mergeFormat(format);
}

void TextEdit::alignmentChanged(Qt::Alignment alignment)
{
    m_miniToolbar->setAlignment(alignment);
}

void TextEdit::textAlign(Qt::Alignment alignment)
{
    m_content->setAlignment(alignment);
    m_alignmentChanged = true;
    refocus();
}

void TextEdit::setDirty()
{
    if (m_loading)
        return;
    m_dirty = true;
    if (m_content->toPlainText() != QLatin1String("Enter Text") && m_document)
        m_document->scheduleLiveText();
}

void TextEdit::SlotInsertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    QTextCharFormat format = toolbarFormat();
    format.setFont(m_miniToolbar->currentFont());
    format.setFontPointSize(m_miniToolbar->fontSize());
    format.setFontWeight(m_miniToolbar->isBold() ? 75 : 50);
    // The whole text is escaped, ampersands included: pasted text is text, never markup.
    QString html = source->text().toHtmlEscaped();
    html.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    html.replace(QLatin1String("\n"), QLatin1String("<br/>"));
    html.replace(QLatin1String("\t"), QLatin1String("&nbsp;&nbsp;&nbsp;&nbsp;"));
    SafeTextEdit scratch(html);
    scratch.selectAll();
    QTextCursor all = scratch.textCursor();
    all.mergeCharFormat(format);
    scratch.mergeCurrentCharFormat(format);
    QTextCursor cursor = m_content->textCursor();
    cursor.insertHtml(scratch.toHtml());
    m_content->setTextCursor(cursor);
}

// --- Closing and placement ---

void TextEdit::accept()
{
    emit finished(1);
    hide();
}

void TextEdit::reject()
{
    emit finished(0);
    hide();
}

void TextEdit::showEvent(QShowEvent *event)
{
    if (m_document) {
        // The slide position the document gives lies a button row above the item. On the screen
        // the editor's text goes over the item's own (the buttons lie below the field), so the
        // text stays where it was typed once it is committed.
        QPoint at = pos() + QPoint(0, ButtonRowHeight) - textInset();
        if (m_textItem) {
            const int margin = qRound(m_textItem->QGraphicsTextItem::document()->documentMargin());
            at += QPoint(margin, margin);
        }
        move(m_document->slideToScreen(at));
    }
    // A text at a screen's edge (or on a slide scrolled partly out of view) would put the editor
    // where the user cannot reach it.
    keepOnScreen();
    QDialog::showEvent(event);
    // Placed before it is shown: a window moved once it is mapped can end where the window
    // manager puts new windows (the screen's top-left corner) instead of by the editor.
    placeBar();
    m_miniToolbar->show();
    placeBar();
    m_editorAt = pos();
    m_placed = true;
}

void TextEdit::keepOnScreen()
{
    const QRect area = screenArea();
    if (area.isEmpty())
        return;
    const QSize size = frameGeometry().size();
    const QPoint on(qBound(area.left(), x(), qMax(area.left(), area.right() + 1 - size.width())),
                    qBound(area.top(), y(), qMax(area.top(), area.bottom() + 1 - size.height())));
    if (on != pos())
        move(on);
}

QRect TextEdit::screenArea() const
{
    const QScreen *on = screen();
    return on ? on->availableGeometry() : QRect();
}

void TextEdit::placeBar()
{
    // Above the editor, or below it where the screen ends above (a text near the top of the
    // screen put the bar at y -55, out of sight), and on the screen sideways.
    // Laid out first: the bar is as large as its rows need once it is polished.
    if (!m_miniToolbar->isVisible())
        m_miniToolbar->adjustSize();
    const QSize bar = m_miniToolbar->frameGeometry().size();
    QPoint at = pos() - QPoint(0, bar.height());
    const QRect area = screenArea();
    if (!area.isEmpty()) {
        if (at.y() < area.top())
            at.setY(y() + frameGeometry().height());
        at.setX(qBound(area.left(), at.x(), qMax(area.left(), area.right() + 1 - bar.width())));
        at.setY(qBound(area.top(), at.y(), qMax(area.top(), area.bottom() + 1 - bar.height())));
    }
    m_barAt = at;
    m_miniToolbar->move(at);
}

void TextEdit::moveEvent(QMoveEvent *event)
{
    // The editor has no title bar either: a move the window system reports while it is shown
    // and that nobody asked for is the window manager placing it as a new window (at the
    // screen's top-left corner, far from its text), and is undone; a few times a turn at most.
    if (event->spontaneous() && isVisible() && m_placed && pos() != m_editorAt && m_editorReplaced < 3) {
        ++m_editorReplaced;
        move(m_editorAt);
        return;
    }
    if (!event->spontaneous())
        m_editorAt = pos();
    placeBar();
    QDialog::moveEvent(event);
}

void TextEdit::resizeEvent(QResizeEvent *event)
{
    placeBar();
    QDialog::resizeEvent(event);
    if (m_gripHeld && !m_fitting && isVisible() && event->oldSize().width() != event->size().width()) {
        // The user sets a width with the size grip: the text wraps there from now on. Other
        // changes are the window system's answers to the editor's own sizes, late ones among them.
        m_fitting = true;
        setWrapWidth(qMax(1, m_content->width() - 2 * m_content->frameWidth()));
        m_fitting = false;
        fitToText();
    }
    if (!m_loading && isVisible())
        m_dirty = true;
}

bool TextEdit::eventFilter(QObject *watched, QEvent *event)
{
    // The bar has no title bar, so nobody but the editor moves it on purpose: a window manager
    // that places it as a new window (at the screen's top-left) is undone. A few times a turn,
    // never a tug of war.
    if (watched == m_miniToolbar && event->type() == QEvent::Move && isVisible() && m_miniToolbar->isVisible()
        && m_miniToolbar->pos() != m_barAt && m_barReplaced < 3) {
        ++m_barReplaced;
        m_miniToolbar->move(m_barAt);
    }
    if (watched == m_sizeGrip) {
        if (event->type() == QEvent::MouseButtonPress)
            m_gripHeld = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            m_gripHeld = false;
    }
    return QDialog::eventFilter(watched, event);
}

void TextEdit::hideEvent(QHideEvent *event)
{
    m_gripHeld = false;
    m_barReplaced = 0;
    m_editorReplaced = 0;
    m_placed = false;
    m_miniToolbar->hide();
    m_dirty = false;
    m_initialTextWidth = 0;
    QDialog::hideEvent(event);
}

} // namespace KR

#include "moc_textedit.cpp"
