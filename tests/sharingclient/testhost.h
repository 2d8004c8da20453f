/*
 * Answers the sharing client's questions from public fields that a test sets beforehand, and
 * writes the requests that would act on something, such as dialling or changing a participant's
 * attribute, as text into one list, so their order across kinds can be compared. Participant
 * lookups read two tables, and a missing key is reported as a failure. Panels are made here,
 * remembered for the test and wired to the client's callbacks, so a test plays the user by
 * emitting a panel's signals. Nothing is locked, so the client and the test are expected to use it
 * from one thread.
 */
#pragma once
// What the later subsystems answer the sharing client in tests: fixed preferences, a recorded
// telephony controller and participant list, and sharing-option panels that are plain widgets.

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include "platform/krhresult.h"
#include "sharingclient/corvaviewclienthost.h"

// A sharing-option panel with the two signals the client listens to.
class TestPanel : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Holds what the client last set; emitting SignalPinned does not change it.
    bool pinned = false;
signals:
    void SignalShowSharingOptions();
    void SignalPinned(bool pinned);
};

class TestHost : public CorvaViewClientHost
{
public:
    bool phoneEnabled = true;
    bool updateRequired = false;
    bool premium = false;
    bool shift = false;
    bool voiceActive = false;
    int speed = 2;
    CorvaViewCaptureOptions options;
    QStringList events; // dials, attributes, window-manager calls in order
    QHash<QString, QString> participantsByCall; // call -> name
    QHash<QString, QString> callsByClient; // client -> call
    // Only the answer of setLocalParticipantAttribute(): the call is recorded even when this is
    // false.
    bool hasLocal = true;
    // An entry turns null when its panel is deleted, but stays in the list, so positions keep the
    // order of creation.
    QList<QPointer<TestPanel>> panels;

    bool isPhoneEnabled() override { return phoneEnabled; }
    int networkSpeed() override { return speed; }
    bool isUpdateRequired() override { return updateRequired; }
    bool accountPremium(const Xps &) override { return premium; }
    CorvaViewCaptureOptions captureOptions() override { return options; }
    long dial(const QString &id, const QString &number, const QString &server, int s, bool mute) override
    {
        // The flag is written as a number: speed 2 with mute on ends in ",2,1)".
        events << QStringLiteral("dial(%1,%2,%3,%4,%5)").arg(id, number, server).arg(s).arg(mute);
        return 0;
    }
    bool isCallActive(int) override { return voiceActive; }
    QStringList granters; // calls answered as host or moderator
    bool isHostOrModerator(const QString &call) override
    {
        events << QStringLiteral("granter?(%1)").arg(call);
        return granters.contains(call);
    }
    long findParticipantByCallGuid(const QString &call, QString *name) override
    {
        // On failure the out parameter is left untouched; on success it is written unchecked, so
        // it must not be null.
        if (!participantsByCall.contains(call))
            return KR_E_FAIL;
        *name = participantsByCall.value(call);
        return 0;
    }
    long findParticipantByClientGuid(const QString &client, QString *call) override
    {
        if (!callsByClient.contains(client))
            return KR_E_FAIL;
        *call = callsByClient.value(client);
        return 0;
    }
    long setParticipantAttributeByGuid(const QString &call, ParticipantAttribute a, bool on) override
    {
        events << QStringLiteral("attribute(%1,%2,%3)").arg(call).arg(int(a)).arg(on);
        return 0;
    }
    bool setLocalParticipantAttribute(ParticipantAttribute a, bool on) override
    {
        events << QStringLiteral("local(%1,%2)").arg(int(a)).arg(on);
        return hasLocal;
    }
    QWidget *createSharingOptionsPanel(QWidget *parent) override
    {
        // The parent, if there is one, owns the panel; the list only watches it.
        auto *panel = new TestPanel(parent);
        panels << panel;
        return panel;
    }
    void connectSharingOptionsPanel(QWidget *panel, const std::function<void()> &showOptions,
                                    const std::function<void(bool)> &pinned) override
    {
        // Valid only for panels from createSharingOptionsPanel(), as the cast is not checked at
        // run time.
        auto *testPanel = static_cast<TestPanel *>(panel);
        // The panel is also the context object, so the callbacks are disconnected when it is
        // deleted.
        QObject::connect(testPanel, &TestPanel::SignalShowSharingOptions, testPanel, showOptions);
        QObject::connect(testPanel, &TestPanel::SignalPinned, testPanel, pinned);
    }
    void setSharingOptionsPanelPinned(QWidget *panel, bool pinned) override
    {
        static_cast<TestPanel *>(panel)->pinned = pinned;
    }
    void switchToMiniToolbarMode() override { events << QStringLiteral("miniToolbar"); }
    bool isShiftHeld() override { return shift; }
};
