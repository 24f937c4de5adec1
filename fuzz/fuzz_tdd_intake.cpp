// The intake of delivered tax data and the reader of what it stored, over
// an arbitrary reply: the first byte chooses the Auto-Fill Return or the
// Express NOA intake, the rest is the Get reply. The intake answers one of
// its documented results, and every download it stored opens again with
// the stored-download reader as the item of the taxpayer it was stored
// under (the item's identifier is the digest of that taxpayer's SIN).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CSqliteDBManager.h"
#include "autofill/TDDTaxDataOnePerson.h"
#include "autofill/TddDataIntake.h"
#include "autofill/TddWebService.h"
#include "fuzz/FuzzSupport.h"
#include "platform/control/CppSQLite3.h"
#include "platform/control/MemoryBlock.h"

namespace {

CSqliteDBManager g_data;
CString g_folder;
const std::vector<CString> g_sins{"046454286", "130692544"};

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string folder = fuzz::MakeTempFolder("pw_fuzz_intake");
    g_folder = folder.c_str();
    if (!g_data.Open(g_folder + "/mydata.db")) std::abort();
    // A run's database is thrown away: no waiting on the disk.
    g_data.getDB()->execDML("pragma synchronous = off");
    g_data.getDB()->execDML("pragma journal_mode = memory");
    TddEnvironment environment;
    environment.sleep = [](int) {};
    environment.runFolder = g_folder;
    InstallTddEnvironment(environment);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    CppSQLite3DB* db = g_data.getDB();
    db->execDML("delete from tb_taxdata");
    db->execDML("delete from tb_taxnoa");
    db->execDML("delete from tb_taxpayers");

    TddIntakeContext context;
    context.db = db;
    context.sins = &g_sins;
    context.templateFolder = g_folder;
    context.returnFolder = g_folder;
    CMemoryBlock reply;
    reply.Append(reinterpret_cast<const char*>(data + 1), size - 1);
    const bool noa = data[0] & 1;
    const int result = noa ? IntakeNOAData(context, nullptr, reply) : IntakeTaxData(context, nullptr, reply);
    fuzz::Require(result >= 0 || result == -2 || result == -5, "the intake answers a documented result");

    CppSQLite3Query rows = db->execQuery(
        "select tb_taxdata.id, tb_taxpayers.sin from tb_taxdata join tb_taxpayers on tb_taxpayers.id = tb_taxdata.uid");
    int stored = 0;
    for (; !rows.eof(); rows.nextRow(), ++stored) {
        TDDTaxDataOnePerson person(2019);
        fuzz::Require(person.LoadFromDB(db, rows.getIntField(0)) == 1, "a stored download opens again");
        fuzz::Require(Lower(person.taxpayerId) == TaxpayerIdOfSin(rows.getStringField(1)),
                      "a stored download is the item of the taxpayer it is stored under");
    }
    fuzz::Require(stored <= static_cast<int>(g_sins.size()), "one stored download per requested SIN");
    return 0;
}
