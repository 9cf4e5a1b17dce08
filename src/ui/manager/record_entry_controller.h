#pragma once

#include <QObject>
#include <optional>

#include "funds/transaction_type.h"

class EntryPage;
struct EntryControls;
class InputField;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// The behaviour of the entry page's funds, types, entry row and record buttons: adding funds and
// records, correcting and deleting records, deleting an empty fund. It works on the controls the
// page hands it and on the program-wide database and entry state.
class RecordEntryController : public QObject {
    Q_OBJECT
public:
    RecordEntryController(EntryPage* page, const EntryControls& controls);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addFund();
    void chooseFund();
    void chooseType();
    void addRecord();
    void correctRecord();
    void deleteRecord();

    // The fund list names the fund that the entry row belongs to.
    bool activeFundShown() const;
    // Refuses with the fitting message when the fund list does not show the active fund.
    bool activeFundConfirmed();
    // What Add Record and Correct record do first: close the help, settle the date, check the fund.
    bool readyForEntryAction();
    void deleteChosenRecord();
    void deleteActiveFund();

    void enableEntryBoxes();
    void showEntryBoxes();
    void showValueBoxes();
    void disableEntryBoxes();
    void clearEntryRow();
    void listFundRecords();
    void showCounts();

    bool filterListKeys(QComboBox* list, QEvent* event);
    bool filterDateKeys(QEvent* event);
    // The date box's check on leaving, run once the focus has settled; false when it refused
    // the date and took the focus back.
    bool settleDate();
    void refuseDate();

    EntryPage* m_page;
    QComboBox* m_funds;
    QComboBox* m_transType;
    QObject* m_fundsEdit;
    QObject* m_transTypeEdit;
    InputField* m_date;
    InputField* m_price;
    InputField* m_shares;
    InputField* m_fees;
    InputField* m_cashDividend;
    QPushButton* m_addRecord;
    QPlainTextEdit* m_results;
    QLabel* m_fundCount;
    QLabel* m_recordCount;
    QLabel* m_databaseName;

    std::optional<TransactionType> m_type;  // TypeLetter: the type of the entry row
    bool m_dateCheckPending = false;
};
