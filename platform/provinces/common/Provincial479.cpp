#include "platform/provinces/common/Provincial479.h"

#include "platform/provinces/common/ProvincialTaxCalculator.h"

double AnswerCredits(ProvincialFigures figures, const std::vector<bool>& answers)
{
    double total = 0;
    const FigureRows rows = FindFigures(figures, Fig::AnswerCredit);
    for (size_t i = 0; i < rows.size() && i < answers.size(); ++i)
        if (answers[i])
            total += rows[i]->a;
    return RoundCents(total);
}
