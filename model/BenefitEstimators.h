#pragma once
// Annual estimates of the Canada child benefit and the GST/HST credit that
// the summary form shows. Free functions without state; the figures are in
// BenefitFigures.inc, one row each with its source.

namespace benefit {
enum class Figure {
#define BENEFIT(name, value, source) name,
#include "model/BenefitFigures.inc"
#undef BENEFIT
};
double Value(Figure f);
const char* Source(Figure f);
int FigureCount();
}  // namespace benefit

// Child benefit plus the child disability benefit for a year. The province
// is not used (provincial child benefits are not estimated).
double EstimateCanadaChildBenefit(int province, int childrenUnder6, int children6To17, int disabledChildren,
                                  double adjustedFamilyNetIncome);

// GST/HST credit for a year.
double EstimateGstHstCredit(double ownIncome, bool hasSpouse, double spouseIncome, bool eligibleDependant,
                            int children);
