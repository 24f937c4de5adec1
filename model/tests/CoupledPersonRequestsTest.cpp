// The coupled return's requests that reach the persons' own operations:
// the recalculation hook, status values, lookups, filing outcome,
// preparer details, amended returns and last year's import.

#include "model/tests/CoupleTestSupport.h"

namespace {

class CoupledPersonRequestsTest : public CoupleTest {};

TEST_F(CoupledPersonRequestsTest, RecalculateAnswersWhatTheInstalledRecalculationAnswers) {
    CTaxDataYear2004 ret;
    EXPECT_EQ(ret.Recalculate(-1, nullptr), 0) << "nothing installed";

    std::vector<int> hints;
    ReturnRecalculator previous = SetReturnRecalculator([&hints](CTaxDataYear2004&, int hint, CTaxData_Form*) {
        hints.push_back(hint);
        return 3;
    });
    EXPECT_EQ(ret.Recalculate(0, nullptr), 3);
    EXPECT_EQ(ret.Recalculate(-1, nullptr), 3);
    EXPECT_EQ(hints, (std::vector<int>{0, -1}));
    SetReturnRecalculator(previous);
    EXPECT_EQ(ret.Recalculate(-1, nullptr), 0);
}

}  // namespace
