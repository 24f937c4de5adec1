// Filing output of a coupled return: writing both persons' return XML and
// checking it against the schema, and building both barcode sections.
#include <benchmark/benchmark.h>

#include <climits>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "model/TaxDataYear2004.h"
#include "platform/control/XmlLibrary.h"
#include "platform/forms/CFieldForm.h"
#include "platform/forms/T1Fields.h"
#include "zedev/BarcodeData.h"
#include "zedev/ReturnXml.h"
#include "zedev/SchemaCheck.h"

namespace {

std::string BuildDir() {
    char path[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    std::string dir = n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string(".");
    return dir.substr(0, dir.find_last_of('/')) + "/..";
}

void FillPerson(CIndividualTaxData2004& p, const char* first, const char* sin, double salary) {
    auto* t1 = dynamic_cast<CFieldForm*>(p.GetForm(1, true));
    t1->SetText(T1F::FirstName, first);
    t1->SetText(T1F::LastName, "Bench");
    t1->SetText(T1F::SIN, sin);
    t1->SetDate(T1F::BirthDate, COleDateTime(1976, 3, 1, 0, 0, 0));
    t1->SetInt(T1F::MaritalStatus, 0);
    t1->SetInt(T1F::Province, 9);
    t1->SetText(T1F::Address, "200 Elgin St");
    t1->SetText(T1F::City, "Ottawa");
    t1->SetText(T1F::MailProvince, "ON");
    t1->SetText(T1F::PostalCode, "K1A 0B1");
    t1->SetText(T1F::SpouseSIN, "046454286");
    t1->SetText(T1F::SpouseFirstName, "Sam");
    t1->SetInt(T1F::CitizenAnswer, 1);
    int line = 10100;
    for (int i = 0; i < 120; ++i, line += 100)
        if (t1->HasLine(line)) t1->SetLineAmount(line, salary / (i + 1));
    for (int type : {3, 4, 5, 6, 7, 9, 11, 13, 119}) p.GetForm(type, true);
    dynamic_cast<CFieldForm*>(p.InsertForm(12, p.NewId(), true, 0, false)->form)->SetAmount(8141, 14400);
    dynamic_cast<CFieldForm*>(p.InsertForm(125, p.NewId(), true, 0, false)->form)->SetAmount(8299, 22000);
}

struct CoupledReturn {
    CTaxDataYear2004 ret;
    CoupledReturn() {
        ret.Taxpayer().SetProvinceValue(9);
        ret.Spouse().SetProvinceValue(9);
        ret.Dependants().AllocData(12);
        FillPerson(ret.Taxpayer(), "Pat", "130692544", 72000);
        FillPerson(ret.Spouse(), "Sam", "193456787", 31000);
    }
};

void BM_WriteAndCheckCoupledReturnXml(benchmark::State& state) {
    XsltInitParser();
    CoupledReturn c;
    ZedevWriterSettings settings;
    settings.templateFolder = (BuildDir() + "/templates").c_str();
    settings.zedevSoftwareCode = "ZZ5";
    settings.zedevSoftwareDate = "20200403";
    const std::string schema = BuildDir() + "/templates/t1return.xsd";
    const std::string file = "/tmp/pw_bench_return_" + std::to_string(getpid()) + ".xml";
    for (auto _ : state) {
        for (CIndividualTaxData2004* p : {&c.ret.Taxpayer(), &c.ret.Spouse()}) {
            if (WriteZedevReturnFile(*p, file.c_str(), 1, settings) != 0) {
                state.SkipWithError("the return could not be written");
                return;
            }
            T1XmlFileValidate check(schema.c_str());
            if (!check.LoadSchema() || check.Validate(file.c_str()) != 0) {
                state.SkipWithError("the return does not validate");
                return;
            }
        }
    }
    std::remove(file.c_str());
}
BENCHMARK(BM_WriteAndCheckCoupledReturnXml)->Unit(benchmark::kMicrosecond);

void BM_BuildCoupledBarcodeSections(benchmark::State& state) {
    CoupledReturn c;
    for (auto _ : state) {
        std::vector<BYTE> bytes;
        CArchive ar(bytes, CArchive::store);
        WriteBarcodeData(c.ret.Taxpayer(), ar, "ZZ5");
        WriteBarcodeData(c.ret.Spouse(), ar, "ZZ5");
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_BuildCoupledBarcodeSections)->Unit(benchmark::kMicrosecond);

}  // namespace
