#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "ui/widgets/window_conventions.h"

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

// Contents that would like `wanted` and can do with little.
class Wanting : public QWidget {
public:
    explicit Wanting(QSize wanted) : m_wanted(wanted) {}
    QSize sizeHint() const override { return m_wanted; }
    QSize minimumSizeHint() const override { return QSize(50, 50); }

private:
    QSize m_wanted;
};

}  // namespace

class TestWindowConventions : public QObject {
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
    void windowOpensWithinScreen_data();
    void windowOpensWithinScreen();
};

void TestWindowConventions::initTestCase() {
    installWindowConventions();
    installWindowConventions();  // once is enough; a second install must not press twice
}

void TestWindowConventions::enterPressesFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("clicks");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
    QTest::newRow("Space, as ever") << int(Qt::Key_Space) << int(Qt::NoModifier) << 1;
    QTest::newRow("Control+Enter is no press")
        << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0;
}

void TestWindowConventions::enterPressesFocusedButton() {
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

void TestWindowConventions::enterThatBroughtTheFocusDoesNotPress() {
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

void TestWindowConventions::focusIsShown_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Tab") << "Tab";
    QTest::newRow("Enter in the box before") << "Enter";
    QTest::newRow("mouse click") << "click";
    QTest::newRow("set by the program") << "program";
}

void TestWindowConventions::focusIsShown() {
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

void TestWindowConventions::windowStartsInFirstInputBox() {
    // The read-only report comes first in Tab order but is no input box.
    Fixture fixture;
    QVERIFY(fixture.show());
    QCOMPARE(QApplication::focusWidget(), fixture.first);
}

void TestWindowConventions::chosenFocusIsKept() {
    Fixture fixture;
    fixture.other->setFocus();
    QVERIFY(fixture.show());
    QCOMPARE(QApplication::focusWidget(), fixture.other);
}

void TestWindowConventions::windowOpensWithinScreen_data() {
    QTest::addColumn<double>("share");  // of the screen the contents would like, each way
    QTest::newRow("more than the screen") << 3.0;
    QTest::newRow("most of the screen") << 0.85;
    QTest::newRow("a little") << 0.3;
}

void TestWindowConventions::windowOpensWithinScreen() {
    QFETCH(double, share);
    const QSize screen = QApplication::primaryScreen()->availableGeometry().size();
    const QSize wanted = (QSizeF(screen) * share).toSize();
    QWidget window;
    (new QHBoxLayout(&window))->addWidget(new Wanting(wanted));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QSize room = windowRoom(&window);
    QVERIFY(room.height() < screen.height());  // a title bar's room is kept
    // As large as the contents like, within the room; never the toolkit's two thirds.
    QCOMPARE(window.size(), window.sizeHint().boundedTo(room));
}

QTEST_MAIN(TestWindowConventions)
#include "tst_window_conventions.moc"
