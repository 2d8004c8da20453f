// Parses meeting lists of 5,000 and 50,000 records as the web service sends them and prints the
// time of each; the reply parser must be linear in the size of the reply, so the last line's
// ratio should stay near 10.

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTextStream>

#include <algorithm>

#include "service/xps.h"

static QString meetingList(int records)
{
    QString body = QStringLiteral("<corvaview><status>ok</status>");
    for (int i = 0; i < records; ++i)
        body += QStringLiteral("<r><i>%1</i><n>Meeting %1 &amp; friends</n><p>%2</p><cd>false</cd><ce>true</ce>"
                               "<pn>false</pn><v>true</v><vtn>2</vtn><unmuteSelf>true</unmuteSelf><vi>0</vi><vf>f</vf>"
                               "<vp>p</vp><vn>n</vn><vg>g</vg><l>false</l><pr>true</pr><pu>false</pu><s>2</s><o>false</o>"
                               "<open>false</open><d>Weekly call</d><cvn>555-0100, 555-0101</cvn><cvg>cg</cvg>"
                               "<curSeat>3</curSeat><curMod>Ann</curMod><curRec>false</curRec></r>")
                    .arg(i)
                    .arg(100000 + i);
    return body + QStringLiteral("</corvaview>");
}

// Best of several runs, in milliseconds.
static double timeParse(const QString &body, int expected, int runs)
{
    double best = 1e18;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer t;
        t.start();
        const CPlannedSessionVector list = Xps::readMeetings(body);
        const double ms = double(t.nsecsElapsed()) / 1e6;
        if (list.size() != expected)
            qFatal("parsed %d of %d records", list.size(), expected);
        best = std::min(best, ms);
    }
    return best;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QString small = meetingList(5000);
    const QString large = meetingList(50000);
    const double a = timeParse(small, 5000, 5);
    const double b = timeParse(large, 50000, 3);
    out << "meeting list, 5000 records (" << small.size() / 1024 << " KiB): " << QString::number(a, 'f', 2) << " ms\n";
    out << "meeting list, 50000 records (" << large.size() / 1024 << " KiB): " << QString::number(b, 'f', 2) << " ms\n";
    out << "ratio 50000/5000 records: " << QString::number(b / a, 'f', 2) << " (linear: 10)\n";
    return 0;
}
