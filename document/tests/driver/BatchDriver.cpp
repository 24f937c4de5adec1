// A program that does what start-up does before any window: parse the
// command line and run its batch mode. Exit 3 when the line names none.
#include <cstdlib>

#include "document/BatchModes.h"
#include "document/TabWndApp.h"
#include "model/MultiProvsTaxMgr.h"

int main(int argc, char** argv) {
    CMultiProvsTaxMgr::SetModuleFolder(PW_MODULE_DIR);
    CTabWndCmdLineInfo info;
    ParseCommandLine(argc, argv, info);
    CTabWndApp app;
    if (const char* folder = std::getenv("PW_TEST_PROGRAM_FOLDER"))
        app.SetFolders(CString(), CString(), CString::FromUtf8(folder));
    const int status = RunBatchMode(app, info);
    return status < 0 ? 3 : status;
}
