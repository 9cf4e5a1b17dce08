#include "state/dialog_texts.h"

#include <QDate>
#include <QHash>

#include "core/dates.h"
#include "state/program_state.h"

namespace {

const QHash<Message, QString>& fixedMessages() {
    static const QHash<Message, QString> messages{
        {Message::NoDataToPrintCalculate, QStringLiteral("No data to print. Calculate.")},
        {Message::NoDataToPrint, QStringLiteral("No data to print.")},
        {Message::WrongOrMissingEntry, QStringLiteral("Wrong or missing entry, try again.")},
        {Message::NoDataToGraph, QStringLiteral("No data to graph, Calculate.")},
        {Message::YearsLimit, QStringLiteral("Wrong entry, 40 years limit.")},
        {Message::WithdrawalAboveSavings,
         QStringLiteral("Cannot withdraw Annually more than you have in Savings.")},
        {Message::MaximumComparisons, QStringLiteral("Maximum comparisons 10.")},
        {Message::CannotDrawGraph, QStringLiteral("Cannot draw graph, try again.")},
        {Message::FileNotReadable,
         QStringLiteral("File not found or wrong format. Check Filename and/or Directory.")},
        {Message::NoRecords, QStringLiteral("No Records.")},
        {Message::ActiveFundNotChosen,
         QStringLiteral("Name of active Fund must be selected and shown in green box. See Help.")},
        {Message::NotAValidRecordNumber,
         QStringLiteral("Not a valid Record number. Check number and try again.")},
        {Message::NumbersInAllThreeBoxes, QStringLiteral("Must be numbers in all three boxes")},
        {Message::RecordNotSaved,
         QStringLiteral("Record not saved, missing entry or 0. Entries must be exactly as "
                        "shown in Help.")},
        {Message::CannotSortFile, QStringLiteral("Cannot sort file.")},
        {Message::MissingEntryOrZero, QStringLiteral("Check, missing entry or 0.")},
        {Message::BadFilename, QStringLiteral("Bad filename, must be in the form MYFILE.TQD")},
        {Message::EmptyFund,
         QStringLiteral("You have Added a Fund Name but have not entered a record in it.") +
             QStringLiteral(" Either delete the Fund name or add a record.") +
             QStringLiteral(" I cannot work with an empty Fund.")},
        {Message::RecordNotCorrected,
         QStringLiteral("Record not Corrected, missing entry or 0. Entries must be exactly as "
                        "shown in Help.")},
        {Message::MustHaveADate, QStringLiteral("Record not saved. Must have a date.")},
        {Message::RecordLimit,
         QStringLiteral(
             "Files are limited to 600 records. You will have to start a new database file.")},
        {Message::FundLimit,
         QStringLiteral("Funds are limited to 18. You will have to start a new File.")},
        {Message::CannotPrint,
         QStringLiteral("Cannot print. Check that a default printer is installed and ready.")},
        {Message::CannotSavePdf,
         QStringLiteral("Cannot save the PDF file. Check that its folder exists and that you may "
                        "write there.")},
        {Message::CannotSaveImage,
         QStringLiteral("Cannot save the image. Check that its folder exists and that you may "
                        "write there.")},
        {Message::NoTableToExport, QStringLiteral("This report has no table to export.")},
        {Message::NoTransactionType,
         QStringLiteral("A transaction type must be selected, click Dn/Arrow and select one.")},
        {Message::ValueBeyondRange,
         QStringLiteral("Cannot calculate: a value or gain is larger than the program can hold. "
                        "Check the current prices.")},
        {Message::OutOfMemory,
         QStringLiteral("Not enough memory for this, so it was not done. The records and the "
                        "files on the disk are as they were. Close other programs and try "
                        "again.")},
    };
    return messages;
}

// The texts of the messages that name something, filled from MessageDetails.
QString detailedMessage(int number, const QStringList& details) {
    const auto detail = [&](int i) { return details.value(i); };
    switch (Message(number)) {
        case Message::LinesNotRead:
            return detail(0) == u"1"
                       ? QStringLiteral(
                             "1 line after the last record of %2 was not read. It is not "
                             "part of the database, and saving will not keep it.")
                             .arg(detail(1))
                       : QStringLiteral(
                             "%1 lines after the last record of %2 were not read. They "
                             "are not part of the database, and saving will not keep "
                             "them.")
                             .arg(detail(0), detail(1));
        case Message::NameNotKept:
            return QStringLiteral(
                       "Not saved: the fund name %1 holds %2, which a database file "
                       "cannot keep. Nothing on the disk was changed.")
                .arg(detail(0), characterNames(detail(1)));
        case Message::ModuleNotLoaded:
            return QStringLiteral(
                       "This needs %1, which could not be loaded: %2. Installing the program "
                       "again should restore it; your work here is kept.")
                .arg(detail(0), detail(1));
        case Message::SaveFailed:
            return QStringLiteral(
                       "Not saved to %1: %2. Nothing there was changed, and the records "
                       "are still here.")
                .arg(detail(0), detail(1));
        case Message::OpenElsewhere:
            return QStringLiteral(
                       "%1 is open in another copy of Fennimar as well (process %2 on %3). If "
                       "both save it, the one that saves second is asked before it replaces "
                       "the other's records.")
                .arg(detail(0), detail(1), detail(2));
        case Message::SavedAs:
            return QStringLiteral("Saved as %1").arg(detail(0));
        case Message::ExportFailed:
            return QStringLiteral("Not saved to %1: %2. Nothing there was changed.")
                .arg(detail(0), detail(1));
        default:
            return QString();
    }
}

}  // namespace

QString messageText(int number, const QLocale& locale) {
    if (Message(number) == Message::CorrectDateFormat) {
        return QStringLiteral("Correct date format is ") +
               FormatPattern(QDate::currentDate(), QStringLiteral("Short Date"), locale);
    }
    if (const QString text = detailedMessage(number, programState().dialogs.messageDetails);
        !text.isEmpty()) {
        return text;
    }
    return fixedMessages().value(Message(number));
}

QString characterNames(const QString& characters) {
    QStringList names;
    for (const char32_t c : characters.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        names << (QChar::isPrint(c) && !QChar::isSpace(c)
                      ? u'\u201C' + character + u'\u201D'
                      : QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper());
    }
    return names.join(u' ');
}

QString questionText(int number) {
    const DialogHandOver& dialogs = programState().dialogs;
    switch (Question(number)) {
        case Question::ContinueWithPrintout:
            return QStringLiteral(" Continue with Printout.");
        case Question::PrintInColor:
            return QStringLiteral(" Print in Color.");
        case Question::GoBackAndSave:
            return QStringLiteral("File changed. ") + dialogs.databaseName +
                   QStringLiteral(
                       " file in memory will be erased. Do you wish to go back and save it to "
                       "Disk?.");
        case Question::DeleteRecord:
            return QStringLiteral("Are you sure you wish to delete record number: ") +
                   dialogs.recordNumberText;
        case Question::DeleteFund:
            return QStringLiteral("Are you sure you wish to delete the current Fund name.");
        case Question::SaveWithoutBackup:
            return QStringLiteral(
                       "No backup of %1 could be made before saving over it: %2. Save over it "
                       "all the same, without a backup?")
                .arg(dialogs.questionDetails.value(0), dialogs.questionDetails.value(1));
        case Question::ReplaceChangedFile:
            return QStringLiteral(
                       "%1 was changed on the disk since it was opened or last saved here, "
                       "perhaps by another copy of Fennimar. Replace it with the records here? "
                       "The version on the disk is kept as a backup.")
                .arg(dialogs.questionDetails.value(0));
    }
    return QString();
}
