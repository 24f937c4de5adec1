#pragma once
// Slips read from small delivered-XML fixtures.

#include <cctype>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "autofill/TaxSlips.h"
#include "platform/forms/FormsInfo.h"
#include "platform/forms/SlipTable.h"
#include "platform/control/XmlRead.h"

// Parses one slip element and reads it as the person's reader does.
inline std::unique_ptr<TaxSlip> SlipFromXml(const std::string& xml) {
    TiXmlDocument doc;
    std::string error;
    EXPECT_TRUE(ParseXmlText(doc, xml, &error)) << error;
    return ReadTaxSlip(doc.RootElement());
}

// Reads one slip element that must be a slip of that type.
inline std::unique_ptr<TaxSlip> SlipOf(int slipType, const std::string& xml) {
    std::unique_ptr<TaxSlip> slip = SlipFromXml(xml);
    const bool ofType = slip && slip->type == slipType;
    EXPECT_TRUE(ofType) << xml;
    if (!ofType) return nullptr;
    return slip;
}

// The slip's report: header and body as the person's report writes them.
inline std::string Report(TaxSlip& slip, int index = 1) {
    CString out;
    slip.WriteHtmlHeader(out, index);
    slip.WriteHtml(out, index);
    return out.ToUtf8();
}

// The slip element of a row's type with that one child, as the service
// writes it: a box by its number, a named element under the box the row
// names (the T4's exemption codes), a field of the repeated group in one
// entry of it (a T2202 session), anything else by its name.
inline std::string DeliveredSlipXml(const SlipBox& box, const std::string& value) {
    const std::string element = box.download.element;
    std::string child;
    const DeliveredSlipKind* kind = DeliveredSlipKindOf(box.slipType);
    if (box.download.IsBox())
        child = "<Amount boxNumber=\"" + element + "\">" + value + "</Amount>";
    else if (box.download.underBox)
        child = "<" + element + " boxNumber=\"" + box.download.underBox + "\">" + value + "</" + element + ">";
    else if (box.field.rows > 1 && kind && kind->group && kind->entry)
        child = std::string("<") + kind->group + "><" + kind->entry + "><" + element + ">" + value + "</" + element +
                "></" + kind->entry + "></" + kind->group + ">";
    else
        child = "<" + element + ">" + value + "</" + element + ">";
    const std::string slip = kind ? kind->element : "UnknownSlip";
    return "<" + slip + "><SlipTaxYear>2019</SlipTaxYear>" + child + "</" + slip + ">";
}

// A test case's name from its slip-table row: the slip and the field.
inline std::string SlipRowCaseName(const ::testing::TestParamInfo<const SlipBox*>& info) {
    std::string name = std::string(GetSlipName(info.param->slipType)) + "_" + info.param->field.name;
    std::string clean;
    for (char ch : name) clean += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return clean;
}
