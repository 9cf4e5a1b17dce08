#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "../support/controls.h"
#include "../support/dialog_script.h"
#include "../support/dialog_steps.h"
#include "../support/private_mounts.h"
#include "core/number_patterns.h"
#include "state/currency_setting.h"
#include "state/program_state.h"
#include "ui/start/tq_start.h"
#include "ui/widgets/currency_symbol_dialog.h"
#include "ui/workspace/tq_invest.h"

namespace {

// A money box of the calculator workspace, as it opens with the symbol in use.
QString moneyBoxShown() {
    // A new workspace is built on each call, so the text shows the symbol in force at that moment.
    // The returned string outlives the workspace.
    TqInvest workspace;
    return control<QLineEdit>(&workspace, "IGInEachContrib")->text();
}

// Opens the currency dialog from the start menu's Settings menu.
void openCurrencyDialog(TqStart& menu) {
    // The keys go to this window, so callers show it and wait until it is exposed first.
    QTest::keyClick(&menu, Qt::Key_S, Qt::AltModifier);
    QWidget* settingsMenu = QApplication::activePopupWidget();
    // A failure here returns from this helper only, not from the calling test, and keeps the next
    // key from going to a null widget.
    QVERIFY(settingsMenu != nullptr);
    // Callers read what their dialog script gathered right after this, so the script must be in
    // place before the key is sent.
    QTest::keyClick(settingsMenu, Qt::Key_C);
}

}  // namespace

// Qt Test runs init() and cleanup() around each data row, not just around each function, so no row
// inherits the symbol stored by the row before it.
class TestCurrencySetting : public QObject {
    Q_OBJECT
public:
    // Before QApplication starts any thread.
    static void initMain() { s_privateMounts = PrivateMounts::enter(); }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void handEditedValueIsChecked_data();
    void handEditedValueIsChecked();
    void unwritableChoiceIsTold_data();
    void unwritableChoiceIsTold();
    void storedSymbolIsRead_data();
    void storedSymbolIsRead();
    void changedFromStartMenu_data();
    void changedFromStartMenu();
    void startMenuTakesStoredSymbol();

private:
    // Writes the settings file as a user's editor would.
    void writeSettingsFile(const QByteArray& lines);

    // Owns the folder on disk; destroying it deletes the settings file too.
    std::unique_ptr<QTemporaryDir> m_settingsFolder;
    // The folder mounted by unwritableChoiceIsTold(), empty when nothing is mounted. It is a
    // member so that cleanup() can unmount even after a check has ended the test early.
    QString m_mount;
    // Static because initMain() sets it before the test object is constructed.
    static inline bool s_privateMounts = false;
};

void TestCurrencySetting::initTestCase() {
    // Keeps the user's own configuration out of reach.
    QStandardPaths::setTestModeEnabled(true);
    // QSettings() without arguments builds its file name from these two names, so they must be set
    // before the first one is constructed.
    QCoreApplication::setOrganizationName("Fennimar");
    QCoreApplication::setApplicationName("Fennimar");
}

void TestCurrencySetting::init() {
    // A settings folder of each test's own, so that no earlier test's file is in the way.
    m_settingsFolder = std::make_unique<QTemporaryDir>();
    // The new path applies only to QSettings objects constructed from here on, which is why the
    // tests construct one each time they need it.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsFolder->path());
    // The state is global; without this a symbol left by an earlier row could pass for one just
    // read.
    programState() = ProgramState();
}

void TestCurrencySetting::cleanup() {
    // The mount lies inside the temporary folder and must go first, as a folder that is still a
    // mount point cannot be removed.
    if (!m_mount.isEmpty()) {
        PrivateMounts::unmount(m_mount);
        m_mount.clear();
    }
    m_settingsFolder.reset();
}

void TestCurrencySetting::writeSettingsFile(const QByteArray& lines) {
    // Asking QSettings for the name makes the test write the very file that is read later.
    const QString path = QSettings().fileName();
    // The new temporary folder is still empty, so the folder for the file has to be made. A folder
    // that already exists is no error.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // QSettings files its keys without a group under [General]. The file is closed, and so
    // flushed, when the function ends, before anyone reads it.
    QVERIFY(file.write("[General]\n" + lines + "\n") > 0);
}

void TestCurrencySetting::handEditedValueIsChecked_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("read");  // what the file holds, as the settings read it
    QTest::addColumn<QString>("symbol");
    QTest::newRow("5,000 characters")
        << "CurrencySymbol=" + QByteArray(5000, 'x') << QString(5000, u'x') << "$";
    QTest::newRow("line break") << QByteArray("CurrencySymbol=kr\\n") << "kr\n"
                                << "$";
    QTest::newRow("tab") << QByteArray("CurrencySymbol=k\tr") << "k\tr"
                         << "$";
    QTest::newRow("digit") << QByteArray("CurrencySymbol=R1") << "R1"
                           << "$";
    QTest::newRow("four letters") << QByteArray("CurrencySymbol=EURO") << "EURO"
                                  << "$";
    QTest::newRow("as the dialog keeps it") << QByteArray("CurrencySymbol=kr") << "kr"
                                            << "kr";
    QTest::newRow("a blank after it") << QByteArray("CurrencySymbol=\"CHF \"") << "CHF "
                                      << "CHF ";
    QTest::newRow("two blanks after it") << QByteArray("CurrencySymbol=\"CHF  \"") << "CHF  "
                                         << "$";
}

void TestCurrencySetting::handEditedValueIsChecked() {
    QFETCH(QByteArray, line);
    QFETCH(QString, read);
    QFETCH(QString, symbol);
    writeSettingsFile(line);
    // Shows that the line was read as intended, so that a $ below means the value was refused and
    // not that the file was missed.
    QCOMPARE(QSettings().value("CurrencySymbol").toString(), read);

    QCOMPARE(storedCurrencySymbol(), symbol);
    // Constructing the window is enough to load the symbol; it need not be shown.
    TqStart menu;
    QCOMPARE(programState().currencySymbol, symbol);
    // The symbol stands directly before the amount: kr1,000.00 for the accepted row, $1,000.00 for
    // the refused ones.
    QCOMPARE(moneyBoxShown(), RSetField(symbol + "1,000.00", 13));
    CurrencySymbolDialog dialog;
    QCOMPARE(control<QLineEdit>(&dialog, "CurrencySymbolInput")->text(), symbol);
}

void TestCurrencySetting::unwritableChoiceIsTold_data() {
    QTest::addColumn<bool>("earlierFile");
    QTest::newRow("over a file kept before") << true;
    QTest::newRow("no file yet") << false;
}

void TestCurrencySetting::unwritableChoiceIsTold() {
    QFETCH(bool, earlierFile);
    // Checked before anything is mounted, so a system without the namespace is left untouched.
    if (!s_privateMounts) {
        QSKIP("this system gives the test no mount namespace of its own");
    }
    // The settings folder, holding the file, on a device that has become read-only.
    const QString folder = QFileInfo(QSettings().fileName()).absolutePath();
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(PrivateMounts::mountSmall(folder, 16));
    // Noted as soon as the mount exists, so that a failure in a later step still gets it
    // unmounted.
    m_mount = folder;
    // The file has to be written after mounting, which would hide an earlier one, and before the
    // device turns read-only.
    if (earlierFile) {
        writeSettingsFile("CurrencySymbol=kr");
    }
    // The raw bytes, to prove later that the failed save changed nothing; empty when there is no
    // file.
    const QByteArray before = [&] {
        QFile file(QSettings().fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY(PrivateMounts::makeReadOnly(folder));

    TqStart menu;
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    const QString euro = QStringLiteral("\u20ac");
    // Both start at the value that fails its check, so a script that never ran cannot pass.
    bool stayedOpen = false, cancelOffered = true;
    QString told;
    whenModalShown([&](QWidget* dialog) {
        // The preset symbol is selected, so the first key replaces it.
        typeText(control<QLineEdit>(dialog, "CurrencySymbolInput"), euro);
        auto* ok = control<QPushButton>(dialog, "CurrencySymbolOK");
        QTest::mouseClick(ok, Qt::LeftButton);
        stayedOpen = dialog->isVisible();
        auto* notKept = control<QLabel>(dialog, "CurrencySymbolNotKept");
        // A hidden label counts as no text, so comparing the text also proves that the notice was
        // visible.
        told = notKept->isVisible() ? notKept->text() : QString();
        cancelOffered = control<QPushButton>(dialog, "CurrencySymbolCancel")->isVisible();
        // The first OK brings up the notice and leaves the dialog open; this second one closes it.
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    openCurrencyDialog(menu);

    QVERIFY(stayedOpen);
    QCOMPARE(told, euro +
                       " is used until the program ends, but it cannot be kept for the next "
                       "start: the settings file " +
                       QSettings().fileName() + " cannot be written.");
    QVERIFY(!cancelOffered);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // Chosen for the whole run, in the windows opened from now on as well.
    QCOMPARE(programState().currencySymbol, euro);
    // The file still holds kr or does not exist, so this answer cannot have come from it.
    QCOMPARE(storedCurrencySymbol(), euro);
    QCOMPARE(moneyBoxShown(), RSetField(euro + "1,000.00", 13));
    QFile file(QSettings().fileName());
    if (earlierFile) {
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    } else {
        QVERIFY(!file.exists());
    }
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
    QTest::newRow("a blank after three letters") << true << "CHF "
                                                 << "CHF ";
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
    // No TqStart is built in this test, so the dialog must find the stored symbol without one
    // having loaded it.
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
    QTest::newRow("a blank after them kept") << "CHF "
                                             << "Return"
                                             << "CHF ";
    QTest::newRow("one blank after them") << "kr  x"
                                          << "Return"
                                          << "kr ";
    QTest::newRow("cancelled") << euro << "CurrencySymbolCancel" << QString::fromUtf8("\u00a3");
    QTest::newRow("Escape") << euro << "Escape" << QString::fromUtf8("\u00a3");
}

void TestCurrencySetting::changedFromStartMenu() {
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(QString, symbol);
    // Neither the default nor a symbol typed by a row, so kept, changed and reset to the default
    // can be told apart.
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
    openCurrencyDialog(menu);

    QCOMPARE(opened, "CurrencySymbolDialog");
    QCOMPARE(storedCurrencySymbol(), symbol);
    QCOMPARE(programState().currencySymbol, symbol);
}

void TestCurrencySetting::startMenuTakesStoredSymbol() {
    storeCurrencySymbol("CHF");
    // Makes the state differ from the stored symbol, so that only the constructor below can bring
    // CHF back.
    programState().currencySymbol = "$";
    TqStart menu;
    QCOMPARE(programState().currencySymbol, "CHF");
}

QTEST_MAIN(TestCurrencySetting)
#include "tst_currency_setting.moc"
