#pragma once
// The benefit estimates the summary form shows: the Canada child benefit
// and the GST/HST credit that the return is expected to bring. Plain
// functions without state; negative results are raised to 0.

// province is not used (the federal benefit only); children by age group;
// disabledChildren: dependants under 18 eligible for the disability amount.
double EstimateCanadaChildBenefit(int province, int childrenUnder6, int children6To17, int disabledChildren,
                                  double adjustedFamilyNetIncome);

// children: further children beyond an eligible dependant (below 0 counts
// as 0).
double EstimateGstHstCredit(double ownIncome, bool hasSpouse, double spouseIncome, bool eligibleDependant,
                            int children);
