#pragma once
// KrXpsLink: the scene's web-service link over the client's one web-service client (Xps), which
// whoever makes the link hands it and which outlives it, and the brand in force (Skin), whose web
// host the scene's pages use.

#include <QtCore/QPointer>

#include "qmlui/data/krservicelink.h"

class Skin;
class Xps;

namespace KR {

class KrXpsLink : public KrServiceLink
{
    Q_OBJECT
public:
    // Without a skin (or once it is gone) the web host is the service's own.
    KrXpsLink(Xps &xps, const Skin *skin, QObject *parent = nullptr);

    CAccountInfo account() const override;
    long lock() override;
    long unlock() override;
    long getMeetings() override;
    QString createdMeetingName() const override;
    void setCreatedMeetingName(const QString &name) override;
    long deleteRecording(const CRecordedSession &recording) override;
    long undeleteRecording(const CRecordedSession &recording) override;
    long shareRecording(const QString &accessCode, const QString &key, bool share) override;
    long getRecordings(const QString &accessCode) override;
    QString webHost() const override;

private:
    Xps &m_xps;
    QPointer<const Skin> m_skin;
};

} // namespace KR
