#include "shell/dialog_texts.h"

#include <QDate>
#include <QHash>

#include "shell/formatting.h"
#include "state/program_state.h"

namespace {

const QHash<int, QString>& fixedMessages() {
    static const QHash<int, QString> messages{
        {1, QStringLiteral("No data to print. Calculate.")},
        {2, QStringLiteral("No data to print.")},
        {3, QStringLiteral("Wrong or missing entry, try again.")},
        {4, QStringLiteral("No data to graph, Calculate.")},
        {5, QStringLiteral("Wrong entry, 40 years limit.")},
        {7, QStringLiteral("Cannot withdraw Annually more than you have in Savings.")},
        {8, QStringLiteral("Maximum comparisons 10.")},
        {9, QStringLiteral("Cannot draw graph, try again.")},
        {13, QStringLiteral("File not found or wrong format. Check Filename and/or Directory.")},
        {15, QStringLiteral("No Records.")},
        {16,
         QStringLiteral("Name of active Fund must be selected and shown in green box. See Help.")},
        {17, QStringLiteral("Not a valid Record number. Check number and try again.")},
        {18, QStringLiteral("Must be numbers in all three boxes")},
        {20, QStringLiteral("Record not saved, missing entry or 0. Entries must be exactly as "
                            "shown in Help.")},
        {23, QStringLiteral("Cannot sort file.")},
        {24, QStringLiteral("Check, missing entry or 0.")},
        {25, QStringLiteral("Bad filename, must be in the form MYFILE.TQD")},
        {28, QStringLiteral("You have Added a Fund Name but have not entered a record in it.") +
                 QStringLiteral(" Either delete the Fund name or add a record.") +
                 QStringLiteral(" I cannot work with an empty Fund.")},
        {29, QStringLiteral("Record not Corrected, missing entry or 0. Entries must be exactly as "
                            "shown in Help.")},
        {31, QStringLiteral("Record not saved. Must have a date.")},
        {35, QStringLiteral(
                 "Files are limited to 600 records. You will have to start a new database file.")},
        {36, QStringLiteral("Funds are limited to 18. You will have to start a new File.")},
        {CannotPrintMessage,
         QStringLiteral("Cannot print. Check that a default printer is installed and ready.")},
        {51, QStringLiteral("A transaction type must be selected, click Dn/Arrow and select one.")},
    };
    return messages;
}

}  // namespace

QString MessageText(int number, const QLocale& locale) {
    if (number == 30) {
        return QStringLiteral("Correct date format is ") +
               FormatPattern(QDate::currentDate(), QStringLiteral("Short Date"), locale);
    }
    return fixedMessages().value(number);
}

QString QuestionText(int number) {
    const DialogHandOver& dialogs = programState().dialogs;
    switch (number) {
        case 1:
            return QStringLiteral(" Continue with Printout.");
        case 2:
            return QStringLiteral(" Print in Color.");
        case 3:
            return QStringLiteral("File changed. ") + dialogs.databaseName +
                   QStringLiteral(
                       " file in memory will be erased. Do you wish to go back and save it to "
                       "Disk?.");
        case 4:
            return QStringLiteral("Are you sure you wish to delete record number: ") +
                   dialogs.recordNumberText;
        case 5:
            return QStringLiteral("Are you sure you wish to delete the current Fund name.");
        default:
            return QString();
    }
}
