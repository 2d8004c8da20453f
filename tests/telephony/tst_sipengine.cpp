// The SIP engine's library through the client's loader: a program that links it (as this one
// does) uses it as linked, its entry point makes an engine of the client's voip interface, and
// it refuses a client built against another version of that interface.

#include <QtTest/QtTest>

#include <dlfcn.h>
#include <memory>

#include "app/core/kr.h"
#include "telephony/sip/sipx.h"
#include "telephony/sipengine.h"

class TestSipEngine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Kr::initSettings(); }

    void entryPointMakesEnginesOfThisVersionOnly()
    {
        QString error;
        std::unique_ptr<voip> engine(SipEngine::create(&error));
        QVERIFY2(engine, qPrintable(error));
        // The library's engine derives from this program's voip, not from a copy of its own.
        QVERIFY(qobject_cast<sipx *>(engine.get()));
        QVERIFY(engine->inherits("voip"));
        QCOMPARE(engine->metaObject()->superClass(), &voip::staticMetaObject);

        auto entry = reinterpret_cast<SipEngine::CreateFunction>(dlsym(RTLD_DEFAULT, SipEngine::kEntryPoint));
        QVERIFY(entry);
        QCOMPARE(entry(voip::kInterfaceVersion + 1), nullptr);
    }
};

QTEST_MAIN(TestSipEngine)
#include "tst_sipengine.moc"
