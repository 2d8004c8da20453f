#include "qmlui/web/brevlowfiles.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeDatabase>

namespace KR {

namespace {

bool isInside(const QString &canonicalFolder, const QString &canonicalPath)
{
    return canonicalPath.startsWith(canonicalFolder + QLatin1Char('/'));
}

} // namespace

std::optional<QString> BrevlowFiles::resolve(const QString &folder, const QString &fileName)
{
    if (fileName.isEmpty() || fileName.contains(QChar(0)) || QDir::isAbsolutePath(fileName)
        || fileName.startsWith(QLatin1Char('~')))
        return std::nullopt;
    const QStringList parts = QString(fileName).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part == QLatin1String(".."))
            return std::nullopt;
    }
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString path = QDir::cleanPath(folder + QLatin1Char('/') + fileName);
    if (canonicalFolder.isEmpty()) {
        // The folder itself is missing: nothing below it can be a link yet.
        return path.startsWith(QDir::cleanPath(folder) + QLatin1Char('/')) ? std::optional<QString>(path)
                                                                           : std::nullopt;
    }
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink()) {
        // A dangling link has no canonical path: refused, as writing through it would create
        // its target wherever it points.
        const QString canonical = info.canonicalFilePath();
        if (canonical.isEmpty() || !isInside(canonicalFolder, canonical))
            return std::nullopt;
        return path;
    }
    // A new file: the nearest existing folder above it must lie inside.
    QFileInfo parent(info.absolutePath());
    while (!parent.exists() && !parent.isSymLink()) {
        const QString up = parent.absolutePath();
        if (up == parent.absoluteFilePath())
            return std::nullopt;
        parent = QFileInfo(up);
    }
    const QString canonicalParent = parent.canonicalFilePath();
    if (canonicalParent.isEmpty() || !(canonicalParent == canonicalFolder || isInside(canonicalFolder, canonicalParent)))
        return std::nullopt;
    return path;
}

std::optional<QByteArray> BrevlowFiles::latin1(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0xff)
            return std::nullopt;
    }
    return text.toLatin1();
}

bool BrevlowFiles::isDocumentType(const QString &mimeName)
{
    // Types whose usual handlers show the file and run nothing from it. Web pages, pictures in
    // SVG and documents with macros are left out: their handlers may run what the file holds.
    // The legacy office formats (.doc, .xls, .ppt) carry macros as a rule, so they are left out
    // too; their successors name macros in their type (…macroEnabled…), outside these families.
    static const char *const exact[] = {
        "text/plain", "text/csv", "application/pdf", "application/rtf", "text/rtf", "application/epub+zip",
    };
    static const char *const families[] = {
        "application/vnd.openxmlformats-officedocument.", "application/vnd.oasis.opendocument.",
        "image/", "audio/", "video/",
    };
    for (const char *name : exact) {
        if (mimeName == QLatin1String(name))
            return true;
    }
    if (mimeName.startsWith(QLatin1String("image/svg")))
        return false;
    for (const char *family : families) {
        if (mimeName.startsWith(QLatin1String(family)))
            return true;
    }
    return false;
}

bool BrevlowFiles::mayRun(const QString &path)
{
    const QFileInfo info(path);
    if (info.isExecutable())
        return true;
    const QMimeDatabase db;
    // Both the name and the content count, as a handler may go by either: the name must give a
    // document type, and the content that type, another document type or a container that
    // names no program of its own (a zip file, bare text, unknown bytes). A compound file is
    // what the legacy office formats are made of: under a document's name it may be one of
    // them, macros and all, and asks too.
    const QMimeType byName = db.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    if (!isDocumentType(byName.name()))
        return true;
    const QString byContent = db.mimeTypeForFile(info, QMimeDatabase::MatchContent).name();
    static const char *const containers[] = {"application/zip", "application/octet-stream", "text/plain"};
    for (const char *name : containers) {
        if (byContent == QLatin1String(name))
            return false;
    }
    return !isDocumentType(byContent);
}

QByteArray BrevlowFiles::boundary(quint32 r1, quint32 r2, quint32 r3)
{
    return QByteArray(27, '-') + QByteArray::number(r3) + QByteArray::number(r2) + QByteArray::number(r1);
}

QByteArray BrevlowFiles::multipartBody(const QByteArray &boundary, const QByteArray &extra, const QByteArray &fileName,
                                       bool withFile, const QByteArray &fileBytes)
{
    QByteArray body;
    body.reserve(fileBytes.size() + extra.size() + fileName.size() + 4 * boundary.size() + 256);
    body += "--" + boundary + "\r\n";
    body += "Content-Disposition: form-data; name=\"extra\"\r\n\r\n";
    body += extra + "\r\n";
    if (withFile && !fileName.isEmpty()) {
        body += "--" + boundary + "\r\n";
        body += "Content-Disposition: form-data; name=\"file\"; filename=\"" + fileName + "\"\r\n";
        body += "Content-Type: application/octet-stream\r\n";
        body += "Content-Transfer-Encoding: binary\r\n\r\n";
        body += fileBytes;
    }
    body += "\r\n--" + boundary + "--";
    return body;
}

} // namespace KR
