// Runs the investment manager with its heap used up and an address-space limit HEADROOM_KIB
// above what it takes then, and does what a user would: open a file, list all records,
// save over another file.
//
//   out_of_memory_driver FIRST SECOND HEADROOM_KIB
//
// FIRST is opened with memory to spare; then the limit is set, SECOND is opened, all records are
// listed and the database is saved under its own name: SECOND's, or FIRST's if it is still the
// one in memory. Each action prints one line: its name, what it
// told (the numbers of the messages, the names of other dialogs; the error output marks where
// each action starts, since a message that does not fit is told there) and whether the database in
// memory is as before the action ("as before"), what the action leaves when done ("done") or
// neither.
#include <sys/resource.h>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "../support/dialog_script.h"
#include "../support/manager_driver.h"
#include "core/memory_limits.h"
#include "funds/fund_database.h"
#include "funds/tqd_file.h"
#include "ui/start/fennimar_application.h"

namespace {

constexpr std::size_t SmallNeedsBytes = 1024 * 1024;

// Takes the memory the program's heap holds free, in blocks, as a program that has used it up
// would have done; all but `left` bytes, the room the program keeps there for small needs.
std::vector<void*> useUpTheHeapBut(std::size_t left) {
    constexpr std::size_t BlockBytes = 64 * 1024;
    std::vector<void*> blocks;
    blocks.reserve(1 << 16);
    while (void* block = std::malloc(BlockBytes)) {
        blocks.push_back(block);
    }
    for (std::size_t freed = 0; freed < left && !blocks.empty(); freed += BlockBytes) {
        std::free(blocks.back());
        blocks.pop_back();
    }
    return blocks;
}

void limitAddressSpace(unsigned long long bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_AS, &limit);
}

// Saves under the name the save dialog offers, the database's own, says Yes to replacing it and,
// when no backup of it could be made, to saving all the same; any part of it may find that memory
// ran out, and the dialog gone or never shown.
void saveUnderItsName(QWidget* dialog) {
    auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
    if (edit == nullptr) {
        return;
    }
    QTimer answerYes;
    answerYes.setInterval(5);
    QObject::connect(&answerYes, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* question = qobject_cast<QMessageBox*>(modal)) {
            QTest::mouseClick(question->button(QMessageBox::Yes), Qt::LeftButton);
        } else if (modal != nullptr && modal->objectName() == u"AllYesNo") {
            QTest::mouseClick(modal->findChild<QPushButton*>("AllYes"), Qt::LeftButton);
        }
    });
    answerYes.start();
    QTest::keyClick(edit, Qt::Key_Return);
}

QByteArray databaseBytes() {
    return tqdBytes(fundDatabase());
}

// Marks the start of an action on the error output, which may tell of it there.
void begin(const char* action) {
    std::fprintf(stderr, "action: %s\n", action);
}

void report(const char* action, const DialogScript& script, const QByteArray& before,
            const QByteArray& done) {
    QStringList told;
    for (const int number : script.messages) {
        told << QString::number(number);
    }
    // The save's own file dialog is a step of the action, not something it told.
    for (const QString& dialog : script.seen) {
        if (dialog != u"CMDialog1") {
            told << dialog;
        }
    }
    const QByteArray now = databaseBytes();
    const char* database = now == before ? "as before" : now == done ? "done" : "neither";
    std::printf("%s|%s|%s\n", action, qPrintable(told.join(u',')), database);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    prepareMemoryForLimits();
    if (argc != 4 || !startPaintThreads()) {
        return 2;
    }
    FennimarApplication application(argc, argv);
    const QString first = QFileInfo(argv[1]).absoluteFilePath();
    const QString second = QFileInfo(argv[2]).absoluteFilePath();
    const unsigned long long headroom = std::strtoull(argv[3], nullptr, 10) * 1024;

    ManagerDriver driver;
    if (!driver.open()) {
        return 2;
    }
    driver.window()->openFile(first);
    const QByteArray firstBytes = databaseBytes();
    FundDatabase secondDatabase;
    if (!readTqdFile(second, secondDatabase)) {
        return 2;
    }
    const QByteArray secondBytes = tqdBytes(secondDatabase);
    QTest::qWait(50);

    limitAddressSpace(addressSpaceInUse());
    const std::vector<void*> usedUp = useUpTheHeapBut(SmallNeedsBytes);
    limitAddressSpace(addressSpaceInUse() + headroom);
    {
        begin("open");
        DialogScript script;
        driver.window()->openFile(second);
        QTest::qWait(20);
        report("open", script, firstBytes, secondBytes);
    }
    const QByteArray opened = databaseBytes();
    {
        begin("list");
        DialogScript script;
        driver.clickTab(3);
        driver.click("DDisplall");
        QTest::qWait(20);
        report("list", script, opened, opened);
    }
    {
        begin("save");
        DialogScript script({saveUnderItsName});
        driver.clickTab(1);
        QTest::qWait(20);
        report("save", script, opened, opened);
    }
    for (void* block : usedUp) {
        std::free(block);
    }
    limitAddressSpace(RLIM_INFINITY);
    return 0;
}
