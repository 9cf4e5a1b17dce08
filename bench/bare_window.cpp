// The start-up bench's floor: a bare Qt window with three buttons, the start menu's count, and
// nothing else of the program's.

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare window");
    auto* layout = new QVBoxLayout(&window);
    for (const char* caption : {"Exit program", "Investment manager", "Calculations"}) {
        layout->addWidget(new QPushButton(caption, &window));
    }
    window.show();
    return app.exec();
}
