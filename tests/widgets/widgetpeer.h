#pragma once
// What the widget tests that talk to the web service share: the web-service simulator with the
// web-service client pointed at it, the message boxes answered at once (and remembered), and the
// addresses the desktop was asked to open.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QUrlQuery>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMessageBox>

#include <functional>

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "platform/krhresult.h"
#include "service/krconnection.h"
#include "service/xps.h"
#include "tests/support/webservicesim.h"

class AnsweringDialogs : public KrDialogSeam
{
public:
    QStringList texts;
    QList<QDialog *> dialogs; // only counted: each is gone once it returned
    // How a dialog of the client's own is answered (default: Rejected).
    std::function<int(QDialog *)> answer;

    int exec(QMessageBox *box) override
    {
        texts << box->text();
        return QMessageBox::Ok;
    }
    void show(QMessageBox *box) override { texts << box->text(); }
    int execDialog(QDialog *dialog) override
    {
        dialogs << dialog;
        const int result = answer ? answer(dialog) : int(QDialog::Rejected);
        dialog->done(result);
        return result;
    }
};

class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

class WidgetPeer
{
public:
    // Starts the simulator and points the web-service client at it.
    bool start()
    {
        Kr::initSettings();
        Kr::setDialogSeam(&dialogs);
        for (const char *scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &urls, "open");
        KrConnection::setTimeouts(5000, 5000);
        if (!sim.start())
            return false;
        xps = Xps::instance();
        xps->setLocationKey(QStringLiteral("LK"));
        xps->setWebServerUrl(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(sim.port())));
        return true;
    }
    void stop()
    {
        delete xps;
        xps = nullptr;
        Kr::setDialogSeam(nullptr);
    }

    // Forgets the requests logged so far.
    void clearRequests() { QFile::remove(QDir(sim.dir()).filePath(QStringLiteral("log.jsonl"))); }

    static QJsonObject rule(const QJsonObject &match, const QJsonObject &reply)
    {
        return QJsonObject{{QStringLiteral("match"), match}, {QStringLiteral("reply"), reply}};
    }
    static QJsonObject commandRule(const QString &command, const QString &body, int status = 200)
    {
        return rule(QJsonObject{{QStringLiteral("query"), QJsonObject{{QStringLiteral("command"), command}}}},
                    QJsonObject{{QStringLiteral("status"), status},
                                {QStringLiteral("body"), QStringLiteral("<corvaview>%1</corvaview>").arg(body)}});
    }
    // The file server's place, as the ticket replies name it: this simulator again.
    QString fileServerXml() const
    {
        return QStringLiteral("<fsDns>127.0.0.1</fsDns><fsIp></fsIp><fsPort>%1</fsPort>").arg(sim.port());
    }

    // The requests of one command, in order.
    QList<QJsonObject> commands(const QString &name) const
    {
        QList<QJsonObject> out;
        for (const QJsonObject &r : sim.requests())
            if (r.value(QStringLiteral("query")).toObject().value(QStringLiteral("command")).toString() == name)
                out << r;
        return out;
    }
    static QString parameter(const QJsonObject &request, const QString &name)
    {
        return request.value(QStringLiteral("query")).toObject().value(name).toString();
    }

    WebServiceSim sim;
    Xps *xps = nullptr;
    AnsweringDialogs dialogs;
    UrlCatcher urls;
};
