// The base name of a person's files: the return file, its PDFs and the
// filing XML are named from the person's names.

#include "model/FormFieldAccess.h"
#include "model/IndividualTaxData2004.h"
#include "model/PersonFormTypes.h"
#include "platform/forms/T1Fields.h"

using namespace FormFieldAccess;
namespace PF = PersonForm;

namespace {
// Names typed by the user become part of a path: nothing in them may
// leave the folder (separators, ".."), hide the file (a leading dot) or
// be refused by a file system (control and reserved characters).
void MakeSafeFileName(CString& name) {
    std::string s = name.c_str();
    for (char& c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F || c == ' ' || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' ||
            c == '"' || c == '<' || c == '>' || c == '|')
            c = '_';
    }
    for (size_t i = s.find(".."); i != std::string::npos; i = s.find("..", i)) s[i + 1] = '_';
    if (!s.empty() && s[0] == '.') s[0] = '_';
    name = CString(s.c_str(), static_cast<int>(s.size()));
}
}  // namespace

bool CIndividualTaxData2004::GetReturnFileBaseName(CString& out) const {
    if (m_province == PF::SectionTwo16Province) {
        const CTaxData_Form* t1159 = FindSingleForm(PF::T1159);
        out = Text(t1159, 1) + "_" + Text(t1159, 2);
    } else {
        const CTaxData_Form* t1 = FindSingleForm(PF::T1);
        const CString last = Text(t1, T1F::LastName);
        out = Text(t1, T1F::FirstName) + "_" + (last.IsEmpty() ? CString("unknown") : last);
    }
    MakeSafeFileName(out);
    return true;
}

bool CIndividualTaxData2004::GetDefaultFileName(CString& out) const { return GetReturnFileBaseName(out); }
