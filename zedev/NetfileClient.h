#pragma once
// The client of the CRA's NETFILE service, with which a person files his
// or her own return: the service's terms and conditions fetched for the
// user to accept, then the written return posted in the NETFILE envelope
// ("nws_begin.xmt", the return element, "nws_end.xmt"). Host
// (NETFILESERVER), template folder and log path come from the installed
// WebServiceHost (WebServiceClient.h); every call is verified HTTPS.

#include <cstdio>

#include "platform/control/MemoryBlock.h"
#include "platform/control/SoapTransport.h"
#include "platform/control/Template.h"
#include "platform/mfc/CString.h"

// One answer of the service: the terms, or the outcome of a submission.
struct NetfileResultInfoStruct {
    unsigned char flag = 0;  // terms: 0 on failure; submission: 1 when accepted
    CString code;            // terms: the link's text; submission: the confirmation code
    CString spare;           // never set
    CString message;         // terms: the terms text; submission: the CRA's message
    CString detail;          // terms: the link's target or the failure text; submission: the error codes
    SoapError failure;       // why no terms or no reply was read (set only then)
};

// Results of RequestNetfileTerms besides 0.
constexpr int NETFILE_TERMS_NO_REQUEST = -9;
constexpr int NETFILE_TERMS_READ_FAILED = -50;
constexpr int NETFILE_TERMS_UNREADABLE = 51;
// Results of SendNetfileReturn besides 0 and 1 (a reply that is not XML).
constexpr int NETFILE_CALL_FAILED = -10;  // the request could not be built, or the call failed
constexpr int NETFILE_NO_CONNECTION = -20;
constexpr int NETFILE_EXCEPTION = -99;

// The service's path on the NETFILE host.
constexpr const char* kNetfileServicePath = "/ebci/pfno/ws/services/FileReturnService";

// Fetches the terms (of a ReFile when reFile) into `record`; the call is
// appended to the last-transmission log ("efileresult.txt").
// 0, NETFILE_TERMS_NO_REQUEST, NETFILE_NO_CONNECTION,
// NETFILE_TERMS_READ_FAILED, NETFILE_TERMS_UNREADABLE or NETFILE_EXCEPTION.
int RequestNetfileTerms(NetfileResultInfoStruct& record, bool reFile);

// Posts the return at `xmlPath` with the person's keys (origip is set
// here; values are the program's text, escaped on the way) and reads the
// reply into `record`; the last-transmission log is rewritten.
// 0, 1 (the reply is not XML), NETFILE_CALL_FAILED, NETFILE_NO_CONNECTION
// or NETFILE_EXCEPTION.
int SendNetfileReturn(TemplateKeyMap& keys, const char* xmlPath, NetfileResultInfoStruct& record);

// Reads a terms reply: 0, or -1 when it holds no terms (flag 0, failure
// text "unknown response error"). A link target that is not an https
// address is not taken.
int ParseNetfileTermsResponse(const CMemoryBlock& reply, NetfileResultInfoStruct& record);

// Reads a submission reply: 0 (accepted, refused, or a SOAP fault), or 1
// when the reply is not XML (error codes "response error"). The message,
// or that text, and a blank line go to `log` when one is given.
int ParseNetfileResponse(FILE* log, const CMemoryBlock& reply, NetfileResultInfoStruct& record);
