#pragma once
// The summary form (type 93): each person's digest of the return, refilled
// from the person's forms at the end of every recalculation pass, with the
// estimates of the benefits the return will bring.

class CIndividualTaxData2004;
class CalcEnvironment;

// Whether the person would receive the child benefit and the GST/HST
// credit estimated on the summary. Needs a T1 (false without).
bool IsEligibleForBenefitEstimates(CIndividualTaxData2004& person);

// Refills the person's summary form; nothing without one. partner: the
// other person of a coupled return, else null. isSpouse: the person is the
// couple's spouse; with equal adjusted incomes the family's estimates go
// to the taxpayer, so they are counted once. The clock of the dates comes
// from env.
void FillSummaryForm(CIndividualTaxData2004& person, CIndividualTaxData2004* partner, bool isSpouse,
                     const CalcEnvironment& env);
