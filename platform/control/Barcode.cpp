#include "platform/control/Barcode.h"

#include <cstring>

FixedBarcodeItem::FixedBarcodeItem(List_FixedBarcodeItem& list, int width, const char* initial)
    : m_width(width < 0 ? 0 : width) {
    if (initial)
        SetValueRightBlank(initial);
    else
        SetAll(' ');
    list.Register(this);
}

void FixedBarcodeItem::Set(const char* text, char pad, bool padLeft) {
    const size_t width = static_cast<size_t>(m_width);
    std::string value = text ? std::string(text) : std::string();
    if (value.size() > width) value.resize(width);
    const std::string fill(width - value.size(), pad);
    m_text = CString(padLeft ? fill + value : value + fill);
}

int List_FixedBarcodeItem::GetTotalWidth() const {
    int total = 0;
    for (const FixedBarcodeItem* item : m_items) total += item->GetWidth();
    return total;
}

CString List_FixedBarcodeItem::GetText() const {
    CString text;
    for (const FixedBarcodeItem* item : m_items) text += item->GetValue();
    return text;
}

void List_FixedBarcodeItem::OutputToMemoryBlock(CMemoryBlock& block) const {
    for (const FixedBarcodeItem* item : m_items) block.Append(item->GetValue());
}
