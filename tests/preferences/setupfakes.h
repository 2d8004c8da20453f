/*
 * In-memory implementations of four interfaces, so that preferences code can run in a test without
 * a box on the screen, a system secret store or a phone engine. A test sets public fields such as
 * answer, mics or callActive beforehand, hands the object over and reads the recorded fields
 * afterwards. The lists keep the order of the calls, so sequence can be checked as well as
 * content. Nothing resets itself; a clean record needs a new object.
 */
#pragma once
// Stand-ins for what the preferences dialog talks to: message boxes, the secret store, the
// telephony controller and the main window. Each records what it was asked.

#include <QtCore/QMap>
#include <QtCore/QStringList>
#include <QtWidgets/QMessageBox>

#include "app/core/krdialogseam.h"
#include "app/core/krsecretstore.h"
#include "preferences/isetupmainwindow.h"
#include "preferences/isetupphone.h"

// Answers every box at once: questions with `answer`, the others with OK.
class FakeDialogs : public KrDialogSeam
{
public:
    // Returns without running the box, so the test does not block. With Yes and No on offer the
    // caller gets `answer`, No unless the test changed it; a box without a Yes button gets OK.
    int exec(QMessageBox *box) override
    {
        texts << box->text();
        if (box->standardButtons() & QMessageBox::Yes)
            return answer;
        return QMessageBox::Ok;
    }
    void show(QMessageBox *box) override { texts << box->text(); }
    QStringList texts;
    int answer = QMessageBox::No;
};

class FakeSecrets : public KrSecretStore
{
public:
    bool isAvailable() override { return true; }
    bool write(const QString &name, const QString &secret) override
    {
        secrets.insert(name, secret);
        return true;
    }
    // ok must point to a bool. It tells a missing name from a stored empty secret, since the
    // returned text is empty for both.
    QString read(const QString &name, bool *ok) override
    {
        *ok = secrets.contains(name);
        return secrets.value(name);
    }
    bool remove(const QString &name) override { return secrets.remove(name) > 0; }
    QMap<QString, QString> secrets;
};

class FakePhone : public ISetupPhone
{
public:
    void resetVoipServer(int) override { calls << QStringLiteral("reset"); }
    KrModule *engineLibrary() override { return library; }
    QStringList micDevices() override { return mics; }
    QStringList speakerDevices() override { return speakers; }
    void rescanDevices(bool) override { calls << QStringLiteral("rescan"); }
    // value() yields an empty text past the end of the list, so all three names are empty until
    // `current` is filled.
    void currentDevices(QString &mic, QString &speaker, QString &ringer) override
    {
        mic = current.value(0);
        speaker = current.value(1);
        ringer = current.value(2);
    }
    // Logged only: unlike applyDevices, this leaves `current` as it was.
    void setDeviceNames(const QString &m, const QString &s, const QString &r) override
    {
        calls << QStringLiteral("names:%1|%2|%3").arg(m, s, r);
    }
    void applyDevices(const QString &m, const QString &s, const QString &r) override
    {
        calls << QStringLiteral("apply:%1|%2|%3").arg(m, s, r);
        current = QStringList{m, s, r};
    }
    void setSpeakerLatency(int ms) override { latency = ms; }
    void setSourcePort(int port) override { sourcePort = port; }
    void setNoRegister(bool no) override { noRegister = no; }
    void setDebugLogging(bool on) override { debug = on; }
    void setRegistered(bool r, bool) override { calls << QStringLiteral("registered:%1").arg(r); }
    void setNetSpeed(int) override {}
    bool isCallActive(int) override { return callActive; }

    QStringList mics;
    QStringList speakers;
    QStringList current;
    QStringList calls;
    // -1 tells "not set yet" from a 0 that was really passed in.
    int latency = -1;
    int sourcePort = -1;
    bool noRegister = false;
    bool debug = false;
    bool callActive = false;
    KrModule *library = nullptr;
};

class FakeMainWindow : public ISetupMainWindow
{
public:
    void setValidateActionEnabled(bool on) override { validateEnabled = on; }
    void showAccountState(bool validated) override { states << validated; }
    void showOfflinePrompt(const QString &text) override { offline << text; }
    void setLoginInputsEnabled(bool on) override { loginEnabled = on; }
    bool isSpeakerPhoneChecked() override { return speakerPhone; }
    // Writes the flag that isSpeakerPhoneChecked reads, so enabling also reads back as checked.
    void setSpeakerPhoneEnabled(bool on) override { speakerPhone = on; }
    void reInitializeVoIP() override { ++voipRestarts; }

    bool validateEnabled = false;
    bool loginEnabled = true;
    bool speakerPhone = false;
    int voipRestarts = 0;
    QList<bool> states;
    QStringList offline;
};
