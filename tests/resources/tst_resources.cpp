// Every resource the client's code names exists and loads: the paths are found by reading the
// sources, so a new reference without a file fails here.

#include <QtCore/QDirIterator>
#include <QtCore/QRegularExpression>
#include <QtGui/QFontDatabase>
#include <QtGui/QImage>
#include <QtGui/QMovie>
#include <QtGui/QPixmap>
#include <QtTest/QtTest>

namespace {

// Folders of the client's sources; tests, benchmarks and simulators name no resource of the client.
const char *const kSourceDirs[] = {"app",       "service", "corvaview", "sharingclient", "telephony", "mainwindow",
                                   "panels",    "qmlui",   "whiteboard", "sessions",     "preferences", "uninstall",
                                   "platform",  "tq4",     "widgets"};

// Paths built with "%1", and the values the code puts in.
struct Pattern
{
    const char *path;
    int first, last;
};
const Pattern kPatterns[] = {
    {":/cursors/Resources/c%1.png", 0, 16}, // the shape index of the presenter's pointer
};

// The fonts whiteboard text is laid out with, in the order the window loads them.
const char *const kFonts[] = {"times.ttf", "timesi.ttf", "timesbd.ttf", "timesbi.ttf", "arial.ttf", "ariali.ttf",
                              "arialbd.ttf", "arialbi.ttf", "cour.ttf", "couri.ttf", "courbd.ttf", "courbi.ttf"};

struct Reference
{
    QString path; // ":/..." as the code names it
    QString where; // file:line of the first mention
};

int lineOf(const QString &text, int offset) { return text.leftRef(offset).count(QLatin1Char('\n')) + 1; }

// Reads one source file and adds the resources it names:
//  - whole paths, ":/Images/Resources/x.png", "qrc:/wb/Resources/x.png", ":Images/..." or, in QML,
//    "/Images/Resources/x.png" (relative to the document's own qrc: URL);
//  - a folder prefix (":/Images/Resources/" followed by a name, or ":/Images/Resources/%1.png")
//    with the names the same file hands it: literals ending in ".png", and in a file with such a
//    prefix the bare lower-case names of its tables and calls ({..., "nav_up_green", ...},
//    icon("scroll_add")).
void scan(const QString &file, const QString &shown, QMap<QString, Reference> *refs, QStringList *patterns)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QString text = QString::fromUtf8(f.readAll());
    auto add = [&](const QString &path, int offset) {
        if (!refs->contains(path))
            refs->insert(path, {path, QStringLiteral("%1:%2").arg(shown).arg(lineOf(text, offset))});
    };

    static const QRegularExpression whole(
        QStringLiteral("(?:qrc)?:/?((?:Images|wb|cursors|fonts|Sounds)/Resources/[A-Za-z0-9_@%.\\-]*[A-Za-z0-9_]\\.[a-z]{2,4}|css/[A-Za-z0-9_.\\-]+\\.css)"));
    static const QRegularExpression qmlRelative(QStringLiteral("\"/((?:Images|wb)/Resources/[A-Za-z0-9_@.\\-]+)\""));
    static const QRegularExpression prefix(QStringLiteral(":/?(Images|wb)/Resources/(%1\\.png)?\""));
    static const QRegularExpression pngName(QStringLiteral("\"([A-Za-z0-9_\\-]+\\.png)\""));
    static const QRegularExpression bareName(QStringLiteral("([({,]\\s*)\"([a-z0-9][a-z0-9_\\-]*)\"(?=\\s*[,)}])"));
    static const QRegularExpression wrapper(QStringLiteral(
        "(?:(?:QStringLiteral|QLatin1String|QByteArray|tr\\w*|translate|QT_TR_NOOP)\\s*\\(|(?:translate|QT_TRANSLATE_NOOP)\\s*\\(\\s*\"[^\"]*\"\\s*,\\s*)$"));

    for (auto it = whole.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString path = QStringLiteral(":/") + m.captured(1);
        if (path.endsWith(QLatin1String("/%1.png")))
            continue; // a whole name from the file's own tables, taken below
        if (path.contains(QLatin1String("%1")))
            patterns->append(path);
        else
            add(path, m.capturedStart());
    }
    if (file.endsWith(QLatin1String(".qml"))) {
        for (auto it = qmlRelative.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            add(QStringLiteral(":/") + m.captured(1), m.capturedStart());
        }
    }
    QSet<QString> folders;
    for (auto it = prefix.globalMatch(text); it.hasNext();)
        folders.insert(it.next().captured(1));
    for (const QString &folder : qAsConst(folders)) {
        const QString dir = QStringLiteral(":/%1/Resources/").arg(folder);
        for (auto it = pngName.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            add(dir + m.captured(1), m.capturedStart());
        }
        for (auto it = bareName.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (wrapper.match(text.mid(std::max(0, m.capturedStart() - 48), std::min(48, m.capturedStart()) + 1)).hasMatch())
                continue;
            add(dir + m.captured(2) + QStringLiteral(".png"), m.capturedStart(2));
        }
    }
}

QMap<QString, Reference> referencesInSources(QStringList *unknownPatterns)
{
    const QString root = qEnvironmentVariable("KR_SOURCE_DIR");
    QMap<QString, Reference> refs;
    QStringList patterns;
    for (const char *dir : kSourceDirs) {
        QDirIterator it(root + QLatin1Char('/') + QLatin1String(dir), {"*.cpp", "*.h", "*.qml", "*.ui"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            scan(file, file.mid(root.size() + 1), &refs, &patterns);
        }
    }
    for (const QString &p : qAsConst(patterns)) {
        bool known = false;
        for (const Pattern &k : kPatterns) {
            if (p != QLatin1String(k.path))
                continue;
            known = true;
            for (int i = k.first; i <= k.last; ++i) {
                const QString path = p.arg(i);
                refs.insert(path, {path, QStringLiteral("pattern %1").arg(p)});
            }
        }
        if (!known && !unknownPatterns->contains(p))
            unknownPatterns->append(p);
    }
    return refs;
}

bool hasVisiblePixels(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) > 0)
                return true;
        }
    }
    return false;
}

} // namespace

class TestResources : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(!qEnvironmentVariableIsEmpty("KR_SOURCE_DIR"), "the test reads the sources"); }

    // The reading of the sources finds what the code names in each way it names pictures, so a
    // reader that stopped finding them cannot pass the walk below by finding nothing.
    void findsEveryKindOfReference_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("whole path") << ":/wb/Resources/rotate-cursor.png";
        QTest::newRow("qrc: URL in QML") << ":/Images/Resources/media_play_16x16.png";
        QTest::newRow("document-relative path in QML") << ":/Images/Resources/nav-right.png";
        QTest::newRow("path in a form") << ":/Images/Resources/headset.png";
        QTest::newRow("prefix without a slash") << ":/Images/Resources/quillmark-new-logo2.png";
        QTest::newRow("name ending in .png") << ":/Images/Resources/remotecontrol_not.png";
        QTest::newRow("name in a table, %1 path") << ":/Images/Resources/nav_up_left_green.png";
        QTest::newRow("name in a call, %1 path") << ":/Images/Resources/screen-bw-dual-64x64.png";
        QTest::newRow("emoticon name") << ":/Images/Resources/regular_smile.png";
        QTest::newRow("numbered emoticon") << ":/Images/Resources/47_47.png";
        QTest::newRow("style sheet in a style") << ":/Images/Resources/menu-indicator.png";
        QTest::newRow("cursor pattern expanded") << ":/cursors/Resources/c16.png";
    }
    void findsEveryKindOfReference()
    {
        QFETCH(QString, path);
        QStringList unknown;
        static const QMap<QString, Reference> refs = referencesInSources(&unknown);
        QVERIFY2(refs.contains(path), qPrintable(path));
        QVERIFY(refs.size() > 200);
        // Settings keys and texts of the same files are not taken for pictures.
        QVERIFY(!refs.contains(QStringLiteral(":/Images/Resources/pref_screen_share_dialog_pos_latest.png")));
    }

    void everyReferencedPictureLoads_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("where");
        QStringList unknown;
        const QMap<QString, Reference> refs = referencesInSources(&unknown);
        for (const QString &p : unknown)
            QTest::newRow(qPrintable(p)) << p << QStringLiteral("a path with %1 whose range this test does not know");
        for (const Reference &r : refs)
            QTest::newRow(qPrintable(r.path)) << r.path << r.where;
    }
    void everyReferencedPictureLoads()
    {
        QFETCH(QString, path);
        QFETCH(QString, where);
        QVERIFY2(!path.contains(QLatin1String("%1")), qPrintable(where));
        const QString why = path + QStringLiteral(" (named at ") + where + QStringLiteral(")");
        if (path.endsWith(QLatin1String(".css")) || path.endsWith(QLatin1String(".ttf"))) {
            QFile css(path);
            QVERIFY2(css.open(QIODevice::ReadOnly) && css.size() > 0, qPrintable(why));
            return;
        }
        // Sounds are 16-bit samples: whole samples, and not silence.
        if (path.endsWith(QLatin1String(".raw"))) {
            QFile sound(path);
            QVERIFY2(sound.open(QIODevice::ReadOnly), qPrintable(why));
            const QByteArray bytes = sound.readAll();
            QVERIFY2(bytes.size() >= 800 && bytes.size() % 2 == 0, qPrintable(why));
            QVERIFY2(bytes.count('\0') < bytes.size() / 2, qPrintable(why + QStringLiteral(": silent")));
            return;
        }
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(why));
        QVERIFY2(!QPixmap(path).isNull(), qPrintable(why));
        if (!path.endsWith(QLatin1String("blank.png")))
            QVERIFY2(hasVisiblePixels(image), qPrintable(why + QStringLiteral(": nothing drawn")));
        // Pictures shown in widgets have a sharp twin for high-resolution screens.
        if (!path.startsWith(QLatin1String(":/cursors/")) && !path.endsWith(QLatin1String(".gif"))) {
            QString twin = path;
            twin.insert(twin.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
            const QImage big(twin);
            QVERIFY2(!big.isNull(), qPrintable(twin));
            QCOMPARE(big.size(), image.size() * 2);
        }
    }

    void fontsLoadAsTheFacesTheyStandFor_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        for (const char *f : kFonts) {
            const QString name = QLatin1String(f);
            const QString stem = name.left(name.indexOf(QLatin1Char('.')));
            const QString base = stem.startsWith(QLatin1String("arial")) ? QStringLiteral("arial")
                : stem.startsWith(QLatin1String("times"))                 ? QStringLiteral("times")
                                                                          : QStringLiteral("cour");
            const QString style = stem.mid(base.size());
            const QString family = base == QLatin1String("arial") ? QStringLiteral("Liberation Sans")
                : base == QLatin1String("times")                  ? QStringLiteral("Liberation Serif")
                                                                  : QStringLiteral("Liberation Mono");
            QTest::newRow(f) << name << family << style.contains(QLatin1Char('b')) << style.contains(QLatin1Char('i'));
        }
    }
    void fontsLoadAsTheFacesTheyStandFor()
    {
        QFETCH(QString, file);
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFile f(QStringLiteral(":/fonts/Resources/") + file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const int id = QFontDatabase::addApplicationFontFromData(f.readAll());
        QVERIFY(id >= 0);
        QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList{family});
        QFontDatabase db;
        const QStringList styles = db.styles(family);
        const QString style = bold && italic ? QStringLiteral("Bold Italic")
            : bold                           ? QStringLiteral("Bold")
            : italic                         ? QStringLiteral("Italic")
                                             : QStringLiteral("Regular");
        QVERIFY2(styles.contains(style), qPrintable(styles.join(QLatin1Char(','))));
    }

    void textStyleSheetKeepsWhiteSpace()
    {
        QFile css(QStringLiteral(":/css/css_text_win.css"));
        QVERIFY(css.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString text = QString::fromUtf8(css.readAll()).simplified();
        QVERIFY(text.contains(QLatin1String("body { font-size:100%; }")));
        QVERIFY(text.contains(QLatin1String("p, li { white-space: pre-wrap; }")));
    }

    // The viewer draws a cursor picture at (x - 12, y - 12), 32 x 32: the shape's hot spot must be
    // at 12, 12, or the remote pointer points beside where the presenter points.
    void cursorHotSpotsSitWhereTheViewerPutsThePointer_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i <= 16; ++i)
            QTest::newRow(qPrintable(QStringLiteral("c%1").arg(i))) << i;
    }
    void cursorHotSpotsSitWhereTheViewerPutsThePointer()
    {
        QFETCH(int, index);
        const QImage image = QImage(QStringLiteral(":/cursors/Resources/c%1.png").arg(index)).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(32, 32));
        // Some pixel of the shape touches the hot spot.
        int nearest = 1000;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                if (qAlpha(image.pixel(x, y)) > 0)
                    nearest = std::min(nearest, std::max(std::abs(x - 12), std::abs(y - 12)));
            }
        }
        QVERIFY2(nearest <= 2, qPrintable(QString::number(nearest)));
    }

    void recordingMarkerBlinks()
    {
        // A GIF the build writes itself: a decoder must see the dot, then nothing, over and over.
        QMovie movie(QStringLiteral(":/Images/Resources/record-dot.gif"));
        QVERIFY(movie.isValid());
        QCOMPARE(movie.frameCount(), 2);
        QCOMPARE(movie.loopCount(), -1);
        QVERIFY(movie.jumpToFrame(0));
        const QImage on = movie.currentImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(on.size(), QSize(16, 16));
        const QRgb centre = on.pixel(8, 8);
        QCOMPARE(qAlpha(centre), 255);
        QVERIFY2(qRed(centre) > 2 * qGreen(centre) && qRed(centre) > 2 * qBlue(centre), "the dot is red");
        QCOMPARE(qAlpha(on.pixel(0, 0)), 0);
        // Half a second a frame; the movie takes off the time it spent reading the frame.
        QVERIFY2(movie.nextFrameDelay() > 400 && movie.nextFrameDelay() <= 500,
                 qPrintable(QString::number(movie.nextFrameDelay())));
        QVERIFY(movie.jumpToFrame(1));
        QVERIFY(!hasVisiblePixels(movie.currentImage()));
    }

    void arrowPointsFromTheHotSpot()
    {
        // The arrow (the presenter's usual pointer) starts at the hot spot and extends down and right.
        const QImage arrow = QImage(QStringLiteral(":/cursors/Resources/c2.png")).convertToFormat(QImage::Format_ARGB32);
        auto opaque = [&](int x0, int y0, int x1, int y1) {
            int n = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    n += qAlpha(arrow.pixel(x, y)) > 128;
            return n;
        };
        QCOMPARE(opaque(0, 0, 10, 32) + opaque(0, 0, 32, 10), 0);
        QVERIFY(opaque(12, 12, 24, 24) > 20);
    }
};

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
