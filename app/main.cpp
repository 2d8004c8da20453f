#include <QtWidgets/QApplication>
#include "app/kr.h"

int main(int argc, char *argv[])
{
    Kr::initSettings();
    QApplication app(argc, argv);
    const int rc = 0;
    Kr::closeSettings();
    return rc;
}
