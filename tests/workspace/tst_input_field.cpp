#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

#include "../support/controls.h"
#include "../support/dialog_script.h"
#include "../support/scoped_locale.h"
#include "state/program_state.h"
#include "ui/widgets/input_field.h"
#include "ui/widgets/result_box.h"
#include "ui/workspace/calculator_frame.h"

namespace {

// A calculator with one box of each kind in Enter order; its Calculate keeps what it was given.
class TestFrame : public CalculatorFrame {
public:
    // The last argument of add() is the box's slot in inputStore. The text box passes 0, as it
    // stores no figure. The order of the calls is also the order in `boxes`, on which
    // applyDefaults() and the Enter order depend.
    explicit TestFrame(QPlainTextEdit* results) : CalculatorFrame("TT", results) {
        auto* layout = new QVBoxLayout(this);
        auto add = [&](const QString& name, BoxFormat format, int index) {
            auto* box = new InputField(name, std::move(format), index, this);
            layout->addWidget(box);
            boxes.push_back(box);
            return box;
        };
        add("TTInAmount", {BoxKind::Money, "####,,###.00", 13}, 1);
        add("TTInRate", {BoxKind::Percentage, "###.00", 6}, 2);
        add("TTInYears", {BoxKind::Years, "###", 3}, 3);
        // Without this a box takes two decimals; with it the third digit after the period is
        // accepted and the fourth refused.
        add("TTInFineRate", {BoxKind::Percentage, "###.000", 6}, 4)->setExtraDecimals(3);
        add("TTInShares", {BoxKind::Number, "####,,##0.0000", 0}, 5)->setExtraDecimals(4);
        add("TTInName", {BoxKind::Text, QString(), 23}, 0);
        setEnterOrder(QList<QWidget*>(boxes.begin(), boxes.end()));
        layout->addWidget(buttonRow());
    }

    void applyDefaults() override {
        const double defaults[] = {777, 4, 10, 6.5, 2.5};
        // Box i stores in slot i + 1, so 777 goes to slot 1 and 2.5 to slot 5. Tests that leave
        // the amount unchanged count on that 777.
        for (int i = 0; i < 5; ++i) {
            boxes[i]->setValue(Money::fromDouble(defaults[i]));
        }
        boxes[5]->setText("Savings");
    }

    std::vector<InputField*> boxes;
    // A copy of the store made inside calculate(), so a test sees the figures as the calculation
    // met them, whatever is stored later.
    std::vector<Money> inputsAtCalculate;
    int calculations = 0;

protected:
    CalculationOutcome calculate() override {
        ++calculations;
        inputsAtCalculate = programState().work.inputStore;
        return {};
    }
    void help() override {}
};

QString clipboardText() {
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

// Returns the whole store rather than one slot, so a comparison also catches a figure written to
// another box's slot.
std::vector<double> storedValues() {
    std::vector<double> values;
    for (const Money value : programState().work.inputStore) {
        values.push_back(value.toDouble());
    }
    return values;
}

// A window holding a TestFrame beside its Results box, shown and active.
std::unique_ptr<QWidget> showCalculatorWindow(TestFrame*& frame) {
    auto window = std::make_unique<QWidget>();
    auto* results = new QPlainTextEdit(window.get());
    // The layout makes the frame a child of the window, so `frame` is valid just as long as the
    // returned window lives.
    frame = new TestFrame(results);
    auto* layout = new QHBoxLayout(window.get());
    layout->addWidget(frame);
    layout->addWidget(results);
    frame->applyDefaults();
    window->show();
    // Activation is only asked for here; the window system grants it later, so the caller waits
    // for it before sending keys.
    window->activateWindow();
    return window;
}

}  // namespace

// Makes BoxFormat usable in a QTest column. The macro must stand at global scope, which is why the
// unnamed namespace is closed around it and opened again for the next type.
Q_DECLARE_METATYPE(BoxFormat)

namespace {

// The ways clipboard or dragged text could get into a box; pasteRefused() runs once for each.
enum class PasteRoute { ContextMenu, CtrlV, ShiftInsert, MiddleClick, Drop };

}  // namespace

Q_DECLARE_METATYPE(PasteRoute)

class TestInputField : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void typing_data();
    void typing();
    void decimalCommaByLocale_data();
    void decimalCommaByLocale();
    void focusSelectsAndEmptiesClipboard_data();
    void focusSelectsAndEmptiesClipboard();
    void pasteRefused_data();
    void pasteRefused();
    void contextMenuCopyKeepsClipboard();
    void inputMethodTextGoesThroughFilter();
    void undoCannotBringBackTheOldText();
    void enterOrder();
    void buttonSeesTypedFigure_data();
    void buttonSeesTypedFigure();
    void clickAfterRefusedFigureStillClicks_data();
    void clickAfterRefusedFigureStillClicks();
    void firstKeyHookRunsOncePerVisit();
    void deleteEmptiesBoxVariation();
    void closingTheWindowEndsTheEdit();
    void formatFollowsOption_data();
    void formatFollowsOption();
    void figureStoredOnLeaving_data();
    void figureStoredOnLeaving();
    void lockedBoxTakesNoFigure_data();
    void lockedBoxTakesNoFigure();
    void resultBoxShowsFormat_data();
    void resultBoxShowsFormat();

private:
    InputField* box(const char* name) { return control<InputField>(m_window.get(), name); }
    void focusByClick(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    // Tab moves the focus on, and the loss of focus is what ends the edit: the figure is checked,
    // stored and formatted then, not while keys arrive.
    void leave(QWidget* widget) { QTest::keyClick(widget, Qt::Key_Tab); }

    std::unique_ptr<QWidget> m_window;
    // Owned by m_window and replaced with it by init(), so it must not be kept from one test to
    // the next.
    TestFrame* m_frame = nullptr;
};

void TestInputField::init() {
    // The state is reset before the window is built, because building it stores the defaults; the
    // other way round they would be wiped.
    programState() = ProgramState();
    m_window = showCalculatorWindow(m_frame);
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestInputField::cleanup() {
    // Destroys the boxes now, so none is alive when the next init() replaces the program state.
    m_window.reset();
}

// In each row `first` is a key combination pressed before the plain text in `typed`. `whileTyping`
// is the raw text before the box is left, `shown` and `stored` are the results after it, and
// `beeps` counts the refused keys.
void TestInputField::typing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("storeIndex");  // -1: a text box, which stores nothing
    QTest::addColumn<QKeySequence>("first");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("whileTyping");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("stored");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QList<int>>("messages");

    const QKeySequence none;
    const QKeySequence del(Qt::Key_Delete);
    const QString amount = "TTInAmount";
    QTest::newRow("first key replaces") << amount << 1 << none << "5"
                                        << "5"
                                        << "        $5.00" << 5.0 << 0 << QList<int>();
    QTest::newRow("money") << amount << 1 << none << "10000"
                           << "10000"
                           << "   $10,000.00" << 10000.0 << 0 << QList<int>();
    // The keys 1 2 . 3 4 are taken and the 5 is refused, hence one beep and 12.34 rather than a
    // rounded 12.35.
    QTest::newRow("third decimal swallowed") << amount << 1 << none << "12.345"
                                             << "12.34"
                                             << "       $12.34" << 12.34 << 1 << QList<int>();
    // A refused first key still removes the old text, so the box is left empty and 0 is stored in
    // place of 777.
    QTest::newRow("letter as first key") << amount << 1 << none << "a"
                                         << ""
                                         << "         $.00" << 0.0 << 1 << QList<int>();
    QTest::newRow("minus") << amount << 1 << none << "-5"
                           << "5"
                           << "        $5.00" << 5.0 << 1 << QList<int>();
    // The combination is refused with a beep and leaves no character behind; the 5 that follows is
    // typed as usual.
    QTest::newRow("Alt with a letter") << amount << 1 << QKeySequence("Alt+Q") << "5"
                                       << "5"
                                       << "        $5.00" << 5.0 << 1 << QList<int>();
    // AltGr arrives as Ctrl and Alt together with the character, and the filter must refuse that
    // character like one typed alone.
    QTest::newRow("AltGr character")
        << amount << 1 << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_At) << "7"
        << "7"
        << "        $7.00" << 7.0 << 1 << QList<int>();
    QTest::newRow("Delete, then leave") << amount << 1 << del << ""
                                        << ""
                                        << "         $.00" << 0.0 << 0 << QList<int>();
    QTest::newRow("cut counts as Delete") << amount << 1 << QKeySequence(QKeySequence::Cut) << ""
                                          << ""
                                          << "         $.00" << 0.0 << 0 << QList<int>();
    // Nothing is typed, so the text before leaving is the formatted default, which stays as it
    // was.
    QTest::newRow("leaving without typing") << amount << 1 << none << ""
                                            << "      $777.00"
                                            << "      $777.00" << 777.0 << 0 << QList<int>();
    // The box takes every digit, since the size is checked only on leaving. Then message 3 comes
    // up and the earlier 777 is put back, in the box and in the store.
    QTest::newRow("too large for Money") << amount << 1 << none << "9999999999999999999"
                                         << "9999999999999999999"
                                         << "      $777.00" << 777.0 << 0 << QList<int>{3};
    // 400 digits exceed the largest double, about 1.8e308, so even the conversion from text has no
    // finite result. The user must see the same outcome as for a figure that is merely too large
    // for Money.
    const QString beyondDouble(400, '9');
    QTest::newRow("too large for a double") << amount << 1 << none << beyondDouble << beyondDouble
                                            << "      $777.00" << 777.0 << 0 << QList<int>{3};
    QTest::newRow("percentage") << "TTInRate" << 2 << none << "6.5"
                                << "6.5"
                                << "  6.50%" << 6.5 << 0 << QList<int>();
    QTest::newRow("years") << "TTInYears" << 3 << none << "25"
                           << "25"
                           << " 25" << 25.0 << 0 << QList<int>();
    // Years above 40 are not put back but lowered to the limit: 45 gives message 5, and 40 is both
    // shown and stored.
    QTest::newRow("years over the limit") << "TTInYears" << 3 << none << "45"
                                          << "45"
                                          << " 40" << 40.0 << 0 << QList<int>{5};
    QTest::newRow("years too large for a double")
        << "TTInYears" << 3 << none << beyondDouble << beyondDouble << " 40" << 40.0 << 0
        << QList<int>{5};
    // The period is refused and the digits around it join, so 2.5 becomes 25, not 2.
    QTest::newRow("years refuse a period") << "TTInYears" << 3 << none << "2.5"
                                           << "25"
                                           << " 25" << 25.0 << 1 << QList<int>();
    // Zero years show as three blanks, the width of the field, while 0 is stored.
    QTest::newRow("years, Delete") << "TTInYears" << 3 << del << ""
                                   << ""
                                   << "   " << 0.0 << 0 << QList<int>();
    QTest::newRow("three extra decimals") << "TTInFineRate" << 4 << none << "6.1255"
                                          << "6.125"
                                          << " 6.125%" << 6.125 << 1 << QList<int>();
    QTest::newRow("four extra decimals") << "TTInShares" << 5 << none << "1.23456"
                                         << "1.2345"
                                         << "1.2345" << 1.2345 << 1 << QList<int>();
    QTest::newRow("text box takes anything") << "TTInName" << -1 << none << "My fund -1, $"
                                             << "My fund -1, $"
                                             << "My fund -1, $" << 0.0 << 0 << QList<int>();
    // The field width of 23 limits the text: of 26 letters the last three, x to z, are dropped,
    // and without a beep.
    QTest::newRow("text box length") << "TTInName" << -1 << none << "abcdefghijklmnopqrstuvwxyz"
                                     << "abcdefghijklmnopqrstuvw"
                                     << "abcdefghijklmnopqrstuvw" << 0.0 << 0 << QList<int>();
}

void TestInputField::typing() {
    QFETCH(QString, name);
    QFETCH(int, storeIndex);
    QFETCH(QKeySequence, first);
    QFETCH(QString, typed);
    QFETCH(QString, whileTyping);
    QFETCH(QString, shown);
    QFETCH(double, stored);
    QFETCH(int, beeps);
    QFETCH(QList<int>, messages);

    InputField* field = box(qPrintable(name));
    // Taken before typing and changed in one slot only, so the later comparison also proves that
    // the other slots kept their figures. A text box has index -1 and expects no change at all.
    std::vector<double> expectedStore = storedValues();
    if (storeIndex >= 0) {
        expectedStore[storeIndex] = stored;
    }
    QSignalSpy refused(field, &InputField::keyRefused);
    DialogScript recorder;

    focusByClick(field);
    QCOMPARE(QApplication::focusWidget(), field);
    // Sent as a key sequence because keyClicks() types plain characters and cannot give Delete,
    // Cut or a modifier.
    if (!first.isEmpty()) {
        QTest::keySequence(field, first);
    }
    QTest::keyClicks(field, typed);
    // Compared before leaving, while the box still holds what the keys gave; from the next step on
    // it holds formatted text.
    QCOMPARE(field->text(), whileTyping);
    leave(field);

    QCOMPARE(field->text(), shown);
    QCOMPARE(storedValues(), expectedStore);
    QCOMPARE(refused.count(), beeps);
    QCOMPARE(recorder.messages, messages);
    // The flag belongs to the shared state, not to the box. Left set, it would make the next box
    // take its first key for a later one.
    QCOMPARE(programState().inputBox.editedFlag, 0);
}

void TestInputField::decimalCommaByLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("storeIndex");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("fromKeypad");
    QTest::addColumn<QString>("whileTyping");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("stored");
    QTest::addColumn<int>("beeps");
    const QString amount = "TTInAmount";
    QTest::newRow("de_DE money") << "de_DE" << amount << 1 << "10,5" << false << "10.5"
                                 << "       $10.50" << 10.5 << 0;
    QTest::newRow("fr_FR money") << "fr_FR" << amount << 1 << "10,5" << false << "10.5"
                                 << "       $10.50" << 10.5 << 0;
    QTest::newRow("de_DE third decimal after a comma")
        << "de_DE" << amount << 1 << "1,234" << false << "1.23"
        << "        $1.23" << 1.23 << 1;
    QTest::newRow("de_DE percentage") << "de_DE"
                                      << "TTInRate" << 2 << "6,25" << false << "6.25"
                                      << "  6.25%" << 6.25 << 0;
    QTest::newRow("de_DE shares, four decimals")
        << "de_DE"
        << "TTInShares" << 5 << "1,2345" << false << "1.2345"
        << "1.2345" << 1.2345 << 0;
    QTest::newRow("de_DE years take no comma") << "de_DE"
                                               << "TTInYears" << 3 << "2,5" << false << "25"
                                               << " 25" << 25.0 << 1;
    QTest::newRow("en_US money, as before") << "en_US" << amount << 1 << "10,5" << false << "105"
                                            << "      $105.00" << 105.0 << 1;
    QTest::newRow("en_US keypad decimal key") << "en_US" << amount << 1 << "10,5" << true << "10.5"
                                              << "       $10.50" << 10.5 << 0;
}

void TestInputField::decimalCommaByLocale() {
    QFETCH(QString, locale);
    QFETCH(QString, name);
    QFETCH(int, storeIndex);
    QFETCH(QString, typed);
    QFETCH(bool, fromKeypad);
    QFETCH(QString, whileTyping);
    QFETCH(QString, shown);
    QFETCH(double, stored);
    QFETCH(int, beeps);
    const ScopedLocale desktop(locale);

    InputField* field = box(qPrintable(name));
    QSignalSpy refused(field, &InputField::keyRefused);
    focusByClick(field);
    for (const QChar key : typed) {
        const bool keypadKey = fromKeypad && !key.isDigit();
        QTest::keyClick(field, key.toLatin1(), keypadKey ? Qt::KeypadModifier : Qt::NoModifier);
    }
    QCOMPARE(field->text(), whileTyping);
    leave(field);

    QCOMPARE(field->text(), shown);
    QCOMPARE(storedValues().at(storeIndex), stored);
    QCOMPARE(refused.count(), beeps);
}

void TestInputField::focusSelectsAndEmptiesClipboard_data() {
    QTest::addColumn<bool>("byMouse");
    QTest::addColumn<bool>("selectAllSetting");
    QTest::newRow("mouse") << true << true;
    QTest::newRow("Tab") << false << true;
    QTest::newRow("mouse, record entry setting") << true << false;
    QTest::newRow("Tab, record entry setting") << false << false;
}

void TestInputField::focusSelectsAndEmptiesClipboard() {
    QFETCH(bool, byMouse);
    QFETCH(bool, selectAllSetting);
    InputField* rate = box("TTInRate");
    rate->setSelectAllOnFocus(selectAllSetting);
    box("TTInAmount")->setFocus();
    // Filled after the amount box got the focus, since gaining the focus empties the clipboard.
    // Set any earlier, the text would be gone before the box under test is entered.
    QGuiApplication::clipboard()->setText("1234");

    if (byMouse) {
        focusByClick(rate);
    } else {
        // The rate box follows the amount box in the Tab order, so one Tab enters it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    QCOMPARE(QApplication::focusWidget(), rate);
    // With the setting off nothing is selected, however the box is entered; the clipboard is
    // emptied in both cases.
    QCOMPARE(rate->selectedText(), selectAllSetting ? rate->text() : QString());
    QCOMPARE(clipboardText(), QString());
}

void TestInputField::pasteRefused_data() {
    QTest::addColumn<PasteRoute>("route");
    QTest::newRow("context menu") << PasteRoute::ContextMenu;
    QTest::newRow("Ctrl+V") << PasteRoute::CtrlV;
    QTest::newRow("Shift+Insert") << PasteRoute::ShiftInsert;
    QTest::newRow("middle click") << PasteRoute::MiddleClick;
    QTest::newRow("drop") << PasteRoute::Drop;
}

void TestInputField::pasteRefused() {
    QFETCH(PasteRoute, route);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The middle button pastes the primary selection, which not every platform has.
    if (route == PasteRoute::MiddleClick && !clipboard->supportsSelection()) {
        QSKIP("this platform has no primary selection");
    }
    InputField* amount = box("TTInAmount");
    focusByClick(amount);
    amount->setCursorPosition(0);  // a paste would go in front rather than replace
    const QString before = amount->text();
    // One character the filter refuses and one it takes: a paste that merely went through the
    // filter would still leave a 9 in the box.
    const QString pasted = "x9";
    // Comes after the click on the box, because getting the focus empties the clipboard and there
    // would be nothing left to paste.
    clipboard->setText(pasted, QClipboard::Clipboard);
    if (clipboard->supportsSelection()) {
        clipboard->setText(pasted, QClipboard::Selection);
    }

    switch (route) {
        case PasteRoute::ContextMenu: {
            // Whatever the menu offers is tried; none of it may bring the clipboard in.
            bool tried = false;
            // Runs from a timer so that it finds the menu open, whether or not the menu holds up
            // the sendEvent() below. A failed QVERIFY returns from the lambda only; `tried` then
            // stays false and the wait further down fails the test.
            QTimer::singleShot(50, [&tried] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QVERIFY(menu != nullptr);
                for (QAction* action : menu->actions()) {
                    if (action->isEnabled()) {
                        action->trigger();
                    }
                }
                menu->close();
                tried = true;
            });
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                    amount->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(amount, &event);
            QTRY_VERIFY(tried);
            break;
        }
        case PasteRoute::CtrlV:
            QTest::keyClick(amount, Qt::Key_V, Qt::ControlModifier);
            break;
        case PasteRoute::ShiftInsert:
            QTest::keyClick(amount, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case PasteRoute::MiddleClick:
            QTest::mouseClick(amount, Qt::MiddleButton);
            break;
        case PasteRoute::Drop: {
            QMimeData data;
            data.setText(pasted);
            const QPoint at(5, 5);
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(amount, &enter);
            // A refused enter already stops a real drag. The drop is sent all the same, to check
            // that the box ignores one that arrives without an accepted enter.
            QVERIFY(!enter.isAccepted());
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(amount, &drop);
            break;
        }
    }

    // The text is compared before leaving, as a pasted character could otherwise be hidden by the
    // new formatting. The store is then checked for the default.
    QCOMPARE(amount->text(), before);
    leave(amount);
    QCOMPARE(programState().work.inputStore[1].toDouble(), 777.0);
}

void TestInputField::contextMenuCopyKeepsClipboard() {
    InputField* amount = box("TTInAmount");
    focusByClick(amount);
    bool copied = false;
    QTimer::singleShot(50, [&copied] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        for (QAction* action : menu->actions()) {
            if (action->text().contains("Copy")) {
                action->trigger();
                copied = true;
            }
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            amount->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(amount, &event);
    QTRY_VERIFY(copied);
    // The closing menu gives the focus back to the box, and gaining focus normally empties the
    // clipboard. The test waits until the menu is gone, so that the copied text is checked after
    // this return.
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QCOMPARE(clipboardText(), amount->text());
}

void TestInputField::inputMethodTextGoesThroughFilter() {
    InputField* amount = box("TTInAmount");
    QSignalSpy refused(amount, &InputField::keyRefused);
    focusByClick(amount);
    QInputMethodEvent event;
    // The text arrives as one piece instead of as keys and is still filtered character by
    // character: 1 2 . 3 4 are taken, the 5 is a third decimal and the x no digit, which makes two
    // refusals.
    event.setCommitString("12.345x");
    QApplication::sendEvent(amount, &event);
    QCOMPARE(amount->text(), "12.34");
    QCOMPARE(refused.count(), 2);
}

void TestInputField::undoCannotBringBackTheOldText() {
    InputField* amount = box("TTInAmount");
    focusByClick(amount);
    QTest::keyClicks(amount, "5");
    // The first key replaced the default text. With an ordinary edit history, two undos would
    // bring that text back into an edit that already counts as typed; here undo and redo must
    // change nothing.
    QTest::keySequence(amount, QKeySequence::Undo);
    QTest::keySequence(amount, QKeySequence::Undo);
    QTest::keySequence(amount, QKeySequence::Redo);
    QCOMPARE(amount->text(), "5");
    leave(amount);
    QCOMPARE(programState().work.inputStore[1].toDouble(), 5.0);
}

void TestInputField::enterOrder() {
    // Taken before any key, to show at the end that passing through the boxes with Enter reformats
    // none of them.
    const QStringList defaults = [this] {
        QStringList texts;
        for (InputField* field : m_frame->boxes) {
            texts << field->text();
        }
        return texts;
    }();
    focusByClick(box("TTInAmount"));
    const QStringList expected = {"TTInRate",   "TTInYears", "TTInFineRate",
                                  "TTInShares", "TTInName",  "TTCalculate"};
    for (const QString& next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
    // The sixth Enter brings the focus to Calculate but must not press it as well.
    QCOMPARE(m_frame->calculations, 0);
    for (std::size_t i = 0; i < m_frame->boxes.size(); ++i) {
        QCOMPARE(m_frame->boxes[i]->text(), defaults[int(i)]);
    }
}

void TestInputField::buttonSeesTypedFigure_data() {
    QTest::addColumn<bool>("byAccessKey");
    QTest::newRow("mouse click") << false;
    QTest::newRow("access key") << true;
}

void TestInputField::buttonSeesTypedFigure() {
    QFETCH(bool, byAccessKey);
    InputField* amount = box("TTInAmount");
    focusByClick(amount);
    QTest::keyClicks(amount, "250");
    if (byAccessKey) {
        // The access key works while the focus is in the box, so there is no click elsewhere to
        // end the edit. The 250 must be stored before the calculation starts all the same.
        QTest::keyClick(amount, Qt::Key_C, Qt::AltModifier);
    } else {
        QTest::mouseClick(m_frame->calculateButton(), Qt::LeftButton);
    }
    // The button may act on the access key a little later, so the count is waited for rather than
    // read at once.
    QTRY_COMPARE(m_frame->calculations, 1);
    // Looks at the copy made inside calculate(); the store itself could hold 250 by now even if
    // the calculation had still met 777.
    QCOMPARE(m_frame->inputsAtCalculate.at(1).toDouble(), 250.0);
}

void TestInputField::clickAfterRefusedFigureStillClicks_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("messages");
    QTest::addColumn<int>("calculations");
    QTest::addColumn<int>("storeIndex");
    QTest::addColumn<double>("stored");
    // 99 is lowered to 40 with message 5, and Calculate still runs once, with 40 in slot 3.
    QTest::newRow("years over the limit, Calculate")
        << "TTInYears"
        << "99"
        << "TTCalculate" << QList<int>{5} << 1 << 3 << 40.0;
    // Thirty nines do not fit Money, so message 3 comes up and slot 1 keeps 777; the click on
    // Calculate counts nevertheless.
    QTest::newRow("amount too large, Calculate")
        << "TTInAmount" << QString(30, '9') << "TTCalculate" << QList<int>{3} << 1 << 1 << 777.0;
    // Print with nothing to print shows a message of its own; the leaving's comes over it.
    QTest::newRow("years over the limit, Print") << "TTInYears"
                                                 << "99"
                                                 << "TTPrint" << QList<int>{5, 1} << 0 << 3 << 40.0;
}

// The box is left by a press on a button, through the window as a pointer gives it: the
// message the leaving shows must not take the press's release, or the button stays drawn
// pressed and its click is lost.
void TestInputField::clickAfterRefusedFigureStillClicks() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(QList<int>, messages);
    QFETCH(int, calculations);
    QFETCH(int, storeIndex);
    QFETCH(double, stored);
    InputField* refused = box(qPrintable(name));
    focusByClick(refused);
    QTest::keyClicks(refused, typed);
    DialogScript script;
    auto* clicked = control<QPushButton>(m_window.get(), button);
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {},
                      clicked->mapTo(m_window.get(), clicked->rect().center()));
    // Waited for, since the messages may come after the click call has returned. The order counts:
    // 5 from leaving the box is recorded before the 1 from Print.
    QTRY_COMPARE(script.messages, messages);
    QCOMPARE(m_frame->calculations, calculations);
    QVERIFY(!clicked->isDown());
    QCOMPARE(programState().work.inputStore.at(storeIndex).toDouble(), stored);
}

void TestInputField::firstKeyHookRunsOncePerVisit() {
    InputField* amount = box("TTInAmount");
    QStringList textsAtHook;
    // The hook runs after the old text is removed and before the first character goes in, so it
    // sees an empty box. Typing "12" adds one entry, not two, and a second visit adds one more.
    amount->setFirstKeyHook([&] { textsAtHook << amount->text(); });
    focusByClick(amount);
    QTest::keyClicks(amount, "12");
    leave(amount);
    QCOMPARE(textsAtHook, QStringList{""});
    focusByClick(amount);
    QTest::keyClicks(amount, "3");
    QCOMPARE(textsAtHook, (QStringList{"", ""}));
}

void TestInputField::deleteEmptiesBoxVariation() {
    InputField* amount = box("TTInAmount");
    // With this setting Delete clears the box but does not count as typing: the flag stays 0, and
    // leaving stores nothing. The box is then empty while slot 1 keeps 777, whereas the same key
    // in an ordinary box stores 0.
    amount->setDeleteEmptiesBox(true);
    focusByClick(amount);
    amount->setCursorPosition(amount->text().size());  // nothing selected: Delete alone empties
    QTest::keyClick(amount, Qt::Key_Delete);
    QCOMPARE(amount->text(), QString());
    QCOMPARE(programState().inputBox.editedFlag, 0);
    leave(amount);
    QCOMPARE(amount->text(), QString());
    QCOMPARE(programState().work.inputStore[1].toDouble(), 777.0);
}

void TestInputField::closingTheWindowEndsTheEdit() {
    InputField* amount = box("TTInAmount");
    focusByClick(amount);
    QTest::keyClicks(amount, "5");
    // Closes the window in the middle of an edit. The object lives on until cleanup(), so the edit
    // must end with the closing, not with the destruction.
    m_window->close();

    TestFrame* nextFrame = nullptr;
    // The program state is not reset here, so an edit left open in the first window would carry
    // over. The 7 would then no longer count as a first key and would join the default text
    // instead of replacing it.
    const std::unique_ptr<QWidget> next = showCalculatorWindow(nextFrame);
    QVERIFY(QTest::qWaitForWindowActive(next.get()));
    InputField* nextAmount = nextFrame->boxes[0];
    focusByClick(nextAmount);
    QTest::keyClicks(nextAmount, "7");
    QCOMPARE(nextAmount->text(), "7");
    leave(nextAmount);
    QCOMPARE(programState().work.inputStore[1].toDouble(), 7.0);
}

// The box under test starts as a money box in each row. The rows show that its key filter, its
// limit and its layout all come from the format it has now, not from the one it was built with.
void TestInputField::formatFollowsOption_data() {
    QTest::addColumn<BoxFormat>("format");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("stored");
    QTest::newRow("money to percentage") << BoxFormat{BoxKind::Percentage, "###.00", 6} << "6.5"
                                         << "  6.50%" << 6.5;
    QTest::newRow("money to years: the period is refused")
        << BoxFormat{BoxKind::Years, "###", 3} << "2.5"
        << " 25" << 25.0;
    // 45 is lowered to 40 as before, but the field is 2 wide, so no blank stands before the figure
    // as it does in a field of 3.
    QTest::newRow("money to years: the limit holds") << BoxFormat{BoxKind::Years, "##", 2} << "45"
                                                     << "40" << 40.0;
    QTest::newRow("money to money of another width")
        << BoxFormat{BoxKind::Money, "###,,###.00", 11} << "1234"
        << "  $1,234.00" << 1234.0;
}

void TestInputField::formatFollowsOption() {
    QFETCH(BoxFormat, format);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, stored);
    DialogScript script;
    InputField* amount = box("TTInAmount");
    // Changed before the box gets the focus, so the whole edit runs under the new format.
    amount->setFormat(format);
    focusByClick(amount);
    QTest::keyClicks(amount, typed);
    leave(amount);
    QCOMPARE(amount->text(), shown);
    QCOMPARE(programState().work.inputStore[1].toDouble(), stored);
}

// The signal is expected only for a figure that was typed and accepted. A box left untouched and a
// figure put back both leave the store as it was, so neither announces anything.
void TestInputField::figureStoredOnLeaving_data() {
    QTest::addColumn<QString>("typed");  // empty: left without typing
    QTest::addColumn<QList<double>>("announced");
    QTest::newRow("typed figure") << "250" << QList<double>{250};
    QTest::newRow("left untouched") << "" << QList<double>{};
    QTest::newRow("too large for money, put back") << QString(20, u'9') << QList<double>{};
}

void TestInputField::figureStoredOnLeaving() {
    QFETCH(QString, typed);
    QFETCH(QList<double>, announced);
    DialogScript script;
    InputField* amount = box("TTInAmount");
    QList<double> seen;
    // A failed comparison leaves the lambda before the value is appended, so the list checked at
    // the end comes out short as well.
    connect(amount, &InputField::figureStored, this, [&](Money value) {
        // Announced once stored and shown, so a page recomputing from it sees both.
        QCOMPARE(programState().work.inputStore[1], value);
        QCOMPARE(amount->text(), formatBoxText(amount->format(), value, "$"));
        seen << value.toDouble();
    });
    focusByClick(amount);
    QTest::keyClicks(amount, typed);
    leave(amount);
    QCOMPARE(seen, announced);
}

void TestInputField::lockedBoxTakesNoFigure_data() {
    QTest::addColumn<QString>("keys");
    QTest::newRow("digits") << "123";
    QTest::newRow("a letter") << "x";
}

void TestInputField::lockedBoxTakesNoFigure() {
    QFETCH(QString, keys);
    InputField* amount = box("TTInAmount");
    const QString before = amount->text();
    int announced = 0;
    // Connected before the locking and kept to the end, so the final count of 1 covers both
    // halves: nothing from the locked visit, one signal from the unlocked one.
    connect(amount, &InputField::figureStored, this, [&] { ++announced; });
    amount->setLocked(true);
    // The background is how a user tells the two states apart: white while locked, light green
    // once figures can be typed again.
    QCOMPARE(amount->palette().color(QPalette::Base), QColor(Qt::white));
    focusByClick(amount);
    QTest::keyClicks(amount, keys);
    QTest::keyClick(amount, Qt::Key_Delete);
    // Neither the digits nor Delete may start an edit; with the flag set, leaving the box would
    // store a figure.
    QCOMPARE(programState().inputBox.editedFlag, 0);
    QTest::keyClick(amount, Qt::Key_Return);  // Enter still moves on
    QCOMPARE(QApplication::focusWidget(), box("TTInRate"));
    QCOMPARE(amount->text(), before);
    QCOMPARE(programState().work.inputStore[1].toDouble(), 777.0);
    QCOMPARE(announced, 0);

    // Unlocking must bring back typing, storing and the signal, so the same box is edited once
    // more.
    amount->setLocked(false);
    QCOMPARE(amount->palette().color(QPalette::Base), QColor(128, 255, 128));
    focusByClick(amount);
    QTest::keyClicks(amount, "12");
    leave(amount);
    QCOMPARE(programState().work.inputStore[1].toDouble(), 12.0);
    QCOMPARE(announced, 1);
}

void TestInputField::resultBoxShowsFormat_data() {
    QTest::addColumn<BoxFormat>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("money") << BoxFormat{BoxKind::Money, "####,,###.00", 13} << 1234.5
                           << "    $1,234.50";
    QTest::newRow("years") << BoxFormat{BoxKind::Years, "###", 5} << 25.0 << "   25";
    QTest::newRow("percentage") << BoxFormat{BoxKind::Percentage, "###.000", 6} << 6.5 << " 6.500%";
}

void TestInputField::resultBoxShowsFormat() {
    QFETCH(BoxFormat, format);
    QFETCH(double, value);
    QFETCH(QString, shown);
    // The box takes its currency symbol from the program state, so it is set before the first
    // value is shown.
    programState().currencySymbol = "$";
    ResultBox result("MTTotalPmts", format);
    result.setValue(Money::fromDouble(value));
    QCOMPARE(result.text(), shown);
    QCOMPARE(result.objectName(), "MTTotalPmts");
    QCOMPARE(programState().work.inputStore[1].toDouble(), 777.0);  // shown, never stored

    // Sized for its format, not its figure: a new figure lays nothing out again, and the
    // figure shown fits.
    const QSize sized = result.sizeHint();
    // Zero gives a different text from the row's value, yet the size hint must not move. The equal
    // minimum keeps a layout from squeezing the box below that size.
    result.setValue(Money());
    QCOMPARE(result.sizeHint(), sized);
    QCOMPARE(result.minimumSizeHint(), sized);
    result.setValue(Money::fromDouble(value));
    // A plain label with the same frame and text interaction needs exactly the width of this text,
    // which makes it a measure for whether the box's fixed size is wide enough.
    QLabel plain(shown);
    plain.setFrameStyle(result.frameStyle());
    plain.setTextInteractionFlags(result.textInteractionFlags());
    QVERIFY(sized.width() >= plain.sizeHint().width());
}

// The boxes need a QApplication with windows, focus and a clipboard, which this macro creates
// before the tests run.
QTEST_MAIN(TestInputField)
#include "tst_input_field.moc"
