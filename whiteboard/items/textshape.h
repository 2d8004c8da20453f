#pragma once
// TextShape: what the slide and the undo commands use of a text item: its HTML and the PNG
// rendering that makes a text look the same on every participant's screen.

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace KR {

class TextShape
{
public:
    // Sets the HTML and renders the picture anew.
    virtual void setHtmlAndRender(const QString &html) = 0;
    virtual QString toHtml() const = 0;
    // A rendering received from a participant, shown instead of the local one.
    virtual void setTextImage(const QByteArray &png) = 0;
    virtual QByteArray textImage() const = 0;
    virtual bool isUrlLink() const = 0;
    virtual QString urlLink() const = 0;
    // The HTML as it goes into a message.
    virtual QString htmlForMessage(const QString &html) const = 0;

protected:
    ~TextShape() = default;
};

} // namespace KR
