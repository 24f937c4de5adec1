#include "calc/SummaryFormEstimates.h"

#include <algorithm>

namespace {

// The benefit-year figures the estimates use, one a row with its source.
// The child benefit and the GST/HST credit of the July 2018 to June 2019
// benefit year, as the summary form's estimates are defined.
struct Figure {
    double value;
    const char* source;
};

const Figure kCcbUnder6 = {6496, "CCB July 2018 - June 2019: maximum $6,496 per child under 6"};
const Figure kCcb6To17 = {5481, "CCB July 2018 - June 2019: maximum $5,481 per child aged 6 to 17"};
const Figure kCcbThreshold1 = {30450, "CCB July 2018 - June 2019: first reduction above $30,450 of adjusted family net income"};
const Figure kCcbThreshold2 = {65975, "CCB July 2018 - June 2019: second reduction above $65,975 of adjusted family net income"};
const Figure kCcbDisability = {2771, "Child disability benefit July 2018 - June 2019: maximum $2,771 per child"};
// Reduction rates by number of children (1, 2, 3, 4 or more).
const double kCcbRate1[] = {0.07, 0.135, 0.19, 0.23};   // CCB: rates between the two thresholds
const double kCcbRate2[] = {0.032, 0.057, 0.08, 0.095}; // CCB: rates above the second threshold
const double kCdbRate[] = {0.032, 0.057};               // child disability benefit: 1 child, 2 or more

const Figure kGstBase = {284, "GST/HST credit July 2018 - June 2019: $284 for the individual and for a spouse or eligible dependant"};
const Figure kGstChild = {149, "GST/HST credit July 2018 - June 2019: $149 per child under 19; single supplement up to $149"};
const Figure kGstSupplementBase = {9209, "GST/HST credit July 2018 - June 2019: single supplement phased in at 2% above $9,209"};
const Figure kGstThreshold = {36976, "GST/HST credit July 2018 - June 2019: reduced by 5% of family net income above $36,976"};
constexpr double kGstSupplementRate = 0.02;
constexpr double kGstReductionRate = 0.05;

}  // namespace

double EstimateCanadaChildBenefit(int /*province*/, int childrenUnder6, int children6To17, int disabledChildren,
                                  double income) {
    const int n = childrenUnder6 + children6To17;
    if (n <= 0)
        return 0.0;
    const double base = kCcbUnder6.value * childrenUnder6 + kCcb6To17.value * children6To17;
    const int rateIndex = std::min(n, 4) - 1;
    double reduction = 0.0;
    if (income > kCcbThreshold1.value) {
        reduction = std::min(income - kCcbThreshold1.value, kCcbThreshold2.value - kCcbThreshold1.value) *
                    kCcbRate1[rateIndex];
        if (income > kCcbThreshold2.value)
            reduction += (income - kCcbThreshold2.value) * kCcbRate2[rateIndex];
    }
    const double benefit = std::max(base - reduction, 0.0);
    double disability = 0.0;
    if (disabledChildren > 0) {
        const double rate = kCdbRate[disabledChildren == 1 ? 0 : 1];
        disability = std::max(kCcbDisability.value * disabledChildren -
                                  std::max(income - kCcbThreshold2.value, 0.0) * rate,
                              0.0);
    }
    return benefit + disability;
}

double EstimateGstHstCredit(double income, bool hasSpouse, double spouseIncome, bool eligibleDependant,
                            int children) {
    double spousePart = 0.0, dependantPart = 0.0, childPart = 0.0, supplement = 0.0;
    if (hasSpouse) {
        spousePart = kGstBase.value;
        childPart = kGstChild.value * children;
    } else if (eligibleDependant) {
        dependantPart = kGstBase.value;
        childPart = kGstChild.value * std::max(children, 0);
    }
    if (!hasSpouse) {
        supplement = children > 0 ? kGstChild.value
                                  : std::min(std::max(income - kGstSupplementBase.value, 0.0) * kGstSupplementRate,
                                             kGstChild.value);
    }
    const double reduction = std::max(income + spouseIncome - kGstThreshold.value, 0.0) * kGstReductionRate;
    return std::max(kGstBase.value + spousePart + dependantPart + childPart + supplement - reduction, 0.0);
}
