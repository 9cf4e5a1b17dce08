#pragma once

#include "state/program_state.h"

// Most calculations one comparing report holds.
inline constexpr int MaxComparisons = 10;

// Once the report holds MaxComparisons calculations, the next Calculate starts a new report and a
// new series: ReportTexts element 1 is emptied and ComparisonCount set back to 0. Returns whether
// that happened.
bool endSeriesAtLimit(WorkWindowState& work);
