#include "dialog_steps.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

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
        // Selects the preset name so that the first typed key replaces it instead of adding to it.
        edit->selectAll();
        QTest::keyClicks(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

DialogScript::Step enterFileName(const QString& name, QString* proposed) {
    return [name, proposed](QWidget* dialog) {
        auto* edit = control<QLineEdit>(dialog, "fileNameEdit");
        if (proposed != nullptr) {
            *proposed = edit->text();
        }
        edit->setText(name);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

QStringList chooseFromReportMenu(QPlainTextEdit* box, const QString& entry) {
    QStringList offered;
    QTimer::singleShot(0, [&offered, entry] {
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isEnabled() && !action->isSeparator()) {
                offered << action->objectName();
            }
            chosen = action->objectName() == entry ? action : chosen;
        }
        if (chosen == nullptr || !chosen->isEnabled()) {
            menu->close();
            return;
        }
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
    });
    QWidget* viewport = box->viewport();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(20, 20),
                            viewport->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(viewport, &event);
    return offered;
}

DialogScript::Step typeNameOfFileToReplace(const QString& name) {
    return [name](QWidget* dialog) {
        // The question comes while this step runs, so it has a watcher of its own.
        auto* watcher = new QTimer;
        watcher->setInterval(5);
        QObject::connect(watcher, &QTimer::timeout, [watcher] {
            // The file dialog is modal too, so the cast tells the question from it: until a
            // visible message box is on top, a tick returns and the timer goes on.
            auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (question == nullptr || !question->isVisible()) {
                return;
            }
            watcher->stop();
            watcher->deleteLater();
            QTest::mouseClick(question->button(QMessageBox::Yes), Qt::LeftButton);
        });
        watcher->start();
        typeFileName(name)(dialog);
        if (watcher->isActive()) {
            qFatal("the file dialog did not ask whether to replace %s", qPrintable(name));
        }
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

// The step writes through the reference when it runs, so `text` must outlive the script that holds
// the step.
DialogScript::Step readMessage(QString& text) {
    return [&text](QWidget* dialog) {
        text = control<QPlainTextEdit>(dialog, "TextMsg")->toPlainText();
        clickButton(dialog, "AMsgExit");
    };
}

void typeText(QWidget* widget, const QString& text) {
    for (const char32_t character : text.toUcs4()) {
        const QString typed = QString::fromUcs4(&character, 1);
        // Qt's codes for ASCII letters are those of the capitals, so 'a' is sent as Key_A with the
        // text "a". A character such as 'é' goes as Key_unknown, and its text alone tells the
        // widget what was typed.
        const Qt::Key key =
            character < 128 ? Qt::Key(typed.toUpper().at(0).unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, widget, key, typed, Qt::NoModifier);
    }
}

MenuChoice chooseFromContextMenu(QWidget* widget, const QString& entry,
                                 QList<DialogScript::Step> steps) {
    MenuChoice choice;
    QTimer::singleShot(50, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            qFatal("no context menu");
        }
        for (QAction* action : menu->actions()) {
            choice.entries.append(action->text());
        }
        for (QAction* action : menu->actions()) {
            if (action->text() == entry) {
                // Made now, so that it answers what the entry opens, not the chart window.
                DialogScript script(steps);
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                choice.dialogs = script.seen;
                choice.messages = script.messages;
                return;
            }
        }
        qFatal("no menu entry %s", qPrintable(entry));
    });
    // Through the window, as the platform delivers a click: only so does it open a context menu.
    QTest::mouseClick(widget->window()->windowHandle(), Qt::RightButton, {},
                      widget->mapTo(widget->window(), widget->rect().center()));
    return choice;
}
