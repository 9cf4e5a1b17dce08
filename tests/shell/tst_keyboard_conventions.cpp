#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "shell/keyboard_conventions.h"

namespace {

// A window of a read-only report box, two input boxes and two buttons, in that Tab order.
struct Fixture {
    QWidget window;
    QPlainTextEdit* report = new QPlainTextEdit(&window);
    QLineEdit* first = new QLineEdit(&window);
    QLineEdit* second = new QLineEdit(&window);
    QPushButton* button = new QPushButton("&Go", &window);
    QPushButton* other = new QPushButton("&Stop", &window);

    Fixture() {
        report->setReadOnly(true);
        auto* layout = new QHBoxLayout(&window);
        for (QWidget* widget : {static_cast<QWidget*>(report), static_cast<QWidget*>(first),
                                static_cast<QWidget*>(second), static_cast<QWidget*>(button),
                                static_cast<QWidget*>(other)}) {
            layout->addWidget(widget);
        }
        // As the calculators do: Enter in the last box moves on to the button.
        QObject::connect(second, &QLineEdit::returnPressed, button,
                         [this] { button->setFocus(Qt::TabFocusReason); });
    }
    bool show() {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
};

QImage look(QWidget* widget) {
    return widget->grab().toImage();
}

}  // namespace

class TestKeyboardConventions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void enterPressesFocusedButton_data();
    void enterPressesFocusedButton();
    void enterThatBroughtTheFocusDoesNotPress();
    void focusIsShown_data();
    void focusIsShown();
    void windowStartsInFirstInputBox();
    void chosenFocusIsKept();
};

void TestKeyboardConventions::initTestCase() {
    installKeyboardConventions();
    installKeyboardConventions();  // once is enough; a second install must not press twice
}

void TestKeyboardConventions::enterPressesFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("clicks");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
    QTest::newRow("Space, as ever") << int(Qt::Key_Space) << int(Qt::NoModifier) << 1;
    QTest::newRow("Control+Enter is no press")
        << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0;
}

void TestKeyboardConventions::enterPressesFocusedButton() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, clicks);
    Fixture fixture;
    QVERIFY(fixture.show());
    fixture.button->setFocus();
    QSignalSpy clicked(fixture.button, &QPushButton::clicked);
    QSignalSpy otherClicked(fixture.other, &QPushButton::clicked);

    // As Space: down while the key is held, the click on its release.
    QTest::keyPress(fixture.button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(fixture.button->isDown(), clicks == 1);
    QCOMPARE(clicked.count(), 0);
    QTest::keyRelease(fixture.button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(clicked.count(), clicks);
    QVERIFY(!fixture.button->isDown());
    QCOMPARE(otherClicked.count(), 0);
}

void TestKeyboardConventions::enterThatBroughtTheFocusDoesNotPress() {
    Fixture fixture;
    QVERIFY(fixture.show());
    QSignalSpy clicked(fixture.button, &QPushButton::clicked);
    fixture.second->setFocus();
    // The press moves the focus; its release reaches the button.
    QTest::keyClick(fixture.second, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), fixture.button);
    QCOMPARE(clicked.count(), 0);
    // The next Enter is the button's own.
    QTest::keyClick(fixture.button, Qt::Key_Return);
    QCOMPARE(clicked.count(), 1);
}

void TestKeyboardConventions::focusIsShown_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Tab") << "Tab";
    QTest::newRow("Enter in the box before") << "Enter";
    QTest::newRow("mouse click") << "click";
    QTest::newRow("set by the program") << "program";
}

void TestKeyboardConventions::focusIsShown() {
    QFETCH(QString, how);
    Fixture fixture;
    QVERIFY(fixture.show());
    fixture.other->setFocus();
    const QImage unfocused = look(fixture.button);
    if (how == "Tab") {
        fixture.second->setFocus();
        QTest::keyClick(fixture.second, Qt::Key_Tab);
    } else if (how == "Enter") {
        fixture.second->setFocus();
        QTest::keyClick(fixture.second, Qt::Key_Return);
    } else if (how == "click") {
        // A press held down looks pressed; the focus is what shows after the release.
        QTest::mouseClick(fixture.button, Qt::LeftButton);
    } else {
        fixture.button->setFocus(Qt::OtherFocusReason);
    }
    QCOMPARE(QApplication::focusWidget(), fixture.button);
    QVERIFY2(look(fixture.button) != unfocused, "the focused button looks as before");
}

void TestKeyboardConventions::windowStartsInFirstInputBox() {
    // The read-only report comes first in Tab order but is no input box.
    Fixture fixture;
    QVERIFY(fixture.show());
    QCOMPARE(QApplication::focusWidget(), fixture.first);
}

void TestKeyboardConventions::chosenFocusIsKept() {
    Fixture fixture;
    fixture.other->setFocus();
    QVERIFY(fixture.show());
    QCOMPARE(QApplication::focusWidget(), fixture.other);
}

QTEST_MAIN(TestKeyboardConventions)
#include "tst_keyboard_conventions.moc"
