// The client in every language it ships: the language menu switches the main window, the
// preferences and the whiteboard window at run time, the loader reports a missing file only when
// it is missing, and no label, button, check box, group title, column header or placeholder of
// those windows, the login window, the support dialog, the file manager and the whiteboard's text
// formatting bar is cut off in any language, nor a text or button of the main window's scene as a
// signed-in user sees it, nor the chat field's placeholder when the meeting allows no public chat
// (run once at 1x and once at 2x, QT_SCALE_FACTOR=2; the program's own style).

#include <QtTest/QtTest>

#include "partsneighbours.h"
#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/startup/krstateengine.h"
#include "app/startup/tqapp.h"
#include "mainwindow/dialogs/dialogsupport.h"
#include "mainwindow/hosts/sessionswindowhost.h"
#include "panels/chat/chatdockwidget.h"
#include "panels/chat/krtextedit.h"
#include "sessions/dialogfiles.h"
#include "whiteboard/minitoolbars/textminitoolbar.h"
#include "widgets/krstyle.h"
#include "mainwindow/mainwindowparts.h"
#include "meeting/meetingroster.h"
#include "panels/login/login.h"
#include "mainwindow/scene/mainscene.h"
#include "qmlui/scene/krwidgethost.h"
#include "mainwindow/tq4.h"
#include "mainwindow/tq4class.h"
#include "preferences/setup.h"
#include "whiteboard/window/whiteboardwindow.h"
#include "tests/support/localservers.h"
#include "tests/support/shortruntime.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QXmlStreamReader>
#include <QtQuick/QQuickItem>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QTabWidget>

namespace {

// Message boxes are counted by title and answered at once.
class TitleSeam : public KrDialogSeam
{
public:
    int exec(QMessageBox *box) override
    {
        titles << box->windowTitle();
        return QMessageBox::Ok;
    }
    void show(QMessageBox *box) override { titles << box->windowTitle(); }
    QStringList titles;
};

QString languagesFolder() { return QString::fromLocal8Bit(qgetenv("KR_SOURCE_DIR")) + QStringLiteral("/resources/translations"); }

// The languages that ship: one translation file each in the tree, compiled into the resources.
QStringList shippedLanguages()
{
    QStringList codes;
    for (const QString &file :
         QDir(languagesFolder()).entryList({QStringLiteral("lang_*.ts")}, QDir::Files, QDir::Name))
        codes << file.mid(5, file.size() - 8);
    return codes;
}

// The source texts that a language's file translates into something else (in every context it
// names them): a window text equal to one of them must not stay as it is.
QSet<QString> textsTranslatedAway(const QString &code)
{
    QFile file(languagesFolder() + QStringLiteral("/lang_%1.ts").arg(code));
    QSet<QString> changed, kept;
    if (!file.open(QIODevice::ReadOnly))
        return changed;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == QLatin1String("translation")) {
            const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            (translation.isEmpty() || translation == source ? kept : changed).insert(source);
        }
    }
    return changed - kept;
}

// Every text a user reads in a window, by the object that shows it.
QMap<QString, QString> shownTexts(QWidget *window)
{
    QMap<QString, QString> texts;
    QHash<QString, int> seen;
    auto put = [&texts, &seen](const QObject *object, const char *what, const QString &text) {
        // Keyed by what shows it, counted in creation order: the same key in every build.
        const QString kind = QStringLiteral("%1 %2 %3")
                                 .arg(object->metaObject()->className(), object->objectName(), QLatin1String(what));
        const int n = seen[kind]++;
        if (!text.isEmpty())
            texts.insert(kind + QLatin1Char(' ') + QString::number(n), text);
    };
    put(window, "title", window->windowTitle());
    for (QAction *action : window->findChildren<QAction *>()) {
        put(action, "text", action->text());
        put(action, "tip", action->toolTip() == QString(action->text()).remove(QLatin1Char('&')) ? QString()
                                                                                                 : action->toolTip());
    }
    // Widgets the window keeps hidden show nothing.
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        put(button, "text", button->isVisibleTo(window) ? button->text() : QString());
        put(button, "tip", button->isVisibleTo(window) ? button->toolTip() : QString());
    }
    for (QLabel *label : window->findChildren<QLabel *>())
        put(label, "text", label->isVisibleTo(window) ? label->text() : QString());
    for (QGroupBox *box : window->findChildren<QGroupBox *>())
        put(box, "title", box->isVisibleTo(window) ? box->title() : QString());
    for (QMenu *menu : window->findChildren<QMenu *>())
        put(menu, "title", menu->title());
    for (QDockWidget *dock : window->findChildren<QDockWidget *>())
        put(dock, "title", dock->windowTitle());
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>())
        for (int i = 0; i < tabs->count(); ++i)
            texts.insert(QStringLiteral("tab %1 %2").arg(tabs->objectName()).arg(i), tabs->tabText(i));
    return texts;
}

// Every text the scene shows (its visible text items), by the named items above it.
QMap<QString, QString> sceneTexts(QQuickItem *root)
{
    QMap<QString, QString> texts;
    QHash<QString, int> seen;
    std::function<void(QQuickItem *, const QString &)> walk = [&](QQuickItem *item, const QString &path) {
        if (!item || !item->isVisible())
            return;
        const QString here = item->objectName().isEmpty() ? path : path + QLatin1Char('/') + item->objectName();
        if (item->inherits("QQuickText")) {
            const QString text = item->property("text").toString();
            const QString key = QStringLiteral("scene %1").arg(here);
            const int n = seen[key]++;
            if (!text.trimmed().isEmpty())
                texts.insert(key + QLatin1Char(' ') + QString::number(n), text);
        }
        for (QQuickItem *child : item->childItems())
            walk(child, here);
    };
    walk(root, QString());
    return texts;
}

// Whether widget lies in a scrolled area (its place there is the area's to show).
bool scrolled(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *w = widget->parentWidget(); w && w != window; w = w->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(w->parentWidget()) && w->objectName() == QLatin1String("qt_scrollarea_viewport"))
            return true;
    return false;
}

// The room a line edit draws its text in, as the line edit works it out.
QRect lineEditTextRoom(const QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    constexpr int horizontalMargin = 2; // QLineEdit's own
    return contents.marginsRemoved(edit->textMargins()).adjusted(horizontalMargin, 0, -horizontalMargin, 0);
}

// The labels, buttons, check boxes, group titles, column headers and placeholders a user sees
// that are given less room than their text needs, and the labels, buttons and fields that reach
// past the widget that holds them (cut off at its edge).
QStringList clippedWidgets(QWidget *window)
{
    QStringList clipped;
    QList<QWidget *> widgets;
    for (QLabel *label : window->findChildren<QLabel *>())
        if (!label->text().isEmpty() && label->pixmap(Qt::ReturnByValue).isNull())
            widgets << label;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (qobject_cast<QPushButton *>(button) || qobject_cast<QCheckBox *>(button)
            || qobject_cast<QRadioButton *>(button))
            if (!button->text().isEmpty())
                widgets << button;
    // A group's title is drawn where the style puts it, and cut at the end of that place: the
    // place holds the title's letters as drawn, inside the group.
    for (QGroupBox *box : window->findChildren<QGroupBox *>()) {
        if (!box->isVisibleTo(window) || box->title().isEmpty())
            continue;
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.textAlignment = box->alignment();
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        QString drawn = box->title();
        while (!drawn.isEmpty() && drawn.back().isSpace())
            drawn.chop(1); // blanks at the end show nothing
        const int needed = box->fontMetrics().size(Qt::TextShowMnemonic, drawn).width();
        if (!box->rect().contains(title) || title.width() < needed)
            clipped << QStringLiteral("%1 \"%2\": %3 wide, title at %4 to %5, needs %6")
                           .arg(box->objectName(), box->title())
                           .arg(box->width())
                           .arg(title.left())
                           .arg(title.right() + 1)
                           .arg(needed);
    }
    // A column's header text in its column (the header's own measure: text, margins, indicator).
    for (QHeaderView *header : window->findChildren<QHeaderView *>()) {
        if (!header->isVisibleTo(window) || !header->model())
            continue;
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section) || header->sectionSize(section) <= 0)
                continue;
            const int needed = header->sectionSizeHint(section);
            const int room = header->sectionSize(section);
            if ((header->orientation() == Qt::Horizontal ? room : header->width()) < needed)
                clipped << QStringLiteral("%1 column %2 \"%3\": %4 < %5")
                               .arg(header->parentWidget() ? header->parentWidget()->objectName() : QString())
                               .arg(section)
                               .arg(header->model()->headerData(section, header->orientation()).toString())
                               .arg(room)
                               .arg(needed);
        }
    }
    // An empty field's placeholder: one line in a line edit, wrapped lines in a text edit.
    for (QLineEdit *edit : window->findChildren<QLineEdit *>()) {
        if (!edit->isVisibleTo(window) || edit->placeholderText().isEmpty() || !edit->text().isEmpty())
            continue;
        const QRect room = lineEditTextRoom(edit);
        const int needed = edit->fontMetrics().horizontalAdvance(edit->placeholderText());
        if (room.width() < needed)
            clipped << QStringLiteral("%1 placeholder \"%2\": %3 < %4").arg(edit->objectName(), edit->placeholderText()).arg(room.width()).arg(needed);
    }
    for (QTextEdit *edit : window->findChildren<QTextEdit *>()) {
        if (!edit->isVisibleTo(window) || edit->placeholderText().isEmpty() || !edit->document()->isEmpty())
            continue;
        const int margin = int(edit->document()->documentMargin());
        const QRect room = edit->viewport()->rect().adjusted(margin, margin, -margin, -margin);
        const QRect needed = QFontMetrics(edit->viewport()->font())
                                 .boundingRect(QRect(room.topLeft(), QSize(room.width(), 100000)), Qt::AlignTop | Qt::TextWordWrap,
                                               edit->placeholderText());
        if (room.height() < needed.height())
            clipped << QStringLiteral("%1 placeholder \"%2\": %3 high < %4")
                           .arg(edit->objectName(), edit->placeholderText())
                           .arg(room.height())
                           .arg(needed.height());
    }
    for (QWidget *widget : qAsConst(widgets)) {
        if (!widget->isVisibleTo(window))
            continue;
        const QSize hint = widget->sizeHint();
        const QSize size = widget->size();
        auto *label = qobject_cast<QLabel *>(widget);
        const bool wraps = label && label->wordWrap();
        const bool narrow = !wraps && size.width() < hint.width();
        const bool low = wraps ? size.height() < label->heightForWidth(size.width()) : size.height() < hint.height();
        if (narrow || low)
            clipped << QStringLiteral("%1 \"%2\": %3x%4 < %5x%6")
                           .arg(widget->objectName(),
                                label ? label->text() : static_cast<QAbstractButton *>(widget)->text())
                           .arg(size.width())
                           .arg(size.height())
                           .arg(hint.width())
                           .arg(wraps ? label->heightForWidth(size.width()) : hint.height());
    }
    // Labels, buttons and fields whole inside what holds them (a scrolled area's contents aside).
    QList<QWidget *> placed;
    for (QWidget *widget : window->findChildren<QWidget *>())
        if (qobject_cast<QLabel *>(widget) || qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLineEdit *>(widget)
            || qobject_cast<QComboBox *>(widget) || qobject_cast<QTextEdit *>(widget))
            placed << widget;
    for (QWidget *widget : qAsConst(placed)) {
        QWidget *holder = widget->parentWidget();
        if (!holder || widget->isWindow() || !widget->isVisibleTo(window) || widget->size().isEmpty()
            || qobject_cast<QAbstractScrollArea *>(holder->parentWidget()) || scrolled(widget, window)
            || qobject_cast<QComboBox *>(holder) || qobject_cast<QLineEdit *>(holder) || qobject_cast<QAbstractButton *>(holder))
            continue;
        if (!holder->rect().contains(widget->geometry()))
            clipped << QStringLiteral("%1 %2 at %3,%4 %5x%6 reaches past %7 (%8x%9)")
                           .arg(QLatin1String(widget->metaObject()->className()), widget->objectName())
                           .arg(widget->x())
                           .arg(widget->y())
                           .arg(widget->width())
                           .arg(widget->height())
                           .arg(holder->objectName())
                           .arg(holder->width())
                           .arg(holder->height());
    }
    return clipped;
}

// The scene's texts and buttons a user sees cut: a text larger than its item where the item or
// an item around it clips, a text shortened (elided), or a button that reaches past what clips
// it or onto the window's edge, where its frame is lost against the window's own.
QStringList clippedSceneItems(QQuickItem *root)
{
    QStringList clipped;
    const QRectF window(0, 0, root->width(), root->height());
    std::function<void(QQuickItem *, QRectF, const QString &)> walk = [&](QQuickItem *item, QRectF visibleRoom, const QString &path) {
        if (!item || !item->isVisible() || item->opacity() <= 0 || item->width() <= 0 || item->height() <= 0)
            return;
        const QString here = item->objectName().isEmpty() ? path : path + QLatin1Char('/') + item->objectName();
        const QRectF at = item->mapRectToItem(root, QRectF(0, 0, item->width(), item->height()));
        const auto name = [&](const QRectF &r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        if (item->inherits("QQuickText") && !item->property("text").toString().trimmed().isEmpty()) {
            const QString text = item->property("text").toString();
            const qreal contentWidth = item->property("contentWidth").toReal();
            const qreal contentHeight = item->property("contentHeight").toReal();
            const int horizontal = item->property("effectiveHorizontalAlignment").toInt();
            const int vertical = item->property("verticalAlignment").toInt();
            const qreal x = horizontal & Qt::AlignRight ? item->width() - contentWidth
                : horizontal & Qt::AlignHCenter         ? (item->width() - contentWidth) / 2
                                                        : 0;
            const qreal y = vertical & Qt::AlignBottom ? item->height() - contentHeight
                : vertical & Qt::AlignVCenter          ? (item->height() - contentHeight) / 2
                                                       : 0;
            QRectF room = visibleRoom;
            if (item->clip())
                room &= at;
            const QRectF content = item->mapRectToItem(root, QRectF(x, y, contentWidth, contentHeight));
            if (item->property("truncated").toBool())
                clipped << QStringLiteral("scene %1 \"%2\": shortened").arg(here, text);
            else if (!room.adjusted(-0.5, -0.5, 0.5, 0.5).contains(content))
                clipped << QStringLiteral("scene %1 \"%2\": drawn at %3, shown %4").arg(here, text, name(content), name(room));
        }
        const QByteArray type = item->metaObject()->className();
        if (type.startsWith("ImageButton_QMLTYPE") || type.startsWith("TextImageButton_QMLTYPE")) {
            if (!visibleRoom.adjusted(-0.5, -0.5, 0.5, 0.5).contains(at))
                clipped << QStringLiteral("scene button %1 at %2: shown %3").arg(here, name(at), name(visibleRoom));
            else if (at.left() <= window.left() || at.right() >= window.right() || at.top() <= window.top() || at.bottom() >= window.bottom())
                clipped << QStringLiteral("scene button %1 at %2: on the window's edge (%3)").arg(here, name(at), name(window));
        }
        if (item->clip())
            visibleRoom &= at;
        for (QQuickItem *child : item->childItems())
            walk(child, visibleRoom, here);
    };
    walk(root, window, QString());
    return clipped;
}

tqApp *application() { return static_cast<tqApp *>(QCoreApplication::instance()); }

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void menuListsTheShippedLanguages();
    void menuMarksTheLanguageInUse_data();
    void menuMarksTheLanguageInUse();
    void startingInALanguageTranslatesEveryWindow();
    void switchingAtRunTime();
    void missingFileWarning_data();
    void missingFileWarning();
    void nothingIsCutOff_data();
    void nothingIsCutOff();

private:
    // Switches through the language menu and lets the windows take the change.
    void switchTo(const QString &code);
    QList<QWidget *> windows() const;
    QMap<QString, QString> texts() const;
    void build();

    TitleSeam m_seam;
    std::unique_ptr<MainWindowParts> m_parts;
    QMap<QString, QString> m_english;
    QHash<QString, QMap<QString, QString>> m_started;
};

void TestLanguages::initTestCase()
{
    QVERIFY(!shippedLanguages().isEmpty());
    KrTest::keepServersLocal(*Kr::settingsStore());
    Kr::setDialogSeam(&m_seam);
    // English is the texts themselves: there is no file to load.
    QVERIFY(!application()->loadTranslation(QStringLiteral("en")));
    build();
    m_english = texts();
    QVERIFY(m_english.size() > 100);
    // The scene's texts are among them.
    QVERIFY2(m_english.keys().filter(QRegularExpression(QStringLiteral("^scene "))).size() >= 5,
             qPrintable(QString::number(m_english.keys().filter(QRegularExpression(QStringLiteral("^scene "))).size())));
}

void TestLanguages::cleanupTestCase()
{
    m_parts.reset();
    Kr::setDialogSeam(nullptr);
    KrStateEngine::destroyInstance();
}

QList<QWidget *> TestLanguages::windows() const
{
    return {&m_parts->window(), &m_parts->setup(), m_parts->whiteboardWindow()};
}

void TestLanguages::switchTo(const QString &code)
{
    tq4Class &form = m_parts->window().form();
    const std::pair<QAction *, const char *> formLanguages[] = {{form.actionLangEnglish, "en"},
                                                               {form.actionLangPortuguese, "pt"},
                                                               {form.actionLangPolish, "pl"},
                                                               {form.actionLangChinese, "cn"},
                                                               {form.actionLangKorean, "ko"}};
    QAction *entry = nullptr;
    for (const auto &language : formLanguages)
        if (code == QLatin1String(language.second))
            entry = language.first;
    for (QAction *action : qAsConst(form.moreLanguageActions))
        if (action->data().toString() == code)
            entry = action;
    QVERIFY2(entry, qPrintable(QStringLiteral("no menu entry for ") + code));
    QVERIFY2(entry->isVisible(), qPrintable(QStringLiteral("the menu hides ") + code));
    entry->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
    QCOMPARE(tqApp::language(), code);
    QVERIFY(entry->isChecked());
    // The scene is laid out again at the window's size, not at its own smallest one.
    tq4 &window = m_parts->window();
    if (KrWidgetHost *view = m_parts->scene().view()) {
        QCOMPARE(view->geometry(), window.centralWidget()->geometry());
        if (auto *root = qobject_cast<QQuickItem *>(view->rootObject()))
            QCOMPARE(QSizeF(root->width(), root->height()), QSizeF(view->size()));
    }
}

void TestLanguages::menuListsTheShippedLanguages()
{
    tq4Class &form = m_parts->window().form();
    QStringList listed;
    for (QAction *action : form.menuSelect_Language->actions()) {
        if (!action->isVisible() || action->isSeparator() || action == form.actionLangNew)
            continue;
        const QString code = action == form.actionLangEnglish ? QStringLiteral("en")
            : action == form.actionLangPortuguese             ? QStringLiteral("pt")
            : action == form.actionLangPolish                 ? QStringLiteral("pl")
            : action == form.actionLangChinese                ? QStringLiteral("cn")
            : action == form.actionLangKorean                 ? QStringLiteral("ko")
                                                              : action->data().toString();
        listed << code;
    }
    listed.sort();
    QStringList expected = shippedLanguages() << QStringLiteral("en");
    expected.sort();
    QCOMPARE(listed, expected);

    // Each language shows a flag of its own: a picture, not the blank, and no two alike.
    const QImage blank = QIcon(tq4Class::imagePath("blank.png")).pixmap(16).toImage();
    QList<QImage> flags;
    for (QAction *action : form.menuSelect_Language->actions()) {
        if (!action->isVisible() || action->isSeparator() || action == form.actionLangNew)
            continue;
        const QImage flag = action->icon().pixmap(16).toImage();
        QVERIFY2(!flag.isNull() && flag != blank, qPrintable(action->objectName()));
        QVERIFY2(!flags.contains(flag), qPrintable(action->objectName()));
        flags << flag;
    }
}

// The language in use is the one marked, also at a first start, where the code is the system
// locale's name: exactly one entry carries the mark, and the menu shows its flag.
void TestLanguages::menuMarksTheLanguageInUse_data()
{
    QTest::addColumn<QString>("saved"); // pref_translation, as a first start stores the locale's name
    QTest::addColumn<QString>("marked"); // the language marked, "" for none
    QTest::newRow("en") << "en" << "en";
    QTest::newRow("en_US") << "en_US" << "en";
    QTest::newRow("de") << "de" << "de";
    QTest::newRow("de_DE") << "de_DE" << "de";
    QTest::newRow("de_AT") << "de_AT" << "de";
    QTest::newRow("pt_BR") << "pt_BR" << "pt";
    QTest::newRow("pl_PL") << "pl_PL" << "pl";
    QTest::newRow("fr_CA") << "fr_CA" << "fr";
    QTest::newRow("nl_BE") << "nl_BE" << "nl";
    QTest::newRow("af_ZA") << "af_ZA" << "af";
    QTest::newRow("ko_KR") << "ko_KR" << "ko";
    QTest::newRow("cn") << "cn" << "cn";
    QTest::newRow("zh_TW") << "zh_TW" << "zh";
    QTest::newRow("a language not shipped") << "es_ES" << "";
}

void TestLanguages::menuMarksTheLanguageInUse()
{
    QFETCH(QString, saved);
    QFETCH(QString, marked);
    application()->loadTranslation(QStringLiteral("pl") == saved ? QStringLiteral("en") : QStringLiteral("pl"));
    Kr::setSetting(QStringLiteral("pref_translation"), saved);
    application()->loadTranslation(QString());
    QCOMPARE(tqApp::language(), saved);
    build();
    tq4Class &form = m_parts->window().form();
    const QMap<QAction *, QString> codes = {{form.actionLangEnglish, "en"}, {form.actionLangPortuguese, "pt"},
                                            {form.actionLangPolish, "pl"},  {form.actionLangChinese, "cn"},
                                            {form.actionLangKorean, "ko"},  {form.actionLangNew, "new"}};
    QStringList checked;
    QIcon flag;
    for (QAction *action : form.menuSelect_Language->actions()) {
        if (action->isSeparator())
            continue;
        QVERIFY2(action->isCheckable(), qPrintable(action->objectName()));
        if (action->isChecked()) {
            checked << codes.value(action, action->data().toString());
            flag = action->icon();
        }
    }
    QCOMPARE(checked, marked.isEmpty() ? QStringList() : QStringList{marked});
    const QImage shown = form.menuSelect_Language->icon().pixmap(16).toImage();
    const QImage expected = (marked.isEmpty() ? QIcon(tq4Class::imagePath("blank.png")) : flag).pixmap(16).toImage();
    QVERIFY(shown == expected);
    application()->loadTranslation(QStringLiteral("en"));
    build();
}

QMap<QString, QString> TestLanguages::texts() const
{
    // A text shown in two places is kept twice.
    QMultiMap<QString, QString> all;
    for (QWidget *window : windows())
        all.unite(QMultiMap<QString, QString>(shownTexts(window)));
    if (KrWidgetHost *view = m_parts->scene().view())
        all.unite(QMultiMap<QString, QString>(sceneTexts(qobject_cast<QQuickItem *>(view->rootObject()))));
    return all;
}

void TestLanguages::build()
{
    m_parts.reset();
    KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours(application()));
    QVERIFY2(built.ok(), qPrintable(built.errorText()));
    m_parts = std::move(built).value();
    m_parts->initialize(QString(), {}, false);
    QVERIFY(m_parts->whiteboardWindow());
}

// A client started in a language (the saved one): every text with a translation is shown in it.
void TestLanguages::startingInALanguageTranslatesEveryWindow()
{
    m_seam.titles.clear();
    for (const QString &code : shippedLanguages()) {
        // The loader finds every shipped file in the resources.
        QVERIFY2(application()->loadTranslation(code), qPrintable(code));
        build();
        const QMap<QString, QString> now = texts();
        m_started.insert(code, now);
        const QSet<QString> translated = textsTranslatedAway(code);
        QStringList untranslated;
        for (auto it = m_english.cbegin(); it != m_english.cend(); ++it)
            if (now.value(it.key()) == it.value() && translated.contains(it.value()))
                untranslated << it.key() + QStringLiteral(": ") + it.value();
        if (!untranslated.isEmpty())
            qWarning().noquote() << code << "stays English:\n" << untranslated.join(QLatin1Char('\n'));
        QCOMPARE(untranslated.size(), 0);
    }
    QVERIFY2(m_seam.titles.isEmpty(), qPrintable(m_seam.titles.join(QLatin1Char('\n'))));
    application()->loadTranslation(QStringLiteral("en"));
    build();
    QCOMPARE(texts(), m_english);
}

// Switching through the language menu: every text of the window, the whiteboard window and the
// preferences that a start in that language shows translated follows at once (forms, menus built
// once such as the tray's and the chat view's, the whiteboard's style entries, standard buttons).
void TestLanguages::switchingAtRunTime()
{
    // Shown larger than its smallest size, so that a switch that lays out the scene at any other
    // size shows.
    m_parts->window().resize(1200, 900);
    m_parts->window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_parts->window()));
    for (const QString &code : shippedLanguages()) {
        switchTo(code);
        const QMap<QString, QString> now = texts();
        const QMap<QString, QString> started = m_started.value(code);
        QStringList stale;
        for (auto it = m_english.cbegin(); it != m_english.cend(); ++it)
            if (now.value(it.key()) == it.value() && started.value(it.key()) != it.value())
                stale << it.key() + QStringLiteral(": ") + it.value();
        QVERIFY2(stale.isEmpty(), qPrintable(code + QStringLiteral(" stays English until a restart:\n") + stale.join(QLatin1Char('\n'))));
    }
    switchTo(QStringLiteral("en"));
    const QMap<QString, QString> back = texts();
    QStringList differ;
    // Unnamed actions and menus come and go as windows rebuild their menus: named objects only.
    // Translating the forms again puts back the forms' own texts where the windows had set theirs
    // at the start (the whiteboard window's title, the developer action), as designed.
    const QStringList formOwned = {QStringLiteral("KR::WhiteBoardWindow SharedWhiteBoard title"),
                                   QStringLiteral("QAction actionDeveloper_Function text")};
    for (auto it = m_english.cbegin(); it != m_english.cend(); ++it)
        if (!it.key().section(QLatin1Char(' '), 1, 1).isEmpty() && !formOwned.contains(it.key().section(QLatin1Char(' '), 0, 2))
            && back.value(it.key()) != it.value())
            differ << it.key() + QStringLiteral(": ") + it.value() + QStringLiteral(" -> ") + back.value(it.key());
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QLatin1Char('\n'))));
}

void TestLanguages::missingFileWarning_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("besideProgram"); // a .qm file put beside the program, or none
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("warned");
    const QString shipped = shippedLanguages().value(0);
    QTest::newRow("shipped language") << shipped << QString() << true << false;
    QTest::newRow("shipped language, other files beside") << shipped << QStringLiteral("lang_xx.qm") << true << false;
    QTest::newRow("unknown code, nothing beside") << QStringLiteral("xx") << QString() << false << false;
    QTest::newRow("unknown code, other files beside") << QStringLiteral("xx") << QStringLiteral("lang_yy.qm") << false
                                                      << true;
    QTest::newRow("file beside the program") << QStringLiteral("xx") << QStringLiteral("lang_xx.qm") << true << false;
    QTest::newRow("new translation beside") << QStringLiteral("new") << QStringLiteral("lang_new.qm") << true << false;
    QTest::newRow("new translation missing") << QStringLiteral("new") << QString() << false << false;
    // English is the texts themselves: there is no file to load, and nothing to warn about.
    QTest::newRow("english") << QStringLiteral("en") << QString() << false << false;
}

void TestLanguages::missingFileWarning()
{
    QFETCH(QString, code);
    QFETCH(QString, besideProgram);
    QFETCH(bool, loaded);
    QFETCH(bool, warned);
    // Leave the current language, so that the loader really loads.
    application()->loadTranslation(shippedLanguages().value(0) == code ? QStringLiteral("en")
                                                                                : shippedLanguages().value(0));
    const QString beside = tqApp::appDirWithSlash() + besideProgram;
    if (!besideProgram.isEmpty()) {
        QFile::remove(beside);
        QVERIFY(QFile::copy(QStringLiteral(":/lang_%1.qm").arg(shippedLanguages().value(0)), beside));
        QFile::setPermissions(beside, QFile::ReadOwner | QFile::WriteOwner);
    }
    m_seam.titles.clear();
    const bool answer = application()->loadTranslation(code);
    if (!besideProgram.isEmpty())
        QFile::remove(beside);
    QCOMPARE(answer, loaded);
    QCOMPARE(tqApp::language(), code);
    if (warned)
        QCOMPARE(m_seam.titles, QStringList{QStringLiteral("E1010003: Error Loading Locale") + code});
    else
        QCOMPARE(m_seam.titles, QStringList());
    // The same code again keeps the translator and answers true.
    QVERIFY(application()->loadTranslation(code));
}

void TestLanguages::nothingIsCutOff_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("en") << QStringLiteral("en");
    for (const QString &code : shippedLanguages())
        QTest::newRow(qPrintable(code)) << code;
}

void TestLanguages::nothingIsCutOff()
{
    QFETCH(QString, code);
    switchTo(code);
    QStringList clipped;
    // The chat field of a meeting that allows no public chat (a playback's): its placeholder
    // says why nothing can be typed.
    auto *chat = qobject_cast<ChatDockWidget *>(m_parts->window().form().dockChat);
    QVERIFY(chat);
    const bool privateToGuests = m_parts->roster().chatPrivateToGuests();
    const bool publicAllowed = m_parts->roster().chatPublicAllowed();
    chat->setChatRules(false, false);
    chat->SlotChatToChanged(QCoreApplication::translate("ChatDockWidget", "Public Chat"));
    QVERIFY(!m_parts->window().form().editChatInput->placeholderText().isEmpty());
    KrWidgetHost *view = m_parts->scene().view();
    QVERIFY(view);
    auto *root = qobject_cast<QQuickItem *>(view->rootObject());
    QVERIFY(root);
    // In a meeting the chat takes its font size (10 points unless the user changed it).
    QQuickItem *chatInput = root->findChild<QQuickItem *>(QStringLiteral("chatInput"));
    QVERIFY(chatInput);
    QMetaObject::invokeMethod(chatInput, "setFontSize", Q_ARG(int, 10));
    // The windows of the languages' test, the login window, the support dialog, the file manager
    // and the whiteboard's text formatting bar.
    DialogFiles files(&m_parts->window(), &m_parts->sessions());
    KR::TextMiniToolbar textBar;
    QList<QWidget *> sized = windows();
    sized << &m_parts->login() << m_parts->supportDialog() << &files << &textBar;
    for (QWidget *window : qAsConst(sized)) {
        QVERIFY(window);
        window->show();
        // The scene lays itself out (and its hosted widgets with it) as it draws.
        if (window == &m_parts->window())
            view->view()->grabFramebuffer();
        if (auto *tabs = window->findChild<QTabWidget *>()) {
            // Every page of a tabbed window in turn.
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                QCoreApplication::processEvents();
                for (const QString &widget : clippedWidgets(window))
                    clipped << QStringLiteral("%1/%2: %3 (window %4x%5, at most %6x%7)")
                                   .arg(window->objectName(), tabs->tabText(i), widget)
                                   .arg(window->width())
                                   .arg(window->height())
                                   .arg(window->maximumWidth())
                                   .arg(window->maximumHeight());
            }
        } else {
            QCoreApplication::processEvents();
            for (const QString &widget : clippedWidgets(window))
                clipped << QStringLiteral("%1: %2").arg(window->objectName(), widget);
        }
        // The main window's scene as a signed-in user sees it: the top bar's buttons with and
        // without the whiteboard's, for a moderator and for others.
        if (window == &m_parts->window()) {
            QQuickItem *row = root->findChild<QQuickItem *>(QStringLiteral("sessionButtonRowRect"));
            QVERIFY(row);
            for (const char *state : {"wbBtnVisible", "wbBtnHidden"}) {
                for (bool moderator : {false, true}) {
                    row->setProperty("state", QString::fromLatin1(state));
                    QMetaObject::invokeMethod(root, "setModeratorButtons", Q_ARG(QVariant, moderator));
                    // Drawn once, so that the scene has laid itself out.
                    view->view()->grabFramebuffer();
                    for (const QString &item : clippedSceneItems(root))
                        clipped << QStringLiteral("%1 (%2%3): %4")
                                       .arg(window->objectName(), QLatin1String(state),
                                            moderator ? QStringLiteral(", moderator") : QString(), item);
                }
            }
            QMetaObject::invokeMethod(root, "setModeratorButtons", Q_ARG(QVariant, false));
        }
        window->hide();
    }
    chat->setChatRules(privateToGuests, publicAllowed);
    clipped.removeDuplicates();
    // Each on a line of its own: a test's failure message is cut short.
    for (const QString &line : qAsConst(clipped))
        qWarning().noquote() << code << "cut:" << line;
    QVERIFY2(clipped.isEmpty(), qPrintable(QStringLiteral("%1 at scale %2: %3 texts cut")
                                               .arg(code, qEnvironmentVariable("QT_SCALE_FACTOR", "1"))
                                               .arg(clipped.size())));
}

int main(int argc, char *argv[])
{
    // The application's channel stays apart from other tests' and from another copy of the suite
    // (see shortruntime.h): both this program and its second run at 2x build the application object.
    const std::unique_ptr<QTemporaryDir> runtime = keepRuntimeFolderShort();
    Kr::initSettings();
    int rc = 0;
    {
        tqApp app(argc, argv);
        // The program's own style, as start-up installs it.
        QApplication::setStyle(new KrStyle);
        TestLanguages test;
        rc = QTest::qExec(&test, argc, argv);
    }
    Kr::closeSettings();
    return rc;
}
#include "tst_languages.moc"
