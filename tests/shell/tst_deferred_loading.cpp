// The libraries that only charts, printing and SVG drawing need are loaded when first used, never
// at start or for the work windows, as /proc/self/maps shows. The test links none of them itself.

#include <unistd.h>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "../support/controls.h"
#include "../support/dialog_steps.h"
#include "../support/workspace_driver.h"
#include "cups/pdf_folder_claim.h"
#include "cups/private_cups_server.h"
#include "state/dialog_texts.h"
#include "state/program_state.h"
#include "ui/deferred/charts.h"
#include "ui/deferred/deferred_module.h"
#include "ui/deferred/svg_drawing.h"
#include "ui/manager/tq_management.h"
#include "ui/start/tq_start.h"

namespace {

const QString Queue = QStringLiteral("FennimarTestPdf");
constexpr int JobTimeoutMs = 120000;

// What each first use brings in, by the start of the libraries' file names.
const QStringList ChartLibraries = {"libQt6Charts.so", "libQt6OpenGL.so", "libQt6OpenGLWidgets.so",
                                    "fennimar_charts.so"};
const QStringList SvgLibraries = {"libQt6Svg.so", "fennimar_svg.so"};
// The print server's client and its TLS, Kerberos and p11-kit chain among them.
const QStringList PrintingLibraries = {"libQt6PrintSupport.so", "libcups.so", "libgnutls.so",
                                       "libgssapi_krb5.so",     "libkrb5.so", "libp11-kit.so",
                                       "fennimar_printing.so"};

// Those of `libraries` mapped into this process.
QStringList loaded(const QStringList& libraries) {
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly)) {
        return {"/proc/self/maps not readable"};
    }
    const QByteArray mapped = maps.readAll();
    QStringList found;
    for (const QByteArray& line : mapped.split('\n')) {
        const QString name =
            QFileInfo(QString::fromLocal8Bit(line.mid(line.lastIndexOf(' ') + 1))).fileName();
        for (const QString& library : libraries) {
            if (name.startsWith(library) && !found.contains(library)) {
                found << library;
            }
        }
    }
    return found;
}

QStringList sorted(QStringList names) {
    names.sort();
    return names;
}

QWidget* topLevel(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

}  // namespace

class TestDeferredLoading : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void workWindowsLoadNoneOfThem();
    void eachLoadsOnItsFirstUse();
    void missingModuleIsTold();

private:
    QTemporaryDir m_directory;
    std::unique_ptr<PrivateCupsServer> m_server;
    std::unique_ptr<TqStart> m_menu;
};

void TestDeferredLoading::initTestCase() {
    QVERIFY(m_directory.isValid());
    WorkspaceDriver::useTestSettings();
    QCOMPARE(loaded(ChartLibraries + SvgLibraries + PrintingLibraries).join(", "), QString());
    // The program starts with its menu, which sets up what every window shares.
    m_menu = std::make_unique<TqStart>();
    // The cups-pdf backend prints only under a scheduler started by root; otherwise the print
    // finds no print server, which loads the same libraries.
    if (getuid() == 0) {
        m_server = std::make_unique<PrivateCupsServer>(m_directory.path());
        m_server->directThisProcessHere();
    }
}

void TestDeferredLoading::workWindowsLoadNoneOfThem() {
    const QStringList deferred = ChartLibraries + SvgLibraries + PrintingLibraries;
    const QString database = m_directory.filePath("DtaSampl.TQD");
    QVERIFY(QFile::copy(SAMPLE_DATABASE, database));

    TqStart& menu = *m_menu;
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QCOMPARE(loaded(deferred).join(", "), QString());

    QTest::mouseClick(control<QPushButton>(&menu, "StartCalc"), Qt::LeftButton);
    QWidget* workspace = topLevel("TqInvest");
    QVERIFY(workspace != nullptr && QTest::qWaitForWindowExposed(workspace));
    for (auto* tabs : workspace->findChildren<QTabWidget*>()) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            QTest::qWait(1);
        }
    }
    QCOMPARE(loaded(deferred).join(", "), QString());
    workspace->close();
    QTRY_VERIFY(menu.isVisible());

    menu.openInvestmentManager(database);
    auto* manager = qobject_cast<TqManagement*>(topLevel("TqManagement"));
    QVERIFY(manager != nullptr && QTest::qWaitForWindowExposed(manager));
    auto* tabs = manager->findChild<QTabWidget*>();
    QVERIFY(tabs != nullptr);
    // The pages of records. The Open file and Save file tabs show a file dialog at once, which
    // reads Qt's own icons through every image plugin Qt has, Qt Svg's among them.
    constexpr int EntryTab = 2;
    for (int tab = EntryTab; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QTest::qWait(1);
    }
    QCOMPARE(loaded(deferred).join(", "), QString());
    manager->close();
    QTRY_VERIFY(menu.isVisible());
}

void TestDeferredLoading::eachLoadsOnItsFirstUse() {
    WorkspaceDriver driver;
    QVERIFY(driver.open());
    driver.clickTab(WorkspaceDriver::CompoundGainTab);
    driver.click("CGCalculate");
    driver.typeInto("CGInValueNow", "15000");
    driver.click("CGCalculate");

    // The chart window opened: Qt Charts, and neither Qt Svg nor printing.
    QStringList withChart, withSvg;
    QStringList saveDialogs;
    QList<int> saveMessages;
    const QString svg = m_directory.filePath("chart.svg");
    DialogScript chartWindow({[&](QWidget* window) {
        withChart = loaded(ChartLibraries + SvgLibraries + PrintingLibraries);
        // Saved as SVG: Qt Svg, and still not printing.
        auto* view = window->findChild<QAbstractScrollArea*>("MSChart1");
        const MenuChoice choice =
            chooseFromContextMenu(view->viewport(), "Save image as…", {typeFileName(svg)});
        saveDialogs = choice.dialogs;
        saveMessages = choice.messages;
        withSvg = loaded(SvgLibraries + PrintingLibraries);
        static_cast<QDialog*>(window)->accept();
    }});
    driver.click("AllGraphs");
    QCOMPARE(chartWindow.seen, QStringList{"TqGraph"});
    QCOMPARE(sorted(withChart).join(", "), sorted(ChartLibraries).join(", "));
    QCOMPARE(saveDialogs, QStringList{"SaveImageDialog"});
    QCOMPARE(saveMessages, QList<int>());
    QVERIFY(QFile(svg).size() > 0);
    QCOMPARE(sorted(withSvg).join(", "), sorted(SvgLibraries).join(", "));

    // A report printed: Qt's printing and the print server's client.
    PdfFolderClaim pdfFolder;
    QVERIFY2(pdfFolder.claim(JobTimeoutMs), "another printing test holds the PDF folder");
    if (m_server) {
        QVERIFY2(m_server->start() && m_server->addDefaultPdfQueue(Queue),
                 qPrintable(m_server->error()));
    }
    DialogScript printing;
    driver.click("CGPrint");
    if (m_server) {
        QCOMPARE(printing.messages, QList<int>());
        QVERIFY2(m_server->waitUntilNoJobsPending(JobTimeoutMs),
                 qPrintable(m_server->error() + m_server->errorLog()));
        QTRY_COMPARE_WITH_TIMEOUT(pdfFolder.written().size(), 1, JobTimeoutMs);
    }
    QCOMPARE(sorted(loaded(PrintingLibraries)).join(", "), sorted(PrintingLibraries).join(", "));
}

void TestDeferredLoading::missingModuleIsTold() {
    QWidget workWindow;
    workWindow.show();
    DialogScript messages;
    QCOMPARE(deferredModule<ChartsModule>("absent", &workWindow), nullptr);
    QCOMPARE(messages.messages, QList<int>{int(Message::ModuleNotLoaded)});
    const QStringList details = programState().dialogs.messageDetails;
    QVERIFY2(
        details.size() == 2 && details[0].endsWith("/fennimar_absent.so") && !details[1].isEmpty(),
        qPrintable(details.join(" | ")));
    // The module's own file, though present, is not taken for another interface.
    QCOMPARE(deferredModule<SvgModule>("charts", &workWindow), nullptr);
    QCOMPARE(messages.messages.size(), 2);
}

QTEST_MAIN(TestDeferredLoading)
#include "tst_deferred_loading.moc"
