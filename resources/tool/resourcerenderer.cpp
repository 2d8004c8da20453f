/*
 * Turns table rows into picture files: readTable parses and filters the rows, write takes one row
 * and calls render for each size it needs, and render picks a source by its kind and then applies
 * the modifiers in turn. A source returns a square premultiplied image, which the modifiers and
 * encoders build on, or a null image with the error text set. Cursors do not fail this way, since
 * a drawn arrow stands in for a missing shape. The emoji font is the only state that changes
 * between rows. GIF bytes are put together by hand, while PNG and JPEG go through QImage.
 */
#include "resourcerenderer.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTextStream>
#include <QtGui/QFontDatabase>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtSvg/QSvgRenderer>

#include <X11/Xcursor/Xcursor.h>

#include <algorithm>

namespace {

// The remote pointer is drawn 32 x 32 with the pointer's hot spot 12 pixels in from the top left.
constexpr int CursorBox = 32;
constexpr int CursorHot = 12;
// Nominal size that goes with the 32-pixel box; renderCursor scales both together, so a 64-pixel
// picture asks for 48.
constexpr int CursorNominal = 24;

// Icon themes keep the same icon tuned for several sizes: take the smallest that is not smaller
// than asked for, else the largest.
QString bestThemeFile(const QString &contextDir, const QString &icon, int pixels)
{
    QList<int> sizes;
    const QStringList dirs = QDir(contextDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Only folders with a plain number as name count, and only if they hold this icon, so the pick
    // below always names a file that was found.
    for (const QString &d : dirs) {
        bool ok = false;
        const int n = d.toInt(&ok);
        if (ok && QFileInfo::exists(contextDir + QLatin1Char('/') + d + QLatin1Char('/') + icon + QLatin1String(".svg")))
            sizes << n;
    }
    if (sizes.isEmpty())
        return QString();
    // The folder list comes sorted by name, where "128" precedes "16"; the search below needs
    // numeric order. With 16, 22 and 32 present, asking for 24 gives 32 and asking for 48 also
    // gives 32.
    std::sort(sizes.begin(), sizes.end());
    int pick = sizes.last();
    for (int n : sizes) {
        if (n >= pixels) {
            pick = n;
            break;
        }
    }
    return contextDir + QLatin1Char('/') + QString::number(pick) + QLatin1Char('/') + icon + QLatin1String(".svg");
}

// A new QImage has undefined pixels, so the fill is needed before anything is painted over it.
QImage transparentImage(int pixels)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

ResourceRenderer::ResourceRenderer(const Paths &paths)
    : m_paths(paths)
{
}

// Appends to rows without clearing it; on failure the rows read before the bad line are still
// there.
bool ResourceRenderer::readTable(const QString &file, const QString &area, QList<Row> *rows, QString *error)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("%1: cannot open").arg(file);
        return false;
    }
    QTextStream in(&f);
    int line = 0;
    static const QRegularExpression space(QStringLiteral("\\s+"));
    while (!in.atEnd()) {
        // Counted before blank lines and comments are skipped, so the number in messages matches
        // the file.
        ++line;
        const QString text = in.readLine().trimmed();
        if (text.isEmpty() || text.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cols = text.split(space);
        if (cols.size() == 4 && (cols[3].startsWith(QLatin1String("file:")) || cols[3].startsWith(QLatin1String("font:"))))
            continue; // taken as it is by the resource compiler
        // Stays false unless there are exactly four columns and the third is a number, so the one
        // test below also catches a wrong column count.
        bool ok = false;
        Row row;
        if (cols.size() == 4) {
            row.area = cols[0];
            row.name = cols[1];
            row.size = cols[2].toInt(&ok);
            row.source = cols[3];
        }
        // Later steps rely on these checks: render splits the source at its colon, and write cuts
        // a four-character extension off the name. The limit of 512 keeps the 2x picture within
        // 1024 pixels.
        if (!ok || row.size <= 0 || row.size > 512 || !row.source.contains(QLatin1Char(':'))
            || !(row.name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) || row.name.endsWith(QLatin1String(".gif"))
                 || row.name.endsWith(QLatin1String(".jpg")))) {
            *error = QStringLiteral("%1:%2: expected \"area name.png|name.jpg|name.gif size kind:source\"").arg(file).arg(line);
            return false;
        }
        row.line = line;
        // The area is compared only after the checks, so a malformed row of another area also
        // stops the run.
        if (area.isEmpty() || row.area == area)
            rows->append(row);
    }
    return true;
}

QImage ResourceRenderer::render(const Row &row, int pixels, QString *error)
{
    // "kind:argument" and then modifiers, each after a "|".
    QStringList parts = row.source.split(QLatin1Char('|'));
    // Taking the first part off leaves only modifiers in parts. For "svg:pen|grey|plus" the kind
    // is "svg", the argument "pen", and "grey" then "plus" remain.
    const QString source = parts.takeFirst();
    const int colon = source.indexOf(QLatin1Char(':'));
    const QString kind = source.left(colon);
    const QString arg = source.mid(colon + 1);
    QImage image;
    if (kind == QLatin1String("theme"))
        image = renderTheme(arg, pixels, error);
    else if (kind == QLatin1String("svg"))
        image = renderSvgFile(m_paths.svgDir + QLatin1Char('/') + arg + QLatin1String(".svg"), pixels, error);
    else if (kind == QLatin1String("emoji"))
        image = renderEmoji(arg, pixels, error);
    else if (kind == QLatin1String("xcursor"))
        image = renderCursor(arg, pixels, error);
    else
        *error = QStringLiteral("unknown source kind \"%1\"").arg(kind);
    // Modifiers work on the result of the one before, so order matters: "grey|plus" keeps a green
    // badge on a faded icon, while "plus|grey" fades the badge too. A null image ends the loop at
    // once, which keeps the source's own error text.
    for (const QString &modifier : qAsConst(parts)) {
        if (image.isNull())
            break;
        if (!applyModifier(&image, modifier)) {
            *error = QStringLiteral("unknown modifier \"%1\"").arg(modifier);
            return QImage();
        }
    }
    return image;
}

// Changes the image in place and returns false for a modifier it does not know; render then
// discards the image. Expects a square premultiplied image.
bool ResourceRenderer::applyModifier(QImage *image, const QString &modifier)
{
    const qreal side = image->width();
    if (modifier.startsWith(QLatin1String("rot"))) {
        // A turn clockwise about the centre, for the same drawing pointing another way.
        bool ok = false;
        // The rest of the name is a whole number of degrees, as in "rot90"; a negative one such as
        // "rot-90" turns the other way.
        const int degrees = modifier.midRef(3).toInt(&ok);
        if (!ok)
            return false;
        QImage turned(image->size(), QImage::Format_ARGB32_Premultiplied);
        turned.fill(Qt::transparent);
        QPainter painter(&turned);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The painter applies the last transform to the picture first: the centre moves to the
        // origin, the turn happens there, and the centre moves back. Corners turned past the edge
        // are cut off.
        painter.translate(side / 2, side / 2);
        painter.rotate(degrees);
        painter.translate(-side / 2, -side / 2);
        painter.drawImage(0, 0, *image);
        painter.end();
        *image = turned;
        return true;
    }
    if (modifier == QLatin1String("grey")) {
        // The look of an action that cannot be used now: grey and faded.
        for (int y = 0; y < image->height(); ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(image->scanLine(y));
            for (int x = 0; x < image->width(); ++x) {
                // Alpha and grey are both halved, so grey never exceeds alpha, as the
                // premultiplied format requires. Opaque white becomes 127 in all four channels,
                // which is white at half strength.
                const int a = qAlpha(line[x]) / 2;
                const int g = qGray(line[x]) / 2; // premultiplied: grey scales with alpha
                line[x] = qRgba(g, g, g, a);
            }
        }
        return true;
    }
    QPainter painter(image);
    painter.setRenderHint(QPainter::Antialiasing);
    // At 32 pixels the factor is 2, so the badge's box from 8.5 to 15.5 covers pixels 17 to 31.
    painter.scale(side / 16.0, side / 16.0); // badges are laid out on a 16-pixel grid
    const QColor red(0xda, 0x44, 0x53), green(0x27, 0xae, 0x60), white(0xfc, 0xfc, 0xfc);
    if (modifier == QLatin1String("not")) {
        // Crossed out: the action that undoes the plain icon's.
        painter.setPen(QPen(white, 3.2, Qt::SolidLine, Qt::RoundCap));
        // The wider white line goes first and leaves a rim of 0.7 grid units on each side of the
        // red one, which keeps the stroke visible on dark and red icons.
        painter.drawLine(QPointF(2.5, 2.5), QPointF(13.5, 13.5));
        painter.setPen(QPen(red, 1.8, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(2.5, 2.5), QPointF(13.5, 13.5));
        return true;
    }
    // Badges sit in the bottom right corner on a white ring.
    const QRectF badge(8.5, 8.5, 7, 7);
    const bool plus = modifier == QLatin1String("plus"), play = modifier == QLatin1String("play"),
               stop = modifier == QLatin1String("stop"), dot = modifier == QLatin1String("dot");
    // Unknown names must be turned away here, before the ring is painted.
    if (!plus && !play && !stop && !dot)
        return false;
    painter.setPen(QPen(white, 1));
    // A dot is finished once this red disc is drawn; the other three get a white sign on top,
    // centred on (12, 12) or close to it.
    painter.setBrush(stop || dot ? red : green);
    painter.drawEllipse(badge);
    painter.setPen(QPen(white, 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(white);
    if (plus) {
        painter.drawLine(QPointF(12, 10.3), QPointF(12, 13.7));
        painter.drawLine(QPointF(10.3, 12), QPointF(13.7, 12));
    } else if (play) {
        // Without a pen the white fill keeps its exact outline; the 1.2-wide pen set above is
        // meant for the strokes of the plus.
        painter.setPen(Qt::NoPen);
        painter.drawPolygon(QPolygonF({QPointF(10.8, 10.2), QPointF(14, 12), QPointF(10.8, 13.8)}));
    } else if (stop) {
        painter.setPen(Qt::NoPen);
        painter.drawRect(QRectF(10.5, 10.5, 3, 3));
    }
    return true;
}

bool ResourceRenderer::write(const Row &row, QString *error)
{
    const QString dir = m_paths.outDir + QLatin1Char('/') + row.area;
    // The result is not looked at here: if the folder cannot be made, opening the file below fails
    // and reports it.
    QDir().mkpath(dir);
    if (row.name.endsWith(QLatin1String(".gif"))) {
        // A GIF row gives a single file at its own size, but its source and modifiers are handled
        // as for the other formats.
        const QImage image = render(row, row.size, error);
        if (image.isNull())
            return false;
        const QByteArray gif = blinkingGif(image);
        QFile out(dir + QLatin1Char('/') + row.name);
        if (!out.open(QIODevice::WriteOnly) || out.write(gif) != gif.size()) {
            *error = QStringLiteral("cannot write %1").arg(out.fileName());
            return false;
        }
        return true;
    }
    const bool cursor = row.source.startsWith(QLatin1String("xcursor:"));
    // A name keeps its own extension (".png", ".PNG" or ".jpg"); the 2x picture is named after it.
    const QString suffix = row.name.right(4);
    QString base = row.name;
    base.chop(4);
    const bool jpeg = suffix == QLatin1String(".jpg");
    const struct {
        QString file;
        int pixels;
    } outputs[] = {
        {dir + QLatin1Char('/') + row.name, row.size},
        {dir + QLatin1Char('/') + base + QLatin1String("@2x") + suffix, row.size * 2},
    };
    // Each size is rendered afresh instead of enlarging the first, so an icon theme can supply a
    // file drawn for the larger size. If the second size fails, the first file has already been
    // written.
    for (const auto &o : outputs) {
        if (cursor && o.pixels != row.size)
            break; // the viewer draws cursor images as they are, without a 2x variant
        QImage image = render(row, o.pixels, error);
        if (image.isNull())
            return false;
        if (jpeg) {
            // JPEG has no transparency: the picture lies on white.
            QImage opaque(image.size(), QImage::Format_RGB32);
            opaque.fill(Qt::white);
            // The painter is a temporary that ends with this statement, so opaque is no longer
            // being painted on when it is assigned.
            QPainter(&opaque).drawImage(0, 0, image);
            image = opaque;
        }
        QByteArray png;
        {
            // Encoding goes to memory first, so a failure here leaves the output file unopened,
            // and the byte count can be compared after writing. The -1 asks for the default PNG
            // setting.
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            if (!image.save(&buffer, jpeg ? "JPG" : "PNG", jpeg ? 95 : -1)) {
                *error = QStringLiteral("cannot encode %1").arg(jpeg ? QStringLiteral("JPEG") : QStringLiteral("PNG"));
                return false;
            }
        }
        QFile out(o.file);
        if (!out.open(QIODevice::WriteOnly) || out.write(png) != png.size()) {
            *error = QStringLiteral("cannot write %1").arg(o.file);
            return false;
        }
    }
    return true;
}

QImage ResourceRenderer::renderSvgFile(const QString &file, int pixels, QString *error)
{
    QSvgRenderer svg(file);
    if (!svg.isValid()) {
        *error = QStringLiteral("%1: not a readable SVG").arg(file);
        return QImage();
    }
    QImage image = transparentImage(pixels);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The drawing is fitted to the whole square, so one that is not square itself comes out
    // stretched.
    svg.render(&painter, QRectF(0, 0, pixels, pixels));
    painter.end();
    return image;
}

QImage ResourceRenderer::renderTheme(const QString &icon, int pixels, QString *error)
{
    // "context/name", for example "actions/media-playback-start".
    const int slash = icon.indexOf(QLatin1Char('/'));
    const QString file = slash > 0 ? bestThemeFile(m_paths.themeDir + QLatin1Char('/') + icon.left(slash),
                                                   icon.mid(slash + 1), pixels)
                                   : QString();
    // Also reached when the slash is missing or comes first, because no context folder can be
    // named then.
    if (file.isEmpty()) {
        *error = QStringLiteral("the icon theme %1 has no icon %2").arg(m_paths.themeDir, icon);
        return QImage();
    }
    return renderSvgFile(file, pixels, error);
}

QImage ResourceRenderer::renderEmoji(const QString &codepoints, int pixels, QString *error)
{
    if (!m_emojiLoaded) {
        // Set before the attempt, so an unusable font is tried only once; later emoji find the
        // family still empty and fail with the same message.
        m_emojiLoaded = true;
        const int id = QFontDatabase::addApplicationFont(m_paths.emojiFont);
        if (id >= 0)
            m_emojiFamily = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    if (m_emojiFamily.isEmpty()) {
        *error = QStringLiteral("%1: no usable colour emoji font").arg(m_paths.emojiFont);
        return QImage();
    }
    QString text;
    // Code points joined by "-" form one string, so that the font can draw a sequence as a single
    // picture: "1F44D-1F3FD" is a thumb followed by a skin tone.
    for (const QString &hex : codepoints.split(QLatin1Char('-'))) {
        bool ok = false;
        const uint cp = hex.toUInt(&ok, 16);
        if (!ok || cp > 0x10FFFF) {
            *error = QStringLiteral("bad code point \"%1\"").arg(hex);
            return QImage();
        }
        text += QString::fromUcs4(&cp, 1);
    }
    // The colour font holds bitmaps of one size: draw them large and scale down smoothly.
    const int big = 128;
    // The canvas is 160 pixels wide, a margin of 16 on each side of the nominal 128 for glyphs
    // that reach past their size.
    QImage canvas = transparentImage(big + big / 4);
    {
        QPainter painter(&canvas);
        QFont font(m_emojiFamily);
        font.setPixelSize(big);
        painter.setFont(font);
        painter.drawText(canvas.rect(), Qt::AlignCenter, text);
    }
    // Crop to the drawn pixels so every emoji fills its square the same way.
    QRect used;
    for (int y = 0; y < canvas.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            // Nearly invisible pixels are ignored, or a faint fringe would widen the crop and
            // shrink the emoji.
            if (qAlpha(line[x]) > 8)
                used |= QRect(x, y, 1, 1);
        }
    }
    if (used.isEmpty()) {
        *error = QStringLiteral("the emoji font draws nothing for %1").arg(codepoints);
        return QImage();
    }
    // The longer side sets the crop, which keeps the proportions: a 120 x 100 drawing is taken
    // from a 120 x 120 square with empty bands above and below.
    const int side = std::max(used.width(), used.height());
    const QRect square(used.center().x() - side / 2, used.center().y() - side / 2, side, side);
    QImage image = transparentImage(pixels);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 0, pixels, pixels), canvas, square);
    painter.end();
    return image;
}

// The argument lists alternative names separated by commas, and the first one the cursor library
// can load is used. If none loads, the drawn arrow is returned, so a missing shape is no error.
QImage ResourceRenderer::renderCursor(const QString &names, int pixels, QString *error)
{
    Q_UNUSED(error);
    // An unset or empty variable is passed on as null, which leaves the choice of theme to the
    // library.
    const QByteArray theme = qgetenv("XCURSOR_THEME");
    const int nominal = CursorNominal * pixels / CursorBox;
    for (const QString &name : names.split(QLatin1Char(','))) {
        XcursorImage *x = XcursorLibraryLoadImage(name.toLatin1().constData(),
                                                  theme.isEmpty() ? nullptr : theme.constData(), nominal);
        if (!x)
            continue;
        // This QImage only wraps the library's pixels and copies nothing, so the cursor may be
        // destroyed only after it has been drawn.
        const QImage shape(reinterpret_cast<const uchar *>(x->pixels), int(x->width), int(x->height),
                           int(x->width) * 4, QImage::Format_ARGB32_Premultiplied);
        QImage image = transparentImage(pixels);
        // Shifts the shape so that its own hot spot lands on the fixed one: at 32 pixels, a shape
        // with its hot spot at x = 4 is drawn from x = 8. Whatever falls outside the box is
        // clipped.
        const int hot = CursorHot * pixels / CursorBox;
        QPainter painter(&image);
        painter.drawImage(QPoint(hot - int(x->xhot), hot - int(x->yhot)), shape);
        painter.end();
        XcursorImageDestroy(x);
        return image;
    }
    return drawnArrow(pixels);
}

QImage ResourceRenderer::drawnArrow(int pixels)
{
    // The plain arrow, its tip on the hot spot, for a shape no installed cursor theme has.
    QImage image = transparentImage(pixels);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Coordinates are in units of the 32-pixel box from here on. With the tip at (12, 12) the
    // arrow reaches to (23, 30), so its outline stays inside the picture.
    painter.scale(pixels / double(CursorBox), pixels / double(CursorBox));
    painter.translate(CursorHot, CursorHot);
    QPainterPath arrow;
    arrow.moveTo(0, 0);
    arrow.lineTo(0, 15);
    arrow.lineTo(4, 11.5);
    arrow.lineTo(7, 18);
    arrow.lineTo(9.5, 17);
    arrow.lineTo(6.5, 10.5);
    arrow.lineTo(11, 10.5);
    arrow.closeSubpath();
    painter.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(0x23, 0x26, 0x29));
    painter.drawPath(arrow);
    painter.end();
    return image;
}

namespace {

// GIF stores 16-bit numbers low byte first: 300 becomes 0x2c, 0x01.
void appendLe16(QByteArray *out, int value)
{
    out->append(char(value & 0xff));
    out->append(char((value >> 8) & 0xff));
}

// LZW as GIF decoders read it, without compressing: a clear code before the table would grow
// past nine-bit codes keeps every code a literal of nine bits. The pictures are tiny.
QByteArray lzwLiterals(const QByteArray &indices)
{
    // A decoder adds one table entry per code from the second after a clear, starting at 258.
    // After 250 literals it has reached 506, still under the 512 where codes would widen to ten
    // bits.
    constexpr int Clear = 256, End = 257, CodeBits = 9, LiteralsPerClear = 250;
    QByteArray bytes;
    quint32 pending = 0;
    int pendingBits = 0;
    const auto put = [&](int code) {
        // Codes are packed from the lowest bit up. The opening clear code, 256, gives one byte
        // 0x00 and leaves a single 1 bit, which becomes the lowest bit of the next byte. At most 7
        // bits wait between calls, so 32 are ample.
        pending |= quint32(code) << pendingBits;
        pendingBits += CodeBits;
        while (pendingBits >= 8) {
            bytes.append(char(pending & 0xff));
            pending >>= 8;
            pendingBits -= 8;
        }
    };
    for (int i = 0; i < indices.size(); ++i) {
        // True for the first index too, so the stream opens with a clear code.
        if (i % LiteralsPerClear == 0)
            put(Clear);
        // Without the cast, an index above 127 could turn negative where char is signed and spill
        // into the neighbouring codes.
        put(uchar(indices[i]));
    }
    put(End);
    // The last bits go out in a byte filled up with zeros.
    if (pendingBits > 0)
        bytes.append(char(pending & 0xff));
    QByteArray blocks;
    // A block's length must fit in one byte: 600 bytes are split into 255, 255 and 90. The empty
    // block after the loop marks the end of the data.
    for (int at = 0; at < bytes.size(); at += 255) {
        const QByteArray block = bytes.mid(at, 255);
        blocks.append(char(block.size()));
        blocks.append(block);
    }
    blocks.append('\0');
    return blocks;
}

} // namespace

QByteArray ResourceRenderer::blinkingGif(const QImage &picture)
{
    // Index 0 is transparent; half-covered pixels count as covered, at their full colour.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    QVector<QRgb> palette{0};
    // Starts out fully transparent; the loop below only fills in the covered pixels.
    QByteArray on(image.width() * image.height(), '\0');
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) < 128)
                continue;
            // Four bits a channel leaves at most 4096 colours; the first 255 seen keep their place.
            const QRgb colour = qRgb(qRed(line[x]) & 0xf0, qGreen(line[x]) & 0xf0, qBlue(line[x]) & 0xf0) | 0x080808;
            // Visible colours carry full alpha from qRgb, so they never match entry 0 and a
            // covered pixel cannot turn transparent. As an example, (0x23, 0x26, 0x29) is looked
            // up as (0x28, 0x28, 0x28).
            int index = palette.indexOf(colour);
            if (index < 0 && palette.size() < 256) {
                index = palette.size();
                palette.append(colour);
            }
            // Once the table is full, a new colour is given the last entry, 255, whatever that
            // entry looks like.
            on[y * image.width() + x] = char(index < 0 ? palette.size() - 1 : index);
        }
    }
    // The header announces 256 entries, so the table must be padded to that length even if few
    // colours were found.
    palette.resize(256);

    QByteArray gif("GIF89a");
    appendLe16(&gif, image.width());
    appendLe16(&gif, image.height());
    gif.append(char(0xf7)); // a global table of 256 colours, eight bits a channel
    gif.append('\0');       // background: transparent
    gif.append('\0');
    for (QRgb colour : qAsConst(palette)) {
        gif.append(char(qRed(colour)));
        gif.append(char(qGreen(colour)));
        gif.append(char(qBlue(colour)));
    }
    // Repeat for ever.
    gif.append("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    // An all-transparent frame. The first frame is cleared to the background when its time is up,
    // so the picture is gone while this one shows.
    const QByteArray off(on.size(), '\0');
    for (const QByteArray &frame : {on, off}) {
        gif.append("\x21\xf9\x04", 3);
        gif.append(char(0x09)); // restore to the background after the frame; index 0 transparent
        appendLe16(&gif, 50);   // half a second
        gif.append('\0');
        gif.append('\0');
        gif.append(char(0x2c));
        appendLe16(&gif, 0);
        appendLe16(&gif, 0);
        appendLe16(&gif, image.width());
        appendLe16(&gif, image.height());
        gif.append('\0');
        // Must agree with lzwLiterals: eight bits here make 256 the clear code, 257 the end code,
        // and nine bits the first code width.
        gif.append(char(8)); // LZW minimum code size
        gif.append(lzwLiterals(frame));
    }
    gif.append(char(0x3b));
    return gif;
}
