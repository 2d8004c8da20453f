// The capture the tool asks for, on a real X display: every screen grabbed through the sharing
// library after the capture delay.

#include "sharingclient/annotation/screencapturer.h"

#include "../../support/privatedisplay.h"

#include <QtTest/QtTest>

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

using Annotation::ScreenCapturer;

class TestAnnotationCapture : public QObject
{
    Q_OBJECT

private slots:
    void everyScreenIsGrabbedAfterTheDelay()
    {
        QWidget cover;
        cover.setWindowFlag(Qt::FramelessWindowHint);
        cover.setAutoFillBackground(true);
        QPalette palette = cover.palette();
        palette.setColor(QPalette::Window, QColor(200, 30, 40));
        cover.setPalette(palette);
        cover.setGeometry(QGuiApplication::primaryScreen()->geometry());
        cover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cover));
        QTest::qWait(100);

        ScreenCapturer capturer;
        capturer.setCaptureDelay(200);
        QSignalSpy confirm(&capturer, &ScreenCapturer::SignalCaptureConfirm);
        QElapsedTimer clock;
        clock.start();
        capturer.SlotCaptureRequest();
        QTRY_COMPARE(confirm.count(), 1);
        QVERIFY(clock.elapsed() >= 190);
        const auto captures = confirm.first().first().value<AnnotateScreenCaptureHash>();
        QCOMPARE(captures.size(), QGuiApplication::screens().size());
        const QImage first = captures.value(0).toImage();
        QCOMPARE(first.size(), QGuiApplication::screens().first()->geometry().size());
        QCOMPARE(first.pixelColor(first.width() / 2, first.height() / 2), QColor(200, 30, 40));
    }
};

// A display of its own: the test looks for its window's colour in a grab of the whole screen, and
// on a display shared with other tests their windows may lie on top of it.
int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("SKIP   : TestAnnotationCapture needs an X display: %s\n", why.constData());
        return 77;
    }
    QTEST_MAIN_IMPL(TestAnnotationCapture)
}
#include "tst_annotationcapture.moc"
