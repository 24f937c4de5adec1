#pragma once
// The slips the Auto-Fill Return service delivers: which slip an element
// is, and the reading of a slip element by the slip table's rows
// (TaxSlip.h). A slip type the service delivers is one catalogue entry
// here (its element name, and what it has beyond its rows) plus its rows
// in platform/forms/src/SlipTable.cpp.

#include <memory>

#include "autofill/TaxSlip.h"

// What a delivered slip type has beyond its rows of the slip table.
struct DeliveredSlipKind {
    const char* element;  // the slip element's local name ("T4Slip")
    int type;             // ENUMTYPE_SLIP
    // A repeated group: the element under the slip that holds it, and each
    // entry's element. The table's repeated fields (rows above 1) are read
    // from the entries, as many as those fields hold; the element names of
    // their rows are the entry's children (exact names).
    const char* group = nullptr;
    const char* entry = nullptr;
    const char* entryHeading = nullptr;  // the report's heading of an entry ("Session: 1")
    // The slip's own mending of what it read.
    void (*mend)(TaxSlip& slip) = nullptr;
    // The slip form works out its other boxes from those applied (the
    // dividend slips' taxable amounts and credits): its own calculation runs
    // once after the apply step wrote it.
    bool calculatesWhenApplied = false;
};

// The catalogue entry of a slip element name ("T4Slip", "ns:t5slip", ...:
// the local name after the first colon, in any letter case); null for a
// name that is not a delivered slip.
const DeliveredSlipKind* DeliveredSlipKindOf(const char* elementName);
// The catalogue entry of a slip type; null for a type the service does not
// deliver.
const DeliveredSlipKind* DeliveredSlipKindOf(int slipType);

// The slip of a slip element name, not yet read; null for a name that is
// not a delivered slip. The caller owns the result.
TaxSlip* NewTaxSlipForElement(const char* elementName);

// The slip element name of a slip type ("T4Slip"); null for a type the
// service does not deliver.
const char* SlipElementName(int slipType);

// Makes the slip of the element's name and reads it (the common reading,
// then its rows). Null for an element that is not a slip.
std::unique_ptr<TaxSlip> ReadTaxSlip(const TiXmlElement* slipElement);
