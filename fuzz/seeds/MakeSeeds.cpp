// Writes the seed inputs of every fuzz target, made by the program's own
// writers: pw_fuzz_seeds <folder> fills <folder>/<target>/.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "model/MultiProvsTaxMgr.h"
#include "model/tests/RandomReturn.h"
#include "platform/control/MemoryBlock.h"
#include "platform/control/Template.h"
#include "platform/control/TextUtil.h"
#include "platform/forms/FormFactory.h"

namespace fs = std::filesystem;

namespace {

fs::path g_root;

void Put(const char* target, const std::string& name, const void* data, size_t size) {
    const fs::path dir = g_root / target;
    fs::create_directories(dir);
    std::ofstream out(dir / name, std::ios::binary);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}
void Put(const char* target, const std::string& name, const std::vector<BYTE>& bytes) {
    Put(target, name, bytes.data(), bytes.size());
}
void Put(const char* target, const std::string& name, const std::string& text) {
    Put(target, name, text.data(), text.size());
}

void ReturnSeeds() {
    for (bool nearLimits : {false, true}) {
        for (uint32_t seed = 1; seed <= 6; ++seed) {
            CTaxDataYear2004 ret;
            random_return::BuildRandomReturn(ret, seed, nearLimits);
            std::vector<BYTE> bytes;
            CArchive out(bytes, CArchive::store);
            if (ret.Serialize(1, out) != 0) continue;
            const std::string name = std::string(nearLimits ? "limits-" : "return-") + std::to_string(seed) + ".r19";
            // Large returns make slow seeds; the small ones cover the layout.
            if (bytes.size() > 200000) continue;
            Put("fuzz_return_file", name, bytes);
            Put("fuzz_return_recalc", name, bytes);
            // Last year's file: the taxpayer's block names tax year 2018;
            // the leading byte is the import's options.
            std::vector<BYTE> lastYear = bytes;
            const LONG year2018 = 2018;
            std::memcpy(lastYear.data() + 4, &year2018, sizeof year2018);
            lastYear.insert(lastYear.begin(), static_cast<BYTE>(seed * 11));
            Put("fuzz_last_year_import", "last-" + name.substr(0, name.size() - 4) + ".r18", lastYear);
        }
    }
}

void FormRecordSeeds() {
    random_return::Builder fill(7, false);
    int n = 0;
    for (int kind = 0; kind < 4; ++kind) {
        for (int type = 0; type < 200; ++type) {
            std::unique_ptr<CTaxData_Form> obj(kind == 0   ? NewFormObject(type)
                                               : kind == 1 ? NewSlipObject(type)
                                               : kind == 2 ? (type == 0 ? NewNoteObject() : nullptr)
                                                           : NewWizardDataObject(type));
            if (!obj) continue;
            fill.FillFields(obj.get());
            std::vector<BYTE> bytes = {static_cast<BYTE>(kind), static_cast<BYTE>(type & 0xFF), static_cast<BYTE>(type >> 8)};
            CArchive out(bytes, CArchive::store);
            // The archive appends after the three selector bytes.
            obj->Serialize(PW_RETURN_FILE_VERSION, kSerializationKey, out);
            if (n++ % 3 == 0) Put("fuzz_form_record", "record-" + std::to_string(kind) + "-" + std::to_string(type), bytes);
        }
    }
}

void ArchiveSeeds() {
    std::vector<BYTE> bytes;
    CArchive out(bytes, CArchive::store);
    out << BYTE(0) << CString("Hélène") << BYTE(0) << CString(std::string(300, 'x'));
    COleDateTime d(2019, 12, 31, 0, 0, 0), nullDate;
    nullDate.SetStatus(COleDateTime::null);
    out << BYTE(1) << d << BYTE(1) << nullDate << BYTE(2) << LONG(2) << LONG(1) << LONG(2);
    CMemoryBlock block;
    block.Append("abcd", 4);
    out << BYTE(3);
    block.WriteToReturnArchive(out);
    out << BYTE(4) << 12.5 << LONG(7) << BYTE(5) << WORD(3) << BYTE(1) << BYTE(2) << BYTE(3);
    Put("fuzz_archive", "ops", bytes);
}

void TextSeeds() {
    std::ifstream ini(std::string(PW_SOURCE_DIR) + "/app/pw_path.ini", std::ios::binary);
    Put("fuzz_config", "pw_path.ini", std::string(std::istreambuf_iterator<char>(ini), std::istreambuf_iterator<char>()));
    Put("fuzz_config", "keys.ini", std::string("\xEF\xBB\xBFPDFPATH = /tmp/x\nMODEDEBUG=yes\n; note\nJAVACLASSPATH=a.jar:b.jar\n"));

    const std::string xmlTemplate =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<soapenv:Envelope>\n<soapenv:Body>\n<ns:Reply>\n"
        "<ReturnCode>{{code}}</ReturnCode>\n<Amount>{{amount}}</Amount>\n<Name a=\"{{attr}}\">{{name}}</Name>\n"
        "<Flag>{{flag}}</Flag>\n</ns:Reply>\n</soapenv:Body>\n</soapenv:Envelope>\n";
    const TemplateKeyMap keys = {{"code", "20"},
                                 {"amount", "-1234.50"},
                                 {"attr", convertToXMLString("Côté & \"fils\"").ToUtf8()},
                                 {"name", convertToXMLString("<Lee>").ToUtf8()},
                                 {"flag", "Yes"}};
    Put("fuzz_xml", "reply.xml", FillTemplateText(xmlTemplate, keys));
    Put("fuzz_template", "reply", "code=20;amount=1.5;name=x;flag=\n" + xmlTemplate);
    Put("fuzz_template", "braces", std::string("e=X\n{{{e}}\n{{ e }}{{e}}}\n{{\n"));

    std::string csv;
    for (const auto& row : std::vector<std::vector<std::string>>{
             {"Slip", "Box", "Amount"}, {"T4", "14", "52,000.00"}, {"T5", "note, with comma", "say \"\"hi\"\""}}) {
        for (size_t i = 0; i < row.size(); ++i) csv += (i ? "," : "") + ("\"" + row[i] + "\"");
        csv += "\r\n";
    }
    Put("fuzz_csv", "slips.csv", csv);

    // Report markup as the reports write it, with delivered text in it.
    Put("fuzz_sml_markup", "report",
        "<body face=DEFAULT_GUI_FONT bgcolor=COLOR_WHITE><br><h2 color=\"800000\">[T1032]</h2><br>"
        "<h1 color=\"000000\">1) Employer &amp; Sons &lt;Ltd&gt; &#233;t&#xE9;</h1><br><ul><li>T4</li></ul></body>");
    Put("fuzz_sml_markup", "unclosed", "<h1 color=\"#12345\"><ul><li><a href=x>y</a><img src=z><script>");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pw_fuzz_seeds <folder>\n");
        return 2;
    }
    g_root = argv[1];
    CMultiProvsTaxMgr::SetModuleFolder(PW_MODULE_DIR);
    ReturnSeeds();
    FormRecordSeeds();
    ArchiveSeeds();
    TextSeeds();
    return 0;
}
