#pragma once
// The data blocks of the printed return's 2D barcode, kept in each
// person's part of the return file (the barcode section) and written afresh
// at every save: a main block (a 470-character T1 header and the return's
// lines as tokens) and, for one or two statements with selected financial
// data, one block each (a 564-character header and the statement's lines).
//
// Numbers that do not fit their fixed-width field follow one rule (see
// docs/design.md): a negative number writes zeros, a number with more
// digits than the field writes nines; texts are cut to the width. Every
// header therefore keeps its length.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/control/Barcode.h"
#include "platform/control/MemoryBlock.h"
#include "platform/forms/NetfileGenObjParamStru.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CString.h"
#include "zedev/ReturnLines.h"  // RoundWholeAmount

class CIndividualTaxData2004;
class CFieldForm;
class CTaxData_T5013;

// A fixed-width record of numbered fields (1-based, in layout order).
class BarcodeFixedRecord : public List_FixedBarcodeItem {
public:
    FixedBarcodeItem& Field(int number) { return *m_fields.at(static_cast<size_t>(number - 1)); }
    const FixedBarcodeItem& Field(int number) const { return *m_fields.at(static_cast<size_t>(number - 1)); }

protected:
    void Add(int width, const char* initial) { m_fields.push_back(std::make_unique<FixedBarcodeItem>(*this, width, initial)); }

private:
    std::vector<std::unique_ptr<FixedBarcodeItem>> m_fields;
};

// The main header: 45 fields, 470 characters.
class T1ReturnBarcodeFixedData : public BarcodeFixedRecord {
public:
    explicit T1ReturnBarcodeFixedData(const char* zedevSoftwareCode);
};

// A selected-financial-data header: 33 fields, 564 characters.
class SFDBarcodeFixedData : public BarcodeFixedRecord {
public:
    SFDBarcodeFixedData();
};

// Writes a non-negative number of at most `width` digits, left-padded
// with zeros; a negative number gives zeros and a larger one nines.
void SetBarcodeNumber(FixedBarcodeItem& field, int64_t value);
// A percentage of ownership in hundredths (four digits), "0000" above 99.99.
void SetBarcodePercent(FixedBarcodeItem& field, double percent);
// A partner's percentage in ten-thousandths, "00" above 99.
void SetBarcodePartnerPercent(FixedBarcodeItem& field, double percent);

// The section as the return file keeps it.
void WriteBarcodeData(CIndividualTaxData2004& person, CArchive& ar, const char* zedevSoftwareCode);
// Installs WriteBarcodeData as the return file's section writer, with the
// software code asked at every write (the configuration may be read later).
void InstallBarcodeSectionWriter(std::function<CString()> zedevSoftwareCode);

bool CanWriteBarcode(CIndividualTaxData2004& person);
// The SFD blocks the section would hold before the limit of two.
int CountBarcodeSFDBlocks(CIndividualTaxData2004& person);
void BuildT1BarcodeBlock(CIndividualTaxData2004& person, CMemoryBlock& block, const char* zedevSoftwareCode);
void FillT1BarcodeHeader(CIndividualTaxData2004& person, T1ReturnBarcodeFixedData& header);
void AppendBarcodeTokens(const NetfileLineMap& lines, CMemoryBlock& block);
void FillIdentityOnlySFDHeader(CIndividualTaxData2004& person, SFDBarcodeFixedData& header);

// The SFD block builders: one block appended to `block`.
void BuildT776BarcodeBlock(CIndividualTaxData2004& person, CFieldForm& form, CMemoryBlock& block, int sequence);
void BuildT2042BarcodeBlock(CIndividualTaxData2004& person, CFieldForm& form, CMemoryBlock& block, int sequence);
void BuildT2121BarcodeBlock(CIndividualTaxData2004& person, CFieldForm& form, CMemoryBlock& block, int sequence);
void BuildT2125BarcodeBlock(CIndividualTaxData2004& person, int formType, CFieldForm& form, CMemoryBlock& block, int sequence);
void BuildT777BarcodeBlock(CIndividualTaxData2004& person, CFieldForm& form, CMemoryBlock& block, int sequence);
void BuildTL2BarcodeBlock(CIndividualTaxData2004& person, CFieldForm& form, CMemoryBlock& block, int sequence);
void BuildT2091BarcodeBlock(CIndividualTaxData2004& person, int formType, CFieldForm& form, CMemoryBlock& block, int sequence);
// One block per partnership record with a statement kind; each is
// numbered from `sequence` on and appended to `blocks`.
void WriteT5013BarcodeBlocks(CTaxData_T5013& form, std::vector<CMemoryBlock>& blocks, int& sequence);

// Every SFD block of the person, in section order, numbered from 1.
std::vector<CMemoryBlock> BuildBarcodeSFDBlocks(CIndividualTaxData2004& person);
