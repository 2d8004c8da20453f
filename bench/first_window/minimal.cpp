// The least a Qt Widgets program with a QtQuick view does to show its first window: the yardstick
// of bench_first_window.
#include <QtCore/QDir>
#include <QtCore/QTemporaryFile>
#include <QtCore/QUrl>
#include <QtQuickWidgets/QQuickWidget>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryFile document(QDir::tempPath() + QStringLiteral("/minimal-XXXXXX.qml"));
    if (!document.open())
        return 1;
    document.write("import QtQuick 2.0\nRectangle { color: \"white\"; Text { anchors.centerIn: parent; text: \"minimal\" } }\n");
    document.close();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("minimal"));
    auto *view = new QQuickWidget(&window);
    view->setResizeMode(QQuickWidget::SizeRootObjectToView);
    view->setSource(QUrl::fromLocalFile(document.fileName()));
    window.setCentralWidget(view);
    window.resize(480, 360);
    window.show();
    return app.exec();
}
