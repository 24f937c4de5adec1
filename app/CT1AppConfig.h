#pragma once
// The program's configuration, read from pw_path.ini beside the program at
// start-up. Fields are named after their keys; other parts read them
// directly.

#include "platform/control/CAppConfig.h"
#include "platform/mfc/CString.h"

class CT1AppConfig : public CAppConfig {
public:
    CT1AppConfig();
    ~CT1AppConfig() override = default;

    // Default folders under the install root (the parent of the program's
    // folder). Called before readConfigFile so the file can override them.
    void SetDefaultPaths(const CString& installRoot);

    void afterReadConfigFile() override;

    // Keys of the file, in registration order.
    CString NetfileSoftwareCode;  // empty: completed after reading
    CString NetfileSoftwareDate;
    CString ZedevSoftwareCode;  // empty: completed after reading
    CString ZedevSoftwareDate;
    CString PennywhistleWebServer;
    CString URL_SEND_RETURN_FILE;
    CString PDFPATH;
    CString XMLPATH;
    CString BFORM_XMLPATH;
    CString HTMLPATH;
    CString EFILEXML_TEMPLATE_PATH;
    CString JAVACLASSPATH;
    CString JAVAPROJPATH;
    CString EOLSERVER;
    CString NETFILESERVER;
    CString T1013SERVER;
    CString T1135SERVER;
    CString TDDDataFile;
    // A PEM file of certificate authorities trusted besides the system's
    // (a private test service); empty: the system store alone.
    CString TLSCAFILE;

    bool PrintLogo = true;
    bool PrintHeader = true;
    bool PrintTailer = true;
    bool FullWS = false;
    bool MODEDEBUG = false;  // test mode: certification-test services, any tax year opens

    // Auto-Fill and Express NOA service values, never read from the file:
    // afterReadConfigFile sets them from the production or the
    // certification-test set. Credentials 1, 3, 5 and 7 are kept with the
    // set but nothing uses them.
    CString TddCredential1;
    CString TddAfrPasswordWin;  // credential 2
    CString TddCredential3;
    CString TddAfrPasswordOther;  // credential 4
    CString TddCredential5;
    CString TddNoaPasswordWin;  // credential 6
    CString TddCredential7;
    CString TddNoaPasswordOther;  // credential 8
    CString TddServiceHost;
    CString TddServicePathPrefix;
    CString TddDataServicePath;
    CString TddNoaServicePath;
    CString TddSignInHost;
    CString TddSignInPath;
    CString TddScriptUrl;
};

// Name of the configuration file in the program's folder.
inline constexpr const char* kConfigFileName = "pw_path.ini";
