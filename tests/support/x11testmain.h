#pragma once
// KR_X11_TEST_MAIN(TestClass): the main of a test of X11 behaviour. Without a display that can be
// opened, Qt's xcb platform would abort when the application is created; the test reports a skip
// with the reason instead, and ends with KR_SKIP_EXIT_CODE, which CTest counts as skipped.
// The test links xcb.

#include <QtTest/QtTest>

#include <cstdio>
#include <cstdlib>

#include <xcb/xcb.h>

#define KR_SKIP_EXIT_CODE 77

inline bool krX11DisplayUsable(QByteArray *why)
{
    const char *display = std::getenv("DISPLAY");
    if (!display || !*display) {
        *why = "no DISPLAY is set (scripts/test starts an Xvfb)";
        return false;
    }
    xcb_connection_t *c = xcb_connect(display, nullptr);
    const bool usable = xcb_connection_has_error(c) == 0;
    xcb_disconnect(c);
    if (!usable)
        *why = QByteArray("the display ") + display + " cannot be opened";
    return usable;
}

#define KR_X11_TEST_MAIN(TestObject)                                                                    \
    int main(int argc, char *argv[])                                                                     \
    {                                                                                                    \
        QByteArray why;                                                                                  \
        if (!krX11DisplayUsable(&why)) {                                                                 \
            std::printf("SKIP   : %s needs an X display: %s\n", #TestObject, why.constData());          \
            return KR_SKIP_EXIT_CODE;                                                                    \
        }                                                                                                \
        QTEST_MAIN_IMPL(TestObject)                                                                      \
    }
