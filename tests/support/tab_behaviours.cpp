#include "tab_behaviours.h"

#include "workspace_driver.h"

QStringList TabBehaviour::boxes() const {
    const QStringList lists = {"MTCompPeriod", "MTFreqPmt", "IGInMonthsYrs"};
    QStringList boxes;
    for (const QString& name : enterChain) {
        if (!lists.contains(name) && name != calculate()) {
            boxes << name;
        }
    }
    return boxes;
}

const QList<TabBehaviour>& tabBehaviours() {
    static const QList<TabBehaviour> tabs = {
        {"pension growth",
         WorkspaceDriver::PensionGrowthTab,
         "PG",
         {"PGInCurrBalance", "PGInCurrAnnSalary", "PGInAnnContribRate", "PGInCompAnnContribRate",
          "PGInEstSalIncrease", "PGInAnnIntGrowthRate", "PGInEstAnnFlatRate",
          "PGInNumYearsToRetire", "PGCalculate"},
         {"PGInCurrBalance", "PGInCurrAnnSalary", "PGInAnnContribRate", "PGInCompAnnContribRate",
          "PGInEstSalIncrease", "PGInAnnIntGrowthRate", "PGInEstAnnFlatRate",
          "PGInNumYearsToRetire"}},
        {"mortgage tables",
         WorkspaceDriver::MortgageTablesTab,
         "MT",
         {"MTCompPeriod", "MTInPrincipal", "MTInRate", "MTInTerm", "MTInMthPayment", "MTFreqPmt",
          "MTCalculate"},
         {}},
        {"invested growth",
         WorkspaceDriver::InvestedGrowthTab,
         "IG",
         {"IGInBegBal", "IGInEachContrib", "IGInMonthsYrs", "IGInIntGrowthRate",
          "IGInAnnContribRate", "IGInAnninFlatRate", "IGInYearsInvested", "IGCalculate"},
         {"IGInBegBal", "IGInEachContrib", "IGInIntGrowthRate", "IGInAnnContribRate",
          "IGInAnninFlatRate", "IGInYearsInvested"}},
        {"retired income",
         WorkspaceDriver::RetiredIncomeTab,
         "RI",
         {"RIInCurrValue", "RIInAnnIntGrowthRate", "RIInAnnIncWDrawnRate", "RIInTimeInYrs",
          "RICalculate"},
         {"RIInCurrValue", "RIInAnnIntGrowthRate", "RIInAnnIncWDrawnRate", "RIInTimeInYrs"}},
        {"compound gain",
         WorkspaceDriver::CompoundGainTab,
         "CG",
         {"CGInCostofInvest", "CGInValueNow", "CGInNumOfYrs", "CGInNameOfInvest", "CGCalculate"},
         {}},
        {"capital required",
         WorkspaceDriver::CapitalRequiredTab,
         "CR",
         {"CRInCapitalReq", "CRInIntGrowthRate", "CRInTimeInYrs", "CRCalculate"},
         {"CRInCapitalReq", "CRInIntGrowthRate", "CRInTimeInYrs"}},
    };
    return tabs;
}
