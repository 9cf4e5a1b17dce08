#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>

// The messages of AMsgbox by the number MessageNumber carries; callers name them, never number
// them.
enum class Message : std::int16_t {
    None = 0,  // no message: an entry accepted
    NoDataToPrintCalculate = 1,
    NoDataToPrint = 2,
    WrongOrMissingEntry = 3,
    NoDataToGraph = 4,
    YearsLimit = 5,
    WithdrawalAboveSavings = 7,
    MaximumComparisons = 8,
    CannotDrawGraph = 9,
    FileNotReadable = 13,
    NoRecords = 15,
    ActiveFundNotChosen = 16,
    NotAValidRecordNumber = 17,
    NumbersInAllThreeBoxes = 18,
    RecordNotSaved = 20,
    CannotSortFile = 23,
    MissingEntryOrZero = 24,
    BadFilename = 25,
    EmptyFund = 28,
    RecordNotCorrected = 29,
    CorrectDateFormat = 30,
    MustHaveADate = 31,
    RecordLimit = 35,
    FundLimit = 36,
    CannotPrint = 40,
    CannotSavePdf = 41,
    // The program's own file messages; each names what MessageDetails holds, in this order.
    LinesNotRead = 42,  // the count of lines, the file's name
    NameNotKept = 43,   // the fund name, the character
    SaveFailed = 44,    // the path, the system's reason
    CannotSaveImage = 45,
    SavedAs = 46,       // the path
    ExportFailed = 47,  // the path, the system's reason
    NoTableToExport = 48,
    ModuleNotLoaded = 49,  // the part's file, the system's reason
    NoTransactionType = 51,
    ValueBeyondRange = 60,
    OutOfMemory = 70,  // the program's own: an action ran out of memory and was not done
    OpenElsewhere = 71,  // the file's name, the other copy's process number and host
};

// The questions of AllYesNo by the number QuestionNumber carries.
enum class Question : std::int16_t {
    ContinueWithPrintout = 1,
    PrintInColor = 2,
    GoBackAndSave = 3,
    DeleteRecord = 4,
    DeleteFund = 5,
    // The program's own questions; each names what QuestionDetails holds, in this order.
    SaveWithoutBackup = 20,   // the file's name, why no backup could be made
    ReplaceChangedFile = 21,  // the file's name
};

// The text of the message that MessageNumber holds; a number without a text gives an empty one.
// Message 30 shows today's date in `locale`'s short date form.
QString messageText(int number, const QLocale& locale = QLocale());

// Questions 3 and 4 take DatabaseName and RecordNumberText from the dialog hand-over.
QString questionText(int number);

// Each character in quotes, one after the other; a character that shows nothing by its code.
QString characterNames(const QString& characters);
