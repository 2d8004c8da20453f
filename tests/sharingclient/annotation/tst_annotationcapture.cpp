// The capture the tool asks for, on a real X display: every screen grabbed through the sharing
// library after the capture delay.

#include "sharingclient/annotation/screencapturer.h"

#include "../../support/x11testmain.h"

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

KR_X11_TEST_MAIN(TestAnnotationCapture)
#include "tst_annotationcapture.moc"
