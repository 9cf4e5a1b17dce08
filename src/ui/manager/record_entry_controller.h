#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "funds/transaction_type.h"
#include "ui/manager/entry_controls.h"

class QComboBox;
class QWidget;

// The behaviour of the entry page's funds, types, entry row and record buttons: adding funds and
// records, correcting and deleting records, deleting an empty fund. It works on the controls the
// page hands it and on the program-wide database and entry state; `closeHelp` is the page's
// ERunHelp, which every action runs first.
class RecordEntryController : public QObject {
    Q_OBJECT
public:
    RecordEntryController(QWidget* page, const EntryControls& controls,
                          std::function<void()> closeHelp);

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

    QWidget* m_page;
    EntryControls m_controls;
    // The lists' edit parts, kept from the start: the filter still sees events while the page is
    // being destroyed, when the lists can no longer be asked for them.
    QObject* m_fundsEdit;
    QObject* m_typeEdit;
    std::function<void()> m_closeHelp;

    std::optional<TransactionType> m_type;  // TypeLetter: the type of the entry row
    bool m_dateCheckPending = false;
};
