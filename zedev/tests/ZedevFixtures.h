#pragma once
// Persons for the filing tests: a T1 with identity and address, and the
// forms each test adds; helpers that run one return-line pass into text.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "model/IndividualTaxData2004.h"
#include "platform/control/XmlLibrary.h"
#include "platform/forms/DependantInfo.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/T1Fields.h"
#include "zedev/MemoryStream.h"
#include "zedev/ReturnLines.h"
#include "zedev/ReturnXml.h"

inline COleDateTime Date(int y, int m, int d) { return COleDateTime(y, m, d, 0, 0, 0); }

struct TestPerson {
    _DependantInfoStruct deps;
    std::unique_ptr<CIndividualTaxData2004> person;

    explicit TestPerson(int province = 9) {
        deps.AllocData(12);
        person = std::make_unique<CIndividualTaxData2004>(FALSE, &deps);
        person->SetProvinceValue(province);
        TaxData_T1New& t = *T1();
        t.SetText(T1F::FirstName, "Marie");
        t.SetText(T1F::LastName, "Tremblay");
        t.SetText(T1F::SIN, "130692544");
        t.SetDate(T1F::BirthDate, Date(1979, 4, 2));
        t.SetInt(T1F::MaritalStatus, MARITAL_SINGLE);
        t.SetInt(T1F::Province, province);
        t.SetText(T1F::Address, "12 Main St");
        t.SetText(T1F::City, "Ottawa");
        t.SetText(T1F::MailProvince, "ON");
        t.SetText(T1F::PostalCode, "k1a 0b1");
        t.SetInt(T1F::CitizenAnswer, 1);
        t.SetInt(T1F::ElectionsConsent, 1);
    }
    TaxData_T1New* T1() { return dynamic_cast<TaxData_T1New*>(person->GetForm(kFormT1, true)); }
    template <class T = CFieldForm>
    T* Add(int type) {
        STRUCT_FORM_ITEM* e = person->InsertForm(type, person->NewId(), true, 0, false);
        return e ? dynamic_cast<T*>(e->form) : nullptr;
    }
};

using CapturedFile = MemoryStream;

// One XML return-line pass over the person.
struct LinePass {
    CapturedFile xml, segment;
    NetfileLineMap map;
    int counter = 0;
    NetfileGenObjParamStru param{1, NETFILE_MODE_XML};
    LinePass() {
        param.m_xmlStream = xml.File();
        param.m_segmentStream = segment.File();
        param.m_lineCounter = &counter;
        param.m_collected = &map;
    }
};

inline std::string TemplateDir() { return PW_TEMPLATE_SOURCE_DIR; }
inline std::string SchemaPath() { return TemplateDir() + "/t1return.xsd"; }

inline ZedevWriterSettings TestSettings() {
    ZedevWriterSettings s;
    s.templateFolder = TemplateDir().c_str();
    s.zedevSoftwareCode = "ZZ5";
    s.zedevSoftwareDate = "20200403";
    s.netfileSoftwareCode = "ZZ6";
    s.netfileSoftwareDate = "20200403";
    return s;
}

// Occurrences of a text.
inline int CountOf(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

// The XML libraries are set up once for the test program, as start-up does.
class XmlLibrariesEnvironment : public ::testing::Environment {
public:
    void SetUp() override { XsltInitParser(); }
    void TearDown() override { XsltCleanup(); }
};
