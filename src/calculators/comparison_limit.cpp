#include "calculators/comparison_limit.h"

bool endSeriesAtLimit(WorkWindowState& work) {
    if (work.comparisonCount < MaxComparisons) {
        return false;
    }
    work.reportTexts[1].clear();
    work.comparisonCount = 0;
    return true;
}
