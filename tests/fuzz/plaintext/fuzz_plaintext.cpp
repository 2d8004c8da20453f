// Feeds arbitrary bytes (UTF-8) as a name from outside through Kr::plainText and reads the result
// as a tool tip or a label that guesses the format would: it must show the characters given (white
// space aside) and ask for no picture or other resource, whatever tags or entities they spell.
// The same bytes as a notice of the service through Kr::richTextWithoutPictures: laid out and
// painted, it must ask for nothing.

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "../../support/plaintextshown.h"
#include "app/core/kr.h"

namespace {

// What a reader can compare: white space collapsed; control characters, which a document
// drops, left out.
QString comparable(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x20 && !c.isSpace())
            continue;
        out += c;
    }
    return out.simplified();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_plaintext";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    Q_UNUSED(app)
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const QString placed = Kr::plainText(text);
    const PlainTextShown::Shown shown = PlainTextShown::shownText(placed);
    if (!shown.resources.isEmpty()) {
        fprintf(stderr, "asked for: %s\n", qPrintable(shown.resources.join(QLatin1Char(' '))));
        abort();
    }
    if (comparable(shown.text) != comparable(text)) {
        fprintf(stderr, "given: %s\nshown: %s\n", qPrintable(text), qPrintable(shown.text));
        abort();
    }
    // As the notice's label reads it: rich text only when Qt takes it for such.
    const QString rich = Kr::richTextWithoutPictures(text);
    if (Qt::mightBeRichText(rich)) {
        PlainTextShown::RecordingDocument notice;
        notice.setHtml(rich);
        notice.setTextWidth(300);
        QImage canvas(600, 600, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&canvas);
        notice.drawContents(&painter);
        if (!notice.asked.isEmpty()) {
            fprintf(stderr, "notice asked for: %s\nhtml: %s\n", qPrintable(notice.asked.join(QLatin1Char(' '))),
                    qPrintable(rich));
            abort();
        }
    }
    return 0;
}
