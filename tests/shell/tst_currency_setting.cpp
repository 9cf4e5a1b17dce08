#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include "../support/controls.h"
#include "../support/dialog_script.h"
#include "../support/dialog_steps.h"
#include "shell/currency_symbol_dialog.h"
#include "shell/tq_start.h"
#include "state/currency_setting.h"
#include "state/program_state.h"

class TestCurrencySetting : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void storedSymbolIsRead_data();
    void storedSymbolIsRead();
    void changedFromStartMenu_data();
    void changedFromStartMenu();
    void startMenuTakesStoredSymbol();
};

void TestCurrencySetting::initTestCase() {
    // Keeps the user's own configuration out of reach.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName("Fennimar");
    QCoreApplication::setApplicationName("Fennimar");
}

void TestCurrencySetting::init() {
    QSettings().clear();
}

void TestCurrencySetting::storedSymbolIsRead_data() {
    QTest::addColumn<bool>("store");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("symbol");
    QTest::newRow("never stored") << false << ""
                                  << "$";
    QTest::newRow("empty") << true << ""
                           << "$";
    QTest::newRow("zero") << true << "0"
                          << "$";
    QTest::newRow("euro") << true << QString::fromUtf8("\u20ac") << QString::fromUtf8("\u20ac");
    QTest::newRow("three letters") << true << "CHF"
                                   << "CHF";
}

void TestCurrencySetting::storedSymbolIsRead() {
    QFETCH(bool, store);
    QFETCH(QString, stored);
    QFETCH(QString, symbol);
    if (store) {
        storeCurrencySymbol(stored);
    }
    QCOMPARE(storedCurrencySymbol(), symbol);
    CurrencySymbolDialog dialog;
    QCOMPARE(control<QLineEdit>(&dialog, "CurrencySymbolInput")->text(), symbol);
}

void TestCurrencySetting::changedFromStartMenu_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("symbol");
    const QString euro = QString::fromUtf8("\u20ac");
    QTest::newRow("OK clicked") << euro << "CurrencySymbolOK" << euro;
    QTest::newRow("Enter") << "kr"
                           << "Return"
                           << "kr";
    QTest::newRow("emptied gives the default") << "\b"
                                               << "CurrencySymbolOK"
                                               << "$";
    QTest::newRow("digits, signs and periods refused") << "R-0.5+"
                                                       << "Return"
                                                       << "R";
    QTest::newRow("three characters at most") << "CHFX"
                                              << "Return"
                                              << "CHF";
    QTest::newRow("cancelled") << euro << "CurrencySymbolCancel" << QString::fromUtf8("\u00a3");
    QTest::newRow("Escape") << euro << "Escape" << QString::fromUtf8("\u00a3");
}

void TestCurrencySetting::changedFromStartMenu() {
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(QString, symbol);
    storeCurrencySymbol(QString::fromUtf8("\u00a3"));
    TqStart menu;
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));

    QString opened;
    whenModalShown([&](QWidget* dialog) {
        opened = dialog->objectName();
        auto* input = control<QLineEdit>(dialog, "CurrencySymbolInput");
        if (typed == "\b") {
            QTest::keyClick(input, Qt::Key_Backspace);
        } else {
            typeText(input, typed);
        }
        if (how == "Return") {
            QTest::keyClick(input, Qt::Key_Return);
        } else if (how == "Escape") {
            QTest::keyClick(input, Qt::Key_Escape);
        } else {
            QTest::mouseClick(control<QPushButton>(dialog, how), Qt::LeftButton);
        }
    });
    QTest::keyClick(&menu, Qt::Key_S, Qt::AltModifier);
    QWidget* settingsMenu = QApplication::activePopupWidget();
    QVERIFY(settingsMenu != nullptr);
    QTest::keyClick(settingsMenu, Qt::Key_C);

    QCOMPARE(opened, "CurrencySymbolDialog");
    QCOMPARE(storedCurrencySymbol(), symbol);
    QCOMPARE(programState().currencySymbol, symbol);
}

void TestCurrencySetting::startMenuTakesStoredSymbol() {
    storeCurrencySymbol("CHF");
    programState().currencySymbol = "$";
    TqStart menu;
    QCOMPARE(programState().currencySymbol, "CHF");
}

QTEST_MAIN(TestCurrencySetting)
#include "tst_currency_setting.moc"
