#include "ui/workspace/pension_growth_frame.h"

#include "calc/pension_growth.h"
#include "state/program_state.h"
#include "ui/widgets/input_field.h"

PensionGrowthFrame::PensionGrowthFrame(QPlainTextEdit* results, QWidget* parent)
    : CalculatorFrame("PG", results, parent) {
    const BoxFormat money{BoxKind::Money, "####,,###.00", 13};
    const BoxFormat percentage{BoxKind::Percentage, "###.00", 6};
    const std::pair<const char*, BoxFormat> boxes[] = {
        {"PGInCurrBalance", money},         {"PGInCurrAnnSalary", money},
        {"PGInAnnContribRate", percentage}, {"PGInCompAnnContribRate", percentage},
        {"PGInEstSalIncrease", percentage}, {"PGInAnnIntGrowthRate", percentage},
        {"PGInEstAnnFlatRate", percentage}, {"PGInNumYearsToRetire", {BoxKind::Years, "###", 3}},
    };
    for (int i = 0; i < 8; ++i) {
        m_boxes[i] = new InputField(boxes[i].first, boxes[i].second, i + 1, this);
        m_boxes[i]->setDeleteEmptiesBox(true);
    }
    emptyReportOnFirstKey({m_boxes.begin(), m_boxes.end()});
    buildPage({
        {"Current balance in account", m_boxes[0]},
        {"My current annual salary", m_boxes[1]},
        {"My annual contribution rate %", m_boxes[2]},
        {"Company annual contribution rate %", m_boxes[3]},
        {"Estimated annual salary increase %", m_boxes[4]},
        {"Annual interest/growth rate %", m_boxes[5]},
        {"Estimated annual inflation rate %", m_boxes[6]},
        {"Number of years to retirement", m_boxes[7]},
    });
}

void PensionGrowthFrame::applyDefaults() {
    const int defaults[] = {0, 40000, 4, 4, 4, 10, 0, 25};
    for (int i = 0; i < 8; ++i) {
        m_boxes[i]->setValue(Money::fromInteger(defaults[i]));
    }
}

CalculationOutcome PensionGrowthFrame::calculate() {
    const PensionGrowthBoxes boxes = {
        m_boxes[0]->text(), m_boxes[1]->text(), m_boxes[2]->text(), m_boxes[3]->text(),
        m_boxes[4]->text(), m_boxes[5]->text(), m_boxes[6]->text(), m_boxes[7]->text(),
    };
    return calculatePensionGrowth(boxes, programState().work, programState().chart);
}

void PensionGrowthFrame::help() {
    showPensionGrowthHelp(programState().work);
}
