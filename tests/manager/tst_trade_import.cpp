#include <QTest>

#include "core/csv_writer.h"
#include "../support/fund_fixtures.h"
#include "funds/csv_reader.h"
#include "funds/trade_export.h"
#include "funds/trade_import.h"

Q_DECLARE_METATYPE(DateOrder)
Q_DECLARE_METATYPE(FigureProblem)
Q_DECLARE_METATYPE(std::optional<TradeColumn>)
Q_DECLARE_METATYPE(std::optional<TransactionType>)

namespace {

const QLocale English(QStringLiteral("en_US"));
const QString Header = QStringLiteral("Date,Fund,Type,Price,Shares,Fees,Dividend\n");

TradeImport imported(const FundDatabase& database, const QString& text) {
    return planTradeImport(database, text, recogniseTradeSettings(text, English));
}

// What the first line of the file stores, as the export writes it.
QString firstStored(const TradeImport& import) {
    if (import.lines.isEmpty()) {
        return QStringLiteral("no line");
    }
    const TradeLine& line = import.lines.first();
    if (!line.stores()) {
        return QStringLiteral("refused: ") + line.refusal;
    }
    const TransactionRecord& r = line.record;
    return QStringList{csvDate(r.tradeDate),      line.fundName,         displayNameOf(r.type),
                       csvNumber(r.sharePrice),   csvNumber(r.shares),   csvNumber(r.fees),
                       csvNumber(r.cashDividend), csvNumber(r.bookValue)}
        .join(u'|');
}

QStringList refusalsOf(const TradeImport& import) {
    QStringList refusals;
    for (const TradeLine& line : import.lines) {
        if (!line.stores()) {
            refusals << QString::number(line.line) + ": " + line.refusal;
        }
    }
    return refusals;
}

FundDatabase databaseWith(const QStringList& funds, int records) {
    FundDatabase database;
    addFunds(database, funds);
    for (int i = 0; i < records; ++i) {
        database.addRecord(purchase(1, QDate(2020, 1, 1).addDays(i), 10));
    }
    database.setChangedFlag(0);
    return database;
}

}  // namespace

class TestTradeImport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsRows_data();
    void readsRows();
    void recognisesDialect_data();
    void recognisesDialect();
    void readsFigures_data();
    void readsFigures();
    void namesColumnsByHeaderWords_data();
    void namesColumnsByHeaderWords();
    void mapsTypeWords_data();
    void mapsTypeWords();
    void changedTypeWordAndColumn();
    void refusesLinesWithReasons_data();
    void refusesLinesWithReasons();
    void checksLimitsBeforeStoring_data();
    void checksLimitsBeforeStoring();
    void storesGoodLinesSortedWithNewFunds();
    void exportsEveryRecord();
};

void TestTradeImport::readsRows_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::newRow("plain, LF") << "a,b\nc,d\n"
                               << QChar(u',') << QList<int>{1, 2}
                               << QList<QStringList>{{"a", "b"}, {"c", "d"}};
    QTest::newRow("CR LF, no last line end") << "a,b\r\nc,d" << QChar(u',') << QList<int>{1, 2}
                                             << QList<QStringList>{{"a", "b"}, {"c", "d"}};
    QTest::newRow("quoted separator, doubled quote, empty fields")
        << "\"Alpha, \"\"A\"\" shares\",,\"\"\n"
        << QChar(u',') << QList<int>{1} << QList<QStringList>{{"Alpha, \"A\" shares", "", ""}};
    QTest::newRow("line end inside quotes counts a line")
        << "\"two\r\nlines\";x\r\nnext;y\r\n"
        << QChar(u';') << QList<int>{1, 3}
        << QList<QStringList>{{"two\nlines", "x"}, {"next", "y"}};
    QTest::newRow("blank lines and empty records left out")
        << "a\tb\n\n \n\t\nc\td\n"
        << QChar(u'\t') << QList<int>{1, 5} << QList<QStringList>{{"a", "b"}, {"c", "d"}};
    QTest::newRow("other separators are text")
        << "a;b,c\n"
        << QChar(u'\t') << QList<int>{1} << QList<QStringList>{{"a;b,c"}};
}

void TestTradeImport::readsRows() {
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(QList<int>, lines);
    QFETCH(QList<QStringList>, rows);
    const QList<CsvRow> read = readCsvRows(text, separator);
    QList<int> readLines;
    QList<QStringList> readRows;
    for (const CsvRow& row : read) {
        readLines << row.line;
        readRows << row.fields;
    }
    QCOMPARE(readRows, rows);
    QCOMPARE(readLines, lines);
}

void TestTradeImport::recognisesDialect_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<bool>("headerRow");
    QTest::addColumn<DateOrder>("dateOrder");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QString>("stored");  // by the first line

    const auto us = DateOrder::MonthDayYear;  // the locale's, when the dates do not tell
    QTest::newRow("comma") << QByteArray(
                                  "Date,Fund,Type,Price,Shares\n2021-03-05,Alpha,Buy,"
                                  "10.5,100\n")
                           << QChar(u',') << true << us << QChar(u'.')
                           << "2021-03-05|Alpha|Bought|10.5000|100.0000|0.0000|0.0000|1050.0000";
    QTest::newRow("semicolon, decimal comma, day first")
        << QByteArray(
               "Trade date;Security;Action;Quantity;Price;Commission\n"
               "25.03.2021;Beta;Sell;10;12,5;1,25\n")
        << QChar(u';') << true << DateOrder::DayMonthYear << QChar(u',')
        << "2021-03-25|Beta|Sold|12.5000|-10.0000|1.2500|0.0000|-123.7500";
    QTest::newRow("tab, month first")
        << QByteArray("Date\tName\tTransaction\tUnits\tPrice\n03/25/2021\tGamma\tBought\t4\t2\n")
        << QChar(u'\t') << true << us << QChar(u'.')
        << "2021-03-25|Gamma|Bought|2.0000|4.0000|0.0000|0.0000|8.0000";
    QTest::newRow("quoted name and figure with separators")
        << QByteArray(
               "Date,Fund,Type,Dividend\n2021-01-04,\"Delta; Income, Fund\","
               "Cash dividend,\"1,234.50\"\n")
        << QChar(u',') << true << us << QChar(u'.')
        << "2021-01-04|Delta; Income, Fund|Cash Dividend|0.0000|0.0000|0.0000|1234.5000|"
           "-1234.5000";
    QTest::newRow("BOM and CR LF")
        << QByteArray(
               "\xEF\xBB\xBF"
               "Date,Fund,Type,Fees\r\n2021-02-01,Epsilon,Fee cash,5\r\n")
        << QChar(u',') << true << us << QChar(u'.')
        << "2021-02-01|Epsilon|Fee Cash|0.0000|0.0000|5.0000|0.0000|5.0000";
    QTest::newRow("code page 1252 name")
        << QByteArray("Date;Fund;Type;Price;Shares\n2021-02-01;Lumi\xE8re;Reinvest;1;3\n")
        << QChar(u';') << true << us << QChar(u'.')
        << QString::fromUtf8(
               "2021-02-01|Lumière|Dividend Shares|1.0000|3.0000|0.0000|0.0000|"
               "0.0000");
    QTest::newRow("day first, thousands by periods")
        << QByteArray(
               "Date;Fund;Type;Price;Shares\n3/5/21;Zeta;Buy;1.000,5;2\n"
               "13/5/21;Zeta;Buy;1;1\n")
        << QChar(u';') << true << DateOrder::DayMonthYear << QChar(u',')
        << "2021-05-03|Zeta|Bought|1000.5000|2.0000|0.0000|0.0000|2001.0000";
    QTest::newRow("two-digit year 29 is 2029")
        << QByteArray("Date,Fund,Type,Price,Shares\n12/31/29,Eta,Buy,1,1\n") << QChar(u',') << true
        << us << QChar(u'.') << "2029-12-31|Eta|Bought|1.0000|1.0000|0.0000|0.0000|1.0000";
    QTest::newRow("two-digit year 30 is 1930")
        << QByteArray("Date,Fund,Type,Price,Shares\n30.1.30,Eta,Buy,1,1\n") << QChar(u',') << true
        << DateOrder::DayMonthYear << QChar(u'.')
        << "1930-01-30|Eta|Bought|1.0000|1.0000|0.0000|0.0000|1.0000";
    QTest::newRow("no header: the export's order")
        << QByteArray("2021-03-05,Eta,Unit fee,2,3,0,0\n") << QChar(u',') << false << us
        << QChar(u'.') << "2021-03-05|Eta|Unit Fee|2.0000|-3.0000|0.0000|0.0000|0.0000";
}

void TestTradeImport::recognisesDialect() {
    QFETCH(QByteArray, bytes);
    QFETCH(QChar, separator);
    QFETCH(bool, headerRow);
    QFETCH(DateOrder, dateOrder);
    QFETCH(QChar, decimal);
    QFETCH(QString, stored);
    const QString text = decodeCsvBytes(bytes);
    const TradeImportSettings settings = recogniseTradeSettings(text, English);
    QCOMPARE(settings.dialect.separator, separator);
    QCOMPARE(settings.dialect.headerRow, headerRow);
    QCOMPARE(settings.dialect.dateOrder, dateOrder);
    QCOMPARE(settings.dialect.decimal, decimal);
    QCOMPARE(firstStored(planTradeImport(FundDatabase(), text, settings)), stored);
}

void TestTradeImport::readsFigures_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<FigureProblem>("problem");
    const auto ok = FigureProblem::None;
    QTest::newRow("empty is 0") << "  " << QChar(u'.') << 0ll << ok;
    QTest::newRow("four decimals") << "12.3456" << QChar(u'.') << 123456ll << ok;
    QTest::newRow("grouped") << "1,234,567.5" << QChar(u'.') << 12345675000ll << ok;
    QTest::newRow("decimal comma, grouped by periods and blanks")
        << "1.234 567,25" << QChar(u',') << 12345672500ll << ok;
    QTest::newRow("currency signs") << "\u20AC 5,5" << QChar(u',') << 55000ll << ok;
    QTest::newRow("dollar") << "$7.00" << QChar(u'.') << 70000ll << ok;
    QTest::newRow("fifth decimal")
        << "1.23456" << QChar(u'.') << 0ll << FigureProblem::TooManyDecimals;
    QTest::newRow("negative") << "-5" << QChar(u'.') << 0ll << FigureProblem::Negative;
    QTest::newRow("minus zero") << "-0" << QChar(u'.') << 0ll << ok;
    QTest::newRow("period under decimal comma groups") << "1.5" << QChar(u',') << 150000ll << ok;
    QTest::newRow("two decimal separators")
        << "1,5,5" << QChar(u',') << 0ll << FigureProblem::Unreadable;
    QTest::newRow("letters") << "n/a" << QChar(u'.') << 0ll << FigureProblem::Unreadable;
    QTest::newRow("a sign alone") << "-" << QChar(u'.') << 0ll << FigureProblem::Unreadable;
    QTest::newRow("too large") << "99999999999999999999" << QChar(u'.') << 0ll
                               << FigureProblem::TooLarge;
}

void TestTradeImport::readsFigures() {
    QFETCH(QString, text);
    QFETCH(QChar, decimal);
    QFETCH(qint64, raw);
    QFETCH(FigureProblem, problem);
    const CsvFigure figure = readCsvFigure(text, decimal);
    QCOMPARE(figure.problem, problem);
    QCOMPARE(figure.value.raw(), raw);
}

void TestTradeImport::namesColumnsByHeaderWords_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<std::optional<TradeColumn>>("column");
    const std::pair<const char*, std::optional<TradeColumn>> rows[] = {
        {"Trade Date", TradeColumn::Date},
        {"Transaction date", TradeColumn::Date},
        {"FUND", TradeColumn::Fund},
        {"Security name", TradeColumn::Fund},
        {"Name", TradeColumn::Fund},
        {"Type", TradeColumn::Type},
        {"Action", TradeColumn::Type},
        {"Transaction", TradeColumn::Type},
        {"Shares", TradeColumn::Shares},
        {"Quantity", TradeColumn::Shares},
        {"Units", TradeColumn::Shares},
        {"Price per share", TradeColumn::Price},
        {"Fees", TradeColumn::Fees},
        {"Commission", TradeColumn::Fees},
        {"Dividend", TradeColumn::CashDividend},
        {"Amount", TradeColumn::CashDividend},
        {"Book value", std::nullopt},
        {"Account", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [field, column] : rows) {
        QTest::newRow(field) << QString::fromLatin1(field) << column;
    }
}

void TestTradeImport::namesColumnsByHeaderWords() {
    QFETCH(QString, field);
    QFETCH(std::optional<TradeColumn>, column);
    QCOMPARE(columnNamedBy(field), column);
}

void TestTradeImport::mapsTypeWords_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<std::optional<TransactionType>>("type");
    using enum TransactionType;
    const std::pair<const char*, std::optional<TransactionType>> rows[] = {
        {"Buy", Bought},
        {"BOUGHT", Bought},
        {"B", Bought},
        {"sell", Sold},
        {"Sold", Sold},
        {"Cash dividend", CashDividend},
        {"Dividend", CashDividend},
        {"Dividend  shares", DividendShares},
        {"Reinvest", DividendShares},
        {"Fee cash", FeeCash},
        {"Fee", FeeCash},
        {"Unit fee", UnitFee},
        {"Transfer", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [word, type] : rows) {
        QTest::newRow(word) << QString::fromLatin1(word) << type;
    }
}

void TestTradeImport::mapsTypeWords() {
    QFETCH(QString, word);
    QFETCH(std::optional<TransactionType>, type);
    QCOMPARE(TypeWords::standard().typeOf(word), type);
}

void TestTradeImport::changedTypeWordAndColumn() {
    const QString text = "Date,Fund,Action,Price,Shares,Net\n2021-01-04,Alpha,Purchase,2,3,6\n";
    TradeImportSettings settings = recogniseTradeSettings(text, English);
    QCOMPARE(refusalsOf(planTradeImport(FundDatabase(), text, settings)),
             QStringList{"2: the type \"Purchase\" stands for none of the six types"});
    settings.typeWords.set(" purchase ", TransactionType::Bought);
    QCOMPARE(firstStored(planTradeImport(FundDatabase(), text, settings)),
             "2021-01-04|Alpha|Bought|2.0000|3.0000|0.0000|0.0000|6.0000");
    // The net column taken for fees by hand; then a word set to none refuses its lines.
    settings.columns[TradeColumn::Fees] = 5;
    QCOMPARE(firstStored(planTradeImport(FundDatabase(), text, settings)),
             "2021-01-04|Alpha|Bought|2.0000|3.0000|6.0000|0.0000|12.0000");
    settings.typeWords.set("Purchase", std::nullopt);
    QCOMPARE(planTradeImport(FundDatabase(), text, settings).storedLines, 0);
}

void TestTradeImport::refusesLinesWithReasons_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("no fund") << "2021-01-04,,Buy,1,1,0,0"
                             << "no fund name";
    QTest::newRow("quote in the name")
        << "2021-01-04,\"A\"\"B\",Buy,1,1,0,0"
        << QString::fromUtf8("the fund name holds “\"”, which a database file cannot keep");
    QTest::newRow("name outside the code page")
        << QString::fromUtf8("2021-01-04,Fond \u0141\u00F3d\u017A,Buy,1,1,0,0")
        << QString::fromUtf8(
               "the fund name holds “\u0141” “\u017A”, which a database file "
               "cannot keep");
    QTest::newRow("no type") << "2021-01-04,A,,1,1,0,0"
                             << "no type";
    QTest::newRow("unknown type") << "2021-01-04,A,Split,1,1,0,0"
                                  << "the type \"Split\" stands for none of the six types";
    QTest::newRow("no date") << ",A,Buy,1,1,0,0"
                             << "no date";
    QTest::newRow("unreadable date") << "2021-02-30,A,Buy,1,1,0,0"
                                     << "the date \"2021-02-30\" cannot be read as month-day-year";
    QTest::newRow("date with a time") << "2021-02-03 10:00,A,Buy,1,1,0,0"
                                      << "the date \"2021-02-03 10:00\" cannot be read as "
                                         "month-day-year";
    QTest::newRow("unreadable figure") << "2021-01-04,A,Buy,ten,1,0,0"
                                       << "Price \"ten\" cannot be read as a figure";
    QTest::newRow("fifth decimal") << "2021-01-04,A,Buy,1,1.00001,0,0"
                                   << "Shares \"1.00001\" has more than four decimals";
    QTest::newRow("negative shares") << "2021-01-04,A,Sell,1,-5,0,0"
                                     << "Shares \"-5\" is negative: figures are given without "
                                        "a sign";
    QTest::newRow("missing shares") << "2021-01-04,A,Buy,1,,0,0"
                                    << "missing figure or 0: a Bought line takes a price and "
                                       "shares above 0 and no cash dividend";
    QTest::newRow("dividend on a purchase")
        << "2021-01-04,A,Buy,1,1,0,3"
        << "missing figure or 0: a Bought line takes a price and shares above 0 and no cash "
           "dividend";
    QTest::newRow("price on a cash dividend")
        << "2021-01-04,A,Cash dividend,1,0,0,3"
        << "missing figure or 0: a Cash Dividend line takes a cash dividend above 0 and no "
           "price, shares or fees";
    QTest::newRow("fees on a unit fee")
        << "2021-01-04,A,Unit fee,1,2,3,0"
        << "missing figure or 0: a Unit Fee line takes a price and shares above 0 and no fees "
           "or cash dividend";
    QTest::newRow("no fees on a fee") << "2021-01-04,A,Fee,0,0,0,0"
                                      << "missing figure or 0: a Fee Cash line takes fees above "
                                         "0 and no price, shares or cash dividend";
    QTest::newRow("book value too large") << "2021-01-04,A,Buy,900000000000,900000000000,0,0"
                                          << "its figures are larger than the program can hold";
}

void TestTradeImport::refusesLinesWithReasons() {
    QFETCH(QString, line);
    QFETCH(QString, refusal);
    const QString text = Header + "2021-01-01,Good,Buy,1,1,0,0\n" + line + "\n";
    FundDatabase database = databaseWith({"Kept"}, 1);
    const FundDatabase before = database;
    const TradeImport import = imported(database, text);
    QCOMPARE(refusalsOf(import), QStringList{"3: " + refusal});
    QCOMPARE(import.storedLines, 1);
    // A refused line of a new fund adds no fund.
    QCOMPARE(import.newFunds, QStringList{"Good"});
    QCOMPARE(import.result.fundCount(), 2);
    QCOMPARE(import.result.recordCount(), 2);
    // Planning works on a copy.
    QCOMPARE(database.recordCount(), before.recordCount());
    QCOMPARE(database.fundCount(), before.fundCount());
}

void TestTradeImport::checksLimitsBeforeStoring_data() {
    QTest::addColumn<int>("funds");
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("limitRefusal");
    QTest::addColumn<int>("storedLines");
    QStringList seventeen;
    for (int i = 0; i < 17; ++i) {
        seventeen << QString::number(i);
    }
    QTest::newRow("the 18th fund") << 17 << 0 << "2021-01-01,New,Buy,1,1,0,0\n" << QString() << 1;
    QTest::newRow("a 19th and a 20th fund")
        << 18 << 0 << "2021-01-01,New,Buy,1,1,0,0\n2021-01-01,Newer,Buy,1,1,0,0\n"
        << "The file names 2 new funds more than the database can take: funds are limited to "
           "18."
        << 0;
    QTest::newRow("the 600th record") << 1 << 599 << "2021-01-01,0,Buy,1,1,0,0\n" << QString() << 1;
    QTest::newRow("a 601st record")
        << 1 << 599 << "2021-01-01,0,Buy,1,1,0,0\n2021-01-01,0,Buy,1,1,0,0\n"
        << "The file has 1 good lines more than the database can take: files are limited to 600 "
           "records."
        << 1;
}

void TestTradeImport::checksLimitsBeforeStoring() {
    QFETCH(int, funds);
    QFETCH(int, records);
    QFETCH(QString, lines);
    QFETCH(QString, limitRefusal);
    QFETCH(int, storedLines);
    QStringList names;
    for (int i = 0; i < funds; ++i) {
        names << QString::number(i);
    }
    const TradeImport import = imported(databaseWith(names, records), Header + lines);
    QCOMPARE(import.limitRefusal, limitRefusal);
    QCOMPARE(import.storedLines, storedLines);
    QCOMPARE(import.canStore(), limitRefusal.isEmpty());
}

void TestTradeImport::storesGoodLinesSortedWithNewFunds() {
    FundDatabase database = databaseWith({"Kept"}, 0);
    database.addRecord(purchase(1, QDate(2021, 3, 1), 7));
    database.setChangedFlag(0);
    const QString text = Header +
                         "2021-03-09,Zulu,Buy,1,1,0,0\n"
                         "2021-03-05,Kept,Buy,2,1,0,0\n"
                         "2021-03-05,Alpha,Fee,0,0,3,0\n"
                         "2021-03-01,Bad,Buy,0,1,0,0\n"
                         "2021-03-02,Zulu,Sold,4,1,0,0\n";
    const TradeImport import = imported(database, text);
    QCOMPARE(import.newFunds, (QStringList{"Zulu", "Alpha"}));
    QCOMPARE(import.storedLines, 4);
    QVERIFY(import.canStore());
    QVERIFY(import.lines[0].newFund);
    QVERIFY(!import.lines[1].newFund);

    // The same records as typing the good lines one after the other gives.
    FundDatabase typed = database;
    typed.addFund("Zulu");
    typed.addFund("Alpha");
    typed.addRecord(enteredRecord(2, TransactionType::Bought, QDate(2021, 3, 9), 1, 1));
    typed.addRecord(enteredRecord(1, TransactionType::Bought, QDate(2021, 3, 5), 2, 1));
    typed.addRecord(enteredRecord(3, TransactionType::FeeCash, QDate(2021, 3, 5), 0, 0, 3));
    typed.addRecord(enteredRecord(2, TransactionType::Sold, QDate(2021, 3, 2), 4, 1));
    QCOMPARE(import.result.fundCount(), typed.fundCount());
    QCOMPARE(import.result.recordCount(), typed.recordCount());
    for (int slot = 1; slot <= typed.recordCount(); ++slot) {
        QCOMPARE(import.result.record(slot), typed.record(slot));
    }
    QCOMPARE(import.result.changedFlag(), 1);
}

void TestTradeImport::exportsEveryRecord() {
    FundDatabase database;
    addFunds(database, {"Alpha", "Beta, \"B\""});
    database.addRecord(enteredRecord(2, TransactionType::Sold, QDate(2021, 3, 5), 10, 100, 50));
    database.addRecord(
        enteredRecord(1, TransactionType::CashDividend, QDate(2021, 1, 2), 0, 0, 0, 25.5));
    QCOMPARE(tradesCsv(database),
             "Date,Fund,Type,Price,Shares,Fees,Dividend,Book value\r\n"
             "2021-01-02,Alpha,Cash Dividend,0.0000,0.0000,0.0000,25.5000,-25.5000\r\n"
             "2021-03-05,\"Beta, \"\"B\"\"\",Sold,10.0000,100.0000,50.0000,0.0000,-950.0000\r\n");
}

QTEST_APPLESS_MAIN(TestTradeImport)
#include "tst_trade_import.moc"
