#include "app/CT1AppConfig.h"

#include "platform/control/NetStream.h"

namespace {

// Host names are deployment data: the filing hosts can be changed in
// pw_path.ini, the Auto-Fill hosts only here.
constexpr const char* kProductWebHost = "www.pennywhistle.ca";
constexpr const char* kCraServicesHost = "services.cra-arc.gc.ca";
constexpr const char* kCraCertTestHost = "services-test.cra-arc.gc.ca";
constexpr const char* kCraSignInHost = "signin.cra-arc.gc.ca";

constexpr const char* kSoftwareDate = "2020-04-03";
constexpr const char* kSoftwareCodeNative = "ZZ5";
constexpr const char* kSoftwareCodeOther = "ZZ7";  // platforms 1 and 2

// One set of Auto-Fill and Express NOA service values.
struct TddServiceSet {
    const char* credential[8];
    const char* serviceHost;
    const char* servicePathPrefix;
    const char* dataServicePath;
    const char* noaServicePath;
    const char* signInHost;
    const char* signInPath;
    const char* scriptPath;  // on the sign-in host
};

constexpr TddServiceSet kCertificationTestSet{
    {"Qm7rTa2XkLw9PcVd4NbZe6HsJu3GyFo8", "Hx6gRn1TqBv8MyWc3LdPa5ZsKf2JuEo7", "Ja8dLs3WqHe6ZvMx1RcTb9GpNk4FyUo2",
     "Bv1qFt6KmSd3WyNx8LcRa5HgZp2JeUo9", "Wp3sKd8QmZr5LtYb2VxNh7CfGa9JeUo4", "Tz4kVb9NfQa2XsLm7PwHd3CrYg8EjUo5",
     "Ne5wPc2YkGr7TsBm9XhLa4DvQz1JfUo6", "Ry9mHc4QwLa7VnTs2XdKb6GzPf3JeUo1"},
    kCraCertTestHost,
    "/ebci/awsc/tdd/ws/",
    "/CertTestDeliveryService",
    "/CertTestNOAService",
    kCraCertTestHost,
    "/ebci/awsc/tdd/certtest/auth/start",
    "/ebci/awsc/tdd/certtest/pub/js/cra.js",
};

// Credentials 5 to 8 of the production set repeat 1 to 4.
constexpr TddServiceSet kProductionSet{
    {"Gs2xMw7LpTe4ZbRk9NcVa1HyQd6FjUo3", "Ku6pDa1XrNm8ScWz3LfHb5TqVg7JeYo2", "Fd3nWq8PsKy5MxTb1ZgRc7LvHa4JeUo6",
     "Lc7vSe2NkQz9RwHm4XbTa6GdPy1JfUo8", "Gs2xMw7LpTe4ZbRk9NcVa1HyQd6FjUo3", "Ku6pDa1XrNm8ScWz3LfHb5TqVg7JeYo2",
     "Fd3nWq8PsKy5MxTb1ZgRc7LvHa4JeUo6", "Lc7vSe2NkQz9RwHm4XbTa6GdPy1JfUo8"},
    kCraServicesHost,
    "/ebci/awsc/tdd/ws/",
    "/TaxDataDeliveryService",
    "/NoticeOfAssessmentService",
    kCraSignInHost,
    "/gol-ged/awsc/tdd/auth/start",
    "/gol-ged/awsc/tdd/auth/pub/js/cra.js",
};

}  // namespace

CT1AppConfig::CT1AppConfig()
    : NetfileSoftwareDate(kSoftwareDate),
      ZedevSoftwareDate(kSoftwareDate),
      PennywhistleWebServer(kProductWebHost),
      URL_SEND_RETURN_FILE("/fileupload.php"),
      EOLSERVER(kCraServicesHost),
      NETFILESERVER(kCraServicesHost),
      T1013SERVER(kCraServicesHost),
      T1135SERVER(kCraServicesHost) {
    registerTextKey("NetfileSoftwareCode", &NetfileSoftwareCode);
    registerTextKey("NetfileSoftwareDate", &NetfileSoftwareDate);
    registerTextKey("ZedevSoftwareCode", &ZedevSoftwareCode);
    registerTextKey("ZedevSoftwareDate", &ZedevSoftwareDate);
    registerTextKey("PennywhistleWebServer", &PennywhistleWebServer);
    registerTextKey("URL_SEND_RETURN_FILE", &URL_SEND_RETURN_FILE);
    registerTextKey("PDFPATH", &PDFPATH);
    registerTextKey("XMLPATH", &XMLPATH);
    registerTextKey("BFORM_XMLPATH", &BFORM_XMLPATH);
    registerTextKey("HTMLPATH", &HTMLPATH);
    registerTextKey("EFILEXML_TEMPLATE_PATH", &EFILEXML_TEMPLATE_PATH);
    registerTextKey("JAVACLASSPATH", &JAVACLASSPATH);
    registerTextKey("JAVAPROJPATH", &JAVAPROJPATH);
    registerTextKey("EOLSERVER", &EOLSERVER);
    registerTextKey("NETFILESERVER", &NETFILESERVER);
    registerTextKey("T1013SERVER", &T1013SERVER);
    registerTextKey("T1135SERVER", &T1135SERVER);
    registerTextKey("TDDDataFile", &TDDDataFile);
    registerTextKey("TLSCAFILE", &TLSCAFILE);
    registerTextKey("PDFPATH", &PDFPATH);
    registerTextKey("XMLPATH", &XMLPATH);

    registerBoolKey("PrintLogo", &PrintLogo);
    registerBoolKey("PrintHeader", &PrintHeader);
    registerBoolKey("PrintTailer", &PrintTailer);
    registerBoolKey("FullWS", &FullWS);
    registerBoolKey("MODEDEBUG", &MODEDEBUG);
}

void CT1AppConfig::SetDefaultPaths(const CString& installRoot) {
    PDFPATH = installRoot + "/pdf";
    XMLPATH = installRoot + "/xml";
    HTMLPATH = installRoot + "/help";
    EFILEXML_TEMPLATE_PATH = installRoot + "/bin";
    BFORM_XMLPATH = installRoot + "/BFormxml";
    // The Java runtime of this platform separates class-path entries with ':'.
    JAVACLASSPATH = installRoot + "/bin/mr.jar:" + installRoot + "/bin/itext13.jar";
}

void CT1AppConfig::afterReadConfigFile() {
    CAppConfig::afterReadConfigFile();

    const int platform = getPlatform();
    const char* defaultCode = (platform == 1 || platform == 2) ? kSoftwareCodeOther : kSoftwareCodeNative;
    if (NetfileSoftwareCode.IsEmpty()) NetfileSoftwareCode = defaultCode;
    if (ZedevSoftwareCode.IsEmpty()) ZedevSoftwareCode = defaultCode;

    const TddServiceSet& set = MODEDEBUG ? kCertificationTestSet : kProductionSet;
    CString* const credentials[8] = {&TddCredential1, &TddAfrPasswordWin, &TddCredential3, &TddAfrPasswordOther,
                                     &TddCredential5, &TddNoaPasswordWin, &TddCredential7, &TddNoaPasswordOther};
    for (int i = 0; i < 8; ++i) *credentials[i] = set.credential[i];
    TddServiceHost = set.serviceHost;
    TddServicePathPrefix = set.servicePathPrefix;
    TddDataServicePath = set.dataServicePath;
    TddNoaServicePath = set.noaServicePath;
    TddSignInHost = set.signInHost;
    TddSignInPath = set.signInPath;
    TddScriptUrl = CString("https://") + set.signInHost + set.scriptPath;

    // Every TLS connection of the program trusts this file's authorities
    // on top of the system store (MODEDEBUG changes nothing here).
    SetTlsTrustFile(TLSCAFILE);
}
