#pragma once

#include <QString>

struct ChartHandOver;
struct WorkWindowState;

// The table of the report the last Calculate left, as CSV (core/csv_writer.h): a header row, then
// one row per year, period or comparison as the report lists them, and the totals row where the
// report has one, its first field "Total". Figures keep all four decimals of the state they come
// from; percentages are in percent. Empty when that calculator has no table to give.

QString pensionGrowthCsv(const WorkWindowState& work);
QString capitalRequiredCsv(const WorkWindowState& work);
QString retiredIncomeCsv(const WorkWindowState& work);
// The period table of a complete calculation, or the totals of each comparison.
QString investedGrowthCsv(const WorkWindowState& work, const ChartHandOver& chart);
// One row per comparison that gave a result.
QString compoundGainCsv(const WorkWindowState& work, const ChartHandOver& chart);
// One row per mortgage compared, with the figures its block shows.
QString mortgageTablesCsv(const WorkWindowState& work, const ChartHandOver& chart);
