// The XSLT driver over libxml2 and libxslt.
//
// Inputs come from outside (a notice delivered by a web service), so no
// document read here may pull in anything else: while the driver parses an
// input or runs a transform, this thread's external-entity loader refuses
// every resource (external entities, external DTDs, document(), imports),
// and the transform's security preferences forbid reading or writing files
// and the network. Only the stylesheet, one of the program's own files, is
// read with its local imports; never from the network. The process-wide
// parser defaults are left as they are: every call passes its options.
//
// The page is written whole to a temporary file renamed into place, so a
// failed run never leaves half a page. Paths are file-system names (UTF-8),
// as libxml2 takes them: callers pass NativePath of the program's paths.
#include "autofill/XsltDriver.h"

#include <cerrno>
#include <climits>
#include <fstream>
#include <iterator>
#include <cstdarg>
#include <cstring>
#include <string>
#include <string_view>

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include "platform/control/AtomicFile.h"
#include "platform/control/XmlLibrary.h"

namespace {

// Entity substitution, DTD attribute defaults and CDATA merged as text, as
// the stylesheets expect; never from the network. External resources are
// kept out by the loader below, not by these options.
constexpr int kParseOptions = XML_PARSE_NOENT | XML_PARSE_DTDATTR | XML_PARSE_NOCDATA | XML_PARSE_NONET;

xsltStylesheetPtr g_stylesheet = nullptr;
bool g_initialised = false;
xmlExternalEntityLoader g_defaultLoader = nullptr;

// What this thread's parses may load.
enum class LoadPolicy { Default, LocalFilesOnly, Nothing };
thread_local LoadPolicy t_policy = LoadPolicy::Default;
thread_local FILE* t_log = nullptr;

void Log(FILE* log, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Log(FILE* log, const char* format, ...) {
    if (!log) return;
    va_list args;
    va_start(args, format);
    std::vfprintf(log, format, args);
    va_end(args);
}

bool IsNetworkUrl(const char* url) {
    if (!url) return false;
    const char* colon = std::strstr(url, "://");
    if (!colon) return false;
    return std::string_view(url, static_cast<size_t>(colon - url)) != "file";
}

xmlParserInputPtr GuardedLoader(const char* url, const char* id, xmlParserCtxtPtr ctxt) {
    if (t_policy == LoadPolicy::Nothing || (t_policy == LoadPolicy::LocalFilesOnly && IsNetworkUrl(url))) {
        Log(t_log, "external resource refused: %s\n", url ? url : (id ? id : "(none)"));
        return nullptr;
    }
    return g_defaultLoader ? g_defaultLoader(url, id, ctxt) : nullptr;
}

// The parser's own messages go to the caller's log (none: dropped), not to
// the standard error.
void ParserMessage(void*, const char* format, ...) __attribute__((format(printf, 2, 3)));
void ParserMessage(void*, const char* format, ...) {
    if (!t_log) return;
    va_list args;
    va_start(args, format);
    std::vfprintf(t_log, format, args);
    va_end(args);
}

// Sets this thread's policy, log and parser messages for a scope (the
// parser's message handler is per thread).
class ScopedLoadPolicy {
public:
    ScopedLoadPolicy(LoadPolicy policy, FILE* log)
        : m_policy(t_policy), m_log(t_log), m_handler(xmlGenericError), m_context(xmlGenericErrorContext) {
        t_policy = policy;
        t_log = log;
        xmlSetGenericErrorFunc(nullptr, ParserMessage);
    }
    ~ScopedLoadPolicy() {
        t_policy = m_policy;
        t_log = m_log;
        xmlSetGenericErrorFunc(m_context, m_handler);
    }
    ScopedLoadPolicy(const ScopedLoadPolicy&) = delete;
    ScopedLoadPolicy& operator=(const ScopedLoadPolicy&) = delete;

private:
    LoadPolicy m_policy;
    FILE* m_log;
    xmlGenericErrorFunc m_handler;
    void* m_context;
};

// Reads a whole input document that the caller named, without letting it
// load anything further.
xmlDocPtr ReadInputFile(const char* path) {
    if (!path) return nullptr;
    std::ifstream file(path, std::ios::binary);
    if (!file) return nullptr;
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad() || bytes.size() > static_cast<size_t>(INT_MAX)) return nullptr;
    ScopedLoadPolicy policy(LoadPolicy::Nothing, t_log);
    return xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), path, "UTF-8", kParseOptions);
}

struct SecurityPrefs {
    xsltSecurityPrefsPtr prefs = xsltNewSecurityPrefs();
    SecurityPrefs() {
        if (!prefs) return;
        for (xsltSecurityOption option : {XSLT_SECPREF_READ_FILE, XSLT_SECPREF_WRITE_FILE,
                                          XSLT_SECPREF_CREATE_DIRECTORY, XSLT_SECPREF_READ_NETWORK,
                                          XSLT_SECPREF_WRITE_NETWORK})
            xsltSetSecurityPrefs(prefs, option, xsltSecurityForbid);
    }
    ~SecurityPrefs() {
        if (prefs) xsltFreeSecurityPrefs(prefs);
    }
};

// 100 on success; on failure 100 plus the system error number the run left
// (EIO when it left none, so that a failure is never read as success).
int RunStatus(bool ok, int runErrno) { return XSLT_RUN_BASE + (ok ? 0 : (runErrno != 0 ? runErrno : EIO)); }

int FinishTransform(int status) { return status == XSLT_RUN_BASE ? XSLT_OK : status; }

}  // namespace

void XsltInit() {
    if (g_initialised) return;
    if (!AreXmlLibrariesInitialised()) XsltInitParser();
    xsltInit();
    g_defaultLoader = xmlGetExternalEntityLoader();
    xmlSetExternalEntityLoader(GuardedLoader);
    g_initialised = true;
}

int XsltLoadStylesheet(const char* path, FILE* log) {
    if (g_stylesheet) return XSLT_OK;
    XsltInit();
    ScopedLoadPolicy policy(LoadPolicy::LocalFilesOnly, log);
    xmlDocPtr doc = path ? xmlReadFile(path, nullptr, kParseOptions) : nullptr;
    if (!doc) {
        Log(log, "cannot parse %s\n", path ? path : "");
        return XSLT_STYLESHEET_UNREADABLE;
    }
    if (xsltStylesheetPtr named = xsltLoadStylesheetPI(doc)) {
        g_stylesheet = named;
        xmlFreeDoc(doc);
        Log(log, "embeded stylesheet\n");
        return XSLT_STYLESHEET_BY_PI;
    }
    // On success the stylesheet owns the document. Its compile messages go
    // to the log too.
    const xmlGenericErrorFunc previousHandler = xsltGenericError;
    void* const previousContext = xsltGenericErrorContext;
    xsltSetGenericErrorFunc(nullptr, ParserMessage);
    g_stylesheet = xsltParseStylesheetDoc(doc);
    xsltSetGenericErrorFunc(previousContext, previousHandler);
    if (!g_stylesheet) {
        xmlFreeDoc(doc);
        Log(log, "stylesheet parse error\n");
        return XSLT_STYLESHEET_INVALID;
    }
    if (g_stylesheet->errors != 0) {
        Log(log, "stylesheet parse error\n");
        return XSLT_STYLESHEET_INVALID;
    }
    return XSLT_OK;
}

int XsltFreeStylesheet() {
    if (g_stylesheet) xsltFreeStylesheet(g_stylesheet);
    g_stylesheet = nullptr;
    return XSLT_OK;
}

int XsltRun(const char* outputPath, const char** params, xmlDocPtr doc, xsltStylesheetPtr stylesheet, FILE* log) {
    XsltInit();
    ScopedLoadPolicy policy(LoadPolicy::Nothing, log);
    errno = 0;
    xsltTransformContextPtr ctxt = (stylesheet && doc) ? xsltNewTransformContext(stylesheet, doc) : nullptr;
    if (!ctxt) {
        Log(log, "no ctxt\n");
        return RunStatus(false, errno);
    }
    xsltSetCtxtParseOptions(ctxt, kParseOptions);
    xsltSetTransformErrorFunc(ctxt, nullptr, ParserMessage);
    SecurityPrefs security;
    if (!security.prefs || xsltSetCtxtSecurityPrefs(security.prefs, ctxt) != 0) {
        xsltFreeTransformContext(ctxt);
        Log(log, "no ctxt\n");
        return RunStatus(false, errno);
    }
    xmlDocPtr result = xsltApplyStylesheetUser(stylesheet, doc, params, nullptr, nullptr, ctxt);
    const bool transformed = result && ctxt->state == XSLT_STATE_OK;
    int runErrno = errno;
    int written = -1;
    if (transformed) {
        xmlChar* bytes = nullptr;
        int length = 0;
        if (xsltSaveResultToString(&bytes, &length, result, stylesheet) == 0) {
            CString error;
            // The saver takes the program's form of the path.
            const CString target = CString::FromUtf8(outputPath ? outputPath : "");
            const std::string_view page(bytes ? reinterpret_cast<const char*>(bytes) : "", static_cast<size_t>(length));
            if (AtomicSaveFile(target, page, &error))
                written = length;
            else
                runErrno = errno;
        }
        xmlFree(bytes);
    }
    Log(log, "run xsltUser bytes %d\n", written);
    if (result) xmlFreeDoc(result);
    xsltFreeTransformContext(ctxt);
    return RunStatus(written >= 0, runErrno);
}

int XsltTransformMemory(const char* outputPath, const char** params, const char* xmlText, FILE* log) {
    XsltInit();
    xmlDocPtr doc = nullptr;
    if (xmlText) {
        ScopedLoadPolicy policy(LoadPolicy::Nothing, log);
        doc = xmlReadMemory(xmlText, static_cast<int>(std::strlen(xmlText)), nullptr, nullptr, kParseOptions);
    }
    if (!doc) {
        Log(log, "unable to parse mem\n");
        return XSLT_INPUT_UNREADABLE;
    }
    const int result = g_stylesheet ? FinishTransform(XsltRun(outputPath, params, doc, g_stylesheet, log))
                                    : XSLT_NO_STYLESHEET;
    xmlFreeDoc(doc);
    return result;
}

int XsltTransformFile(const char* outputPath, const char** params, const char* inputPath, FILE* log) {
    XsltInit();
    ScopedLoadPolicy policy(LoadPolicy::Nothing, log);
    xmlDocPtr doc = ReadInputFile(inputPath);
    if (!doc) {
        Log(log, "unable to parse %s\n", inputPath ? inputPath : "");
        return XSLT_INPUT_UNREADABLE;
    }
    const int result = g_stylesheet ? FinishTransform(XsltRun(outputPath, params, doc, g_stylesheet, log))
                                    : XSLT_NO_STYLESHEET;
    xmlFreeDoc(doc);
    return result;
}

void XsltPrintUsage(const char* programName) {
    std::printf("Usage: %s [options] stylesheet file [file ...]\n", programName ? programName : "");
    std::printf("      --param name value : pass a (parameter,value) pair\n");
}
