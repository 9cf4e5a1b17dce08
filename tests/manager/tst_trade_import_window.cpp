#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "../support/controls.h"
#include "../support/dialog_steps.h"
#include "../support/manager_driver.h"
#include "../support/scratch_home.h"
#include "core/safe_file.h"
#include "funds/fund_database.h"

namespace {

// The fees are in a column the header words do not name, and one type word is not one of ours.
const QByteArray Trades =
    "Date;Security;Action;Units;Price;Costs\r\n"
    "25.03.2021;Alpha;Purchase;10;2,5;1\r\n"
    "26.03.2021;Alpha;Sell;0;3;0\r\n"
    "27.03.2021;Beta;Buy;4;1;0\r\n";

const QString SoldRefusal = QStringLiteral(
    "Refused: missing figure or 0: a Sold line takes a price and shares above 0 and no cash "
    "dividend");

// What the preview shows: the outcome of each line, the summary and the new funds.
struct Preview {
    QStringList outcomes;
    QString summary;
    QString newFunds;
    bool confirmEnabled = false;

    static Preview of(QWidget* dialog) {
        Preview preview;
        auto* lines = control<QTableWidget>(dialog, "ImportLines");
        for (int row = 0; row < lines->rowCount(); ++row) {
            preview.outcomes << lines->item(row, 0)->text() + " " + lines->item(row, 8)->text();
        }
        preview.summary = control<QLabel>(dialog, "ImportSummary")->text();
        preview.newFunds = control<QLabel>(dialog, "ImportNewFunds")->text();
        preview.confirmEnabled = control<QPushButton>(dialog, "ImportConfirm")->isEnabled();
        return preview;
    }
};

// Puts the file's path into the open dialog's name box and presses Enter there. Typed key by
// key, a whole path lets the name's completion pop up over the dialog and take the keys.
DialogScript::Step chooseFile(const QString& path) {
    return [path](QWidget* dialog) {
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog)) {
            qFatal("file dialog not active");
        }
        auto* name = control<QLineEdit>(dialog, "fileNameEdit");
        name->setFocus();
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
    };
}

void pressKey(QWidget* widget, Qt::Key key) {
    widget->setFocus();
    QTest::keyClick(widget, key);
}

}  // namespace

class TestTradeImportWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init();
    void cleanup();
    void cancelFromRecordsMenuStoresNothing();
    void confirmStoresGoodLinesAfterMappingByHand();
    void fundListOffersTheImport();

private:
    QString tradesFile() const { return m_driver->path("trades.csv"); }

    ScratchHome m_home;
    std::unique_ptr<ManagerDriver> m_driver;
};

void TestTradeImportWindow::init() {
    m_driver = std::make_unique<ManagerDriver>();
    QVERIFY(m_driver->open());
    QVERIFY(replaceFileWith(tradesFile(), Trades));
}

void TestTradeImportWindow::cleanup() {
    m_driver.reset();
}

void TestTradeImportWindow::cancelFromRecordsMenuStoresNothing() {
    Preview shown;
    QStringList keyRound;
    DialogScript script({chooseFile(tradesFile()), [&](QWidget* dialog) {
                             shown = Preview::of(dialog);
                             dialog->activateWindow();
                             if (QTest::qWaitForWindowActive(dialog)) {
                                 keyRound = tabRound();
                             }
                             QTest::mouseClick(control<QPushButton>(dialog, "ImportCancel"),
                                               Qt::LeftButton);
                         }});
    auto* records = m_driver->control<QPlainTextEdit>("EResults");
    QString offered;
    // The menu runs its own loop once shown; it is watched for until then.
    QTimer watcher;
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || !menu->isVisible()) {
            return;
        }
        watcher.stop();
        QAction* last = menu->actions().constLast();
        offered = last->text();
        menu->setActiveAction(last);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    watcher.start();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5),
                              records->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(records->viewport(), &menuKey);
    QTRY_VERIFY(script.allStepsTaken());
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);

    QCOMPARE(offered, QString::fromUtf8("Import trades from CSV…"));
    // Every control by keys, in the order of the dialog, from the first list it starts in.
    QCOMPARE(keyRound,
             (QStringList{"ImportSeparator", "ImportHeaderRow", "ImportDateOrder", "ImportDecimal",
                          "ImportColumn_0", "ImportColumn_1", "ImportColumn_2", "ImportColumn_3",
                          "ImportColumn_4", "ImportColumn_5", "ImportColumn_6", "ImportTypeWord_0",
                          "ImportTypeWord_1", "ImportTypeWord_2", "ImportLines", "ImportConfirm",
                          "ImportCancel"}));
    QCOMPARE(shown.outcomes,
             (QStringList{"2 Refused: the type \"Purchase\" stands for none of the six types",
                          "3 " + SoldRefusal, "4 Stores, in a new fund"}));
    QCOMPARE(shown.summary, "1 of 3 lines store, 2 refused.");
    QCOMPARE(shown.newFunds, "Funds to be added: Beta");
    QVERIFY(shown.confirmEnabled);
    QCOMPARE(fundDatabase().recordCount(), 0);
    QCOMPARE(fundDatabase().fundCount(), 0);
    QCOMPARE(fundDatabase().changedFlag(), 0);
    QCOMPARE(m_driver->control<QLabel>("ENumRec")->text(), "Records:  0");
}

void TestTradeImportWindow::confirmStoresGoodLinesAfterMappingByHand() {
    Preview shown;
    QString firstCells;
    DialogScript script({chooseFile(tradesFile()), [&](QWidget* dialog) {
                             // Purchase is a purchase, and the costs are the fees.
                             pressKey(control<QComboBox>(dialog, "ImportTypeWord_0"), Qt::Key_Down);
                             pressKey(control<QComboBox>(dialog, "ImportColumn_5"), Qt::Key_End);
                             shown = Preview::of(dialog);
                             auto* lines = control<QTableWidget>(dialog, "ImportLines");
                             for (int column = 1; column < 8; ++column) {
                                 firstCells += lines->item(0, column)->text() + "|";
                             }
                             pressKey(control<QPushButton>(dialog, "ImportConfirm"),
                                      Qt::Key_Return);
                         }});
    QTest::keyClick(m_driver->window(), Qt::Key_I, Qt::ControlModifier);
    QTRY_VERIFY(script.allStepsTaken());
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);

    QCOMPARE(shown.outcomes, (QStringList{"2 Stores, in a new fund", "3 " + SoldRefusal,
                                          "4 Stores, in a new fund"}));
    QCOMPARE(firstCells, "Alpha|Bought|3/25/2021|2.5000|10.0000|1.0000|0.0000|");
    QCOMPARE(shown.summary, "2 of 3 lines store, 1 refused.");
    QCOMPARE(shown.newFunds, "Funds to be added: Alpha, Beta");

    const FundDatabase& database = fundDatabase();
    QCOMPARE(database.fundCount(), 2);
    QCOMPARE(database.recordCount(), 2);
    QCOMPARE(database.changedFlag(), 1);
    QCOMPARE(database.record(1).bookValue, Money::fromInteger(26));
    QCOMPARE(database.record(2).tradeDate, QDate(2021, 3, 27));
    QCOMPARE(m_driver->control<QLabel>("ENumRec")->text(), "Records:  2");
    QCOMPARE(m_driver->control<QComboBox>("EFunds")->count(), 2);
}

void TestTradeImportWindow::fundListOffersTheImport() {
    auto* funds = m_driver->control<QComboBox>("EFunds");
    for (QWidget* part : {static_cast<QWidget*>(funds), static_cast<QWidget*>(funds->lineEdit())}) {
        QCOMPARE(part->contextMenuPolicy(), Qt::ActionsContextMenu);
        QCOMPARE(part->actions().size(), 1);
        QCOMPARE(part->actions().first()->shortcut(), QKeySequence("Ctrl+I"));
    }
}

QTEST_MAIN(TestTradeImportWindow)
#include "tst_trade_import_window.moc"
