#pragma once
// KrXpsLink: the scene's web-service link over the client's one web-service client (Xps), which
// whoever makes the link hands it and which outlives it.

#include "qmlui/data/krservicelink.h"

class Xps;

namespace KR {

class KrXpsLink : public KrServiceLink
{
    Q_OBJECT
public:
    explicit KrXpsLink(Xps &xps, QObject *parent = nullptr);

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
};

} // namespace KR
