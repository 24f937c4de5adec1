#include "platform/control/XmlLibrary.h"

#include <libxml/parser.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltutils.h>

namespace {
bool g_initialised = false;
}

void XsltInitParser() {
    if (g_initialised) return;
    xmlInitParser();
    xsltInit();
    g_initialised = true;
}

void XsltCleanup() {
    if (!g_initialised) return;
    xsltCleanupGlobals();
    xmlCleanupParser();
    g_initialised = false;
}

bool AreXmlLibrariesInitialised() { return g_initialised; }
