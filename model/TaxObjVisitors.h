#pragma once
// Visitors over a person's lists. The person walks its list in order and
// calls Visit for each entry; a Visit answering false stops the walk (the
// wizard-data walk never stops). The bases count what they see.

#include "model/TaxDataItems.h"

class CEnumTaxFormObj {
public:
    virtual ~CEnumTaxFormObj() = default;
    virtual bool Visit(STRUCT_FORM_ITEM* entry, void* arg);
    virtual bool begin(void* arg);
    virtual bool end(void* arg);
    int m_count = 0;
};

class CEnumTaxSlipObj {
public:
    virtual ~CEnumTaxSlipObj() = default;
    virtual bool Visit(STRUCT_SLIP_ITEM* entry, void* arg);
    virtual bool begin(void* arg);
    virtual bool end(void* arg);
    int m_count = 0;
};

class CEnumTaxNoteObj {
public:
    virtual ~CEnumTaxNoteObj() = default;
    virtual bool Visit(STRUCT_NOTE_ITEM* entry, void* arg);
    int m_count = 0;
};

class CEnumTaxWizardObj {
public:
    virtual ~CEnumTaxWizardObj() = default;
    virtual bool Visit(STRUCT_WIZARD_ITEM* entry, void* arg);
    int m_count = 0;
};

// arg: pointer to bool, the coupled flag to set on every form.
class CSetCoupledFlagObj : public CEnumTaxFormObj {
public:
    bool Visit(STRUCT_FORM_ITEM* entry, void* arg) override;
};

// arg: pointer to NetfileGenObjParamStru. Every form that files its own
// lines writes them; statement forms write theirs elsewhere.
class CNetfileGenObj : public CEnumTaxFormObj {
public:
    bool Visit(STRUCT_FORM_ITEM* entry, void* arg) override;
};
