#pragma once
// Slips read from small delivered-XML fixtures.

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "autofill/TaxSlips.h"
#include "platform/control/XmlRead.h"

// Parses one slip element and reads it as the person's reader does.
inline std::unique_ptr<TaxSlip> SlipFromXml(const std::string& xml) {
    TiXmlDocument doc;
    std::string error;
    EXPECT_TRUE(ParseXmlText(doc, xml, &error)) << error;
    return ReadTaxSlip(doc.RootElement());
}

template <class T>
std::unique_ptr<T> SlipAs(const std::string& xml) {
    std::unique_ptr<TaxSlip> slip = SlipFromXml(xml);
    T* typed = dynamic_cast<T*>(slip.get());
    EXPECT_NE(typed, nullptr) << xml;
    if (!typed) return nullptr;
    slip.release();
    return std::unique_ptr<T>(typed);
}

// The slip's report: header and body as the person's report writes them.
inline std::string Report(TaxSlip& slip, int index = 1) {
    CString out;
    slip.WriteHtmlHeader(out, index);
    slip.WriteHtml(out, index);
    return out.ToUtf8();
}
