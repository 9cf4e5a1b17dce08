#include <QApplication>

#include "shell/tq_start.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The currency symbol setting lives under these names in the user's configuration folder.
    QCoreApplication::setOrganizationName("Fennimar");
    QCoreApplication::setApplicationName("Fennimar");
    TqStart menu;
    menu.show();
    return app.exec();
}
