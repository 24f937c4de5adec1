#pragma once
// Fixed-width records of the printed return's barcode: a record class
// derives from List_FixedBarcodeItem and holds FixedBarcodeItem members;
// each member registers itself with its list when constructed, so the
// record's text is its fields in declaration order.

#include <vector>

#include "platform/control/MemoryBlock.h"
#include "platform/mfc/CString.h"

class List_FixedBarcodeItem;

class FixedBarcodeItem {
public:
    // A field of `width` characters registered at the end of `list`;
    // without an initial text it holds blanks.
    FixedBarcodeItem(List_FixedBarcodeItem& list, int width, const char* initial = nullptr);
    FixedBarcodeItem(const FixedBarcodeItem&) = delete;
    FixedBarcodeItem& operator=(const FixedBarcodeItem&) = delete;

    int GetWidth() const { return m_width; }
    const CString& GetValue() const { return m_text; }

    // Every setter keeps the width: a longer text keeps its first `width`
    // characters, a shorter one is padded as the name says.
    void SetValue(const char* text) { SetValueRightBlank(text); }
    void SetValueRightBlank(const char* text) { Set(text, ' ', false); }
    void SetValueLeftBlank(const char* text) { Set(text, ' ', true); }
    void SetValueRightZero(const char* text) { Set(text, '0', false); }
    void SetValueLeftZero(const char* text) { Set(text, '0', true); }
    void SetAll(char ch) { m_text = CString(ch, m_width); }

private:
    void Set(const char* text, char pad, bool padLeft);
    int m_width;
    CString m_text;
};

class List_FixedBarcodeItem {
public:
    List_FixedBarcodeItem() = default;
    List_FixedBarcodeItem(const List_FixedBarcodeItem&) = delete;
    List_FixedBarcodeItem& operator=(const List_FixedBarcodeItem&) = delete;
    virtual ~List_FixedBarcodeItem() = default;

    void Register(FixedBarcodeItem* item) { m_items.push_back(item); }
    int GetCount() const { return static_cast<int>(m_items.size()); }
    int GetTotalWidth() const;
    CString GetText() const;
    // Appends every field's text, in registration order.
    void OutputToMemoryBlock(CMemoryBlock& block) const;

private:
    std::vector<FixedBarcodeItem*> m_items;
};
