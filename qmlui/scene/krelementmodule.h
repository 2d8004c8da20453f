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
// Called before the application is made, with its arguments: when the X display cannot render in
// hardware at all (its server offers neither DRI2, DRI3 nor NVIDIA's GLX), the software scene graph
// is chosen then, and widget windows are made without OpenGL. Otherwise the first window would load
// the OpenGL driver (a software rasteriser there) only to find out, a tenth of a second or more
// before the first window shows. Leaves the choice to registerTypes() on any other platform, on
// another display named by -display, or with QT_QUICK_BACKEND or QT_XCB_GL_INTEGRATION set.
void chooseRendering(int argc, char **argv);
// True when chooseRendering() chose the software scene graph.
bool softwareChosen();
// True when OpenGL renders on a GPU (not a software rasteriser, not unavailable).
bool hasHardwareOpenGL();
bool isRegistered();

} // namespace KrElementModule
