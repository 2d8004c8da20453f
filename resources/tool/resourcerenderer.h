#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QImage>

// Renders the client's pictures from the rows of resources/images.table: icons of the desktop's
// icon theme, the project's own drawings, emoji of a colour font and the shapes of the X cursor
// theme. Every row gives one PNG at its size and, unless it is a cursor or a GIF, one "@2x" at twice
// the size.
class ResourceRenderer
{
public:
    struct Row
    {
        QString area;   // the folder of the resource path: "Images/Resources", "wb/Resources", ...
        QString name;   // file name in that folder
        int size = 0;   // pixels of the 1x picture (square)
        QString source; // kind ":" argument
        int line = 0;
    };

    struct Paths
    {
        QString themeDir;  // root of the icon theme (its contexts hold size folders of SVGs)
        QString svgDir;    // the project's own drawings
        QString emojiFont; // a colour emoji font file
        QString outDir;    // pictures land in <outDir>/<area>/
    };

    explicit ResourceRenderer(const Paths &paths);

    // Reads the table; rows of other areas than `area` (when not empty) are left out.
    // Returns false with `error` set on a malformed line.
    static bool readTable(const QString &file, const QString &area, QList<Row> *rows, QString *error);

    // Renders one row at `pixels` (the 1x or 2x size). A null image with `error` set on failure.
    QImage render(const Row &row, int pixels, QString *error);

    // Writes the row's PNGs, or for a ".gif" row its picture blinking: shown, then gone, half a
    // second each, for ever (a marker that something is going on, such as a recording).
    bool write(const Row &row, QString *error);

    static QByteArray blinkingGif(const QImage &picture);

private:
    QImage renderSvgFile(const QString &file, int pixels, QString *error);
    QImage renderTheme(const QString &icon, int pixels, QString *error);
    QImage renderEmoji(const QString &codepoints, int pixels, QString *error);
    QImage renderCursor(const QString &names, int pixels, QString *error);
    static QImage drawnArrow(int pixels);
    static bool applyModifier(QImage *image, const QString &modifier);

    Paths m_paths;
    QString m_emojiFamily;
    bool m_emojiLoaded = false;
};
