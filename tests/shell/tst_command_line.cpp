#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "../support/controls.h"
#include "../support/dialog_script.h"
#include "../support/dialog_steps.h"
#include "core/command_line.h"
#include "core/number_patterns.h"
#include "core/program_folder.h"
#include "funds/fund_database.h"
#include "funds/tqd_file.h"
#include "state/dialog_texts.h"
#include "ui/start/tq_start.h"

namespace {

// Plain ints, because the test compares them with the script's list of message numbers and with a
// tab index.
constexpr int FileNotReadable = int(Message::FileNotReadable);
constexpr int EntryTab = 2;

// Sets or clears an environment variable for the life of the object.
class ScopedVariable {
public:
    // The old state is read in the initialisers, before the body changes the variable. Only the
    // pointer to the name is kept, so the name must outlive the object, as a literal does.
    ScopedVariable(const char* name, const QByteArray& value)
        : m_name(name), m_old(qgetenv(name)), m_wasSet(qEnvironmentVariableIsSet(name)) {
        // Null and empty differ here: null removes the variable, while empty leaves it set to
        // nothing.
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }
    ~ScopedVariable() {
        // A variable that was set to empty text gets that back rather than being removed.
        if (m_wasSet) {
            qputenv(m_name, m_old);
        } else {
            qunsetenv(m_name);
        }
    }
    // A copy would put the old value back a second time, possibly over a later change.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    QByteArray m_old;
    bool m_wasSet;
};

}  // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void databaseFileArgument_data();
    void databaseFileArgument();
    void fileCommands_data();
    void fileCommands();
    void display_data();
    void display();
    void programFolderFindsTheSample_data();
    void programFolderFindsTheSample();
    void managerOpensOnTheFile_data();
    void managerOpensOnTheFile();
    void fileOpensAsTheOpenTabOpensIt();

private:
    // A copy of the sample: an open database is locked, and other tests open the sample too.
    QTemporaryDir m_scratch;
    QString m_sample;
};

void TestCommandLine::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    m_sample = m_scratch.filePath("DtaSampl.TQD");
    QVERIFY(QFile::copy(QStringLiteral(SAMPLE_DATABASE), m_sample));
}

void TestCommandLine::databaseFileArgument_data() {
    QTest::addColumn<QString>("workingFolder");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("databaseFile");
    const QString temp = QDir::tempPath();
    QTest::newRow("none") << temp << QStringList{"fennimar"} << QString();
    QTest::newRow("absolute") << temp << QStringList{"fennimar", "/data/Funds.TQD"}
                              << "/data/Funds.TQD";
    // The space belongs to the name, since the arguments arrive already split. The path is
    // expected to be joined to the folder that is current during the call.
    QTest::newRow("relative, read in the starting folder")
        << temp << QStringList{"fennimar", "my funds/Funds.tqd"} << temp + "/my funds/Funds.tqd";
    // After a bare -- a leading dash no longer marks an option, so -odd.TQD is taken as a file
    // name.
    QTest::newRow("after --") << temp << QStringList{"fennimar", "--", "-odd.TQD"}
                              << temp + "/-odd.TQD";
}

void TestCommandLine::databaseFileArgument() {
    QFETCH(QString, workingFolder);
    QFETCH(QStringList, arguments);
    QFETCH(QString, databaseFile);
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(workingFolder));
    const CommandLine commandLine = readCommandLine(arguments);
    // The working folder belongs to the whole process. It is put back before the comparison
    // because a failing QCOMPARE returns at once.
    QDir::setCurrent(before);
    QCOMPARE(commandLine.databaseFile, databaseFile);
}

void TestCommandLine::fileCommands_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("tradesFile");
    QTest::addColumn<QString>("databaseFile");
    QTest::addColumn<bool>("skipBad");
    const QString temp = QDir::tempPath();
    const int import = int(FileCommand::ImportCsv);
    QTest::newRow("import") << QStringList{"fennimar", "--import-csv", "t.csv", "F.TQD"} << import
                            << temp + "/t.csv" << temp + "/F.TQD" << false;
    QTest::newRow("import, database first, skipping bad lines")
        << QStringList{"fennimar", "F.TQD", "--skip-bad", "--import-csv=t.csv"} << import
        << temp + "/t.csv" << temp + "/F.TQD" << true;
    QTest::newRow("export") << QStringList{"fennimar", "--export-csv", "/data/F.TQD"}
                            << int(FileCommand::ExportCsv) << QString() << "/data/F.TQD" << false;
    QTest::newRow("none") << QStringList{"fennimar", "F.TQD"} << int(FileCommand::None) << QString()
                          << temp + "/F.TQD" << false;
}

void TestCommandLine::fileCommands() {
    QFETCH(QStringList, arguments);
    QFETCH(int, command);
    QFETCH(QString, tradesFile);
    QFETCH(QString, databaseFile);
    QFETCH(bool, skipBad);
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
    const CommandLine commandLine = readCommandLine(arguments);
    QDir::setCurrent(before);
    QCOMPARE(int(commandLine.command), command);
    QCOMPARE(commandLine.tradesFile, tradesFile);
    QCOMPARE(commandLine.databaseFile, databaseFile);
    QCOMPARE(commandLine.skipBad, skipBad);

    std::vector<QByteArray> bytes;
    std::vector<char*> argv;
    for (const QString& argument : arguments) {
        bytes.push_back(argument.toLocal8Bit());
    }
    for (QByteArray& argument : bytes) {
        argv.push_back(argument.data());
    }
    QCOMPARE(asksForFileCommand(int(argv.size()), argv.data()), command != int(FileCommand::None));
}

void TestCommandLine::display_data() {
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArray>("x11");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("available");
    // A default QByteArray is null, which ScopedVariable takes as unset; the next row's
    // QByteArray("") is empty but not null.
    const QByteArray unset;
    const QStringList plain{"fennimar"};
    QTest::newRow("nothing") << unset << unset << unset << plain << false;
    QTest::newRow("empty names") << QByteArray("") << QByteArray("") << QByteArray("") << plain
                                 << false;
    QTest::newRow("X11 display") << unset << QByteArray(":0") << unset << plain << true;
    QTest::newRow("Wayland display") << unset << unset << QByteArray("wayland-0") << plain << true;
    QTest::newRow("platform chosen") << QByteArray("offscreen") << unset << unset << plain << true;
    // No variable is set here, so the answer can only come from the arguments.
    QTest::newRow("-platform argument")
        << unset << unset << unset << QStringList{"fennimar", "-platform", "offscreen"} << true;
}

void TestCommandLine::display() {
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, x11);
    QFETCH(QByteArray, wayland);
    QFETCH(QStringList, arguments);
    QFETCH(bool, available);
    // All three variables are fixed on every row, so the display the test itself runs on cannot
    // sway the result. The destructors restore them even when the comparison fails.
    const ScopedVariable platformVariable("QT_QPA_PLATFORM", platform);
    const ScopedVariable x11Variable("DISPLAY", x11);
    const ScopedVariable waylandVariable("WAYLAND_DISPLAY", wayland);
    QList<QByteArray> bytes;
    std::vector<char*> argv;
    for (const QString& argument : arguments) {
        bytes.append(argument.toLocal8Bit());
    }
    // The pointers lead into the arrays held by bytes, which must therefore stay alive and
    // unchanged until the call is over.
    for (QByteArray& argument : bytes) {
        argv.push_back(argument.data());
    }
    QCOMPARE(displayAvailable(int(argv.size()), argv.data()), available);
}

void TestCommandLine::programFolderFindsTheSample_data() {
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("expected");
    // Relative to a temporary root; the program file lies in bin/.
    QTest::newRow("installed: the data folder")
        << QStringList{"bin", "share/fennimar"} << "share/fennimar";
    QTest::newRow("build tree: beside the program") << QStringList{"bin"} << "bin";
    QTest::newRow("a file where the data folder would be") << QStringList{"bin", "share"} << "bin";
}

void TestCommandLine::programFolderFindsTheSample() {
    QFETCH(QStringList, folders);
    QFETCH(QString, expected);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    for (const QString& folder : folders) {
        QVERIFY(QDir(root.path()).mkpath(folder));
    }
    // Just the third row gets here: it has share but not share/fennimar. An empty file takes the
    // folder's place, so a check for mere existence would choose it wrongly.
    if (!folders.contains("share/fennimar") && folders.contains("share")) {
        QFile blocker(root.filePath("share/fennimar"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    // The data folder is given relative to bin, yet the expected path has no ".." in it, so the
    // result must come back tidied: root/share/fennimar, not root/bin/../share/fennimar.
    QCOMPARE(programFolder(root.filePath("bin"), "../share/fennimar"), root.filePath(expected));
}

void TestCommandLine::managerOpensOnTheFile_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("records");
    QTest::addColumn<QList<int>>("messages");
    QTest::newRow("sample database") << m_sample << 18 << QList<int>{};
    QTest::newRow("missing file") << QDir::tempPath() + "/no such folder/Funds.TQD" << 0
                                  << QList<int>{FileNotReadable};
    QTest::newRow("not a database")
        << QStringLiteral(TEST_SOURCE) << 0 << QList<int>{FileNotReadable};
}

void TestCommandLine::managerOpensOnTheFile() {
    QFETCH(QString, file);
    QFETCH(int, records);
    QFETCH(QList<int>, messages);
    TqStart menu;
    menu.show();
    // The menu has to be on screen first, or the later check that it is hidden would prove
    // nothing.
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // Created before the manager opens, because the messages are compared straight after that
    // call, with no further waiting.
    DialogScript script;
    menu.openInvestmentManager(file);

    // The pointer clears itself when the window is destroyed. That shows the test when closing is
    // complete and turns the guard's delete into a harmless delete of null.
    QPointer<QWidget> manager = visibleWindow("TqManagement");
    QVERIFY(manager);
    // A failed check must not leave this manager open for the next row to find.
    const auto closeManager = qScopeGuard([&] { delete manager; });
    QVERIFY(!menu.isVisible());
    QCOMPARE(script.messages, messages);
    QCOMPARE(fundDatabase().recordCount(), records);
    QCOMPARE(control<QTabWidget>(manager, "SSTab2")->currentIndex(), EntryTab);
    QCOMPARE(control<QLabel>(manager, "ENumRec")->text(), "Records: " + labelNumber(records));
    // Without records the label must end after "Database: "; for the sample it shows the file name
    // without its folder.
    const QString name = records > 0 ? QFileInfo(file).fileName() : QString();
    QCOMPARE(control<QLabel>(manager, "EDbaseName")->text(), "Database: " + name);

    // Behind the manager the menu waits as usual.
    manager->close();
    // The window may be destroyed only when events are next processed, so the check is repeated
    // while the event loop runs.
    QTRY_VERIFY(manager.isNull());
    QVERIFY(menu.isVisible());
}

void TestCommandLine::fileOpensAsTheOpenTabOpensIt() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath("Unsorted.TQD");
    {
        // Funds in the file out of name order.
        FundDatabase database;
        for (const char* name : {"Zeta Growth", "Alpha Income", "Mid Cap"}) {
            database.addFund(name);
        }
        for (int fund = 1; fund <= 3; ++fund) {
            TransactionRecord bought;
            bought.fundNumber = std::int16_t(fund);
            bought.sharePrice = Money::fromInteger(10 * fund);
            bought.shares = Money::fromInteger(5);
            bought.bookValue = Money::fromInteger(50 * fund);
            bought.tradeDate = QDate(2001, 3, fund);
            QVERIFY(database.addRecord(bought));
        }
        QVERIFY(writeTqdFile(file, database));
    }
    TqStart menu;
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // What the manager shows of the file: the fund list, then every fund's listing.
    auto shownOnOpening = [&](const std::function<void()>& open) {
        open();
        QPointer<QWidget> manager = visibleWindow("TqManagement");
        if (!manager) {
            return QStringList{"no manager"};
        }
        const auto closeManager = qScopeGuard([&] { delete manager; });
        QStringList shown;
        auto* funds = control<QComboBox>(manager, "EFunds");
        for (int row = 0; row < funds->count(); ++row) {
            shown << funds->itemText(row);
        }
        QTabBar* tabs = control<QTabWidget>(manager, "SSTab2")->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
        QTest::mouseClick(control<QPushButton>(manager, "DDisplall"), Qt::LeftButton);
        shown << control<QPlainTextEdit>(manager, "DDResults")->toPlainText();
        return shown;
    };

    const QStringList byCommandLine = shownOnOpening([&] { menu.openInvestmentManager(file); });
    const QStringList byTab = shownOnOpening([&] {
        menu.openInvestmentManager();
        DialogScript script({typeFileName(file)});
        QWidget* manager = visibleWindow("TqManagement");
        QTabBar* tabs = control<QTabWidget>(manager, "SSTab2")->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    });
    QCOMPARE(byCommandLine.mid(0, 3), (QStringList{"Alpha Income", "Mid Cap", "Zeta Growth"}));
    QVERIFY(byCommandLine.last().contains("Zeta Growth"));
    QCOMPARE(byCommandLine, byTab);
}

QTEST_MAIN(TestCommandLine)
#include "tst_command_line.moc"
