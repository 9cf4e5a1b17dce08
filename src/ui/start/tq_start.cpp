#include "ui/start/tq_start.h"

#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/program_folder.h"
#include "state/currency_setting.h"
#include "state/program_state.h"
#include "ui/manager/tq_management.h"
#include "ui/widgets/currency_symbol_dialog.h"
#include "ui/widgets/modal_close_guard.h"
#include "ui/widgets/recent_databases_menu.h"
#include "ui/widgets/style_images.h"
#include "ui/widgets/window_conventions.h"
#include "ui/workspace/tq_invest.h"

TqStart::TqStart(QWidget* parent) : QWidget(parent) {
    setObjectName("TqStart");
    setWindowTitle("Fennimar");

    // Relative file names resolve in the program's folder; if it cannot be entered the menu is
    // shown all the same.
    QDir::setCurrent(programFolder());
    programState().work.inputStore = std::vector<Money>(9);
    programState().currencySymbol = storedCurrencySymbol();
    installWindowConventions();
    installStyleImagesWithoutPlugins();

    auto* menuBar = new QMenuBar(this);
    QMenu* settings = menuBar->addMenu("&Settings");
    settings->setObjectName("SettingsMenu");
    settings->addAction("&Currency symbol...", this, [this] { CurrencySymbolDialog(this).exec(); });
    QMenu* recent = menuBar->addMenu("&Recent databases");
    recent->setObjectName("RecentMenu");
    listRecentDatabasesIn(recent, [this](const QString& path) { openInvestmentManager(path); });

    auto addButton = [this](const QString& name, const QString& caption) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        button->setMinimumHeight(36);
        return button;
    };
    QPushButton* exit = addButton("StartExit", "E&xit program");
    QPushButton* manager = addButton("StartStockMgmt", "&Investment manager");
    QPushButton* calculations = addButton("StartCalc", "&Calculations");
    connect(exit, &QPushButton::clicked, qApp, &QCoreApplication::quit);
    connect(manager, &QPushButton::clicked, this, [this] { openInvestmentManager(); });
    connect(calculations, &QPushButton::clicked, this, [this] { openWorkWindow(new TqInvest); });

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addWidget(exit);
    layout->addWidget(manager);
    layout->addWidget(calculations);
    setFixedWidth(260);
    // The first button in the form's order ends the program; an Enter at once must not.
    calculations->setFocus();
}

void TqStart::openInvestmentManager(const QString& databaseFile) {
    auto* manager = new TqManagement;
    openWorkWindow(manager);
    if (!databaseFile.isEmpty()) {
        manager->openFile(databaseFile);
    }
}

void TqStart::openWorkWindow(QWidget* workWindow) {
    hide();
    // The work window deletes itself when it is left; a refused close keeps it, and the menu
    // stays hidden. Showing the menu again also cancels the quit that closing the last visible
    // window asks for.
    connect(workWindow, &QObject::destroyed, this, &QWidget::show);
    keepOpenUnderModalDialogs(workWindow);
    workWindow->show();
}
