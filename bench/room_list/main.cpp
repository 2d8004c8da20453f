// A sign-in's room list from 1,250 to 20,000 rooms, every step the client takes with the web
// service's reply: the reply parsed, the scene's room model filled from it, the session table
// filled (each room it lists announced to the room model, as the program wires them), the room
// list's view laid out over the model, then the same reply again (the refresh after sign-in), and
// a row chosen. Prints the time and the heap the rooms hold at each size and, on its last line,
// the growth of time and memory from 1x to 16x against linear (16).

#include <QtCore/QElapsedTimer>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlContext>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickView>
#include <QtWidgets/QApplication>

#include <malloc.h>

#include <cstdio>
#include <memory>

#include "../session_list/benchsessionshost.h"
#include "qmlui/data/krscene.h"
#include "app/core/kr.h"
#include "qmlui/data/krsessionlist.h"
#include "service/cplannedsession.h"
#include "service/xps.h"
#include "sessions/isessionshost.h"
#include "sessions/sessionlistdockwidget.h"
#include "sessions/sessiontableview.h"

namespace {

// The web service's reply, with every field a room carries.
QString reply(int rooms)
{
    QString body = QStringLiteral("<corvaview><status>ok</status>");
    body.reserve(rooms * 520);
    for (int i = 0; i < rooms; ++i)
        body += QStringLiteral("<r><i>%1</i><n>Weekly Review %1 &amp; planning</n><p>%2</p><cd>false</cd><ce>true</ce>"
                               "<pn>false</pn><v>true</v><vtn>2</vtn><unmuteSelf>true</unmuteSelf><vi>0</vi><vf>f</vf>"
                               "<vp>1234</vp><vn>n</vn><vg>g</vg><l>false</l><pr>true</pr><pu>false</pu><s>2</s><o>false</o>"
                               "<open>false</open><d>Weekly call</d><cvn>555-0100, 555-0101</cvn><cvg>cg</cvg>"
                               "<curSeat>3</curSeat><curMod>1</curMod><curRec>false</curRec></r>")
                    .arg(i)
                    .arg(10000000 + i * 7);
    return body + QStringLiteral("</corvaview>");
}

size_t heapInUse()
{
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

struct Figures
{
    double ms = -1;
    double mib = 0;
    double steps[4] = {0, 0, 0, 0}; // parse, room model, session table, views
};

const char kListQml[] = "import QtQuick 2.15\n"
                        "ListView { width: 300; height: 600; model: rooms; currentIndex: -1\n"
                        "  delegate: Item { width: 300; height: 49\n"
                        "    Text { text: name + ' ' + accessCode + ' ' + seatCount + ' ' + moderatorCount } } }\n";

Figures run(BenchHost &host, const QString &body, int rooms)
{
    const size_t before = heapInUse();
    Figures f;
    {
        auto model = std::make_unique<KR::KrSessionList>(KR::KrScene::instance());
        auto dock = std::make_unique<SessionListDockWidget>(nullptr, &host);
        host.dock = dock.get();
        auto *table = new SessionTableView(dock.get());
        dock->setTableView(table);
        table->enableSorting(true);
        QObject::connect(table, &SessionTableView::SignalSessionAdded, model.get(), &KR::KrSessionList::SlotSessionAdded);
        QObject::connect(table, &SessionTableView::SignalListLoadingFinished, model.get(),
                         &KR::KrSessionList::SlotListLoaded);
        CAccountInfo validated;
        validated.validated = true;
        dock->SlotXpsAccountInfo(validated);
        dock->resize(300, 600);
        dock->show();
        QQuickView view;
        view.rootContext()->setContextProperty(QStringLiteral("rooms"), model.get());
        QQmlComponent component(view.engine());
        component.setData(QByteArray(kListQml), QUrl());
        auto *list = qobject_cast<QQuickItem *>(component.create(view.rootContext()));
        if (!list) {
            std::printf("%s\n", qPrintable(component.errorString()));
            return f;
        }
        list->setParentItem(view.contentItem());
        view.resize(300, 600);
        view.show();
        QApplication::processEvents();

        QElapsedTimer timer;
        timer.start();
        QElapsedTimer step;
        const auto lap = [&step](double *into) {
            *into += step.nsecsElapsed() / 1e6;
            step.restart();
        };
        for (int round = 0; round < 2; ++round) {
            step.start();
            // The reply reaches the room model directly and the table by a queued call.
            const CPlannedSessionVector meetings = Xps::readMeetings(body);
            lap(&f.steps[0]);
            model->SlotGetSessions(true, meetings);
            lap(&f.steps[1]);
            dock->SlotXpsGetSessions(true, meetings);
            lap(&f.steps[2]);
            QApplication::processEvents();
            view.grabWindow();
            table->viewport()->grab();
            lap(&f.steps[3]);
        }
        list->setProperty("currentIndex", rooms - 1);
        model->setCurrentIndex(rooms - 1);
        view.grabWindow();
        lap(&f.steps[3]);
        f.ms = timer.nsecsElapsed() / 1e6;
        f.mib = double(heapInUse() - before) / (1024.0 * 1024.0);
        if (model->rowCount() != rooms || dock->sessionCount() != rooms
            || model->getCurrentAccessCode() != QString::number(10000000 + (rooms - 1) * 7))
            f.ms = -1;
        host.dock = nullptr;
        delete list;
    }
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    Kr::initSettings();
    BenchHost host;
    host.account.voipEnabled = true;
    const int sizes[] = {1250, 2500, 5000, 10000, 20000};
    Figures first, last;
    for (int rooms : sizes) {
        const QString body = reply(rooms);
        Figures best;
        for (int round = 0; round < (rooms > 5000 ? 3 : 5); ++round) {
            const Figures f = run(host, body, rooms);
            if (f.ms < 0) {
                std::printf("%d rooms: the list went wrong\n", rooms);
                return 1;
            }
            if (best.ms < 0 || f.ms < best.ms)
                best = f;
        }
        std::printf("%6d rooms (reply %5lld KiB): %8.1f ms (parse %.0f, room model %.0f, table %.0f, views %.0f), "
                    "%6.1f MiB held, %5.2f KiB a room\n",
                    rooms, qlonglong(body.size()) * 2 / 1024, best.ms, best.steps[0], best.steps[1], best.steps[2],
                    best.steps[3], best.mib, best.mib * 1024.0 / rooms);
        std::fflush(stdout);
        if (rooms == sizes[0])
            first = best;
        last = best;
    }
    std::printf("growth 1250 -> 20000 rooms: time %.1fx, memory %.1fx (linear: 16x)\n", last.ms / first.ms,
                last.mib / first.mib);
    return 0;
}
