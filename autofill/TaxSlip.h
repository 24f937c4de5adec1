#pragma once
// One information slip (T4, T5, RRSP receipt, ...) as the CRA's Auto-Fill
// Return service delivers it inside a taxpayer's tax-data XML. The texts
// stay exactly as delivered until the slip is applied to a return; only
// then do they become numbers, through myStringToDouble.
//
// Every child element of the slip element that carries a "boxNumber"
// attribute lands in the box map (box number as written -> text), so each
// box is reachable through GetBoxText/GetBoxAmount whether or not the slip
// class keeps a field of its own for it.
//
// A slip is also the return's view of a downloaded slip (DownloadedSlip),
// so the person's downloaded data hands its slips to the apply step as they
// are.

#include <map>
#include <string>

#include "model/AutoFillDownload.h"
#include "platform/mfc/CString.h"

class TiXmlElement;
class CTaxData_Form;

// An amount counts as present from one cent on; a yes/no code is set when
// its number is above 0.9.
inline constexpr double kAutoFillAmountPresent = 0.009;
inline constexpr double kAutoFillCodeSet = 0.9;

class TaxSlip : public DownloadedSlip {
public:
    explicit TaxSlip(int slipType);
    ~TaxSlip() override;
    TaxSlip(const TaxSlip&) = delete;
    TaxSlip& operator=(const TaxSlip&) = delete;

    // The slip's title from the slip reference table.
    virtual const char* GetName() const;
    // The class's own reading of its slip element; answers 0.
    virtual int ParseXml(const TiXmlElement* slipElement);
    // Appends the slip's report body (the small report markup); answers 0.
    // index is the slip's 1-based place in the person's list.
    virtual int WriteHtml(CString& out, int index) = 0;
    // Copies the slip into the return's slip form of its type, every field
    // the slip table names a delivered element for (TaxSlipsApply.cpp); a
    // form of another type is left untouched. Answers 0.
    int ApplyToForm(CTaxData_Form* slipForm) override;
    // Kept free for later use; does nothing.
    virtual void ReservedHook(void* arg);
    // The text under exactly that box number; "" (never null) without it.
    // The pointer stays valid while the slip lives.
    virtual const char* GetBoxText(const char* box) const;
    // The box's text as an amount (myStringToDouble); 0.0 without it.
    virtual double GetBoxAmount(const char* box) const;
    // The text of a delivered element as the slip table names it: a box
    // number's from the box map ("" when the slip has no such box), a named
    // element's from the class's own field; row: the entry of a repeated
    // element. Null when the slip delivers no such element (or entry).
    virtual const std::string* DeliveredText(const char* element, int row) const;

    // The reading every slip shares: tax year, box map, version. Call it
    // before ParseXml with the same element. Answers 0.
    int ParseCommon(const TiXmlElement* slipElement);
    // Appends the heading ("01 - T4 ...") and the tax year and version rows.
    int WriteHtmlHeader(CString& out, int index);

    // DownloadedSlip: what the return's apply step reads.
    int GetSlipType() const override { return type; }
    double GetBoxAmount(int box) const override;
    CString GetBoxText(int box) const override;
    // A named element of the slip; "" for names the class does not keep.
    CString GetNamedText(const char* name) const override;

    std::string taxYear;  // child element whose name ends with "TaxYear"
    std::string version;  // child element "SlipVersionDescription"
    int type;             // ENUMTYPE_SLIP
    std::map<std::string, std::string> boxes;
};
