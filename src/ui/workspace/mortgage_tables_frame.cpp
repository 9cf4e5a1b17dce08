#include "ui/workspace/mortgage_tables_frame.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "calc/mortgage_accelerated.h"
#include "state/program_state.h"
#include "ui/widgets/choice_list.h"
#include "ui/widgets/dialogs.h"
#include "ui/widgets/input_events.h"
#include "ui/widgets/input_field.h"
#include "ui/widgets/modal_close_guard.h"
#include "ui/widgets/result_box.h"

namespace {

const BoxFormat MoneyFormat{BoxKind::Money, "####,,###.00", 13};

int valueIndexOf(MortgageUnknown unknown) {
    switch (unknown) {
        case MortgageUnknown::Principal:
            return PrincipalValue;
        case MortgageUnknown::Years:
            return YearsValue;
        case MortgageUnknown::Payment:
            break;
    }
    return PaymentValue;
}

// Focus that a click or an access key brings to a button, which then acts at once.
bool clicks(const QFocusEvent* event) {
    return event->reason() == Qt::MouseFocusReason || event->reason() == Qt::ShortcutFocusReason;
}

// A label placed first in an option frame, completing its title ("Select to" "find:").
void addTitleEnd(QGroupBox* box, const QString& text) {
    qobject_cast<QVBoxLayout*>(box->layout())->insertWidget(0, new QLabel(text, box));
}

}  // namespace

MortgageTablesFrame::MortgageTablesFrame(QPlainTextEdit* results, QWidget* parent)
    : CalculatorFrame("MT", results, parent) {
    auto* grid = new QGridLayout(this);
    grid->addWidget(createFindChoice(), 0, 0, Qt::AlignTop);
    grid->addWidget(createConventionalFrame(), 0, 1);
    grid->addWidget(createDaysChoice(), 1, 0, Qt::AlignTop);
    grid->addWidget(createAcceleratedFrame(), 1, 1);
    grid->setRowStretch(2, 1);
    grid->addWidget(buttonRow(), 3, 0, 1, 2);

    // Every figure, list and result stands in one column of one width.
    const int width = m_boxes[PrincipalValue]->maximumWidth();
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_compounding, m_frequency, m_totalInterest, m_paymentsPerYear, m_daysInYear,
             m_interestSaved, m_yearsToFinal, m_eachPayment, m_scheduleInterest}) {
        control->setFixedWidth(width);
    }
    for (ResultBox* result : findChildren<ResultBox*>()) {
        result->setMinimumHeight(m_boxes[PrincipalValue]->sizeHint().height());
    }
    setEnterOrder({m_compounding, m_boxes[PrincipalValue], m_boxes[RateValue], m_boxes[YearsValue],
                   m_boxes[PaymentValue], m_frequency});
    for (QPushButton* button : buttonRow()->findChildren<QPushButton*>()) {
        button->installEventFilter(this);
    }
    // A press dragged off the button clicks nothing; a later click shows its failure again.
    connect(calculateButton(), &QPushButton::released, this, [this] {
        QTimer::singleShot(0, this, [this] { m_shownForCalculate = MortgageFailure::None; });
    });
}

QWidget* MortgageTablesFrame::createConventionalFrame() {
    auto* frame = new QGroupBox("Conventional Mortgage", this);
    m_compounding = new ChoiceList("MTCompPeriod", frame);
    m_boxes[PrincipalValue] = new InputField("MTInPrincipal", MoneyFormat, PrincipalValue, frame);
    m_boxes[RateValue] =
        new InputField("MTInRate", {BoxKind::Percentage, "###.000", 6}, RateValue, frame);
    m_boxes[RateValue]->setExtraDecimals(3);
    m_boxes[YearsValue] = new InputField("MTInTerm", {BoxKind::Years, "###", 5}, YearsValue, frame);
    m_boxes[PaymentValue] = new InputField("MTInMthPayment", MoneyFormat, PaymentValue, frame);
    m_totalInterest = new ResultBox("MTTotalPmts", MoneyFormat, frame);

    placeRows(new QGridLayout(frame), 0,
              {
                  {"Compound interest periods/yr.", m_compounding},
                  {"Principal amount of mortgage", m_boxes[PrincipalValue]},
                  {"Annual interest rate %", m_boxes[RateValue]},
                  {"Amortization period in years", m_boxes[YearsValue]},
                  {"Monthly principal and interest", m_boxes[PaymentValue]},
                  {"Total interest paid", m_totalInterest},
              });
    for (const int index : {PrincipalValue, RateValue, YearsValue, PaymentValue}) {
        connect(m_boxes[index], &InputField::figureStored, this,
                [this, index](Money value) { storeFigure(index, value); });
    }
    connect(m_compounding, &QComboBox::activated, this,
            [] { programState().inputBox.editedFlag = 1; });
    m_compounding->installEventFilter(this);
    return frame;
}

QWidget* MortgageTablesFrame::createAcceleratedFrame() {
    auto* frame = new QGroupBox("Accelerated Mortgage", this);
    m_frequency = new ChoiceList("MTFreqPmt", frame);
    m_paymentsPerYear = new ResultBox("MTNumPmts", {BoxKind::Number, "##", 2}, frame);
    m_daysInYear = new ResultBox("MTDaysInYear", {BoxKind::Number, "###.00", 0}, frame);
    m_interestSaved = new ResultBox("MTTotIntSaved", MoneyFormat, frame);
    m_yearsToFinal = new ResultBox("MTNumYrs", {BoxKind::Number, "##.00", 5}, frame);
    m_eachPayment = new ResultBox("MTPiPmt", MoneyFormat, frame);
    m_scheduleInterest = new ResultBox("MTTotIntPaid", MoneyFormat, frame);

    placeRows(new QGridLayout(frame), 0,
              {
                  {"Frequency/type of payment", m_frequency},
                  {"No. of payments each year", m_paymentsPerYear},
                  {"Number of days in year used ", m_daysInYear},
                  {"Interest saved v normal mtge", m_interestSaved},
                  {"No. of years to final payment", m_yearsToFinal},
                  {"Each payment. Principal + Int.", m_eachPayment},
                  {"Total interest paid", m_scheduleInterest},
              });
    connect(m_frequency, &QComboBox::activated, this,
            [] { programState().inputBox.editedFlag = 1; });
    m_frequency->installEventFilter(this);
    return frame;
}

QWidget* MortgageTablesFrame::createFindChoice() {
    m_find = makeOptionGroup("Select to", "MTFind", {"Principal", "Years", "Payment"},
                             [this](int i) { chooseUnknown(MortgageUnknown(i)); });
    const char* names[] = {"MTPrincipalOpt", "MTTermOpt", "MTPaymentOpt"};
    for (int i = 0; i < m_find.options.size(); ++i) {
        m_find.options[i]->setObjectName(names[i]);
    }
    addTitleEnd(m_find.box, "find:");
    return m_find.box;
}

QWidget* MortgageTablesFrame::createDaysChoice() {
    // The last option stands for no days choice; it is never the user's to pick.
    m_days = makeOptionGroup("Days in", "MTIRFactor", QStringList(mortgageDaysCaptions()) << "",
                             [this](int i) { m_mortgage.daysChoice = std::int16_t(i); });
    m_days.options.last()->hide();
    for (QRadioButton* option : m_days.options) {
        option->installEventFilter(this);
    }
    addTitleEnd(m_days.box, "year");
    return m_days.box;
}

bool MortgageTablesFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && !leavesTheWindow(static_cast<QFocusEvent*>(event)) &&
        isVisible()) {
        leaveChoice(watched);
    } else if (event->type() == QEvent::FocusIn && watched == calculateButton() &&
               !clicks(static_cast<QFocusEvent*>(event))) {
        // Reached by Tab or Enter: the next press of the button is an action of its own.
        m_shownForCalculate = MortgageFailure::None;
    } else if (event->type() == QEvent::KeyPress && watched == m_frequency &&
               !isEnterKey(static_cast<QKeyEvent*>(event))) {
        emptyClipboard();
    }
    return CalculatorFrame::eventFilter(watched, event);
}

void MortgageTablesFrame::leaveChoice(QObject* control) {
    if (m_days.options.contains(qobject_cast<QRadioButton*>(control))) {
        // A days option recalculates on every leaving, chosen anew or not.
        applyDaysChoice();
        computeOnLeaving();
        return;
    }
    // The buttons are watched for their focus coming in only: leaving one recalculates nothing.
    if (control != m_compounding && control != m_frequency) {
        return;
    }
    if (programState().inputBox.editedFlag == 1) {
        if (control == m_frequency) {
            applyDaysChoice();
        }
        computeOnLeaving();
    }
    emptyClipboard();
}

void MortgageTablesFrame::applyDefaults() {
    resetMortgage(m_mortgage);
    m_days.options[m_mortgage.daysChoice]->setChecked(true);
    m_find.options[int(MortgageUnknown::Payment)]->setChecked(true);
    chooseUnknown(MortgageUnknown::Payment);
    m_compounding->clear();
    m_compounding->addItems(mortgageCompoundings());
    m_compounding->setCurrentIndex(m_compounding->findText("Monthly"));
    for (const int index : {PrincipalValue, RateValue, YearsValue}) {
        m_boxes[index]->setValue(Money::fromDouble(m_mortgage.values[index]));
    }
    m_frequency->clear();
    m_frequency->addItems(mortgageFrequencies());
    m_frequency->setCurrentIndex(m_frequency->findText("Biweekly(acl)"));
    applyDaysChoice();
    compute();
    programState().inputBox.editedFlag = 0;
}

void MortgageTablesFrame::chooseUnknown(MortgageUnknown unknown) {
    m_unknown = unknown;
    const int found = valueIndexOf(unknown);
    for (const int index : {PrincipalValue, YearsValue, PaymentValue}) {
        m_boxes[index]->setLocked(index == found);
    }
    programState().inputBox.editedFlag = 0;
}

void MortgageTablesFrame::storeFigure(int index, Money value) {
    m_mortgage.values[index] = value.toDouble();
    computeOnLeaving();
}

void MortgageTablesFrame::applyDaysChoice() {
    ApplyDaysChoice(m_mortgage, m_frequency->currentText());
    const int chosen = m_mortgage.daysChoice;
    m_days.options[chosen]->setChecked(true);
    // The frequencies without days have no days to choose.
    for (int i = 0; i < MortgageState::NoDaysChoice; ++i) {
        m_days.options[i]->setEnabled(chosen != MortgageState::NoDaysChoice);
    }
}

void MortgageTablesFrame::computeOnLeaving() {
    const bool towardsCalculate = QApplication::focusWidget() == calculateButton();
    const MortgageFailure failure = compute();
    m_shownForCalculate = towardsCalculate ? failure : MortgageFailure::None;
}

MortgageFailure MortgageTablesFrame::compute(MortgageFailure alreadyShown) {
    MortgageFailure failure = MortgageFailure::None;
    runTrapped([this, alreadyShown, &failure] {
        programState().inputBox.editedFlag = 0;
        const MortgageOutcome outcome = MTCompute(
            m_mortgage, {m_unknown, m_compounding->currentText(), m_frequency->currentText()},
            programState().currencySymbol);
        const int found = valueIndexOf(m_unknown);
        m_boxes[found]->setText(outcome.foundBoxText);
        // The store follows the solved figure, so a box that is typed into again and cannot
        // keep its figure goes back to this one.
        try {
            programState().work.inputStore.at(found) = Money::fromDouble(m_mortgage.values[found]);
        } catch (const OverflowError&) {
            // Too large to keep: the box then goes back to its last figure that fitted.
        }
        const MortgageResultTexts& texts = outcome.results;
        m_totalInterest->setText(texts.totalInterest);
        m_paymentsPerYear->setText(texts.paymentsPerYear);
        m_daysInYear->setText(texts.daysInYear);
        m_interestSaved->setText(texts.interestSaved);
        m_yearsToFinal->setText(texts.yearsToFinal);
        m_eachPayment->setText(texts.eachPayment);
        m_scheduleInterest->setText(texts.scheduleInterest);
        failure = outcome.failure;
        if (failure != alreadyShown) {
            showFailure(failure);
        }
        return CalculationOutcome();
    });
    return failure;
}

void MortgageTablesFrame::showFailure(MortgageFailure failure) {
    switch (failure) {
        case MortgageFailure::None:
            return;
        case MortgageFailure::WrongEntry:
            showMessage(Message::WrongOrMissingEntry, window());
            return;
        case MortgageFailure::PaymentTooLarge:
        case MortgageFailure::PaymentTooSmall:
            break;
    }
    const auto showPaymentMessage = [this, failure] {
        auto* box = new QMessageBox(QMessageBox::NoIcon, "Mortgage tables",
                                    mortgageFailureText(failure), QMessageBox::Ok, window());
        box->setObjectName("MTPaymentMessage");
        execHeld(box);
        m_boxes[PaymentValue]->setFocus(Qt::OtherFocusReason);
    };
    if (pressUnderWay()) {
        afterPointerRelease(window(), showPaymentMessage);
    } else {
        showPaymentMessage();
    }
}

MortgageResultTexts MortgageTablesFrame::resultTexts() const {
    return {m_totalInterest->text(),   m_paymentsPerYear->text(), m_daysInYear->text(),
            m_interestSaved->text(),   m_yearsToFinal->text(),    m_eachPayment->text(),
            m_scheduleInterest->text()};
}

CalculationOutcome MortgageTablesFrame::calculate() {
    compute(std::exchange(m_shownForCalculate, MortgageFailure::None));
    const MortgageBlockTexts texts = {
        m_compounding->currentText(),
        m_boxes[PrincipalValue]->text(),
        m_boxes[RateValue]->text(),
        m_boxes[YearsValue]->text(),
        m_boxes[PaymentValue]->text(),
        m_frequency->currentText(),
        resultTexts(),
    };
    return appendMortgageBlock(texts, programState().currencySymbol, programState().work,
                               programState().chart);
}

void MortgageTablesFrame::help() {
    showMortgageHelp(programState().work);
}
