#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>

#include "../support/controls.h"
#include "state/program_state.h"
#include "ui/manager/fund_cur_val_input.h"
#include "ui/manager/manager_controls.h"
#include "ui/widgets/all_yes_no.h"
#include "ui/widgets/amsgbox.h"
#include "ui/widgets/colours.h"
#include "ui/widgets/input_field.h"
#include "ui/widgets/printer_header_input.h"
#include "ui/widgets/result_box.h"
#include "ui/workspace/invested_growth_frame.h"
#include "ui/workspace/mortgage_tables_frame.h"

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double luminance(const QColor& colour) {
    // Turns a gamma-coded sRGB channel between 0 and 1 into linear light, with a straight line
    // near black: 0.5 becomes about 0.214.
    auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    // Sorting the two makes the order of the arguments irrelevant. White on black gives 1.05 /
    // 0.05 = 21, equal colours give 1.
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// A dark desktop theme: light text on dark grounds.
QPalette darkPalette() {
    QPalette dark;
    // Without a colour group, setColor fills all groups, so the active and inactive palettes start
    // out alike.
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(240, 240, 240));
    dark.setColor(QPalette::Button, QColor(55, 55, 55));
    dark.setColor(QPalette::ButtonText, QColor(240, 240, 240));
    return dark;
}

// Builds the coloured control inside `holder` and returns it.
using Maker = std::function<QWidget*(QWidget* holder)>;

template <typename Dialog>
Maker dialogControl(const QString& name) {
    // The name is captured by value because the maker runs long after this call has returned.
    return [name](QWidget* holder) { return control(new Dialog(holder), name); };
}

// A list of a calculator tab, built with its tab.
template <typename Frame>
Maker calculatorList(const QString& name) {
    return [name](QWidget* holder) {
        return control(new Frame(new QPlainTextEdit(holder), holder), name);
    };
}

const QList<std::pair<const char*, Maker>> CalculatorLists = {
    {"invested growth frequency", calculatorList<InvestedGrowthFrame>("IGInMonthsYrs")},
    {"mortgage compounding", calculatorList<MortgageTablesFrame>("MTCompPeriod")},
    {"mortgage frequency", calculatorList<MortgageTablesFrame>("MTFreqPmt")},
};

}  // namespace

// Test columns store their values by meta-type, so both types are declared to Qt before addColumn
// and QFETCH use them.
Q_DECLARE_METATYPE(Maker)
Q_DECLARE_METATYPE(QPalette::ColorRole)

class TestColours : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void readableOnDarkTheme_data();
    void readableOnDarkTheme();
    void openListShowsItsRow_data();
    void openListShowsItsRow();
};

void TestColours::initTestCase() {
    // A control that sets its ground but leaves its text to the theme now gets light grey text,
    // which the contrast check can catch.
    QApplication::setPalette(darkPalette());
}

void TestColours::readableOnDarkTheme_data() {
    QTest::addColumn<Maker>("make");
    QTest::addColumn<QPalette::ColorRole>("background");
    QTest::addColumn<QPalette::ColorRole>("text");
    QTest::addColumn<QColor>("expected");
    const BoxFormat money{BoxKind::Money, "####,,###.00", 13};
    QTest::newRow("input box") << Maker([=](QWidget* holder) {
        return new InputField("TTIn", money, 1, holder);
    }) << QPalette::Base << QPalette::Text
                               << ProgramColour::Input;
    QTest::newRow("locked input box") << Maker([=](QWidget* holder) {
        auto* box = new InputField("TTIn", money, 1, holder);
        box->setLocked(true);
        return box;
    }) << QPalette::Base << QPalette::Text
                                      << ProgramColour::Result;
    QTest::newRow("result box") << Maker([=](QWidget* holder) {
        return new ResultBox("TTOut", money, holder);
    }) << QPalette::Window << QPalette::WindowText
                                << ProgramColour::Result;
    QTest::newRow("green list") << Maker([](QWidget* holder) {
        return makeGreenCombo("EFunds", holder);
    }) << QPalette::Base << QPalette::Text
                                << ProgramColour::Input;
    QTest::newRow("green list's edit part") << Maker([](QWidget* holder) {
        return static_cast<QWidget*>(makeGreenCombo("EFunds", holder)->lineEdit());
    }) << QPalette::Base << QPalette::Text << ProgramColour::Input;
    for (const auto& [name, make] : CalculatorLists) {
        QTest::newRow(name) << make << QPalette::Base << QPalette::Text << ProgramColour::Input;
    }
    QTest::newRow("message text") << dialogControl<AMsgbox>("TextMsg") << QPalette::Base
                                  << QPalette::Text << ProgramColour::Help;
    QTest::newRow("question text") << dialogControl<AllYesNo>("Label1") << QPalette::Window
                                   << QPalette::WindowText << ProgramColour::Help;
    QTest::newRow("line prompt") << dialogControl<PrinterHeaderInput>("FName") << QPalette::Window
                                 << QPalette::WindowText << ProgramColour::Help;
    QTest::newRow("line box") << dialogControl<PrinterHeaderInput>("InFName") << QPalette::Base
                              << QPalette::Text << ProgramColour::Input;
    QTest::newRow("record number prompt")
        << dialogControl<FundCurValInput>("Label1") << QPalette::Window << QPalette::WindowText
        << ProgramColour::Help;
    QTest::newRow("record number box") << dialogControl<FundCurValInput>("CurVal") << QPalette::Base
                                       << QPalette::Text << ProgramColour::Input;
}

void TestColours::readableOnDarkTheme() {
    QFETCH(Maker, make);
    QFETCH(QPalette::ColorRole, background);
    QFETCH(QPalette::ColorRole, text);
    QFETCH(QColor, expected);
    programState().dialogs.messageNumber = 15;  // "No Records."
    QWidget holder;
    QWidget* coloured = make(&holder);
    // Polishing normally comes with the first show; the holder stays hidden, so it is asked for
    // here before the palette is read.
    coloured->ensurePolished();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QPalette palette = coloured->palette();
        // The ratio alone would not do: the theme's own 240 grey on 30 grey reaches about 14.6 and
        // would pass with the program's colour missing.
        QCOMPARE(palette.color(group, background), expected);
        const double ratio =
            contrastRatio(palette.color(group, background), palette.color(group, text));
        // 4.5 is the guidelines' minimum for text of normal size.
        QVERIFY2(ratio >= 4.5, qPrintable(QString("contrast %1").arg(ratio)));
    }
}

void TestColours::openListShowsItsRow_data() {
    QTest::addColumn<Maker>("make");
    QTest::addColumn<bool>("dark");
    for (const auto& [name, make] : CalculatorLists) {
        QTest::addRow("%s, light", name) << make << false;
        QTest::addRow("%s, dark", name) << make << true;
    }
}

// The current row of an open list stands out from the list's green, and its text from the
// highlight, whether the popup's window counts as active or not.
void TestColours::openListShowsItsRow() {
    QFETCH(Maker, make);
    QFETCH(bool, dark);
    QApplication::setPalette(dark ? darkPalette() : QPalette());
    QWidget holder;
    auto* list = qobject_cast<QComboBox*>(make(&holder));
    QVERIFY(list != nullptr);
    list->addItems({"First", "Second"});  // the tab's set-up fills it
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    list->showPopup();
    QAbstractItemView* rows = list->view();
    QTRY_VERIFY(rows->isVisible());
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QPalette palette = rows->palette();
        const QColor highlight = palette.color(group, QPalette::Highlight);
        const double fromGreen = contrastRatio(highlight, ProgramColour::Input);
        QVERIFY2(fromGreen >= 3, qPrintable(QString("highlight contrast %1").arg(fromGreen)));
        const double text =
            contrastRatio(highlight, palette.color(group, QPalette::HighlightedText));
        QVERIFY2(text >= 4.5, qPrintable(QString("text contrast %1").arg(text)));
    }
    list->hidePopup();
    QApplication::setPalette(darkPalette());
}

QTEST_MAIN(TestColours)
#include "tst_colours.moc"
