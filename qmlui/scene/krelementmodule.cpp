/*
 * Registers the module's QML types and settles whether scenes are drawn in software or with
 * OpenGL. The order of calls matters: chooseRendering() has an effect only before the application
 * object exists, and provide() only until registerTypes() has run. registerTypes() walks the table
 * and, for each name, prefers a registrar from the provided() map to the table's own. The flags
 * registered and software carry the state from one call to the next.
 */
#include "qmlui/scene/krelementmodule.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QThread>
#include <QtGui/QOffscreenSurface>
#include <QtGui/QOpenGLContext>
#include <QtGui/QOpenGLFunctions>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include "qmlui/scene/kraudiosliders.h"
#include "qmlui/scene/krchatproxies.h"
#include "qmlui/scene/krcursorarea.h"
#include "qmlui/scene/krfloatingtooltip.h"
#include "qmlui/scene/krmainwindowproxies.h"
#include "qmlui/scene/kroverlay.h"
#include "qmlui/scene/krplaceholderobject.h"
#include "qmlui/scene/krsharedscreen.h"
#include "qmlui/scene/krwhiteboardproxies.h"
#include "qmlui/scene/krwindowmanager.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

// Q_INIT_RESOURCE declares a function with a global name, so it must not be used inside a
// namespace; hence this helper outside both of them.
static void initSceneResources()
{
    Q_INIT_RESOURCE(qml);
}

namespace {

using namespace KrElementModule;

// One row of the table. The name is handed to the registrar at registration, so the same registrar
// can serve several rows, as the placeholder's does.
struct TypeEntry
{
    const char *name;
    Registrar registrar;
};

// The module's table, in registration order.
const TypeEntry table[] = {
    {"KrParticipantList", registerAs<KrParticipantListWidget>},
    {"KrHandRaiseList", registerAs<KrHandRaiseListWidget>},
    {"KrRecordedVideosList", registerAs<KrRecordedVideosListWidget>},
    {"KrMyRecordedVideosList", registerAs<KrMyRecordedVideosListWidget>},
    {"KrSessionListWidget", registerAs<KrSessionListWidget>},
    {"KrToolBar", registerAs<KrToolBarProxy>},
    {"KrAudioTuningButton", registerAs<KrAudioTuningButton>},
    {"KrJoinSessionButton", registerAs<KrJoinSessionButton>},
    {"KrAddSessionButton", registerAs<KrAddSessionButton>},
    {"KrDisconnectButton", registerAs<KrDisconnectButton>},
    {"KrDisconnectAllButton", registerAs<KrDisconnectAllButton>},
    {"KrShareStartButton", registerAs<KrShareStartButton>},
    {"KrShareResumeButton", registerAs<KrShareResumeButton>},
    {"KrSharePauseButton", registerAs<KrSharePauseButton>},
    {"KrLockButton", registerAs<KrLockButton>},
    {"KrInviteButton", registerAs<KrInviteButton>},
    {"KrChatButton", registerAs<KrChatButton>},
    {"KrChatScrollButton", registerAs<KrChatScrollButton>},
    {"KrChatComboBox", registerAs<KrChatComboBox>},
    {"KrHandRaiseCheckBox", registerAs<KrHandRaiseCheckBox>},
    {"KrChatTextBrowser", registerAs<KrChatTextBrowserWidget>},
    {"KrChatInput", registerAs<KrChatInputWidget>},
    {"KrPhone", registerAs<KrPhoneWidget>},
    {"KrSessionList", registerAs<KrPlaceholderObject>},
    {"WbWorkbookTabWidget", registerAs<WbWorkbookTabWidget>},
    {"WbPaintToolBar", registerAs<WbPaintToolBar>},
    {"WbColorToolBar", registerAs<WbColorToolBar>},
    {"WbEditToolBar", registerAs<WbEditToolBar>},
    {"WbHistory", registerAs<WbHistoryWidget>},
    {"WbMainToolBar", registerAs<WbMainToolBar>},
    {"WbViewToolBar", registerAs<WbViewToolBar>},
    {"WbShapeToolBar", registerAs<WbShapeToolBar>},
    {"WbPropertiesToolBar", registerAs<WbPropertiesToolBar>},
    {"WbSessionToolBar", registerAs<WbSessionToolBar>},
    {"KrAccountInfo", registerAs<KrPlaceholderObject>},
    {"KrWindowManager", registerAs<KrWindowManager>},
    {"KrSessionOptions", registerAs<KrPlaceholderObject>},
    {"KrFloatingToolTip", registerAs<KrFloatingToolTip>},
    {"KrSharedScreen", registerAs<KrSharedScreen>},
    {"KrCursorArea", registerAs<KrCursorArea>},
    {"KrWebView", registerAs<KrProxyItem>},
    {"KrSettings", registerAs<KrPlaceholderObject>},
    {"KrNotifications", registerAs<KrPlaceholderObject>},
    {"KrRecordingOptions", registerAs<KrPlaceholderObject>},
    {"KrRecordedVideoSlider", registerAs<KrRecordedVideoSlider>},
    {"WbMenuBar", registerAs<WbMenuBar>},
    {"KrVoiceMailButton", registerAs<KrVoiceMailButton>},
    {"KrAudioInputSlider", registerAs<KrAudioInputSlider>},
    {"KrAudioOutputSlider", registerAs<KrAudioOutputSlider>},
    {"KrChatToLabel", registerAs<KrChatToLabel>},
};
// Adding or removing a row stops the build until this number is changed too.
static_assert(sizeof(table) / sizeof(table[0]) == 50, "the module has 50 types");

// A static inside the function is built at first use, so a provider may call provide() even from
// its own static initialisation.
QHash<QString, Registrar> &provided()
{
    static QHash<QString, Registrar> map;
    return map;
}

bool registered = false;
bool software = false;

// Whether the X server offers a way to render in hardware: Mesa's direct rendering (DRI2, DRI3) or
// NVIDIA's own GLX. True when the display cannot be asked, so that the full test decides.
bool displayMayRenderInHardware()
{
    // A busy server refuses a connection now and then (its queue of new clients is full): a few
    // more tries before the choice is left to Qt.
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    // xcb_connect() returns an object even on failure, and that has to be released as well. Five
    // connections are tried, with pauses of 20, 40, 60 and 80 ms between them, so a dead display
    // costs at least 200 ms before the answer is true.
    for (int tries = 1; xcb_connection_has_error(c); ++tries) {
        xcb_disconnect(c);
        if (tries == 5)
            return true;
        QThread::msleep(20 * tries);
        c = xcb_connect(nullptr, nullptr);
    }
    const char *names[] = {"DRI3", "DRI2", "NV-GLX"};
    xcb_query_extension_cookie_t cookies[3];
    // All three requests go out before the first reply is awaited, which costs one round trip to
    // the server instead of three.
    for (int i = 0; i < 3; ++i)
        cookies[i] = xcb_query_extension(c, uint16_t(std::strlen(names[i])), names[i]);
    bool offered = false;
    for (const xcb_query_extension_cookie_t &cookie : cookies) {
        xcb_query_extension_reply_t *reply = xcb_query_extension_reply(c, cookie, nullptr);
        // A missing reply counts as offered, so a failed query leads to the full OpenGL test and
        // not to the software choice. The reply belongs to the caller, and free() accepts null.
        offered = offered || !reply || reply->present;
        std::free(reply);
    }
    xcb_disconnect(c);
    return offered;
}

} // namespace

void KrElementModule::chooseRendering(int argc, char **argv)
{
    // The attribute set at the end has to be in place before the application object is made, so a
    // later call does nothing. An empty DISPLAY leaves no X server to ask.
    if (QCoreApplication::instance() || !qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")
        || !qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION") || qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    // An unset platform goes on to the test and so does anything starting with "xcb", while
    // "offscreen" or "wayland" ends here.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return;
    // These options can select another display or platform than the environment does, and the
    // probe connects to the display of the environment, so its answer might not apply.
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        if (std::strcmp(arg, "-display") == 0 || std::strcmp(arg, "--display") == 0 || std::strcmp(arg, "-platform") == 0
            || std::strcmp(arg, "--platform") == 0)
            return;
    }
    if (displayMayRenderInHardware())
        return;
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    // Remembered for registerTypes(), which then sets the software backend without making an
    // OpenGL context.
    software = true;
}

bool KrElementModule::softwareChosen() { return software; }

const QStringList &KrElementModule::typeNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const TypeEntry &entry : table)
            list << QString::fromLatin1(entry.name);
        return list;
    }();
    return names;
}

bool KrElementModule::provide(const QString &qmlName, Registrar registrar)
{
    // A provider's class replaces the table's default: for "KrWebView" the first call takes the
    // place of KrProxyItem, and a second one gets false. "Overlay" is refused, as it is not in the
    // table.
    if (registered || !registrar || !typeNames().contains(qmlName) || provided().contains(qmlName))
        return false;
    provided().insert(qmlName, registrar);
    return true;
}

void KrElementModule::registerTypes()
{
    if (registered)
        return;
    // Set before any work, so that a nested call returns at once and provide() accepts nothing
    // more from here on.
    registered = true;
    initSceneResources();
    // The order of the tests saves time: hasHardwareOpenGL(), which loads the driver, runs only
    // when neither chooseRendering() nor QT_QUICK_BACKEND has settled the matter. Qt wants the
    // backend set before the first QQuickWindow is made.
    if (software || (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") && !hasHardwareOpenGL()))
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    // The base item's revision carries activeFocusOnTab, which the scene sets on host items.
    qmlRegisterRevision<QQuickItem, 1>(uri, 1, 0);
    for (const TypeEntry &entry : table) {
        // The second argument of value() is the fallback, so a name without a provider gets the
        // class from its row.
        const Registrar registrar = provided().value(QString::fromLatin1(entry.name), entry.registrar);
        registrar(entry.name);
    }
    qmlRegisterType<KrOverlay>("KrSceneHost", 1, 0, "Overlay");
}

// Makes a throwaway context on an offscreen surface and judges by the renderer's name. It needs
// the application object, and any step that fails counts as no hardware.
bool KrElementModule::hasHardwareOpenGL()
{
    QOpenGLContext context;
    if (!context.create())
        return false;
    QOffscreenSurface surface;
    // The surface takes the format the context really got, which may differ from the one
    // requested, so that the two fit together in makeCurrent().
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return false;
    // The string can be read only while the context is current. It is copied in lower case before
    // doneCurrent(), so a name containing "LLVMpipe" in any spelling gives false, as does an empty
    // one.
    const auto *renderer = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    const QByteArray name = QByteArray(renderer ? renderer : "").toLower();
    context.doneCurrent();
    return !name.isEmpty() && !name.contains("llvmpipe") && !name.contains("softpipe") && !name.contains("software");
}

bool KrElementModule::isRegistered()
{
    return registered;
}
