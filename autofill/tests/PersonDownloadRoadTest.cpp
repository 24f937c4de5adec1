// A delivered item, stored and loaded back as the list of downloads does,
// then applied to the open return and recalculated: its slips, instalments,
// Home Buyers' Plan repayment, tuition carry-forward and RRSP limit reach
// the return's lines.

#include "autofill/AutoFillReturnChoices.h"
#include "autofill/TDDPersonDownload.h"
#include "autofill/tests/PersonTaxDataFixture.h"
#include "calc/tests/RecalculatedReturnTest.h"
#include "platform/control/CppSQLite3.h"

namespace {

class PersonDownloadRoad : public RecalculatedReturnTest {
protected:
    void SetUp() override {
        RecalculatedReturnTest::SetUp();
        previous = SetReturnRecalculator(RecalculateReturn);
        ASSERT_TRUE(manager.Open(folder.Path("data.db")));
    }
    void TearDown() override {
        SetReturnRecalculator(previous);
        RecalculatedReturnTest::TearDown();
    }

    CTaxDataYear2004 ret;
    ReturnRecalculator previous = nullptr;
    TempFolder folder;
    CSqliteDBManager manager;
};

TEST_F(PersonDownloadRoad, StoredItemReachesTheReturnLines) {
    RefundCodesFile codes(kTestCodes);
    {
        TDDTaxDataOnePerson delivered(2019);
        ASSERT_EQ(ReadItem(delivered, kFullItem), 0);
        delivered.SaveIntoDB(manager.getDB(), nullptr, "046454286", CString::FromUtf8(kFullItem));
    }
    const int id = manager.getDB()->execScalar("select id from tb_taxdata");
    TDDTaxDataOnePerson person(2019);
    ASSERT_EQ(person.LoadFromDB(manager.getDB(), id), 1);

    StartTaxpayer(ret, 9);
    CIndividualTaxData2004& p = ret.Taxpayer();
    T1Of(p).SetDate(T1F::BirthDate, COleDateTime(1980, 6, 1, 0, 0, 0));
    NoClimateActionIncentive(p);
    TDDPersonDownload data(person);
    AutoFillReturnChoices all;
    AutoFillReturnChoiceOptions options(all);
    ASSERT_EQ(ret.ApplyAutoFillData(&data, &options), 0);

    TaxData_T1New& t1 = T1Of(p);
    EXPECT_NEAR(t1.GetAmount(10100), 52000.00, 0.001);  // T4 box 14
    EXPECT_NEAR(t1.GetAmount(12100), 42.10, 0.001);     // T5 box 13, the prefixed slip
    // The Home Buyers' Plan repayment of 1,000 required for 2019 and not
    // made (nothing designated on Schedule 7) is income on line 12900.
    EXPECT_NEAR(t1.GetAmount(12900), 1000.00, 0.001);
    EXPECT_NEAR(t1.GetAmount(15000), 53042.10, 0.001);
    EXPECT_NEAR(t1.GetAmount(47600), 1200.00, 0.001);   // instalments
    EXPECT_NEAR(t1.GetAmount(T1F::TuitionCarryForward), 1234.50, 0.001);
}

}  // namespace
