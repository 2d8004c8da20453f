// The client's dialogs, tool bars and panels in English, German (long words) and Chinese (other
// glyphs): every label, button and check box shown holds its whole text. A failure names the
// widget, its text and the room it lacks.

#include <QtTest/QtTest>

#include "app/core/kr.h"
#include "mainwindow/dialogs/dialogabout.h"
#include "mainwindow/dialogs/dialogsupport.h"
#include "panels/presentation/presentationoptionswidget.h"
#include "sessions/dialogrecordinfo.h"
#include "sessions/recorderform.h"
#include "whiteboard/textedit/textdefaults.h"
#include "whiteboard/window/tools/colorpicker.h"
#include "widgets/dialoghidewindow.h"
#include "quietsupportservice.h"

#include <QtCore/QLibraryInfo>
#include <QtCore/QTranslator>
#include <QtGui/QTextDocument>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QStyleOptionGroupBox>
#include <QtWidgets/QToolButton>

#include <functional>
#include <memory>

namespace {

// Builds each dialog, bar or panel in each language, shows it and measures whether its texts fit
// the room they were given. A data row pairs a language with a maker; the test installs the
// translators, runs the maker, lets the layout settle and passes the widget to clippedTexts. That
// walks the widget tree and asks shortfall about each shown widget, where an empty answer means
// the text fits. The order matters: translators go in before the widget is built and come out
// after it is gone. The host below only lets the colour picker be built.
struct PickerHost : KR::IColorPickerHost
{
    bool isUpdatingColors() const override { return false; }
    void setCurrentSecondaryColor(const QColor &) override {}
    void RequestQmlViewUpdate() override {}
};

// A button's text as drawn: the accelerator's marker gone.
QString drawnText(QString text)
{
    // A doubled "&" stands for a real one, so it is set aside before the single markers are
    // removed: "Save && &Close" becomes "Save & Close". Removing the markers first would lose
    // both.
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Measures line by line, because horizontalAdvance does not break at a newline and would add the
// lines together. An empty text gives 0.
int widestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

// What a widget's text lacks to show whole ("" when it fits): wider than the room a one-line
// text has, or taller than the room a wrapped text has.
QString shortfall(QWidget *widget)
{
    const QFontMetrics metrics(widget->font());
    // An exact fit counts as fitting. A need of 120 with a room of 100 gives "width needs 120 px,
    // has 100".
    const auto lacks = [](const char *what, int needed, int room) {
        return needed > room ? QStringLiteral("%1 %2 px, has %3").arg(QLatin1String(what)).arg(needed).arg(room)
                             : QString();
    };
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (label->text().isEmpty())
            return {};
        // The indent is -1 when unset, so it is raised to 0. A margin of 2 with no indent takes 4
        // px from the width.
        const int inset = label->margin() * 2 + qMax(label->indent(), 0);
        // The frame is already outside contentsRect. Only the size of the result is used, so it
        // does not matter that everything is taken off the right and bottom edges.
        const QRect room = label->contentsRect().adjusted(0, 0, -inset, -label->margin() * 2);
        // For AutoText this makes the same guess as Qt, so that tags are not measured as if they
        // were drawn.
        const bool rich = label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        if (rich) {
            QTextDocument document;
            document.setDefaultFont(label->font());
            // A QTextDocument brings a margin of its own, which would be counted as room the text
            // needs.
            document.setDocumentMargin(0);
            document.setHtml(label->text());
            if (label->wordWrap()) {
                // The width must be set before the size is read: the height is then that of the
                // wrapped text. Without it the size gives the unwrapped width, which the other
                // branch uses.
                document.setTextWidth(room.width());
                return lacks("height needs", qCeil(document.size().height()), room.height());
            }
            return lacks("width needs", qCeil(document.size().width()), room.width());
        }
        if (label->wordWrap()) {
            // With the wrap flag the text breaks at the room's width and the result grows
            // downwards past the room, so its height can be compared.
            const QRect needed = metrics.boundingRect(room, Qt::TextWordWrap | label->alignment(), label->text());
            return lacks("height needs", needed.height(), room.height());
        }
        // QLabel takes "&" as a marker only when it has a buddy; otherwise it is drawn and has to
        // be measured.
        const QString text = label->buddy() ? drawnText(label->text()) : label->text();
        return lacks("width needs", widestLine(metrics, text), room.width());
    }
    if (auto *group = qobject_cast<QGroupBox *>(widget)) {
        if (group->title().isEmpty())
            return {};
        // The title's place as the style lays it out: past the box's right edge it is cut.
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        // A check box pushes the title to the right, so the style must know of it to give the
        // right starting point.
        if (group->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        // Only the title's left edge comes from the style; its length is measured from the text. A
        // title starting at 8 px and 150 px long needs 158.
        return lacks("width needs", label.x() + QFontMetrics(group->font()).horizontalAdvance(drawnText(group->title())),
                     group->width());
    }
    auto *button = qobject_cast<QAbstractButton *>(widget);
    if (!button || button->text().isEmpty())
        return {};
    // An icon-only button may carry a text that it does not draw. For the other styles the size
    // hint covers icon, text and padding together.
    if (auto *tool = qobject_cast<QToolButton *>(button)) {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return {};
        return lacks("width needs", tool->sizeHint().width(), tool->width());
    }
    if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button))
        return lacks("width needs", button->sizeHint().width(), button->width());
    // The size hint of a push button includes padding it can do without, so a button narrower than
    // its hint may still show its whole text. The text is therefore compared with the contents
    // area inside the bevel.
    if (qobject_cast<QPushButton *>(button)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = button->rect();
        int needed = widestLine(metrics, drawnText(button->text()));
        // The icon shares the contents area with the text, with 4 px between them.
        if (!button->icon().isNull())
            needed += button->iconSize().width() + 4;
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return lacks("width needs", needed, room.width());
    }
    return {};
}

// Each shown widget under top whose text does not fit, named.
QStringList clippedTexts(QWidget *top)
{
    QStringList found;
    QList<QWidget *> widgets = top->findChildren<QWidget *>();
    // findChildren leaves out the widget it is called on.
    widgets.prepend(top);
    for (QWidget *widget : qAsConst(widgets)) {
        // Widgets hidden within the tree, such as those on a page not in front, have no settled
        // layout worth measuring.
        if (!widget->isVisibleTo(top) || widget->width() <= 0)
            continue;
        const QString lack = shortfall(widget);
        if (!lack.isEmpty()) {
            // The last cast needs no check, since shortfall reports only labels, group boxes and
            // buttons. Another kind of widget measured there needs its own branch here.
            QString text;
            if (auto *label = qobject_cast<QLabel *>(widget))
                text = label->text();
            else if (auto *group = qobject_cast<QGroupBox *>(widget))
                text = group->title();
            else
                text = qobject_cast<QAbstractButton *>(widget)->text();
            // One arg call with four texts fills all the places at once, so a "%1" inside a
            // widget's text is not taken for a place to fill.
            found << QStringLiteral("%1 %2 \"%3\": %4")
                         .arg(QLatin1String(widget->metaObject()->className()), widget->objectName(), text, lack);
        }
    }
    return found;
}

using Maker = std::function<QWidget *(std::vector<std::shared_ptr<QObject>> &keep)>;

template <typename T, typename... Args>
T *kept(std::vector<std::shared_ptr<QObject>> &keep, Args &&...args)
{
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    keep.push_back(object);
    return object.get();
}

} // namespace

// Lets a maker be stored in a test row and fetched again.
Q_DECLARE_METATYPE(Maker)

class TestTextFits : public QObject
{
    Q_OBJECT

    QuietService m_service;
    // The picker is given this address, so the host is a member and outlives each picker built on
    // it.
    PickerHost m_picker;

private slots:
    void initTestCase() { QVERIFY(Kr::initSettings() >= 0); }

    // The measure itself: a label, check box and button too narrow for their texts are found,
    // one wide enough or wrapping in room enough is not.
    void clippedTextIsFound()
    {
        // There is no layout, so the children keep exactly the sizes given below.
        QWidget top;
        auto *narrow = new QLabel(QStringLiteral("Dialog während der Aufzeichnung ausblenden"), &top);
        narrow->setGeometry(0, 0, 60, 20);
        auto *wide = new QLabel(QStringLiteral("Zugangscode:"), &top);
        wide->setGeometry(0, 20, 400, 20);
        auto *wrapped = new QLabel(QStringLiteral("Ein Text, der in drei oder vier Zeilen umbricht."), &top);
        wrapped->setWordWrap(true);
        wrapped->setGeometry(0, 40, 80, 200);
        auto *check = new QCheckBox(QStringLiteral("Dialog während der Aufzeichnung ausblenden"), &top);
        check->setGeometry(0, 240, 120, 20);
        auto *button = new QPushButton(QStringLiteral("Einstellungen der Bildschirmfreigabe"), &top);
        button->setGeometry(0, 260, 179, 22);
        auto *rich = new QLabel(QStringLiteral("<b>Präsentator:</b> Demo Host"), &top);
        rich->setGeometry(0, 290, 50, 20);
        auto *group = new QGroupBox(QStringLiteral("Feedback geben oder Support per E-Mail anfordern"), &top);
        group->setGeometry(0, 320, 150, 40);
        auto *roomyGroup = new QGroupBox(QStringLiteral("Feedback"), &top);
        roomyGroup->setGeometry(0, 370, 150, 40);
        top.resize(400, 420);
        top.show();
        const QStringList found = clippedTexts(&top);
        // Five of the eight are too narrow: the first label, the check box, the button, the rich
        // label and the long group title. The wide label, the wrapped one and the short group
        // title must not be reported.
        QVERIFY2(found.size() == 5, qPrintable(found.join(u'\n')));
        QVERIFY(found.join(u'|').contains(QLatin1String("QGroupBox")));
        // Children come in the order they were made, so the narrow label is first. The two spaces
        // are there because its object name is empty.
        QVERIFY(found.at(0).startsWith(QLatin1String("QLabel  \"Dialog")));
        QVERIFY(found.join(u'|').contains(QLatin1String("QCheckBox")));
        QVERIFY(found.join(u'|').contains(QLatin1String("QPushButton")));
        QVERIFY(found.join(u'|').contains(QLatin1String("Demo Host")));
    }

    void textsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<Maker>("make");
        const std::vector<std::pair<const char *, Maker>> places = {
            {"recording info", [](auto &keep) { return kept<DialogRecordInfo>(keep); }},
            {"recorder", [](auto &keep) { return kept<RecorderForm>(keep); }},
            {"share bar", [](auto &keep) { return kept<PresentationOptionsWidget>(keep); }},
            {"colour picker", [this](auto &keep) { return kept<KR::ColorPicker>(keep, &m_picker); }},
            {"about", [this](auto &keep) { return kept<DialogAbout>(keep, m_service); }},
            {"support", [this](auto &keep) { return kept<DialogSupport>(keep, m_service); }},
            {"close or hide", [](auto &keep) { return kept<DialogHideWindow>(keep); }},
            {"text defaults", [](auto &keep) { return kept<TextDefaults>(keep); }},
        };
        // Three languages by eight places make 24 rows, named like "de, support". The makers are
        // only stored here; they run in the test, once the language is set.
        for (const char *language : {"en", "de", "cn"}) {
            for (const auto &place : places)
                QTest::addRow("%s, %s", language, place.first) << QString::fromLatin1(language) << place.second;
        }
    }
    void textsFit()
    {
        QFETCH(QString, language);
        QFETCH(Maker, make);
        QTranslator client;
        QTranslator qt;
        if (language != QLatin1String("en")) {
            // The client's own translation must be there, but Qt's is optional: without it only
            // Qt's standard texts stay English. Qt names Chinese differently, so "cn" looks for
            // qtbase_zh_CN.
            QVERIFY(client.load(QStringLiteral(":/lang_%1.qm").arg(language)));
            const QString qtName = language == QLatin1String("cn") ? QStringLiteral("zh_CN") : language;
            if (qt.load(QStringLiteral("qtbase_") + qtName, QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
                QCoreApplication::installTranslator(&qt);
            // The translator installed last is asked first, so the client's texts win over Qt's.
            QCoreApplication::installTranslator(&client);
        }
        std::vector<std::shared_ptr<QObject>> keep;
        // Built only now, because texts are translated when they are set during construction.
        QWidget *widget = make(keep);
        widget->show();
        // Lets pending layout work finish, so that the widths measured are the final ones.
        QCoreApplication::processEvents();
        const QStringList clipped = clippedTexts(widget);
        widget->hide();
        // Destroys the widgets before the translators go, so that no language change reaches them.
        // The findings are plain strings and stay valid.
        keep.clear();
        // Otherwise the next row would start in this language. For English nothing was installed
        // and the call does nothing.
        QCoreApplication::removeTranslator(&client);
        QCoreApplication::removeTranslator(&qt);
        // The comparison below prints only a count, so the widgets and what they lack are listed
        // first.
        if (!clipped.isEmpty())
            qWarning().noquote() << clipped.join(QLatin1Char('\n'));
        QCOMPARE(clipped.size(), 0);
    }
};

QTEST_MAIN(TestTextFits)
#include "tst_textfits.moc"
