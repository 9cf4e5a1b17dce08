#include "manager/manager_session.h"

#include "manager/fund_database.h"
#include "shell/formatting.h"
#include "state/program_state.h"

namespace {
constexpr int TypedPriceColumn = 2;
constexpr int ComputedColumns[] = {0, 1, 3, 4, 5, 6};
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
    if (table.at(1, TypedPriceColumn).isZero() || database.changedFlag() == 1) {
        table = MoneyTable(ManagerState::FundValueRows, ManagerState::FundValueColumns);
    }
    for (int row = 1; row < table.rowCount(); ++row) {
        for (int column : ComputedColumns) {
            table.at(row, column) = Money();
        }
    }
    QStringList prices;
    for (int row = 1; row <= database.fundCount(); ++row) {
        prices << FormatPattern(table.at(row, TypedPriceColumn), "####,,###.0000");
    }
    return prices;
}
