#pragma once
// tqphone: the telephony controller. This is the part that start-up and the web-service client
// rely on; the voice engine behind it joins later.

#include <QtCore/QObject>

class tqphone : public QObject
{
    Q_OBJECT
public:
    // Creates the process-wide controller on first call; null when it cannot be created.
    static tqphone *instance();
    // The controller if it exists; never creates one.
    static tqphone *existing();
    ~tqphone() override;

    // Names of the devices the voice engine uses; empty when none.
    QString currentMicDevice() const;
    QString currentSpeakerDevice() const;

private:
    tqphone();
};
