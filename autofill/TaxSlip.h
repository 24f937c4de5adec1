#pragma once
// One information slip (T4, T5, RRSP receipt, ...) as the CRA's Auto-Fill
// Return service delivers it inside a taxpayer's tax-data XML. The texts
// stay exactly as delivered until the slip is applied to a return; only
// then do they become numbers, through myStringToDouble.
//
// What a slip reads, shows and applies is the slip table's
// (platform/forms/SlipTable.h): every row of its type that names a
// delivered element is read into the slip's field of that row's id, shown
// under the row's report label and, unless the row is only shown, written
// into the same field of the return's slip form. One class reads every slip;
// what a slip type does beyond its rows (a repeated group, a text to mend)
// is its catalogue entry in TaxSlips.cpp.
//
// Every child element of the slip element that carries a "boxNumber"
// attribute also lands in the box map (box number as written -> text), so
// each box is reachable through GetBoxText/GetBoxAmount whether or not a
// row of the table names it.
//
// A slip is also the return's view of a downloaded slip (DownloadedSlip),
// so the person's downloaded data hands its slips to the apply step as they
// are.

#include <map>
#include <string>
#include <vector>

#include "model/AutoFillDownload.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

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
    // Reads the slip's fields from its element by the slip table's rows
    // (TaxSlips.cpp); call ParseCommon first. Answers 0.
    virtual int ParseXml(const TiXmlElement* slipElement);
    // Appends the slip's report body (the small report markup): the rows the
    // table labels, then each entry of its repeated group. Answers 0.
    // index is the slip's 1-based place in the person's list.
    virtual int WriteHtml(CString& out, int index);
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

    // The delivered text of the slip's field (the id of its slip-table row);
    // "" when the slip did not deliver it. entry: the entry of the repeated
    // group a repeated field belongs to.
    const std::string& FieldText(DWORD id, int entry = 0) const;
    // Whether the slip delivered that field (an entry of the group: read).
    bool HasField(DWORD id, int entry = 0) const;
    // The entries of the slip's repeated group that were read.
    int EntryCount() const { return static_cast<int>(entries.size()); }

    // The reading every slip shares: tax year, box map, version. Call it
    // before ParseXml with the same element. Answers 0.
    int ParseCommon(const TiXmlElement* slipElement);
    // Appends the heading ("01 - T4 ...") and the tax year and version rows.
    int WriteHtmlHeader(CString& out, int index);

    // DownloadedSlip: what the return's apply step reads.
    int GetSlipType() const override { return type; }
    double GetBoxAmount(int box) const override;
    CString GetBoxText(int box) const override;
    // The field whose row names that element ("" for an element no row of
    // the slip's type names).
    CString GetNamedText(const char* name) const override;

    std::string taxYear;  // child element whose name ends with "TaxYear"
    std::string version;  // child element "SlipVersionDescription"
    int type;             // ENUMTYPE_SLIP
    std::map<std::string, std::string> boxes;
    std::map<DWORD, std::string> fields;               // by slip-table field id
    std::vector<std::map<DWORD, std::string>> entries;  // the repeated group, one map an entry
};
