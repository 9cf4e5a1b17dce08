#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include "funds/csv_reader.h"
#include "funds/trade_import.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QTableWidget;

// The preview of a trade file's import: how the file is read (separator, header row, date order,
// decimal separator), which column holds what, what each type word stands for, and every line with
// what it stores or why not. All of it can be changed; the preview follows at once. Accepted only
// when the good lines can be stored; import() then holds the database with them.
class TradeImportDialog : public QDialog {
    Q_OBJECT
public:
    TradeImportDialog(const QString& fileName, const QString& text, const FundDatabase& database,
                      QWidget* parent = nullptr);

    const TradeImport& import() const { return m_import; }

private:
    QWidget* buildDialectRow();
    QWidget* buildColumnRow();
    // The file is split again: the column and type-word lists follow its fields.
    void readFile(bool recogniseColumns);
    void fillColumnLists();
    void fillTypeWords();
    void replan();
    void showLines();

    const QString m_text;
    QList<CsvRow> m_rows;  // the file split by the separator chosen
    const FundDatabase& m_database;
    TradeImportSettings m_settings;
    TradeImport m_import;
    QStringList m_typeWords;  // as the file first writes each

    QComboBox* m_separator;
    QCheckBox* m_headerRow;
    QComboBox* m_dateOrder;
    QComboBox* m_decimal;
    QList<QComboBox*> m_columns;
    QGridLayout* m_typeWordGrid;
    QWidget* m_typeWordArea;
    QScrollArea* m_typeWordScroll;
    QTableWidget* m_lines;
    QLabel* m_summary;
    QLabel* m_newFunds;
    QPushButton* m_confirm;
};
