#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>

#include "../support/controls.h"
#include "../support/dialog_script.h"
#include "state/dialog_texts.h"
#include "state/program_state.h"
#include "ui/manager/fund_cur_val_input.h"
#include "ui/widgets/dialog_placement.h"
#include "ui/widgets/dialogs.h"

namespace {

// Closes a dialog the way the user named by `how` would.
void leave(QWidget* dialog, const QString& how) {
    // `how` is "close box", "Escape", "Alt+" followed by one letter, or else the object name of
    // the button to click, such as AllNo.
    if (how == "close box") {
        dialog->close();
    } else if (how == "Escape") {
        QTest::keyClick(dialog, Qt::Key_Escape);
    } else if (how.startsWith("Alt+")) {
        // Access keys reach only the active window; on a loaded machine the dialog can be
        // shown a moment before it is activated.
        dialog->activateWindow();
        // Only a warning: the key is sent all the same, and the wait after it decides whether the
        // dialog answered.
        if (!QTest::qWaitForWindowActive(dialog)) {
            qWarning("the dialog did not become active");
        }
        // The last character names the key, so "Alt+Y" sends Y with Alt held down.
        QTest::keyClick(dialog, how.back().toLatin1(), Qt::AltModifier);
        // An access key clicks its button a moment later, as a click the user can see.
        if (!QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, 2000)) {
            // The key did not answer: fail the comparison rather than hang the run.
            qobject_cast<QDialog*>(dialog)->done(-1);
        }
    } else {
        QTest::mouseClick(control<QPushButton>(dialog, qPrintable(how)), Qt::LeftButton);
    }
}

// How a one-line input dialog shows its prompt, and where the prompt, line and buttons lie.
struct PromptLook {
    // The prompt as a reader sees it: with markup resolved if the label shows rich text, unchanged
    // if it shows plain text.
    QString shownText;
    QColor background, text;
    int margin = 0;
    bool whole = false;         // every line of the prompt fits the label
    bool promptAbove = false;   // the prompt above the line
    bool buttonsBelow = false;  // the line above the buttons

    // The dialog must be on screen and laid out by now, since the sizes and positions mean nothing
    // before that. Callers wait for it to be exposed first.
    static PromptLook of(QWidget* dialog, const char* promptName, const char* lineName,
                         const char* acceptName) {
        const auto* prompt = control<QLabel>(dialog, promptName);
        const auto* line = control<QLineEdit>(dialog, lineName);
        const auto* accept = control<QPushButton>(dialog, acceptName);
        PromptLook look;
        // Follows the label's own rule: with AutoText the content decides whether the text is
        // treated as rich.
        const bool rich =
            prompt->textFormat() == Qt::RichText ||
            (prompt->textFormat() == Qt::AutoText && Qt::mightBeRichText(prompt->text()));
        // Passing rich text through a document drops the tags and collapses runs of blanks, just
        // as the label does when it draws the text.
        QTextDocument shown;
        shown.setHtml(prompt->text());
        look.shownText = rich ? shown.toPlainText() : prompt->text();
        look.background = prompt->palette().color(QPalette::Window);
        look.text = prompt->palette().color(QPalette::WindowText);
        look.margin = prompt->margin();
        // Gives the height the text needs when wrapped at the label's present width. If that
        // exceeds the real height, the last lines would be cut off.
        look.whole =
            prompt->wordWrap() && prompt->heightForWidth(prompt->width()) <= prompt->height();
        // bottom() is the last row inside the rectangle, so widgets that just touch still pass: a
        // prompt at 10 with height 20 ends at 29, and a line starting at 30 lies below it.
        look.promptAbove = prompt->geometry().bottom() < line->geometry().top();
        look.buttonsBelow = line->geometry().bottom() < accept->geometry().top();
        return look;
    }
};

}  // namespace

class TestDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void messageShowsItsTextAndCloses_data();
    void messageShowsItsTextAndCloses();
    void questionAnswer_data();
    void questionAnswer();
    void enterGivesTheSafeAnswer_data();
    void enterGivesTheSafeAnswer();
    void boxesFitTheirText_data();
    void boxesFitTheirText();
    void questionShownAsWritten_data();
    void questionShownAsWritten();
    void lineAnswer_data();
    void lineAnswer();
    void enterMovesFromLineToAccept();
    void pastedQuotesAreDropped();
    void lineCaptions_data();
    void lineCaptions();
    void linePromptsAlike_data();
    void linePromptsAlike();
    void placementOverWorkWindow_data();
    void placementOverWorkWindow();
    void keptOnScreen_data();
    void keptOnScreen();
    void windowDeletedUnderADialogWaitsForIt_data();
    void windowDeletedUnderADialogWaitsForIt();

private:
    // Parent of the dialogs under test, and the window their placement is measured from.
    QWidget m_work;
};

void TestDialogs::init() {
    m_work.setGeometry(20, 20, 400, 300);
    m_work.show();
    // The window's frame, which the placement test needs, is known for certain only once the
    // window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&m_work));
    // placementOverWorkWindow() sets this to 2 in some rows, so it is put back before each test.
    programState().dialogs.dialogAnchor = 1;
}

void TestDialogs::messageShowsItsTextAndCloses_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("how");
    QTest::newRow("Exit clicked") << 3 << "AMsgExit";
    QTest::newRow("access key") << 30 << "Alt+X";
    QTest::newRow("Escape") << 28 << "Escape";
    // Number 6 has no text; the dialog must open and close all the same.
    QTest::newRow("empty message, close box") << 6 << "close box";
}

void TestDialogs::messageShowsItsTextAndCloses() {
    QFETCH(int, number);
    QFETCH(QString, how);
    QString shown;
    bool readOnly = false;
    QColor background;
    QString caption;
    whenModalShown([&](QWidget* dialog) {
        caption = dialog->windowTitle();
        auto* text = control<QPlainTextEdit>(dialog, "TextMsg");
        shown = text->toPlainText();
        readOnly = text->isReadOnly();
        background = text->palette().color(QPalette::Base);
        leave(dialog, how);
    });
    showMessage(Message(number), &m_work);
    // The number stays in the program state after the dialog has closed.
    QCOMPARE(programState().dialogs.messageNumber, number);
    QCOMPARE(caption, "Help");
    QCOMPARE(shown, messageText(number));
    QVERIFY(readOnly);
    QCOMPARE(background, QColor(255, 255, 192));
    // Runs the event loop once, so that a deletion put off until then is done before the children
    // are counted.
    QTest::qWait(0);
    // A dialog left behind would stay a child of the work window, and one more would gather there
    // with each showing.
    QVERIFY2(m_work.findChildren<QDialog*>().isEmpty(), "the dialog outlives its showing");
}

void TestDialogs::questionAnswer_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("yes");
    // What the state holds afterwards: 6 for Yes, 0 for No, and still 3 when the question was
    // dismissed.
    QTest::addColumn<int>("questionNumber");
    // askQuestion() returns false both for a No and for a dismissed question; this column holds
    // the finer answer that askYesNo() gives.
    QTest::addColumn<Answer>("answer");
    QTest::newRow("Yes clicked") << "AllYes" << true << 6 << Answer::Yes;
    QTest::newRow("No clicked") << "AllNo" << false << 0 << Answer::No;
    QTest::newRow("Yes by access key") << "Alt+Y" << true << 6 << Answer::Yes;
    QTest::newRow("No by access key") << "Alt+N" << false << 0 << Answer::No;
    QTest::newRow("close box keeps the question") << "close box" << false << 3 << Answer::Dismissed;
    QTest::newRow("Escape keeps the question") << "Escape" << false << 3 << Answer::Dismissed;
}

void TestDialogs::questionAnswer() {
    QFETCH(QString, how);
    QFETCH(bool, yes);
    QFETCH(int, questionNumber);
    programState().dialogs.databaseName = "FUNDS.TQD";
    QString asked;
    whenModalShown([&](QWidget* dialog) {
        asked = control<QLabel>(dialog, "Label1")->text();
        const auto* yesButton = control<QPushButton>(dialog, "AllYes");
        const auto* noButton = control<QPushButton>(dialog, "AllNo");
        // Yes has to stand to the left of No, without overlapping it.
        QVERIFY(yesButton->geometry().right() < noButton->geometry().left());
        leave(dialog, how);
    });
    QCOMPARE(askQuestion(Question(3), &m_work), yes);
    QCOMPARE(asked, questionText(3));
    QCOMPARE(programState().dialogs.questionNumber, questionNumber);

    // The same way of leaving, told apart from a No where a caller needs to.
    QFETCH(Answer, answer);
    // The first script went with the first dialog, so the second showing needs one of its own.
    whenModalShown([&](QWidget* dialog) { leave(dialog, how); });
    // Question 3 is passed again, so the 6 or 0 left in the state by the first round does not
    // matter.
    QCOMPARE(askYesNo(Question(3), &m_work), answer);
}

void TestDialogs::enterGivesTheSafeAnswer_data() {
    QTest::addColumn<int>("question");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<Answer>("answer");
    // Yes to a deletion throws data away; Yes to question 3 keeps the records to save them.
    QTest::newRow("1: continue with printout") << 1 << "AllYes" << Answer::Yes;
    QTest::newRow("2: print in colour") << 2 << "AllYes" << Answer::Yes;
    QTest::newRow("3: go back and save") << 3 << "AllYes" << Answer::Yes;
    QTest::newRow("4: delete record") << 4 << "AllNo" << Answer::No;
    QTest::newRow("5: delete fund") << 5 << "AllNo" << Answer::No;
}

void TestDialogs::enterGivesTheSafeAnswer() {
    QFETCH(int, question);
    QFETCH(QString, focused);
    QFETCH(Answer, answer);
    programState().dialogs.recordNumberText = "2";
    QString focusedName, defaultName;
    whenModalShown([&](QWidget* dialog) {
        focusedName = dialog->focusWidget() != nullptr ? dialog->focusWidget()->objectName() : "";
        for (const auto* button : dialog->findChildren<QPushButton*>()) {
            if (button->isDefault()) {
                defaultName = button->objectName();
            }
        }
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
    QCOMPARE(askYesNo(Question(question), &m_work), answer);
    QCOMPARE(focusedName, focused);
    QCOMPARE(defaultName, focused);
}

void TestDialogs::boxesFitTheirText_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("details");
    QTest::addColumn<int>("atMostColumns");  // the dialog's width in average characters
    QTest::newRow("short message") << "AMsgbox" << int(Message::NoRecords) << QStringList{} << 40;
    QTest::newRow("long message")
        << "AMsgbox" << int(Message::SaveFailed)
        << QStringList{"/home/someone/Documents/Investments/a rather long folder name/and "
                       "another one/of these/FUNDS2026.TQD",
                       "No space left on device"}
        << 75;
    QTest::newRow("short question")
        << "AllYesNo" << int(Question::PrintInColor) << QStringList{} << 45;
    QTest::newRow("long question")
        << "AllYesNo" << int(Question::GoBackAndSave) << QStringList{} << 75;
}

void TestDialogs::boxesFitTheirText() {
    QFETCH(QString, dialog);
    QFETCH(int, number);
    QFETCH(QStringList, details);
    QFETCH(int, atMostColumns);
    programState().dialogs.databaseName =
        "A database file with a rather long name of its own, kept for years.TQD";
    bool whole = false, fixed = false, titleButtons = true;
    int columns = 0;
    whenModalShown([&](QWidget* shown) {
        fixed = shown->minimumSize() == shown->maximumSize();
        titleButtons = shown->windowFlags().testAnyFlags(Qt::WindowMaximizeButtonHint |
                                                         Qt::WindowMinimizeButtonHint);
        columns = shown->width() / shown->fontMetrics().averageCharWidth();
        if (auto* text = shown->findChild<QPlainTextEdit*>("TextMsg")) {
            whole = text->verticalScrollBar()->maximum() == 0 &&
                    text->horizontalScrollBar()->maximum() == 0;
        } else {
            auto* label = control<QLabel>(shown, "Label1");
            whole = label->heightForWidth(label->width()) <= label->height();
        }
        shown->close();
    });
    if (dialog == "AMsgbox") {
        showMessage(Message(number), &m_work, details);
    } else {
        askYesNo(Question(number), &m_work);
    }
    QVERIFY(whole);
    QVERIFY(fixed);
    QVERIFY(!titleButtons);
    QVERIFY2(columns <= atMostColumns, qPrintable(QString::number(columns)));
}

void TestDialogs::questionShownAsWritten_data() {
    QTest::addColumn<QString>("databaseName");
    // Taken as markup, this name would read FUNDS.TQD in bold, and the user would be asked about a
    // differently named file.
    QTest::newRow("name with a tag") << "<b>FUNDS</b>.TQD";
    // Taken as markup, the tag would vanish from the question instead of being readable in it.
    QTest::newRow("name with an image tag") << "<img src=x>.TQD";
}

void TestDialogs::questionShownAsWritten() {
    QFETCH(QString, databaseName);
    programState().dialogs.databaseName = databaseName;
    QString read;
    whenModalShown([&](QWidget* dialog) {
        // What a reader of the label gets is its text as displayed.
        read = QAccessible::queryAccessibleInterface(control<QLabel>(dialog, "Label1"))
                   ->text(QAccessible::Name);
        leave(dialog, "AllNo");
    });
    // The answer is ignored, as only the wording matters here.
    askQuestion(Question(3), &m_work);
    QCOMPARE(read, questionText(3));
}

void TestDialogs::lineAnswer_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("answer");
    QTest::newRow("accepted") << "Fund review 2026"
                              << "Acept"
                              << "Fund review 2026";
    // All three quotes are dropped and the blank between the words stays.
    QTest::newRow("typed quotes have no effect") << "\"Bond\" fund\""
                                                 << "Acept"
                                                 << "Bond fund";
    QTest::newRow("accepted by access key") << "Q1"
                                            << "Alt+P"
                                            << "Q1";
    // An accepted empty line answers with an empty text, which differs from the "1" of the
    // cancelled rows below.
    QTest::newRow("nothing typed") << ""
                                   << "Acept"
                                   << "";
    // Cancelling answers "1" whatever was typed; the next two rows expect the same from Escape and
    // the close box.
    QTest::newRow("cancelled") << "Fund"
                               << "NAcept"
                               << "1";
    QTest::newRow("Escape cancels") << "Fund"
                                    << "Escape"
                                    << "1";
    QTest::newRow("close box cancels") << "Fund"
                                       << "close box"
                                       << "1";
}

void TestDialogs::lineAnswer() {
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(QString, answer);
    // A leftover from an earlier dialog, which must be replaced when the user cancels as well.
    programState().dialogs.inputDialogText = "left over";
    whenModalShown([&](QWidget* dialog) {
        QTest::keyClicks(control<QLineEdit>(dialog, "InFName"), typed);
        leave(dialog, how);
    });
    QCOMPARE(askLine(&m_work), answer);
    // The answer is returned and also left in the program state, and the two must agree.
    QCOMPARE(programState().dialogs.inputDialogText, answer);
}

void TestDialogs::enterMovesFromLineToAccept() {
    bool stillOpen = false;
    QString focusAfterEnter;
    whenModalShown([&](QWidget* dialog) {
        auto* line = control<QLineEdit>(dialog, "InFName");
        QTest::keyClicks(line, "Year end");
        // The first Enter may only move the focus to the Acept button.
        QTest::keyClick(line, Qt::Key_Return);
        // Read between the two key presses; had the first one accepted the line, the dialog would
        // be gone by now.
        stillOpen = dialog->isVisible();
        QWidget* focused = dialog->focusWidget();
        focusAfterEnter = focused->objectName();
        // Goes to whichever widget has the focus, as a real key press would, and this time it
        // accepts the line.
        QTest::keyClick(focused, Qt::Key_Return);
    });
    QCOMPARE(askLine(&m_work), "Year end");
    QVERIFY(stillOpen);
    QCOMPARE(focusAfterEnter, "Acept");
}

void TestDialogs::pastedQuotesAreDropped() {
    // The clipboard holds "Growth" "fund" with its four quotes; only Growth fund may arrive in the
    // line.
    QApplication::clipboard()->setText("\"Growth\" \"fund\"");
    QString cursorTail;
    whenModalShown([&](QWidget* dialog) {
        auto* line = control<QLineEdit>(dialog, "InFName");
        QTest::keyClicks(line, "AB");
        // Puts the cursor between A and B, so the paste lands in the middle of the text.
        QTest::keyClick(line, Qt::Key_Left);
        QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
        // What lies behind the cursor after pasting. It must be B: dropping the quotes changes the
        // length of the text, and the cursor still has to end up right after the inserted part.
        // Had it jumped to the end, this would be empty.
        cursorTail = line->text().mid(line->cursorPosition());
        QTest::mouseClick(control<QPushButton>(dialog, "Acept"), Qt::LeftButton);
    });
    QCOMPARE(askLine(&m_work), "AGrowth fundB");
    QCOMPARE(cursorTail, "B");
}

void TestDialogs::lineCaptions_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("accept");
    QTest::addColumn<QString>("shownLabel");
    QTest::addColumn<QString>("shownAccept");
    // Empty arguments stand for the dialog's own captions.
    QTest::newRow("own captions") << ""
                                  << ""
                                  << " Type in one line header information."
                                  << "Continue &Printout";
    // The run of blanks is kept in the label's text; linePromptsAlike() checks that it does not
    // show on screen.
    const QString fundPrompt = " Type in the name of the fund or               company.";
    QTest::newRow("fund name") << fundPrompt << "&Add Fund Name" << fundPrompt << "&Add Fund Name";
}

void TestDialogs::lineCaptions() {
    QFETCH(QString, label);
    QFETCH(QString, accept);
    QFETCH(QString, shownLabel);
    QFETCH(QString, shownAccept);
    QString prompt, acceptCaption, caption;
    QColor lineBackground;
    whenModalShown([&](QWidget* dialog) {
        caption = dialog->windowTitle();
        prompt = control<QLabel>(dialog, "FName")->text();
        acceptCaption = control<QPushButton>(dialog, "Acept")->text();
        lineBackground = control<QLineEdit>(dialog, "InFName")->palette().color(QPalette::Base);
        // Cancelled, because only the captions and colour are of interest.
        leave(dialog, "NAcept");
    });
    askLine(&m_work, label, accept);
    QCOMPARE(caption, "Input");
    QCOMPARE(prompt, shownLabel);
    QCOMPARE(acceptCaption, shownAccept);
    QCOMPARE(lineBackground, QColor(128, 255, 128));
}

void TestDialogs::linePromptsAlike_data() {
    QTest::addColumn<QString>("dialog");
    // The prompt with its outer blanks removed and inner runs reduced to one, as simplified()
    // leaves it.
    QTest::addColumn<QString>("shownPrompt");
    QTest::newRow("fund name") << "fund name"
                               << "Type in the name of the fund or company.";
    QTest::newRow("correct record number") << "correct"
                                           << "Correct record number:";
    QTest::newRow("delete record number") << "delete"
                                          << "Delete record number:";
}

void TestDialogs::linePromptsAlike() {
    QFETCH(QString, dialog);
    QFETCH(QString, shownPrompt);
    // header is the model, taken from the dialog with its own captions; asked is the dialog named
    // by the row and has to look the same.
    PromptLook header, asked;
    whenModalShown([&](QWidget* shown) {
        // Without this wait the prompt could be measured before its final layout.
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        header = PromptLook::of(shown, "FName", "InFName", "Acept");
        shown->close();
    });
    askLine(&m_work);
    whenModalShown([&](QWidget* shown) {
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        // The record number dialog names its widgets differently from the other input dialog.
        asked = dialog == "fund name" ? PromptLook::of(shown, "FName", "InFName", "Acept")
                                      : PromptLook::of(shown, "Label1", "CurVal", "Accept");
        shown->close();
    });
    if (dialog == "fund name") {
        askLine(&m_work, " Type in the name of the fund or               company.",
                "&Add Fund Name");
    } else {
        // The edit mode chooses the wording, Correct for Correcting and Delete for None, so it has
        // to be set before the dialog opens.
        programState().manager.editMode =
            dialog == "correct" ? EditMode::Correcting : EditMode::None;
        askRecordNumber(&m_work);
    }
    // Blanks meant for a fixed-width form collapse, and the prompt wraps rather than cut.
    QCOMPARE(asked.shownText.simplified(), shownPrompt);
    // simplified() in the comparison above would hide doubled blanks, so they are looked for
    // separately.
    QVERIFY(!asked.shownText.contains("  "));
    QVERIFY(asked.whole);
    QCOMPARE(asked.background, QColor(255, 255, 192));
    // Comparing with the model as well as with the fixed colour keeps the dialogs alike and not
    // merely correct one by one.
    QCOMPARE(asked.background, header.background);
    QCOMPARE(asked.text, header.text);
    QCOMPARE(asked.margin, header.margin);
    // The model has to meet the layout rules too, or being like it would prove little.
    QVERIFY(header.promptAbove && header.buttonsBelow);
    QVERIFY(asked.promptAbove);
    QVERIFY(asked.buttonsBelow);
}

void TestDialogs::placementOverWorkWindow_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("anchor");
    // The offset from the work window's corner in twips, of which 1440 make an inch.
    QTest::addColumn<QPoint>("twips");
    // Only the message dialog moves with the anchor; the question rows expect the same place for 1
    // and 2.
    QTest::newRow("message, calculations") << "AMsgbox" << 1 << QPoint(5550, 2500);
    QTest::newRow("message, manager") << "AMsgbox" << 2 << QPoint(3550, 3400);
    QTest::newRow("question, calculations") << "AllYesNo" << 1 << QPoint(3550, 3400);
    QTest::newRow("question, manager") << "AllYesNo" << 2 << QPoint(3550, 3400);
    QTest::newRow("line, manager") << "PrinterHeaderInput" << 2 << QPoint(3400, 3500);
}

void TestDialogs::placementOverWorkWindow() {
    QFETCH(QString, dialog);
    QFETCH(int, anchor);
    QFETCH(QPoint, twips);
    programState().dialogs.dialogAnchor = std::int16_t(anchor);
    QPoint placed;
    QString shown;
    whenModalShown([&](QWidget* modal) {
        // Read before closing, and with the frame included, since the expected place is that of
        // the outer corner.
        placed = modal->frameGeometry().topLeft();
        shown = modal->objectName();
        modal->close();
    });
    if (dialog == "AMsgbox") {
        // Any message will do, as its text plays no part in the placement.
        showMessage(Message(1), &m_work);
    } else if (dialog == "AllYesNo") {
        askQuestion(Question(1), &m_work);
    } else {
        askLine(&m_work);
    }
    // Makes sure that the position belongs to the dialog the row names.
    QCOMPARE(shown, dialog);
    const QScreen* screen = m_work.screen();
    // Converts twips to pixels at the screen's own resolution. At 96 dots per inch 5550 gives 370,
    // and 2500 gives 166.67, which rounds to 167.
    const QPoint offset(qRound(twips.x() * screen->logicalDotsPerInchX() / 1440),
                        qRound(twips.y() * screen->logicalDotsPerInchY() / 1440));
    // Measured from frame corner to frame corner, so the thickness of the title bar does not enter
    // into it.
    QCOMPARE(placed, m_work.frameGeometry().topLeft() + offset);
}

void TestDialogs::keptOnScreen_data() {
    QTest::addColumn<QPoint>("wanted");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("placed");
    // The screen is 800 x 600 at (100, 50).
    QTest::newRow("inside") << QPoint(300, 200) << QSize(200, 100) << QPoint(300, 200);
    // The screen ends at 100 + 800 = 900, and 700 + 200 reaches exactly that, so nothing moves.
    QTest::newRow("touching the right edge")
        << QPoint(700, 200) << QSize(200, 100) << QPoint(700, 200);
    // 750 + 200 = 950 is 50 too far, so the left edge goes back to 700.
    QTest::newRow("past the right edge") << QPoint(750, 200) << QSize(200, 100) << QPoint(700, 200);
    // The lower end is 50 + 600 = 650; a frame 100 high can start at 550 at the latest.
    QTest::newRow("past the bottom") << QPoint(300, 600) << QSize(200, 100) << QPoint(300, 550);
    // Too far left and too high at once, so both coordinates are raised to the screen's corner.
    QTest::newRow("left of the screen") << QPoint(20, 10) << QSize(200, 100) << QPoint(100, 50);
    // It cannot fit in either direction, so the upper left corner wins and the excess runs off to
    // the right and below.
    QTest::newRow("larger than the screen")
        << QPoint(300, 200) << QSize(1000, 700) << QPoint(100, 50);
}

void TestDialogs::keptOnScreen() {
    QFETCH(QPoint, wanted);
    QFETCH(QSize, frame);
    QFETCH(QPoint, placed);
    // The screen does not begin at (0, 0), so a calculation that left out its origin would fail.
    // No window is needed, as the function works on plain numbers.
    QCOMPARE(keepOnScreen(wanted, frame, QRect(100, 50, 800, 600)), placed);
}

void TestDialogs::windowDeletedUnderADialogWaitsForIt_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("outright");  // deleted by code, not by a close
    for (const char* dialog : {"message", "question", "line", "record number"}) {
        QTest::newRow(qPrintable(QString(dialog) + ", closed behind it")) << dialog << false;
        QTest::newRow(qPrintable(QString(dialog) + ", deleted outright")) << dialog << true;
    }
}

void TestDialogs::windowDeletedUnderADialogWaitsForIt() {
    QFETCH(QString, dialog);
    QFETCH(bool, outright);
    // A work window of its own, deleted when closed, as the program's are.
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setGeometry(20, 20, 400, 300);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QPointer<QWidget> alive(window);
    bool keptWhileShown = false;
    whenModalShown([&](QWidget* shown) {
        if (outright) {
            delete window;
            return;
        }
        // As a scripted click behind the dialog on the window's Exit would.
        window->close();
        window->deleteLater();
        QTest::qWait(20);
        keptWhileShown = alive && shown->isVisible();
        QTest::keyClick(shown, Qt::Key_Escape);
    });
    if (dialog == "message") {
        showMessage(Message::WrongOrMissingEntry, window);
    } else if (dialog == "question") {
        askYesNo(Question::DeleteFund, window);
    } else if (dialog == "line") {
        askLine(window);
    } else {
        askRecordNumber(window);
    }
    // The dialog has returned, with its window deleted only now, or gone with it.
    QCOMPARE(keptWhileShown, !outright);
    QTRY_VERIFY(alive.isNull());
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
