#pragma once
// The slips the Auto-Fill Return service delivers, one class per slip
// element. Box-keyed classes keep the boxes they show and apply in fields of
// their own (the text of the child whose "boxNumber" equals the box);
// name-keyed classes read their elements by the end of the element name.
// Every box also stays in the base class's box map.

#include <memory>
#include <string>

#include "autofill/TaxSlip.h"

#define PW_TAXSLIP_OPS                                      \
    int ParseXml(const TiXmlElement* slipElement) override; \
    int WriteHtml(CString& out, int index) override;
// A class that keeps delivered elements by name.
#define PW_TAXSLIP_NAMED \
    const std::string* DeliveredText(const char* element, int row) const override;

// T4 Statement of Remuneration Paid ("T4Slip", slip type 1)
class TaxSlipT4 : public TaxSlip {
public:
    static constexpr const char* kNameElement = "EmployerName";  // the element (name ending) of its name
    TaxSlipT4();
    PW_TAXSLIP_OPS
    PW_TAXSLIP_NAMED
    std::string employerName;  // 0x19 bytes become apostrophes
    std::string box10, box14, box16, box17, box18, box20, box22, box24, box26;
    std::string cppQppExemptCode, eiExemptCode, ppipExemptCode;  // box 28
};

// T4A ("T4ASlip", 2): only the payer's name; the boxes stay in the map.
class TaxSlipT4A : public TaxSlip {
public:
    static constexpr const char* kNameElement = "PayerName";  // the element (name ending) of its name
    TaxSlipT4A();
    PW_TAXSLIP_OPS
    PW_TAXSLIP_NAMED
    std::string payerName;
};

// T4A(P) ("T4APSlip", 3)
class TaxSlipT4AP : public TaxSlip {
public:
    TaxSlipT4AP();
    PW_TAXSLIP_OPS
    std::string box13, box14, box15, box16, box17, box18, box19, box20, box21, box22, box23;
};

// T4RSP ("T4RSPSlip", 4)
class TaxSlipT4RSP : public TaxSlip {
public:
    static constexpr const char* kNameElement = "PayerName";  // the element (name ending) of its name
    TaxSlipT4RSP();
    PW_TAXSLIP_OPS
    PW_TAXSLIP_NAMED
    std::string payerName;
    std::string box16, box18, box20, box22, box24, box25, box26, box27, box28, box30, box34, box35;
};

// T4E ("T4ESlip", 5)
class TaxSlipT4E : public TaxSlip {
public:
    TaxSlipT4E();
    PW_TAXSLIP_OPS
    std::string box7, box14, box15, box17, box18, box20, box21, box22, box23, box26, box27, box30, box33;
};

// T4A(OAS) ("T4AOASSlip", 6)
class TaxSlipT4AOAS : public TaxSlip {
public:
    TaxSlipT4AOAS();
    PW_TAXSLIP_OPS
    std::string box18, box19, box20, box21, box22, box23;
};

// T4RIF ("T4RIFSlip", 7)
class TaxSlipT4RIF : public TaxSlip {
public:
    static constexpr const char* kNameElement = "PayerName";  // the element (name ending) of its name
    TaxSlipT4RIF();
    PW_TAXSLIP_OPS
    PW_TAXSLIP_NAMED
    std::string payerName;
    std::string box16, box18, box20, box22, box24, box26, box28;
};

// T5 ("T5Slip", 8)
class TaxSlipT5 : public TaxSlip {
public:
    static constexpr const char* kNameElement = "PayerName";  // the element (name ending) of its name
    TaxSlipT5();
    PW_TAXSLIP_OPS
    PW_TAXSLIP_NAMED
    std::string payerName;
    std::string box10, box11, box12, box13, box18, box24, box25, box26, box27;
};

// T3 ("T3Slip", 9)
class TaxSlipT3 : public TaxSlip {
public:
    static constexpr const char* kNameElement = "TrustName";  // the element (name ending) of its name
    TaxSlipT3();
    PW_TAXSLIP_OPS
    PW_TAXSLIP_NAMED
    std::string trustName;
    std::string box21, box23, box25, box26, box30, box32, box34, box39, box49, box50, box51;
};

// T5007 ("T5007Slip", 11)
class TaxSlipT5007 : public TaxSlip {
public:
    static constexpr const char* kNameElement = "PayerName";  // the element (name ending) of its name
    TaxSlipT5007();
    PW_TAXSLIP_OPS
    PW_TAXSLIP_NAMED
    std::string payerName;
    std::string box10, box11;
};

// RC62 ("RC62Slip", 17)
class TaxSlipRC62 : public TaxSlip {
public:
    TaxSlipRC62();
    PW_TAXSLIP_OPS
    std::string box10, box12;
};

// RC210 ("RC210Slip", 18)
class TaxSlipRC210 : public TaxSlip {
public:
    TaxSlipRC210();
    PW_TAXSLIP_OPS
    std::string box10;
};

// T5008 ("T5008Slip", 19): no slip form; the apply step makes Schedule 3
// entries of it.
class TaxSlipT5008 : public TaxSlip {
public:
    static constexpr const char* kNameElement = "IssuerName";  // the element (name ending) of its name
    TaxSlipT5008();
    PW_TAXSLIP_OPS
    PW_TAXSLIP_NAMED
    std::string issuerName;
    std::string box11, box13, box15, box16, box17, box18, box19, box20, box21, box22, box23;
};

// RRSP contribution receipt ("RRSPContributionReceiptSlip", 20): no slip
// form; the apply step sums the receipts into Schedule 7.
class TaxSlipRRSPReceipt : public TaxSlip {
public:
    TaxSlipRRSPReceipt();
    PW_TAXSLIP_OPS
    PW_TAXSLIP_NAMED
    CString GetNamedText(const char* name) const override;
    std::string issuerName, rrspNumber, rrspContractNumber, spouseContributionIndicator;
    std::string priorYearContributionAmount, currentYearContributionAmount;
};

// Manitoba Rent Assist benefit ("ManitobaRentAssistSlip", 21)
class TaxSlipMBRentalAssistSlip : public TaxSlip {
public:
    TaxSlipMBRentalAssistSlip();
    PW_TAXSLIP_OPS
    PW_TAXSLIP_NAMED
    std::string payerName, benefitAmount;
};

// PRPP contribution receipt ("PRPPSlip", 22)
class TaxSlipPRPP : public TaxSlip {
public:
    TaxSlipPRPP();
    PW_TAXSLIP_OPS
    PW_TAXSLIP_NAMED
    std::string contractNumber;
    std::string employeeCurrentYear, employeeCurrentYearExempt, employerContribution;
    std::string employeePriorYear, employeePriorYearExempt;
    std::string versionCopy;
};

// T1204 ("T1204Slip", 23)
class TaxSlipT1204 : public TaxSlip {
public:
    static constexpr const char* kNameElement = "PayerName";  // the element (name ending) of its name
    TaxSlipT1204();
    PW_TAXSLIP_OPS
    PW_TAXSLIP_NAMED
    std::string payerName;
    std::string box82, box84;
};

// T2202 ("T2202Slip", 25): up to four sessions; its other boxes stay in
// the map.
class TaxSlipT2202 : public TaxSlip {
public:
    static constexpr int kMaxSessions = 4;
    TaxSlipT2202();
    PW_TAXSLIP_OPS
    PW_TAXSLIP_NAMED
    int sessionCount = 0;
    std::string sessionFrom[kMaxSessions], sessionTo[kMaxSessions];
    std::string partTimeMonths[kMaxSessions], fullTimeMonths[kMaxSessions];
    std::string eligibleFees[kMaxSessions];
};

#undef PW_TAXSLIP_OPS
#undef PW_TAXSLIP_NAMED

// The slip class of a slip element name ("T4Slip", "ns:t5slip", ...: the
// local name after the first colon, in any letter case); null for a name
// that is not a delivered slip. The caller owns the result.
TaxSlip* NewTaxSlipForElement(const char* elementName);

// The slip element name of a slip type ("T4Slip"); null for a type the
// service does not deliver.
const char* SlipElementName(int slipType);

// Makes the slip of the element's name and reads it (the common reading,
// then the class's own). Null for an element that is not a slip.
std::unique_ptr<TaxSlip> ReadTaxSlip(const TiXmlElement* slipElement);
