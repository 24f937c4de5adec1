// A transmission file's record imported into a new return: the identity,
// the mailing address, the spouse data and one statement per record.

#include <gtest/gtest.h>

#include "model/TaxDataYear2004.h"
#include "model/TaxFileInfo.h"
#include "model/tests/ModelTestSupport.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/T1Fields.h"

namespace {

class ImportTaxFileTest : public ModelTest {
protected:
    // Anne Lavoie of Ottawa, married to Marc.
    static TaxFileInfoStruct Filer() {
        TaxFileInfoStruct info;
        info.strFirstName = "Anne";
        info.strLastName = "Lavoie";
        info.strSIN = "046454286";
        info.strDOB = "19800304";
        info.nMarital = 1;
        info.nLanguage = 2;
        info.nCitizen = 2;
        info.strTaxProvince = "ON";
        info.strAddress = "12 Main St";
        info.strCity = "Ottawa";
        info.strProvince = "ON";
        info.strPostalCode = "K1A0B1";
        info.strPhone = "6135550123";
        info.strSpouseFirstName = "Marc";
        info.strSpouseSIN = "527000210";
        return info;
    }
    static SFDInfoStruct Record(int kind, const char* name) {
        SFDInfoStruct r;
        r.nBusinessType = kind;
        r.strName = name;
        r.strAddress = "40 Elm St";
        r.strPostalCode = "K1S2B2";
        r.strIndustryCode = "531111";
        r.strPartnershipID = "PART0001";
        r.strTaxShelterID = "TS000001";
        r.strGSTNumber = "123456789RT0001";
        r.fPercent = 60.0f;
        r.strStartDate = "20190101";
        r.strEndDate = "20191231";
        return r;
    }
    CFieldForm& T1() { return Fields(ret.Taxpayer().GetForm(kFormT1)); }
    std::vector<const STRUCT_FORM_ITEM*> Statements() {
        std::vector<const STRUCT_FORM_ITEM*> out;
        for (const auto& e : ret.Taxpayer().Forms())
            if (e->formType == kFormT776 || e->formType == kFormT2125 || e->formType == kFormT2121 ||
                e->formType == kFormT2042 || e->formType == kFormT1163 || e->formType == kFormT1273)
                out.push_back(e.get());
        return out;
    }

    CTaxDataYear2004 ret;
};

TEST_F(ImportTaxFileTest, TheFilerAndTheSpouseLandOnTheT1OfANewSingleReturn) {
    ret.ImportTaxFile(Filer());
    EXPECT_FALSE(ret.IsCoupled());
    EXPECT_EQ(ret.Taxpayer().GetProvince(), 9);
    CFieldForm& t1 = T1();
    EXPECT_EQ(t1.GetText(T1F::FirstName), CString("Anne"));
    EXPECT_EQ(t1.GetText(T1F::LastName), CString("Lavoie"));
    EXPECT_EQ(t1.GetText(T1F::SIN), CString("046454286"));
    EXPECT_EQ(t1.GetDate(T1F::BirthDate), COleDateTime(1980, 3, 4, 0, 0, 0));
    EXPECT_EQ(t1.GetInt(T1F::MaritalStatus), MARITAL_MARRIED);
    EXPECT_EQ(t1.GetText(T1F::SpouseFirstName), CString("Marc"));
    EXPECT_TRUE(t1.GetText(T1F::SpouseLastName).IsEmpty());
    EXPECT_EQ(t1.GetText(T1F::SpouseSIN), CString("527000210"));
    EXPECT_EQ(t1.GetText(T1F::Address), CString("12 Main St"));
    EXPECT_EQ(t1.GetText(T1F::City), CString("Ottawa"));
    EXPECT_EQ(t1.GetText(T1F::MailProvince), CString("ON"));
    EXPECT_EQ(t1.GetText(T1F::PostalCode), CString("K1A 0B1"));
    EXPECT_EQ(t1.GetText(T1F::Phone), CString("(613)-5550123"));
    EXPECT_EQ(t1.GetInt(T1F::Language), 1) << "CRA code 2 is French";
    EXPECT_EQ(t1.GetInt(T1F::CitizenAnswer), 2) << "CRA code 2 is the answer no";
    EXPECT_EQ(ret.Dependants().GetAt(11) != nullptr, true) << "twelve dependant slots";
    EXPECT_TRUE(Statements().empty());
}

TEST_F(ImportTaxFileTest, CodesTheFilesCarryMapOntoTheT1sOwnValues) {
    struct Case {
        int marital, language, citizen;
        const char* phone;
        const char* postal;
        int maritalIndex, t1Language, t1Citizen;
        const char* t1Phone;
        const char* t1Postal;
    };
    const Case cases[] = {
        {0, 0, 0, "", "K1A", MARITAL_MARRIED, 0, 0, "(000)-0000000", ""},
        {2, 1, 1, "613555012", "K1A0B", MARITAL_COMMON_LAW, 0, 1, "(000)-0000000", ""},
        {6, 2, 2, "6135550123x", "K1A0B1", MARITAL_SINGLE, 1, 2, "(613)-5550123", "K1A 0B1"},
        {9, 7, 3, "6135550123", "k1a0b1", MARITAL_MARRIED, 0, 0, "(613)-5550123", "k1a 0b1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marital);
        TaxFileInfoStruct info = Filer();
        info.nMarital = c.marital;
        info.nLanguage = c.language;
        info.nCitizen = c.citizen;
        info.strPhone = c.phone;
        info.strPostalCode = c.postal;
        ret.FreeAllData();
        ret.ImportTaxFile(info);
        CFieldForm& t1 = T1();
        EXPECT_EQ(t1.GetInt(T1F::MaritalStatus), c.maritalIndex);
        EXPECT_EQ(t1.GetInt(T1F::Language), c.t1Language);
        EXPECT_EQ(t1.GetInt(T1F::CitizenAnswer), c.t1Citizen);
        EXPECT_EQ(t1.GetText(T1F::Phone), CString(c.t1Phone));
        EXPECT_EQ(t1.GetText(T1F::PostalCode), CString(c.t1Postal));
    }
}

TEST_F(ImportTaxFileTest, EachRecordGivesTheStatementOfItsKindWithItsIdentification) {
    TaxFileInfoStruct info = Filer();
    info.nSFDCount = 6;
    info.sfd[0] = Record(1, "Elm Duplex");
    info.sfd[1] = Record(3, "Lavoie Consulting");
    info.sfd[2] = Record(2, "Lavoie Bakery");
    info.sfd[3] = Record(4, "Boat");
    info.sfd[4] = Record(9, "Unknown kind");
    info.sfd[5] = Record(6, "Farm");
    SFDInfoStruct& pro = info.sfd[1];
    pro.nPartners = 6;
    for (int i = 0; i < 6; ++i) {
        pro.partners[i].strFirstName = CString("First") + CString(char('1' + i));
        pro.partners[i].strLastName = CString("Last") + CString(char('1' + i));
        pro.partners[i].fPercent = 5.0f * static_cast<float>(i + 1);
    }
    ret.ImportTaxFile(info);

    const auto statements = Statements();
    ASSERT_EQ(statements.size(), 5u) << "kind 9 makes none";
    EXPECT_EQ(statements[0]->formType, kFormT776);
    EXPECT_EQ(statements[1]->formType, kFormT2125);
    EXPECT_EQ(statements[2]->formType, kFormT2125);
    EXPECT_EQ(statements[3]->formType, kFormT2121);
    EXPECT_EQ(statements[4]->formType, kFormT1163) << "an AgriStability record";
    EXPECT_EQ(statements[1]->id, statements[0]->id + 1) << "the T2125 takes the next id";
    for (const STRUCT_FORM_ITEM* s : statements) EXPECT_EQ(s->shareId, 0);

    CFieldForm& rental = Fields(statements[0]->form);
    EXPECT_EQ(rental.GetText(40), CString("531111"));
    EXPECT_EQ(rental.GetText(1), CString("40 Elm St"));
    EXPECT_EQ(rental.GetText(60), CString("K1S 2B2"));
    EXPECT_EQ(rental.GetText(44), CString("PART0001"));
    EXPECT_EQ(rental.GetText(46), CString("TS000001"));
    EXPECT_EQ(rental.GetText(48), CString("123456789RT0001"));
    EXPECT_DOUBLE_EQ(rental.GetAmount(3), 60.0);
    EXPECT_EQ(rental.GetDate(42), COleDateTime(2019, 1, 1, 0, 0, 0));
    EXPECT_EQ(rental.GetDate(43), COleDateTime(2019, 12, 31, 0, 0, 0));

    CFieldForm& professional = Fields(statements[1]->form);
    EXPECT_EQ(professional.GetInt(61), 1) << "professional";
    EXPECT_EQ(Fields(statements[2]->form).GetInt(61), 0) << "business";
    EXPECT_EQ(professional.GetText(1), CString("Lavoie Consulting"));
    EXPECT_EQ(professional.GetText(41), CString("40 Elm St"));
    EXPECT_DOUBLE_EQ(professional.GetAmount(45), 60.0);
    // The statement has three partner lines: the first three partners.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(professional.GetText(51, i), pro.partners[i].strFirstName);
        EXPECT_EQ(professional.GetText(50, i), pro.partners[i].strLastName);
        EXPECT_DOUBLE_EQ(professional.GetAmount(52, i), 5.0 * (i + 1));
    }
    EXPECT_DOUBLE_EQ(professional.GetAmount(8299), 0.0) << "no amounts are carried";
}

// The provinces whose own AgriStability form is the T1273 still get a
// T1163 from a transmitted record, in their province, so the imported
// return can be filed.
TEST_F(ImportTaxFileTest, AgriStabilityRecordMakesAT1163ThatDoesNotBlockFiling) {
    for (const char* province : {"AB", "ON", "PE", "SK", "MB"}) {
        SCOPED_TRACE(province);
        TaxFileInfoStruct info = Filer();
        info.strTaxProvince = province;
        info.strProvince = province;
        info.nSFDCount = 1;
        info.sfd[0] = Record(6, "Farm");
        ret.FreeAllData();
        ret.ImportTaxFile(info);
        ASSERT_EQ(Statements().size(), 1u);
        EXPECT_EQ(Statements()[0]->formType, kFormT1163);
        const int eligibility = ret.Taxpayer().CheckNetfileEligibility(1);
        EXPECT_NE(eligibility, 62787) << "a T1273 blocks the filing";
        EXPECT_NE(eligibility, 61487) << "the farm is in the province of residence";
    }
}

TEST_F(ImportTaxFileTest, RecordsBeyondTheCountAndNoProvinceOrSection216AreHandled) {
    TaxFileInfoStruct info = Filer();
    info.nSFDCount = 1;
    info.sfd[0] = Record(5, "Farm");
    info.sfd[1] = Record(1, "Not announced");
    ret.ImportTaxFile(info);
    const auto statements = Statements();
    ASSERT_EQ(statements.size(), 1u);
    EXPECT_EQ(statements[0]->formType, kFormT2042);

    TaxFileInfoStruct quebec = Filer();
    quebec.strTaxProvince = "QC";
    quebec.nSFDCount = 1;
    quebec.sfd[0] = Record(6, "Ferme");
    ret.FreeAllData();
    ret.ImportTaxFile(quebec);
    ASSERT_EQ(Statements().size(), 1u);
    EXPECT_EQ(Statements()[0]->formType, kFormT1163);

    TaxFileInfoStruct nonResident = Filer();
    nonResident.strTaxProvince = "NR216";
    ret.FreeAllData();
    ret.ImportTaxFile(nonResident);
    EXPECT_EQ(ret.Taxpayer().GetForm(kFormT1), nullptr);
    EXPECT_NE(ret.Taxpayer().GetForm(kFormT1159), nullptr);

    TaxFileInfoStruct none = Filer();
    none.strTaxProvince = "";
    EXPECT_EQ(ImportTaxFileProvince(none), 0);
    none.strTaxProvince = " bc ";
    EXPECT_EQ(ImportTaxFileProvince(none), 2);
}

}  // namespace
