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

bool BrevlowFiles::mayRun(const QString &path)
{
    const QFileInfo info(path);
    if (info.isExecutable())
        return true;
    static const char *const runnable[] = {
        "application/x-executable",      "application/x-sharedlib",     "application/x-shellscript",
        "application/x-desktop",         "application/x-ms-dos-executable", "application/x-msdownload",
        "application/x-msi",             "application/x-executable-script", "application/x-java-archive",
        "application/x-perl",            "text/x-python",               "text/x-python3",
        "application/x-ruby",            "application/x-appimage",      "application/vnd.appimage",
        "application/x-deb",             "application/vnd.debian.binary-package", "application/x-rpm",
        "application/x-bat",             "application/x-csh",           "application/javascript",
        "application/x-ms-shortcut",     "application/x-php",           "text/x-tcl",
    };
    const QMimeDatabase db;
    // Both the content and the name count: a handler may go by either.
    for (const QMimeType &mime : {db.mimeTypeForFile(info, QMimeDatabase::MatchContent),
                                  db.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension)}) {
        for (const char *name : runnable) {
            if (mime.inherits(QLatin1String(name)))
                return true;
        }
    }
    static const char *const suffixes[] = {"desktop", "sh", "bash", "run", "bin", "exe", "com", "bat", "cmd",
                                           "msi", "jar", "py", "pl", "rb", "appimage", "deb", "rpm", "js",
                                           "vbs", "ps1", "lnk", "scr", "command", "action", "workflow"};
    const QString suffix = info.suffix().toLower();
    for (const char *s : suffixes) {
        if (suffix == QLatin1String(s))
            return true;
    }
    return false;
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
