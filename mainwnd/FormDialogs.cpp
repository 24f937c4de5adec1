#include "mainwnd/FormDialogs.h"

#include <sys/stat.h>

#include <cstdio>


namespace {

// A return file the command could read: a regular file that opens.
bool CanOpenForReading(const CString& path) {
    struct stat st {};
    const std::string utf8 = path.ToUtf8();
    if (::stat(utf8.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    FILE* f = std::fopen(utf8.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

}  // namespace

WizardCheck CheckReCoupleFiles(const CString& first, const CString& second) {
    using namespace ReCoupleIds;
    if (first.IsEmpty()) return WizardCheck{IDS_RECOUPLE_FIRST_MISSING, FirstFile, CString()};
    if (!CanOpenForReading(first)) return WizardCheck{IDS_RECOUPLE_FIRST_NOT_FOUND, FirstFile, CString()};
    if (second.IsEmpty()) return WizardCheck{IDS_RECOUPLE_SECOND_MISSING, SecondFile, CString()};
    if (!CanOpenForReading(second)) return WizardCheck{IDS_RECOUPLE_SECOND_NOT_FOUND, SecondFile, CString()};
    return WizardCheck{};
}

CString ReCoupleFolder(const CString& typed, const CString& returnDir) { return typed.IsEmpty() ? returnDir : typed; }

CString ReCoupleFileNameNote() {
    return "The coupled file will be named after both persons, as "
           "\"FirstName_LastName_SpouseFirstName_SpouseLastName.r19\", you can rename it later.";
}
