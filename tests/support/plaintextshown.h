#pragma once
// What Qt makes of a text placed where it guesses plain or rich text (tool tips, labels, boxes),
// for tests that give a place a hostile name and check that it shows as written and loads nothing.
//
// shownText() reads the text the way the place will: as plain text, or as rich text laid out in a
// document that records every resource it asks for instead of loading it (a label or tip would
// read the file). showLive() then really shows it (a tool tip, or the widget) and measures the
// time taken and the growth of the resident memory.

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QTextDocument>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolTip>

namespace PlainTextShown {

// A file name a guest may choose: a picture tag naming an endless file.
inline QString hostileName() { return QStringLiteral("<img src=\"/dev/zero\">budget.xlsx"); }

struct Shown
{
    QString text;           // what a reader sees
    QStringList resources;  // what the place would have loaded
};

class RecordingDocument : public QTextDocument
{
public:
    QStringList asked;

protected:
    QVariant loadResource(int, const QUrl &name) override
    {
        asked << name.toString();
        return QVariant();
    }
};

inline Shown shownText(const QString &placed, Qt::TextFormat format = Qt::AutoText)
{
    const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(placed));
    if (!rich)
        return {placed, {}};
    RecordingDocument document;
    document.setHtml(placed);
    (void)document.documentLayout()->documentSize(); // lays out: pictures are asked for here
    return {document.toPlainText(), document.asked};
}

inline qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

struct Cost
{
    qint64 ms = 0;
    qint64 grownKiB = 0;
};

// Shows the tool tip (over widget when given) or, with no tip, the widget itself, and lets it lay
// out and paint.
inline Cost showLive(QWidget *widget, const QString &toolTip)
{
    const qint64 before = residentKiB();
    QElapsedTimer timer;
    timer.start();
    if (!toolTip.isNull()) {
        QToolTip::showText(QPoint(20, 20), toolTip, widget);
    } else {
        widget->show();
        (void)widget->sizeHint();
    }
    QApplication::processEvents();
    if (!toolTip.isNull()) {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->inherits("QTipLabel"))
                (void)w->grab();
        }
        QToolTip::hideText();
    } else {
        (void)widget->grab();
        widget->hide();
    }
    return {timer.elapsed(), residentKiB() - before};
}

} // namespace PlainTextShown
