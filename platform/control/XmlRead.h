#pragma once
// Null-safe readers over TinyXML: a missing element, child or text reads as
// the empty text (never null), and the number readers give their default.

#include <tinyxml.h>

// A step-by-step walk down an element tree that tolerates missing steps:
// every step from a missing element is missing too.
class MyTiXmlHandle {
public:
    explicit MyTiXmlHandle(const TiXmlNode* node) : m_node(node) {}

    // The first child element with this exact name.
    MyTiXmlHandle FirstChildElement(const char* name) const;
    // The first child element named prefix:name ("ns", "Body" finds "ns:Body").
    MyTiXmlHandle FirstChildElement(const char* name, const char* prefix) const;
    // The first child element, whatever its name.
    MyTiXmlHandle FirstChildElement() const;

    const TiXmlElement* ToElement() const { return m_node ? m_node->ToElement() : nullptr; }
    const TiXmlNode* ToNode() const { return m_node; }
    // The element's text (first child when it is text), "" when missing.
    const char* Text() const;

private:
    const TiXmlNode* m_node;
};

// The text of the element's first child named `child`; "" when the
// element, the child or its text is missing.
const char* getElementSubEleStringText(const TiXmlElement* element, const char* child);

// The child's text as an int; `defaultValue` when missing or not a whole
// number.
int getElementSubEleStringAsInt(const TiXmlElement* element, const char* child, int defaultValue);

// The child's text as a number; `defaultValue` when missing or not a number.
double getElementSubEleAsFloat(const TiXmlElement* element, const char* child, float defaultValue);

// "true", "1", "Y", "yes" give true; "false", "0", "N", "no" give false
// (any letter case, blanks around ignored); anything else the default.
bool getElementSubEleStringAsBool(const TiXmlElement* element, const char* child, bool defaultValue);

// The attribute `attribute` of the element's first child named `child`;
// "" when any of them is missing.
const char* getElementSubEleStringAttribute(const TiXmlElement* element, const char* child, const char* attribute);
