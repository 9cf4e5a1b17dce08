#include "ui/workspace/calculator_frame.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>
#include <exception>

#include "state/program_state.h"
#include "ui/deferred/printing.h"
#include "ui/widgets/button_widths.h"
#include "ui/widgets/choice_list.h"
#include "ui/widgets/dialogs.h"
#include "ui/widgets/input_field.h"
#include "ui/widgets/out_of_memory.h"

int OptionGroup::selected() const {
    for (int i = 0; i < options.size(); ++i) {
        if (options[i]->isChecked()) {
            return i;
        }
    }
    return -1;
}

CalculatorFrame::CalculatorFrame(const QString& prefix, QPlainTextEdit* results, QWidget* parent)
    : QFrame(parent), m_results(results), m_buttonRow(new QWidget(this)) {
    auto* row = new QHBoxLayout(m_buttonRow);
    row->setContentsMargins(0, 0, 0, 0);
    auto addButton = [&](const QString& role, const QString& caption, std::function<void()> act) {
        auto* button = new QPushButton(caption, m_buttonRow);
        button->setObjectName(prefix + role);
        // An access key clicks without moving the focus; taking it first lets the box being
        // left store its figure before the button acts.
        connect(button, &QPushButton::clicked, this, [button, act] {
            button->setFocus(Qt::ShortcutFocusReason);
            act();
        });
        row->addWidget(button);
        return button;
    };
    m_calculate = addButton("Calculate", "&Calculate", [this] { onCalculate(); });
    QPushButton* print = addButton("Print", "&Print", [this] { onPrint(); });
    QPushButton* help = addButton("Help", "&Help", [this] { onHelp(); });
    matchButtonWidths({m_calculate, print, help});
    row->addStretch();
}

QList<QLabel*> CalculatorFrame::buildPage(const QList<FrameRow>& rows,
                                          const QList<QWidget*>& below) {
    auto* grid = new QGridLayout(this);
    QList<QLabel*> labels = placeRows(grid, 0, rows);
    int row = int(rows.size());
    for (QWidget* widget : below) {
        grid->addWidget(widget, row++, 0, 1, 2);
    }
    grid->setRowStretch(row, 1);
    grid->addWidget(buttonRow(), row + 1, 0, 1, 2);
    QList<QWidget*> order;
    for (const FrameRow& each : rows) {
        order << each.control;
    }
    setEnterOrder(order);
    return labels;
}

QList<QLabel*> CalculatorFrame::placeRows(QGridLayout* grid, int firstRow,
                                          const QList<FrameRow>& rows) {
    QList<QLabel*> labels;
    int row = firstRow;
    for (const FrameRow& each : rows) {
        auto* label = new QLabel(each.caption, grid->parentWidget());
        grid->addWidget(label, row, 0);
        grid->addWidget(each.control, row++, 1);
        labels << label;
    }
    return labels;
}

void CalculatorFrame::setEnterOrder(const QList<QWidget*>& controls) {
    QList<QWidget*> order;
    for (QWidget* control : controls) {
        if (qobject_cast<InputField*>(control) != nullptr ||
            qobject_cast<ChoiceList*>(control) != nullptr) {
            order << control;
        }
    }
    m_enterOrder = order;
    order << m_calculate;
    for (int i = 0; i + 1 < order.size(); ++i) {
        if (auto* box = qobject_cast<InputField*>(order[i])) {
            box->setNext(order[i + 1]);
        } else {
            qobject_cast<ChoiceList*>(order[i])->setNext(order[i + 1]);
        }
    }
}

QList<QWidget*> CalculatorFrame::tabOrder() const {
    QList<QWidget*> order = m_enterOrder;
    for (QRadioButton* option : findChildren<QRadioButton*>()) {
        order << option;
    }
    for (QPushButton* button : m_buttonRow->findChildren<QPushButton*>()) {
        order << button;
    }
    return order;
}

OptionGroup CalculatorFrame::makeOptionGroup(const QString& title, const QString& name,
                                             const QStringList& captions,
                                             std::function<void(int)> clicked) {
    OptionGroup group;
    group.box = new QGroupBox(title, this);
    auto* column = new QVBoxLayout(group.box);
    for (int i = 0; i < captions.size(); ++i) {
        auto* option = new QRadioButton(captions[i], group.box);
        option->setObjectName(QString("%1_%2").arg(name).arg(i));
        connect(option, &QRadioButton::clicked, this, [clicked, i] { clicked(i); });
        column->addWidget(option);
        group.options << option;
    }
    return group;
}

void CalculatorFrame::showReport() {
    m_results->setPlainText(programState().work.reportTexts[1]);
}

void CalculatorFrame::emptyReport() {
    programState().work.reportTexts[1].clear();
    m_results->clear();
}

void CalculatorFrame::emptyReportOnFirstKey(const QList<InputField*>& boxes) {
    for (InputField* box : boxes) {
        box->setFirstKeyHook([this] { emptyReport(); });
    }
}

void CalculatorFrame::runTrapped(const std::function<CalculationOutcome()>& action) {
    // A failure leaves the state as it was before the action, so nothing half-built remains to
    // be shown or to fail again. The copy shares the tables and texts until the action writes
    // them, so keeping it costs next to nothing.
    WorkWindowState& work = programState().work;
    const WorkWindowState before = work;
    const ChartHandOver chartBefore = programState().chart;
    CalculationOutcome outcome;
    try {
        outcome = action();
    } catch (const std::bad_alloc&) {
        work = before;
        programState().chart = chartBefore;
        tellOutOfMemory(window());
        return;
    } catch (const std::exception&) {
        work = before;
        programState().chart = chartBefore;
        showMessage(Message::WrongOrMissingEntry, window());
        return;
    }
    if (outcome.resultsText) {
        m_results->setPlainText(*outcome.resultsText);
    }
    for (const Message message : outcome.messages) {
        showMessage(message, window());
    }
}

void CalculatorFrame::onCalculate() {
    programState().inputBox.editedFlag = 0;
    runTrapped([this] { return calculate(); });
}

void CalculatorFrame::onPrint() {
    if (m_results->toPlainText().isEmpty()) {
        showMessage(Message::NoDataToPrintCalculate, window());
        return;
    }
    // The tenth comparison empties the report while Results still shows all ten: print what
    // the user sees rather than an empty page.
    std::array<QString, 4>& texts = programState().work.reportTexts;
    const bool onlyShown = texts[1].isEmpty() && texts[2].isEmpty();
    if (onlyShown) {
        texts[2] = m_results->toPlainText();
    }
    if (PrintingModule* printing = printingModule(window())) {
        printing->printReport(window());
    }
    if (onlyShown) {
        texts[2].clear();
    }
}

void CalculatorFrame::onHelp() {
    help();
    showReport();
}
