#pragma once
// IConnectionNotify: the callbacks of an owner of raw connections (no HTTP on them: the owner
// reads and writes its own bytes).

class KrConnection;
class QVariant;

class IConnectionNotify
{
public:
    virtual ~IConnectionNotify() = default;
    virtual void connectionReadyRead(KrConnection *connection, QVariant *data) = 0;
    virtual void connectionReadyWrite(KrConnection *connection, QVariant *data) = 0;
    virtual void connectionFinished(KrConnection *connection, QVariant *data) = 0;
};
