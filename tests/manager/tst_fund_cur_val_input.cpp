#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "../support/controls.h"
#include "../support/dialog_script.h"
#include "../support/scoped_locale.h"
#include "state/program_state.h"
#include "ui/manager/fund_cur_val_input.h"

class TestFundCurValInput : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void typedKeysAndAnswer_data();
    void typedKeysAndAnswer();
    void commaByLocale_data();
    void commaByLocale();
    void enterMovesToOk();
    void placedBelowRightOfWorkWindow();

private:
    QWidget m_workWindow;
};

void TestFundCurValInput::init() {
    m_workWindow.move(40, 30);
    m_workWindow.resize(600, 500);
    m_workWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_workWindow));
    // A stale answer is planted so that an empty one after cancelling proves that the dialog wrote
    // it.
    programState().dialogs.dialogAnswer = "left over";
}

void TestFundCurValInput::typedKeysAndAnswer_data() {
    QTest::addColumn<int>("editMode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");  // how the dialog is left
    QTest::addColumn<QString>("answer");

    // In this mode the period is refused along with the letter, so 2.5x leaves 25 in the box.
    QTest::newRow("correct: whole numbers only") << 1 << "2.5x"
                                                 << "Accept"
                                                 << "25";
    // One period is accepted here, and the third decimal is dropped: 2.555 becomes 2.55.
    QTest::newRow("delete: a period and two decimals") << 0 << "2.555"
                                                       << "Accept"
                                                       << "2.55";
    QTest::newRow("delete: letters and signs refused") << 0 << "-a3"
                                                       << "Accept"
                                                       << "3";
    QTest::newRow("correct: backspace") << 1 << "12\b"
                                        << "Accept"
                                        << "1";
    QTest::newRow("nothing typed") << 0 << ""
                                   << "Accept"
                                   << "";
    QTest::newRow("cancel") << 1 << "3"
                            << "NoAccept"
                            << "";
    // No button name means that the window is closed directly, which must count as cancelling.
    QTest::newRow("close box") << 0 << "3"
                               << ""
                               << "";
}

void TestFundCurValInput::typedKeysAndAnswer() {
    QFETCH(int, editMode);
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(QString, answer);

    programState().manager.editMode = EditMode(editMode);
    QString prompt, caption;
    bool boxHadFocus = false;
    whenModalShown([&](QWidget* dialog) {
        if (!QTest::qWaitForWindowActive(dialog)) {
            qWarning("the dialog was never the active window");
        }
        caption = dialog->windowTitle();
        prompt = control<QLabel>(dialog, "Label1")->text();
        auto* box = control<QLineEdit>(dialog, "CurVal");
        boxHadFocus = QTest::qWaitFor([box] { return box->hasFocus(); });
        for (const QChar c : typed) {
            if (c == u'\b') {
                QTest::keyClick(box, Qt::Key_Backspace);
            } else {
                QTest::keyClicks(box, QString(c));
            }
        }
        if (button.isEmpty()) {
            dialog->close();
        } else {
            QTest::mouseClick(control<QPushButton>(dialog, button), Qt::LeftButton);
        }
    });
    QCOMPARE(askRecordNumber(&m_workWindow), answer);
    QCOMPARE(programState().dialogs.dialogAnswer, answer);
    QVERIFY(boxHadFocus);
    QCOMPARE(caption, "Input ");
    QCOMPARE(prompt, EditMode(editMode) == EditMode::Correcting ? "Correct record number: "
                                                                : "Delete record number: ");
}

void TestFundCurValInput::commaByLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("editMode");
    QTest::addColumn<QString>("answer");  // to "2,55" typed
    QTest::newRow("de_DE delete: the comma is the period") << "de_DE" << 0 << "2.55";
    QTest::newRow("fr_FR delete") << "fr_FR" << 0 << "2.55";
    QTest::newRow("de_DE correct: whole numbers only") << "de_DE" << 1 << "255";
    QTest::newRow("en_US delete: the comma refused") << "en_US" << 0 << "255";
}

void TestFundCurValInput::commaByLocale() {
    QFETCH(QString, locale);
    QFETCH(int, editMode);
    QFETCH(QString, answer);
    const ScopedLocale desktop(locale);
    programState().manager.editMode = EditMode(editMode);
    whenModalShown([&](QWidget* dialog) {
        auto* box = control<QLineEdit>(dialog, "CurVal");
        if (!QTest::qWaitFor([box] { return box->hasFocus(); })) {
            qWarning("the box never had the focus");  // the answer compared below tells
        }
        QTest::keyClicks(box, "2,55");
        QTest::mouseClick(control<QPushButton>(dialog, "Accept"), Qt::LeftButton);
    });
    QCOMPARE(askRecordNumber(&m_workWindow), answer);
}

void TestFundCurValInput::enterMovesToOk() {
    programState().manager.editMode = EditMode::None;
    bool okHadFocus = false;
    whenModalShown([&](QWidget* dialog) {
        if (!QTest::qWaitForWindowActive(dialog)) {
            qWarning("the dialog was never the active window");
        }
        auto* box = control<QLineEdit>(dialog, "CurVal");
        QTest::keyClicks(box, "2");
        QTest::keyClick(box, Qt::Key_Return);
        auto* ok = control<QPushButton>(dialog, "Accept");
        okHadFocus = ok->hasFocus() && dialog->isVisible();
        QTest::keyClick(ok, Qt::Key_Space);
    });
    QCOMPARE(askRecordNumber(&m_workWindow), "2");
    QVERIFY(okHadFocus);
}

void TestFundCurValInput::placedBelowRightOfWorkWindow() {
    QPoint offset;
    whenModalShown([&](QWidget* dialog) {
        offset = dialog->frameGeometry().topLeft() - m_workWindow.frameGeometry().topLeft();
        dialog->close();
    });
    askRecordNumber(&m_workWindow);
    const QScreen* screen = m_workWindow.screen();
    // The distances are in units of 1/1440 inch and are scaled by the screen's resolution: at 96
    // dots per inch, 3600 gives 240 pixels to the right and 3500 gives 233 down.
    QCOMPARE(offset, QPoint(qRound(3600 * screen->logicalDotsPerInchX() / 1440.0),
                            qRound(3500 * screen->logicalDotsPerInchY() / 1440.0)));
}

QTEST_MAIN(TestFundCurValInput)
#include "tst_fund_cur_val_input.moc"
