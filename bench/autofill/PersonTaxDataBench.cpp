// Reading the largest item the service may deliver for one person (every
// list at its limit, 256 slips) and writing its report, as the intake does
// for each downloaded person and the list of downloads for each view.

#include <benchmark/benchmark.h>

#include <string>

#include "autofill/TDDTaxDataOnePerson.h"

namespace {

std::string Repeat(const std::string& element, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += element;
    return out;
}

std::string LargestItem() {
    const std::string history =
        "<RRSPContribution><TaxYear>2018</TaxYear><UndeductedContributionsAmount>100.00</UndeductedContributionsAmount>"
        "<CurrentYearContributionsAmount>2500.00</CurrentYearContributionsAmount></RRSPContribution>";
    const std::string loss = "<NonCapitalLoss><TaxYear>2015</TaxYear><CurrentYearNonCapitalLossAmount>500.00"
                             "</CurrentYearNonCapitalLossAmount></NonCapitalLoss>";
    const std::string slip = "<T4Slip><TaxYear>2019</TaxYear><EmployerName>Maple Works</EmployerName>"
                             "<EmploymentIncomeAmount boxNumber=\"14\">52,000.00</EmploymentIncomeAmount>"
                             "<IncomeTaxDeductedAmount boxNumber=\"22\">9000.00</IncomeTaxDeductedAmount></T4Slip>";
    return "<ZEdevIndividualIncomeTaxDataItem><IndividualTaxpayerIdentifier>id</IndividualTaxpayerIdentifier>"
           "<Summary><InstalmentAmount>1200.00</InstalmentAmount><RRSPContributionHistory>" +
           Repeat(history, 100) +
           "</RRSPContributionHistory></Summary><CarryOver><NonCapitalLosses>" + Repeat(loss, 100) +
           "</NonCapitalLosses></CarryOver><Slips>" + Repeat(slip, 256) + "</Slips></ZEdevIndividualIncomeTaxDataItem>";
}

void BM_ReadLargestItem(benchmark::State& state) {
    const std::string item = LargestItem();
    for (auto _ : state) {
        TDDTaxDataOnePerson person(2019);
        benchmark::DoNotOptimize(person.ParseItemText(item));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * item.size()));
}
BENCHMARK(BM_ReadLargestItem)->Unit(benchmark::kMillisecond);

void BM_ReportOfLargestItem(benchmark::State& state) {
    TDDTaxDataOnePerson person(2019);
    person.ParseItemText(LargestItem());
    for (auto _ : state) {
        CString report;
        person.MakeHtml(report, "046454286", "2019-05-01T12:30:00");
        benchmark::DoNotOptimize(report.GetLength());
    }
}
BENCHMARK(BM_ReportOfLargestItem)->Unit(benchmark::kMillisecond);

}  // namespace
