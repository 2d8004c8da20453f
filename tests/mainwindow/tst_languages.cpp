// The client in every language it ships: the language menu switches the main window, the
// preferences and the whiteboard window at run time, the loader reports a missing file only when
// it is missing, and no label, button, check box or group title of those windows, the login window
// and the support dialog is cut off in any language (run once at 1x and once at 2x, QT_SCALE_FACTOR=2).

#include <QtTest/QtTest>

#include "partsneighbours.h"
#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/startup/krstateengine.h"
#include "app/startup/tqapp.h"
#include "mainwindow/dialogs/dialogsupport.h"
#include "mainwindow/mainwindowparts.h"
#include "panels/login/login.h"
#include "mainwindow/scene/mainscene.h"
#include "qmlui/scene/krwidgethost.h"
#include "mainwindow/tq4.h"
#include "mainwindow/tq4class.h"
#include "preferences/setup.h"
#include "whiteboard/window/whiteboardwindow.h"
#include "tests/support/localservers.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QXmlStreamReader>
#include <QtQuick/QQuickItem>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QGroupBox>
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

// The labels, buttons and check boxes a user sees that are smaller than their text needs.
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
    // A group's title is drawn where the style puts it: inside the group, whole.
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
        if (!box->rect().contains(title))
            clipped << QStringLiteral("%1 \"%2\": %3 wide < title to %4").arg(box->objectName(), box->title()).arg(box->width()).arg(title.right() + 1);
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
    // The windows of the languages' test, and the login window and the support dialog.
    QList<QWidget *> sized = windows();
    sized << &m_parts->login() << m_parts->supportDialog();
    for (QWidget *window : qAsConst(sized)) {
        QVERIFY(window);
        window->show();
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
        window->hide();
    }
    clipped.removeDuplicates();
    QVERIFY2(clipped.isEmpty(), qPrintable(QStringLiteral("%1 at scale %2:\n").arg(code, qEnvironmentVariable("QT_SCALE_FACTOR", "1"))
                                            + clipped.join(QLatin1Char('\n'))));
}

int main(int argc, char *argv[])
{
    Kr::initSettings();
    int rc = 0;
    {
        tqApp app(argc, argv);
        TestLanguages test;
        rc = QTest::qExec(&test, argc, argv);
    }
    Kr::closeSettings();
    return rc;
}
#include "tst_languages.moc"
