#include <QPushButton>
#include <QTest>
#include <new>

#include "../support/dialog_script.h"
#include "ui/start/fennimar_application.h"

// The program's application object, with a button whose click runs out of memory.
class TestFennimarApplication : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eventThatRunsOutOfMemoryIsToldAndTheProgramGoesOn();
};

void TestFennimarApplication::eventThatRunsOutOfMemoryIsToldAndTheProgramGoesOn() {
    QWidget window;
    auto* button = new QPushButton("Take all", &window);
    int clicks = 0;
    connect(button, &QPushButton::clicked, [&clicks] {
        ++clicks;
        throw std::bad_alloc();
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    DialogScript recorder;
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(button, Qt::LeftButton);
        // Told once the event has unwound, each time.
        QTRY_COMPARE(recorder.messages.size(), i + 1);
    }
    QCOMPARE(recorder.messages, (QList<int>{70, 70}));
    QCOMPARE(clicks, 2);
}

int main(int argc, char** argv) {
    FennimarApplication application(argc, argv);
    TestFennimarApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fennimar_application.moc"
