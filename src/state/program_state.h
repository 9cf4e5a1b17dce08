#pragma once

#include <QSharedData>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/money.h"

// What the windows hand each other. Dialogs read their question here and leave their answer here.
struct DialogHandOver {
    std::int16_t messageNumber = 0;   // MessageNumber
    std::int16_t questionNumber = 0;  // QuestionNumber: 6 after Yes, 0 after No
    QString inputDialogText;          // InputDialogText: "1" when cancelled
    std::int16_t dialogAnchor = 0;    // DialogAnchor: 1 calculator workspace, 2 investment manager
    QString recordNumberText;         // RecordNumberText, shown in question 4
    QString databaseName;             // DatabaseName, shown in question 3
    QString dialogAnswer;             // DialogAnswer: typed record number, empty when cancelled
    QStringList messageDetails;       // what the program's own messages name: a count, a path...
    QStringList questionDetails;      // the same for the program's own questions
};

// Two-dimensional Money table with fixed bounds, indexed [row][column]. Copies share their cells
// until one of them is written, so keeping a table to go back to costs nothing.
class MoneyTable {
public:
    MoneyTable(int rows, int columns) : m_columns(columns), m_cells(new Cells(rows * columns)) {}
    Money& at(int row, int column) { return m_cells->values.at(row * m_columns + column); }
    Money at(int row, int column) const { return m_cells->values.at(row * m_columns + column); }
    int rowCount() const { return int(m_cells->values.size()) / m_columns; }

private:
    struct Cells : QSharedData {
        explicit Cells(int count) : values(count) {}
        std::vector<Money> values;
    };
    int m_columns;
    QSharedDataPointer<Cells> m_cells;
};

// The input box in focus; only one box has the focus at a time.
struct InputBoxState {
    std::int16_t editedFlag = 0;     // EditedFlag
    QString keyFilterText;           // KeyFilterText
    std::int16_t extraDecimals = 0;  // ExtraDecimals
};

// What the last calculation or valuation leaves for the chart window.
struct ChartHandOver {
    std::int16_t chartSource = 0;      // ChartSource, 3..11
    std::int16_t chartPointCount = 0;  // ChartPointCount, 0 = nothing to chart
    QString chartCaption;              // ChartCaption
    std::int16_t chartPeriodsPerYear = 0;
    std::int16_t chartRowCount = 0;
};

// HelpShown: Results shows a help text, so the next Calculate starts a new report.
enum class HelpShown : std::int16_t { No = 0, Yes = 1 };

// EditMode: whether the entry row holds a record being corrected; EmptyFund while the current
// value's check refuses a fund without records.
enum class EditMode : std::int16_t { None = 0, Correcting = 1, EmptyFund = 10 };

// FileDialogMode: what the manager's file dialog is asked for, and whether it was cancelled or
// failed.
enum class FileDialogMode : std::int16_t { Idle = 0, Open = 1, Save = 2, Cancelled = 9 };

// The work window in use: re-created when it loads and, in the calculator workspace, at every
// change of tab.
struct WorkWindowState {
    static constexpr int WorkRows = 501, WorkColumns = 6;
    static constexpr int ChartRows = 22, ChartColumns = 5;
    static constexpr int CalculatorInputs = 9;  // InputStore 0..8 of the calculator workspace

    std::vector<Money> inputStore = std::vector<Money>(CalculatorInputs);  // InputStore
    std::array<QString, 4> reportTexts;                                    // ReportTexts
    std::int16_t previousTab = 0;                                          // PreviousTab
    std::int16_t comparisonCount = 0;                                      // ComparisonCount
    HelpShown helpShown = HelpShown::No;                                   // HelpShown
    std::int16_t calcOption = 0;                                           // CalcOption
    // Rows 1..tableRows of WorkTable are the year or period lines of the report on screen; the
    // totals row follows them. Set by the calculators that list years or periods.
    std::int16_t tableRows = 0;
    MoneyTable workTable{WorkRows, WorkColumns};     // WorkTable
    MoneyTable chartTable{ChartRows, ChartColumns};  // ChartTable
};

// The investment manager's entry state and its tables; re-created when the manager loads.
struct ManagerState {
    static constexpr int FundValueRows = 32, FundValueColumns = 9;

    std::int16_t activeFund = 0;         // ActiveFund
    std::int16_t listedFund = 0;         // ListedFund: 0 = no fund listed since the last refresh
    std::int16_t editRecord = 0;         // EditRecord: slot being corrected or deleted, 0 = none
    EditMode editMode = EditMode::None;  // EditMode
    FileDialogMode fileDialogMode = FileDialogMode::Idle;  // FileDialogMode
    QString chosenPath;  // ChosenPath: the dialog's answer during one open or save
    MoneyTable fundValueTable{FundValueRows, FundValueColumns};  // FundValueTable
};

struct ProgramState {
    DialogHandOver dialogs;
    InputBoxState inputBox;
    ChartHandOver chart;
    WorkWindowState work;
    ManagerState manager;
    QString currencySymbol = QStringLiteral("$");  // CurrencySymbol
    std::optional<QString> unkeptCurrencySymbol;   // chosen in this run; the settings refused it
};

// The one set of program-wide state, alive for the whole run.
ProgramState& programState();
