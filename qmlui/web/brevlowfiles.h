#pragma once
// BrevlowFiles: the file rules of the learning platform's file bridge. A file name comes from a
// web page and is taken only when the file it names lies inside the grading folder once every
// link on the way is followed; the multipart body of an upload is built byte for byte here.

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <optional>

namespace KR {

class BrevlowFiles
{
public:
    // The absolute path of fileName inside folder; none for an empty or absolute name, a name with
    // a ".." part or a NUL character, or a name that leads out of the folder through a link
    // (also a link whose target does not exist).
    static std::optional<QString> resolve(const QString &folder, const QString &fileName);

    // The bytes of text in Latin-1; none when a character has no Latin-1 form (rather than
    // writing "?" for it).
    static std::optional<QByteArray> latin1(const QString &text);

    // Whether opening the file may run something: true for everything but a document (a text,
    // office document, PDF, picture, sound or film) by both its name and its content that is not
    // marked executable. Unknown types count as runnable.
    static bool mayRun(const QString &path);
    // Whether files of the MIME type (by its name) are documents whose handlers run nothing.
    static bool isDocumentType(const QString &mimeName);

    // The boundary: 27 "-" characters and the three numbers in decimal, r3 first.
    static QByteArray boundary(quint32 r1, quint32 r2, quint32 r3);
    // The multipart/form-data body of one upload: the "extra" part, then (when withFile and the
    // file name is not empty) the "file" part with fileBytes, then the closing boundary without a
    // line end. extra and fileName are Latin-1 already.
    static QByteArray multipartBody(const QByteArray &boundary, const QByteArray &extra, const QByteArray &fileName,
                                    bool withFile, const QByteArray &fileBytes);
};

} // namespace KR
