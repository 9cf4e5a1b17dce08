#include "dialog_steps.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "controls.h"

namespace {
void clickButton(QWidget* dialog, const QString& name) {
    QTest::mouseClick(control<QPushButton>(dialog, name), Qt::LeftButton);
}
}  // namespace

DialogScript::Step typeFileName(const QString& name) {
    return [name](QWidget* dialog) {
        auto* edit = control<QLineEdit>(dialog, "fileNameEdit");
        // As for a user typing there: with the focus elsewhere the dialog would keep the preset
        // file selected besides the typed one.
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog)) {
            qFatal("file dialog not active");
        }
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

DialogScript::Step typeLine(const QString& line) {
    return [line](QWidget* dialog) {
        QTest::keyClicks(control<QLineEdit>(dialog, "InFName"), line);
        clickButton(dialog, "Acept");
    };
}

DialogScript::Step typeRecordNumber(const QString& number) {
    return [number](QWidget* dialog) {
        QTest::keyClicks(control<QLineEdit>(dialog, "CurVal"), number);
        clickButton(dialog, "Accept");
    };
}

DialogScript::Step answer(bool yes) {
    return [yes](QWidget* dialog) { clickButton(dialog, yes ? "AllYes" : "AllNo"); };
}

DialogScript::Step pressEscape() {
    return [](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); };
}

DialogScript::Step closeBox() {
    return [](QWidget* dialog) { dialog->close(); };
}

DialogScript::Step readMessage(QString& text) {
    return [&text](QWidget* dialog) {
        text = control<QPlainTextEdit>(dialog, "TextMsg")->toPlainText();
        clickButton(dialog, "AMsgExit");
    };
}
