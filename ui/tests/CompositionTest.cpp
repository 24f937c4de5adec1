// Where the program is put together: the composition installs what the
// layers call up through, reading the application's settings at each use,
// and leaves nothing behind when it ends; no other program source installs
// anything.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/tests/TempFolder.h"
#include "document/TabWndApp.h"
#include "model/PreparerSettings.h"
#include "model/RequestDocuments.h"
#include "model/TaxDataYear2004.h"
#include "ui/Composition.h"
#include "zedev/WebServiceClient.h"

namespace {

namespace fs = std::filesystem;

TEST(Composition, ReturnServicesReadTheApplicationAndEndWithIt) {
    TempFolder root;
    fs::create_directories(root.path() / "run");
    const CString request = root.WriteFile("request.xml", "<doc/>");
    WebServiceResultInfo result;
    {
        CTabWndApp app;
        app.SetFolders(root.Path("run"), root.Path(), root.Path("program"));
        ReturnServices services(app);
        // Read at each use: settings and configuration change after the
        // install (start-up reads them later).
        app.m_settings.BusinessName = "Tax Shop";
        EXPECT_EQ(GetPreparerDetails().BusinessName, CString("Tax Shop"));
        app.m_config.ZedevSoftwareCode = "ZZ9";
        EXPECT_EQ(GetRequestDocumentSettings().zedevSoftwareCode, CString("ZZ9"));
        EXPECT_EQ(InstalledWebServiceHost().config, &app.m_config);
        const ReturnRecalculator recalculation = SetReturnRecalculator({});
        EXPECT_TRUE(recalculation) << "the return recalculates";
        SetReturnRecalculator(recalculation);
    }
    // An ended composition leaves nothing pointing at the application.
    EXPECT_EQ(GetPreparerDetails().BusinessName, CString(""));
    EXPECT_EQ(InstalledWebServiceHost().config, nullptr);
    EXPECT_FALSE(SetReturnRecalculator({}));
    EXPECT_EQ(SendWebServiceDocument(true, {{"efilerid", "X"}}, request.c_str(), result), -1);
    EXPECT_EQ(result.failure.cause, SoapFailure::RequestNotBuilt);
}

// ---- the install calls live in one file

// Whatever installs an object that a lower layer calls up through.
const std::regex kInstallCall(
    R"((?:^|[^\w:])(Install[A-Z]\w*|Set(?:PromptHandler|DocumentDialogs|ReturnFileDialogs|PrintDialogs|TddDialogs|)"
    R"(PreparerSettings|CalcEnvironment|RequestDocumentSettings|ReturnRecalculator|ReturnChecks|)"
    R"(BarcodeSectionWriter|AppWindows|SendTaxReturnDialog|ZedevResultDialogs|NetfileDialogs|SubmissionClients|)"
    R"(UserDataFolder))\s*\()");
// A function's definition at the start of a line: a type, then the name.
const std::regex kDefinition(
    R"(^\s*(?:static\s+|inline\s+)?(?!return\b|else\b|new\b|delete\b|throw\b)[A-Za-z_][\w:<>]*[\s\*&]+([A-Za-z_][\w:]*)\s*\()");
// What stands before the name in a definition.
const std::regex kDefinitionHead(
    R"(^\s*(?:static\s+|inline\s+)?(?!return\b|else\b|new\b|delete\b|throw\b)[A-Za-z_][\w:<>]*[\s\*&]+(?:\w+::)*)");
// A constructor's or destructor's definition.
const std::regex kConstructor(R"(^((?:[A-Za-z_]\w*::)+~?[A-Za-z_]\w*)\s*\()");

std::string WithoutLineComment(const std::string& line) {
    const size_t at = line.find("//");
    return at == std::string::npos ? line : line.substr(0, at);
}

std::string LastName(const std::string& qualified) {
    const size_t at = qualified.rfind("::");
    return at == std::string::npos ? qualified : qualified.substr(at + 2);
}

// The install calls of one source file outside the places allowed: the
// body of a layer's own Install helper (which the composition calls), and
// a call of a function the file defines itself.
std::vector<std::string> StrayInstallCalls(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(WithoutLineComment(line));
    std::set<std::string> defined;
    std::smatch m;
    for (const std::string& line : lines)
        if (std::regex_search(line, m, kDefinition)) defined.insert(LastName(m[1]));
    std::vector<std::string> stray;
    std::string enclosing;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (!line.empty() && !std::isspace(static_cast<unsigned char>(line[0])) &&
            (std::regex_search(line, m, kConstructor) || std::regex_search(line, m, kDefinition)))
            enclosing = LastName(m[1]);
        for (auto it = std::sregex_iterator(line.begin(), line.end(), kInstallCall); it != std::sregex_iterator(); ++it) {
            const std::string name = (*it)[1];
            const std::string before = line.substr(0, static_cast<size_t>(it->position(1)));
            // The definition itself.
            if (std::regex_match(before, kDefinitionHead)) continue;
            if (enclosing.rfind("Install", 0) == 0 || defined.count(name)) continue;
            stray.push_back(file.string() + ":" + std::to_string(i + 1) + ": " + line);
        }
    }
    return stray;
}

TEST(Composition, NoOtherProgramSourceInstallsAnything) {
    const fs::path root = fs::path(PW_TEST_DATA_DIR).parent_path().parent_path().parent_path();
    ASSERT_TRUE(fs::exists(root / "ui" / "Composition.cpp"));
    std::vector<std::string> stray;
    size_t scanned = 0;
    for (const char* folder : {"platform", "model", "calc", "app", "zedev", "document", "mainwnd", "autofill", "controls", "ui"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const fs::path& path = entry.path();
            if (path.extension() != ".cpp" || path.string().find("/tests/") != std::string::npos ||
                path.string().find("/testmodules/") != std::string::npos || path == root / "ui" / "Composition.cpp")
                continue;
            ++scanned;
            for (std::string& s : StrayInstallCalls(path)) stray.push_back(std::move(s));
        }
    }
    EXPECT_GT(scanned, 100u);
    std::string listed;
    for (const std::string& s : stray) listed += s + "\n";
    EXPECT_TRUE(stray.empty()) << "install calls belong in ui/Composition.cpp:\n" << listed;

    // The scan sees a call where there is one.
    TempFolder scratch;
    const CString probe = scratch.WriteFile("Probe.cpp", "void Start() {\n    InstallTaxPlanDialog();\n}\n"
                                                        "void InstallMine() {\n    SetPromptHandler(nullptr);\n}\n");
    EXPECT_EQ(StrayInstallCalls(fs::path(probe.str())).size(), 1u);
}

}  // namespace
