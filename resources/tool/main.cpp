// krrender: renders one area of the client's pictures at build time.
//   krrender TABLE AREA OUTDIR THEMEDIR SVGDIR EMOJIFONT
// Writes OUTDIR/AREA/<name> (and <name>@2x) for every row of AREA in TABLE and exits
// non-zero naming the row that could not be rendered.

#include "resourcerenderer.h"

#include <QtCore/QTextStream>
#include <QtGui/QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    // No display is needed to paint into images.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 7) {
        err << "usage: krrender TABLE AREA OUTDIR THEMEDIR SVGDIR EMOJIFONT\n";
        return 2;
    }
    QList<ResourceRenderer::Row> rows;
    QString error;
    if (!ResourceRenderer::readTable(args[1], args[2], &rows, &error)) {
        err << error << '\n';
        return 1;
    }
    ResourceRenderer renderer({args[4], args[5], args[6], args[3]});
    for (const ResourceRenderer::Row &row : rows) {
        if (!renderer.write(row, &error)) {
            err << args[1] << ':' << row.line << ": " << row.area << '/' << row.name << ": " << error << '\n';
            return 1;
        }
    }
    return 0;
}
