#include "funds/manager_session.h"

#include "core/number_patterns.h"
#include "funds/current_value.h"
#include "funds/fund_database.h"
#include "state/program_state.h"

namespace {
constexpr int ManagerInputs = 6;

void discardData() {
    FundDatabase& database = fundDatabase();
    database.reset();
    database.setChangedFlag(0);
    programState().dialogs.databaseName.clear();
    programState().work.reportTexts = {};
    programState().manager = ManagerState{};
}
}  // namespace

void startManagerSession() {
    discardData();
    WorkWindowState& work = programState().work;
    work.inputStore.assign(ManagerInputs, Money());
    work.previousTab = 0;
    programState().inputBox = InputBoxState();  // no box is being edited in a new window
    programState().dialogs.dialogAnchor = 2;
}

bool hasUnsavedRecords(const FundDatabase& database) {
    return database.changedFlag() == 1 && database.recordCount() != 0;
}

void endManagerSession() {
    discardData();
}

QStringList fundNamesOf(const FundDatabase& database) {
    QStringList names;
    for (int row = 1; row <= database.fundCount(); ++row) {
        names << database.fundName(row);
    }
    return names;
}

QStringList prepareCurrentValues(const FundDatabase& database) {
    MoneyTable& table = programState().manager.fundValueTable;
    if (table.at(1, FundValues::Price).isZero() || database.changedFlag() == 1) {
        table = MoneyTable(ManagerState::FundValueRows, ManagerState::FundValueColumns);
    }
    clearComputedColumns(table);
    // The computed figures are gone, so there is nothing to chart until the next Calculate.
    programState().chart.chartPointCount = 0;
    QStringList prices;
    for (int row = 1; row <= database.fundCount(); ++row) {
        prices << FormatPattern(table.at(row, FundValues::Price), "####,,###.0000");
    }
    return prices;
}
