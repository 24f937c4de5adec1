#pragma once
// The ZEDEV envelope and reply reader, shared by the return's transmission
// and the T1135 statement's: the request element cut out of a written
// document and placed between the two envelope parts "ews_begin.xmt" (with
// the preparer's keys) and "ews_end.xmt" of the template folder, and the
// service's SOAP reply read into a ZedevResultInfoStruct.

#include <cstdio>

#include "platform/control/MemoryBlock.h"
#include "platform/control/SoapTransport.h"
#include "platform/control/Template.h"
#include "platform/mfc/CString.h"

// The outcome of one ZEDEV or T1135 transmission.
struct ZedevResultInfoStruct {
    CString resultCode = "-100";  // the service's result code
    CString transmissionNumber;   // confirmation number of an accepted document
    CString spare;                // never set
    CString errorCodes;           // error code(s) of a refused document; "response error" for a reply that is not XML
    CString cvIndicator;          // verification indicator of an accepted return
    CString message;              // the CRA's message, or the whole reply when it has none
    SoapError failure;            // why no reply was read (set only then)

    // The result code is one of the accepted codes: "180", "182", "183",
    // "580", "580-01", "582" for a return (efile), "480", "481" for a T1135.
    bool IsAccepted(bool efile) const;
    // The result code is "184" (refused with processing errors).
    bool IsRejectedWithErrors() const;
};

// Answers of ParseZedevResponse besides 0.
constexpr int ZEDEV_REPLY_NOT_XML = 1;
constexpr int ZEDEV_REPLY_UNKNOWN = -2;

// Every value of `keys` escaped as XML text (convertToXMLString) and
// turned into UTF-8: what the envelope parts are filled with.
TemplateKeyMap EscapedTemplateKeys(const TemplateKeyMap& keys);

// The two envelope parts of the template folder around a request element.
struct SoapEnvelopeParts {
    const char* first = "ews_begin.xmt";
    const char* end = "ews_end.xmt";
};

// The envelope: the first part filled with the keys (each value escaped
// as XML text), the body, the end part filled with the same keys. 0, -1
// (first part failed) or -10 (end part failed).
int BuildSoapEnvelope(CString& envelope, const TemplateKeyMap& keys, const CString& body,
                      const SoapEnvelopeParts& parts = {});

// Cuts the request element out of the document at `xmlPath` ("<t1:T1Return"
// for a return, "<t1135:ForeignIncomeVerificationStatement" otherwise)
// and builds the envelope around it. 0, -1 (file unreadable or element not
// found) or the result of BuildSoapEnvelope.
int CutReturnElement(bool t1Return, const TemplateKeyMap& keys, const char* xmlPath, CString& envelope,
                     const SoapEnvelopeParts& parts = {});

// Reads a ZEDEV or T1135 reply (efile: a return) into `result`; the log is
// not written. 0 a known reply (a SOAP fault and an EolResponse included),
// ZEDEV_REPLY_NOT_XML, or ZEDEV_REPLY_UNKNOWN.
int ParseZedevResponse(FILE* log, const CMemoryBlock& reply, bool efile, ZedevResultInfoStruct& result);

class MyTiXmlHandle;

// The message lines of a Rejection, SystemError or ProcessingError block
// (t1rsp:EnglishMessage / t1rsp:MessageText and the lines after it, each
// ended by CR LF) replace the message; a block without lines leaves it.
void ReadReplyMessageLines(const MyTiXmlHandle& block, ZedevResultInfoStruct& result);
// A processing-error block: its message lines, then its error code
// (appended to errorCodes and to the message) and the code's message lines.
void ReadReplyProcessingError(const MyTiXmlHandle& block, ZedevResultInfoStruct& result);
