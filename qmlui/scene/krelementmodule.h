#pragma once
// The element module "KrProxyWidgets" 1.0: its 50 types, registered once, in their fixed order,
// before the main scene loads. Types that other libraries build (facades, list models, settings,
// web view, shared screen) are provided by them before registration; the first provider of a name
// wins. A type that nobody provided registers as an empty placeholder (an empty host item or a
// plain object) so that documents using it still load.
// The host's own element "Overlay" (content above the hosted widgets) is in "KrSceneHost" 1.0.

#include <QtCore/QStringList>
#include <QtQml/qqml.h>

namespace KrElementModule {

constexpr const char *uri = "KrProxyWidgets";

// Registers the type under the module's URI and version with the given name.
using Registrar = void (*)(const char *qmlName);

template<class T>
void registerAs(const char *qmlName)
{
    qmlRegisterType<T>(uri, 1, 0, qmlName);
}

// The QML type names in registration order.
const QStringList &typeNames();
// Provides the class of a type; false when the name is not a type of the module, the types are
// already registered, or another class was provided first.
bool provide(const QString &qmlName, Registrar registrar);
// Registers every type once; later calls do nothing. Before the first scene exists it also picks
// the scene graph: the software one unless a hardware OpenGL renderer is present (with OpenGL on a
// software rasteriser every widget repaint would compose the whole window). QT_QUICK_BACKEND, when
// set, decides instead.
void registerTypes();
// True when OpenGL renders on a GPU (not a software rasteriser, not unavailable).
bool hasHardwareOpenGL();
bool isRegistered();

} // namespace KrElementModule
