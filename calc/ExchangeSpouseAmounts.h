#pragma once
// The amounts that move between the spouses of a coupled return after each
// calculation stage: identity and the pension-split election (stage 0), the
// spouse block and the spousal-plan form (1), net and taxable income (2),
// the transfers of Schedule 2 (3), the Canada workers benefit (4). Every
// move goes both ways: each person's form receives the other's value.
//
// Where the two persons' forms disagree and one must win (the T1032 roles
// and the elected split), the form just edited wins; without such an edit
// the taxpayer's does. So a saved return gives the same figures whichever
// person is in view.

#include "calc/Recalculate.h"

void ExchangeSpouseAmounts(const RecalculationTarget& target, int stage, const CTaxData_Form* changed);
