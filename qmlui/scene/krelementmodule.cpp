#include "qmlui/scene/krelementmodule.h"

#include <QtCore/QHash>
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

static void initSceneResources()
{
    Q_INIT_RESOURCE(qml);
}

namespace {

using namespace KrElementModule;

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
static_assert(sizeof(table) / sizeof(table[0]) == 50, "the module has 50 types");

QHash<QString, Registrar> &provided()
{
    static QHash<QString, Registrar> map;
    return map;
}

bool registered = false;

} // namespace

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
    if (registered || !registrar || !typeNames().contains(qmlName) || provided().contains(qmlName))
        return false;
    provided().insert(qmlName, registrar);
    return true;
}

void KrElementModule::registerTypes()
{
    if (registered)
        return;
    registered = true;
    initSceneResources();
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") && !hasHardwareOpenGL())
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    // The base item's revision carries activeFocusOnTab, which the scene sets on host items.
    qmlRegisterRevision<QQuickItem, 1>(uri, 1, 0);
    for (const TypeEntry &entry : table) {
        const Registrar registrar = provided().value(QString::fromLatin1(entry.name), entry.registrar);
        registrar(entry.name);
    }
    qmlRegisterType<KrOverlay>("KrSceneHost", 1, 0, "Overlay");
}

bool KrElementModule::hasHardwareOpenGL()
{
    QOpenGLContext context;
    if (!context.create())
        return false;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return false;
    const auto *renderer = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    const QByteArray name = QByteArray(renderer ? renderer : "").toLower();
    context.doneCurrent();
    return !name.isEmpty() && !name.contains("llvmpipe") && !name.contains("softpipe") && !name.contains("software");
}

bool KrElementModule::isRegistered()
{
    return registered;
}
