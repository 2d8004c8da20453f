// A tracker preloaded into the real client (LD_PRELOAD) by the whole-program signal test. It keeps
// the set of live QObjects through QtCore's object hooks, sees every signal the program emits
// through QtCore's signal-spy callbacks (however the code emits it: by name, through a member
// pointer, inside a helper that connects for the moment), and answers requests the test leaves in
// the folder KR_SIGNAL_TRACKER_DIR names:
//   request-NNN   one command a line:
//     snapshot                    every live object's signals declared by the program's own
//                                 classes (not Qt's), with whether each has a receiver
//     emitted                     every signal of the program's own classes emitted so far, by
//                                 the emitting object's class (and name), with how often it had a
//                                 receiver when emitted and how often it had none
//     invoke CLASS[#NAME] METHOD  calls METHOD (no arguments) on the first live object that
//                                 inherits CLASS (and has that object name), queued, as a menu
//                                 item or button would (a modal dialog it opens runs afterwards)
//     set CLASS[#NAME] PROPERTY TEXT  sets a property of that object to the rest of the line, as
//                                 typing it would
//     property CLASS[#NAME] PROPERTY  that object's property as text ("true" or "false" for a flag)
//   CLASS[#NAME] may end in "@ANCESTOR": only an object with an ancestor that inherits ANCESTOR.
//     visible CLASS               "yes" when a live object that inherits CLASS is visible
//     exists CLASS                "yes" when an object that inherits CLASS is live
//     count CLASS                 how many live objects of the GUI thread inherit CLASS
//   answer-NNN    written (renamed into place) once the request is done: "ok" or why not, and a
//                 snapshot's lines "Class::signal(types)<TAB>object (class#name)<TAB>connected 0|1<TAB>object<TAB>
//                 the object's classes (its own, then each base)"; the emitted lines
//                 "Class::signal(types)<TAB>object (class#name)<TAB>times heard<TAB>times unheard<TAB>
//                 the object's classes<TAB>times unheard during start-up" (the first two count
//                 from the event loop's first turn on).
// The requests are looked for every 100 ms on the GUI thread, so a snapshot sees the program
// between two events, never in the middle of building a window.

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMetaMethod>
#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSaveFile>
#include <QtCore/QSet>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtCore/QVariant>

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <unordered_set>

// QtCore's hook table (qhooks_p.h, a private header Debian does not install): its layout is fixed
// for Qt 5 and read by debugging tools.
extern quintptr Q_CORE_EXPORT qtHookData[];

// QtCore's signal-spy callbacks (qobject_p.h, private too; QtTest's signal dumper uses them): each
// emission calls the begin callback first, with the signal's index among the sender's signals
// (its classes' signals in order, each class's in declaration order, every default argument's
// form counted), also when nothing is connected.
struct QSignalSpyCallbackSet
{
    typedef void (*BeginCallback)(QObject *caller, int signal_or_method_index, void **argv);
    typedef void (*EndCallback)(QObject *caller, int signal_or_method_index);
    BeginCallback signal_begin_callback, slot_begin_callback;
    EndCallback signal_end_callback, slot_end_callback;
};
void Q_CORE_EXPORT qt_register_signal_spy_callbacks(QSignalSpyCallbackSet *callback_set);

namespace {

enum HookIndex { AddQObject = 3, RemoveQObject = 4, Startup = 5 };
using ObjectCallback = void (*)(QObject *);
using StartupCallback = void (*)();

std::mutex g_lock;
std::unordered_set<QObject *> *g_objects = nullptr; // never freed: objects die after static teardown
ObjectCallback g_nextAdd = nullptr;
ObjectCallback g_nextRemove = nullptr;
StartupCallback g_nextStartup = nullptr;

void objectAdded(QObject *object)
{
    {
        std::lock_guard<std::mutex> guard(g_lock);
        g_objects->insert(object);
    }
    if (g_nextAdd)
        g_nextAdd(object);
}

// QObject's destructor calls this after the derived destructors and before it frees its own
// data; a snapshot on the GUI thread holds the lock, so an object of another thread is never
// freed under it.
void objectRemoved(QObject *object)
{
    {
        std::lock_guard<std::mutex> guard(g_lock);
        g_objects->erase(object);
    }
    if (g_nextRemove)
        g_nextRemove(object);
}

struct Receivers : QObject
{
    using QObject::isSignalConnected;
};

bool hasReceiver(const QObject *object, const QMetaMethod &signal)
{
    bool (QObject::*connected)(const QMetaMethod &) const = &Receivers::isSignalConnected;
    return (object->*connected)(signal);
}

// A class of the program: its meta-object is static data of the client or of a library it
// built; Qt's (and other system libraries') lie under /usr or /lib, a QML document's is made at
// run time.
bool ownClass(const QMetaObject *meta)
{
    // Asked from every thread that emits.
    static std::mutex lock;
    std::lock_guard<std::mutex> guard(lock);
    static QHash<const QMetaObject *, bool> known;
    auto it = known.constFind(meta);
    if (it != known.constEnd())
        return *it;
    Dl_info info{};
    bool own = false;
    if (dladdr(meta, &info) != 0 && info.dli_fname) {
        const QByteArray file(info.dli_fname);
        own = !file.startsWith("/usr/") && !file.startsWith("/lib");
    }
    known.insert(meta, own);
    return own;
}

QString snapshot()
{
    QStringList lines;
    std::lock_guard<std::mutex> guard(g_lock);
    for (QObject *object : *g_objects) {
        const QMetaObject *meta = object->metaObject();
        if (!meta)
            continue;
        // The object as a reader finds it: its class and name (another thread's may be renamed
        // meanwhile: its class alone).
        QString objectClass = QString::fromLatin1(meta->className());
        if (object->thread() == QThread::currentThread() && !object->objectName().isEmpty())
            objectClass += QLatin1Char('#') + object->objectName().simplified();
        // The object's classes, its own first, for the test to tell which of them emits a signal.
        QStringList chain;
        for (const QMetaObject *m = meta; m; m = m->superClass())
            chain << QString::fromLatin1(m->className());
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            const QMetaObject *declaring = meta;
            while (declaring->superClass() && i < declaring->methodOffset())
                declaring = declaring->superClass();
            if (!ownClass(declaring))
                continue;
            // Joined, not formatted: an object's name may hold a '%'.
            lines << QStringList{QString::fromLatin1(declaring->className()) + QStringLiteral("::")
                                     + QString::fromLatin1(method.methodSignature()),
                                 objectClass, hasReceiver(object, method) ? QStringLiteral("1") : QStringLiteral("0"),
                                 QString::number(quintptr(object), 16), chain.join(QLatin1Char(' '))}
                         .join(QLatin1Char('\t'));
        }
    }
    lines.sort();
    lines.removeDuplicates();
    return lines.join(QLatin1Char('\n'));
}

// What an emission's signal is, per class and signal index: whether a class of the program
// declares it, and then the method, its name as the snapshot writes it and the sender's classes.
struct EmittedSignal
{
    bool own = false;
    QMetaMethod method;
    QString name;
    QString className;
    QString chain;
};

struct EmissionCount
{
    quint64 heard = 0;
    quint64 unheard = 0;
    quint64 unheardAtStart = 0;
    QString chain;
};

// Start-up builds the parts and wires them in the order they need: a signal emitted then may come
// before its receiver connects. Emissions count from the application's first turn of its event loop
// on; those to nobody before it are counted apart, for the test to judge on their own.
std::atomic<bool> g_started{false};

std::mutex g_emitLock;
QHash<QPair<const QMetaObject *, int>, EmittedSignal> *g_signals = nullptr; // never freed, as g_objects
QHash<QString, EmissionCount> *g_emissions = nullptr; // "signal<TAB>object" -> counts

EmittedSignal describe(const QMetaObject *meta, int signalIndex)
{
    EmittedSignal out;
    int n = 0, methodIndex = -1;
    for (int i = 0; i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() != QMetaMethod::Signal)
            continue;
        if (n++ == signalIndex) {
            methodIndex = i;
            break;
        }
    }
    if (methodIndex < QObject::staticMetaObject.methodCount())
        return out;
    const QMetaObject *declaring = meta;
    while (declaring->superClass() && methodIndex < declaring->methodOffset())
        declaring = declaring->superClass();
    if (!ownClass(declaring))
        return out;
    out.own = true;
    out.method = meta->method(methodIndex);
    out.name = QString::fromLatin1(declaring->className()) + QStringLiteral("::") + QString::fromLatin1(out.method.methodSignature());
    out.className = QString::fromLatin1(meta->className());
    QStringList chain;
    for (const QMetaObject *m = meta; m; m = m->superClass())
        chain << QString::fromLatin1(m->className());
    out.chain = chain.join(QLatin1Char(' '));
    return out;
}

// The first of the object's classes whose meta-object is static data of a library or the program:
// a QML document's is made at run time and freed with its type, and its address may come back
// for another. A signal index below the static class's count names the same signal in both; one
// above it is the document's own signal (no class of the program's).
const QMetaObject *staticClass(const QMetaObject *meta)
{
    static std::mutex lock;
    static QHash<const QMetaObject *, bool> known; // an address is static data for good, or never
    std::lock_guard<std::mutex> guard(lock);
    for (; meta; meta = meta->superClass()) {
        auto it = known.constFind(meta);
        if (it == known.constEnd()) {
            Dl_info info{};
            it = known.insert(meta, dladdr(meta, &info) != 0 && info.dli_fname);
        }
        if (*it)
            return meta;
    }
    return nullptr;
}

// Called by QtCore on the emitting thread before the signal reaches anyone.
void signalEmitted(QObject *sender, int signalIndex, void **)
{
    if (!sender)
        return;
    const QMetaObject *meta = sender->metaObject() ? staticClass(sender->metaObject()) : nullptr;
    if (!meta)
        return;
    EmittedSignal what;
    {
        std::lock_guard<std::mutex> guard(g_emitLock);
        auto it = g_signals->constFind(qMakePair(meta, signalIndex));
        if (it == g_signals->constEnd())
            it = g_signals->insert(qMakePair(meta, signalIndex), describe(meta, signalIndex));
        what = *it;
    }
    if (!what.own)
        return;
    // Asked outside the lock: it takes QtCore's lock of the sender's connections.
    const bool heard = hasReceiver(sender, what.method);
    QString objectClass = what.className;
    if (sender->thread() == QThread::currentThread() && !sender->objectName().isEmpty())
        objectClass += QLatin1Char('#') + sender->objectName().simplified();
    std::lock_guard<std::mutex> guard(g_emitLock);
    EmissionCount &count = (*g_emissions)[what.name + QLatin1Char('\t') + objectClass];
    if (!g_started.load())
        count.unheardAtStart += heard ? 0 : 1;
    else
        ++(heard ? count.heard : count.unheard);
    count.chain = what.chain;
}

QString emitted()
{
    QStringList lines;
    std::lock_guard<std::mutex> guard(g_emitLock);
    for (auto it = g_emissions->constBegin(); it != g_emissions->constEnd(); ++it)
        lines << QStringList{it.key(), QString::number(it->heard), QString::number(it->unheard), it->chain,
                             QString::number(it->unheardAtStart)}
                     .join(QLatin1Char('\t'));
    lines.sort();
    return lines.join(QLatin1Char('\n'));
}

// The first live object of the GUI thread that inherits CLASS (and has that name, and an ancestor
// that inherits ANCESTOR), for "CLASS[#NAME][@ANCESTOR]".
QObject *target(const QString &target)
{
    const QString object = target.section(QLatin1Char('@'), 0, 0);
    const QByteArray ancestor = target.section(QLatin1Char('@'), 1).toLatin1();
    const QByteArray className = object.section(QLatin1Char('#'), 0, 0).toLatin1();
    const QString objectName = object.section(QLatin1Char('#'), 1);
    const auto under = [&ancestor](const QObject *o) {
        if (ancestor.isEmpty())
            return true;
        for (o = o->parent(); o; o = o->parent())
            if (o->inherits(ancestor.constData()))
                return true;
        return false;
    };
    std::lock_guard<std::mutex> guard(g_lock);
    for (QObject *candidate : *g_objects) {
        if (candidate->thread() != QCoreApplication::instance()->thread())
            continue;
        if (!candidate->inherits(className.constData()))
            continue;
        if (!objectName.isEmpty() && candidate->objectName() != objectName)
            continue;
        if (!under(candidate))
            continue;
        return candidate;
    }
    return nullptr;
}

QString property(const QString &name, const QByteArray &property)
{
    QObject *found = target(name);
    if (!found)
        return QStringLiteral("no live %1").arg(name);
    const QVariant value = found->property(property.constData());
    if (!value.isValid())
        return QStringLiteral("%1 has no property %2").arg(name, QString::fromLatin1(property));
    return value.toString();
}

QString setText(const QString &name, const QByteArray &property, const QString &text)
{
    QObject *found = target(name);
    if (!found)
        return QStringLiteral("no live %1").arg(name);
    return found->setProperty(property.constData(), text) ? QStringLiteral("ok")
                                                          : QStringLiteral("%1 has no property %2").arg(name, QString::fromLatin1(property));
}

QString invoke(const QString &name, const QByteArray &method)
{
    QPointer<QObject> found = target(name);
    if (!found)
        return QStringLiteral("no live %1").arg(name);
    if (!QMetaObject::invokeMethod(found, method.constData(), Qt::QueuedConnection))
        return QStringLiteral("%1 has no method %2").arg(name, QString::fromLatin1(method));
    return QStringLiteral("ok");
}

QString count(const QString &className)
{
    std::lock_guard<std::mutex> guard(g_lock);
    int n = 0;
    for (QObject *object : *g_objects)
        if (object->thread() == QCoreApplication::instance()->thread() && object->inherits(className.toLatin1().constData()))
            ++n;
    return QString::number(n);
}

QString find(const QString &className, bool visibleOnly)
{
    std::lock_guard<std::mutex> guard(g_lock);
    for (QObject *object : *g_objects)
        if (object->thread() == QCoreApplication::instance()->thread() && object->inherits(className.toLatin1().constData())
            && (!visibleOnly || object->property("visible").toBool()))
            return QStringLiteral("yes");
    return QStringLiteral("no");
}

void watchTermination();

void answerRequests()
{
    static bool busy = false;
    if (busy)
        return;
    busy = true;
    watchTermination();
    const QDir dir(QString::fromLocal8Bit(qgetenv("KR_SIGNAL_TRACKER_DIR")));
    for (const QString &name : dir.entryList({QStringLiteral("request-*")}, QDir::Files, QDir::Name)) {
        QFile request(dir.filePath(name));
        if (!request.open(QIODevice::ReadOnly))
            continue;
        const QStringList commands = QString::fromUtf8(request.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        request.close();
        request.remove();
        QString answer;
        for (const QString &command : commands) {
            const QStringList words = command.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (words.value(0) == QLatin1String("snapshot"))
                answer += QStringLiteral("ok\n") + snapshot() + QLatin1Char('\n');
            else if (words.value(0) == QLatin1String("emitted"))
                answer += QStringLiteral("ok\n") + emitted() + QLatin1Char('\n');
            else if (words.value(0) == QLatin1String("visible") && words.size() == 2)
                answer += find(words.at(1), true) + QLatin1Char('\n');
            else if (words.value(0) == QLatin1String("exists") && words.size() == 2)
                answer += find(words.at(1), false) + QLatin1Char('\n');
            else if (words.value(0) == QLatin1String("count") && words.size() == 2)
                answer += count(words.at(1)) + QLatin1Char('\n');
            else if (words.value(0) == QLatin1String("set") && words.size() >= 4)
                answer += setText(words.at(1), words.at(2).toLatin1(),
                                  command.section(QLatin1Char(' '), 3, -1, QString::SectionSkipEmpty))
                          + QLatin1Char('\n');
            else if (words.value(0) == QLatin1String("property") && words.size() == 3)
                answer += property(words.at(1), words.at(2).toLatin1()) + QLatin1Char('\n');
            else if (words.value(0) == QLatin1String("invoke") && words.size() == 3)
                answer += invoke(words.at(1), words.at(2).toLatin1()) + QLatin1Char('\n');
            else
                answer += QStringLiteral("unknown command: %1\n").arg(command);
        }
        QSaveFile out(dir.filePath(QString(name).replace(QStringLiteral("request-"), QStringLiteral("answer-"))));
        if (out.open(QIODevice::WriteOnly)) {
            out.write(answer.toUtf8());
            out.commit();
        }
    }
    busy = false;
}

// Who ends the program: a SIGTERM's sender goes into the file "sigterm" of the folder before the
// program's own handler runs (a test that sees the program end asks whether anyone sent one).
struct sigaction g_programTerm = {};
int g_termLog = -1;

void termSeen(int number, siginfo_t *info, void *context)
{
    if (g_termLog >= 0) {
        char text[64];
        int n = 0;
        const char prefix[] = "SIGTERM from pid ";
        for (const char *c = prefix; *c; ++c)
            text[n++] = *c;
        char digits[16];
        int d = 0;
        for (unsigned v = unsigned(info ? info->si_pid : 0); d == 0 || v; v /= 10)
            digits[d++] = char('0' + v % 10);
        while (d)
            text[n++] = digits[--d];
        text[n++] = '\n';
        (void)!::write(g_termLog, text, size_t(n));
    }
    if (g_programTerm.sa_flags & SA_SIGINFO) {
        if (g_programTerm.sa_sigaction)
            g_programTerm.sa_sigaction(number, info, context);
    } else if (g_programTerm.sa_handler != SIG_DFL && g_programTerm.sa_handler != SIG_IGN && g_programTerm.sa_handler) {
        g_programTerm.sa_handler(number);
    } else if (g_programTerm.sa_handler == SIG_DFL) {
        ::signal(SIGTERM, SIG_DFL);
        ::raise(SIGTERM);
    }
}

// Sits in front of the program's SIGTERM handler once the program has installed one.
void watchTermination()
{
    struct sigaction now = {};
    if (::sigaction(SIGTERM, nullptr, &now) != 0 || ((now.sa_flags & SA_SIGINFO) && now.sa_sigaction == &termSeen))
        return;
    if (g_termLog < 0)
        g_termLog = ::open(QFile::encodeName(QString::fromLocal8Bit(qgetenv("KR_SIGNAL_TRACKER_DIR")) + QStringLiteral("/sigterm")).constData(),
                           O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    g_programTerm = now;
    struct sigaction mine = {};
    mine.sa_sigaction = &termSeen;
    mine.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&mine.sa_mask);
    ::sigaction(SIGTERM, &mine, nullptr);
}

void applicationStarted()
{
    if (g_nextStartup)
        g_nextStartup();
    // Started from the event loop: the application object is still being built here.
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        g_started = true;
        auto *poll = new QTimer(QCoreApplication::instance());
        QObject::connect(poll, &QTimer::timeout, poll, &answerRequests);
        poll->start(100);
    });
}

__attribute__((constructor)) void installTracker()
{
    if (qEnvironmentVariableIsEmpty("KR_SIGNAL_TRACKER_DIR"))
        return;
    g_objects = new std::unordered_set<QObject *>;
    g_nextAdd = reinterpret_cast<ObjectCallback>(qtHookData[AddQObject]);
    g_nextRemove = reinterpret_cast<ObjectCallback>(qtHookData[RemoveQObject]);
    g_nextStartup = reinterpret_cast<StartupCallback>(qtHookData[Startup]);
    qtHookData[AddQObject] = reinterpret_cast<quintptr>(&objectAdded);
    qtHookData[RemoveQObject] = reinterpret_cast<quintptr>(&objectRemoved);
    qtHookData[Startup] = reinterpret_cast<quintptr>(&applicationStarted);
    g_signals = new QHash<QPair<const QMetaObject *, int>, EmittedSignal>;
    g_emissions = new QHash<QString, EmissionCount>;
    static QSignalSpyCallbackSet spy = {&signalEmitted, nullptr, nullptr, nullptr};
    qt_register_signal_spy_callbacks(&spy);
}

} // namespace
