#pragma once
// Drawing without a window: colours by system index, rectangles, the text
// format flags, and the drawing surface the controls paint on. The Qt
// surface (controls/QtDraw.h) paints with QPainter; DrawRecorder keeps what
// was drawn so control geometry is tested without fonts.

#include <cstdint>
#include <map>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

using COLORREF = std::uint32_t; // 0x00BBGGRR
constexpr COLORREF RGB(int r, int g, int b)
{
    return COLORREF(r & 255) | COLORREF(g & 255) << 8 | COLORREF(b & 255) << 16;
}
constexpr int GetRValue(COLORREF c) { return int(c & 255); }
constexpr int GetGValue(COLORREF c) { return int(c >> 8 & 255); }
constexpr int GetBValue(COLORREF c) { return int(c >> 16 & 255); }

// System colour indices.
enum SysColorIndex {
    COLOR_WINDOW = 5,
    COLOR_MENU = 4,
    COLOR_WINDOWTEXT = 8,
    COLOR_MENUTEXT = 7,
    COLOR_HIGHLIGHT = 13,
    COLOR_HIGHLIGHTTEXT = 14,
    COLOR_BTNFACE = 15,
    COLOR_BTNSHADOW = 16,
    COLOR_GRAYTEXT = 17,
    COLOR_BTNTEXT = 18,
    COLOR_BTNHIGHLIGHT = 20,
    COLOR_3DDKSHADOW = 21,
    COLOR_3DLIGHT = 22,
    COLOR_HOTLIGHT = 26,
    COLOR_3DHILIGHT = 20,
    COLOR_3DSHADOW = 16,
};

// The system colours: the classic palette unless the window layer installs
// the desktop's (QPalette) at start-up. Tests use the classic palette.
class SysColors {
public:
    static COLORREF Get(int index);
    // Installs colours over the classic palette; an empty map restores it.
    static void Install(const std::map<int, COLORREF>& colours);
    static COLORREF Classic(int index);
};

struct CPoint {
    int x = 0, y = 0;
};

struct CSize {
    int cx = 0, cy = 0;
};

struct CRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool PtInRect(CPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    void DeflateRect(int d) { left += d, top += d, right -= d, bottom -= d; }
    void InflateRect(int d) { DeflateRect(-d); }
    friend bool operator==(const CRect&, const CRect&) = default;
};

// Text format flags.
constexpr UINT DT_TOP = 0x0, DT_LEFT = 0x0, DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4, DT_BOTTOM = 0x8,
               DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20, DT_NOCLIP = 0x100, DT_NOPREFIX = 0x800,
               DT_END_ELLIPSIS = 0x8000;

// Edge styles for DrawEdge.
constexpr UINT BDR_RAISEDOUTER = 0x1, BDR_SUNKENOUTER = 0x2, BDR_RAISEDINNER = 0x4, BDR_SUNKENINNER = 0x8;
constexpr UINT EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER, EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;

struct FontSpec {
    CString face = "DejaVu Sans";
    int pointTenths = 80;
    bool bold = false;
    bool underline = false;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

class CBitmap;

class IDrawTarget {
public:
    virtual ~IDrawTarget() = default;
    virtual void FillRect(const CRect& r, COLORREF colour) = 0;
    virtual void Line(CPoint from, CPoint to, COLORREF colour) = 0;
    virtual void DrawText(const CString& text, const CRect& r, UINT format, COLORREF colour, const FontSpec& font) = 0;
    virtual CSize GetTextExtent(const CString& text, const FontSpec& font) = 0;
    virtual void SetClip(const CRect& r) = 0;
    virtual void ClearClip() = 0;
    // Copies the src part of a bitmap onto dest, stretched when the sizes
    // differ; transparent pixels are skipped; ILD_BLEND50 in style blends
    // the pixels half with the highlight colour.
    virtual void DrawBitmap(const CBitmap& bmp, const CRect& src, const CRect& dest, UINT style) = 0;
    // A device limited to a colour palette (menus then keep the classic look).
    virtual bool IsPaletteDevice() const { return false; }
    // A printer: drawing goes straight to it, never through an off-screen copy.
    virtual bool IsPrinting() const { return false; }

    // Outline helpers built on the primitives above.
    void Draw3dRect(const CRect& r, COLORREF topLeft, COLORREF bottomRight);
    void FrameRect(const CRect& r, COLORREF colour) { Draw3dRect(r, colour, colour); }
    void DrawEdge(const CRect& r, UINT edge);
    void DrawFocusRect(const CRect& r);
};

// Records every primitive; text extents are 6 pixels a character and 13
// high, so layouts are the same on every machine.
class DrawRecorder : public IDrawTarget {
public:
    struct Op {
        enum Kind { Fill, Line, Text, Clip, Unclip, Bitmap } kind;
        CRect rect;
        COLORREF colour = 0;
        CString text;
        UINT format = 0;
        CRect src;        // Bitmap: the part copied; colour is its first pixel
        CSize bitmapSize; // Bitmap: the whole bitmap's size
    };
    std::vector<Op> ops;

    void FillRect(const CRect& r, COLORREF colour) override { ops.push_back({Op::Fill, r, colour, {}, 0, {}, {}}); }
    void Line(CPoint from, CPoint to, COLORREF colour) override
    {
        ops.push_back({Op::Line, {from.x, from.y, to.x, to.y}, colour, {}, 0, {}, {}});
    }
    void DrawText(const CString& text, const CRect& r, UINT format, COLORREF colour, const FontSpec&) override
    {
        ops.push_back({Op::Text, r, colour, text, format, {}, {}});
    }
    CSize GetTextExtent(const CString& text, const FontSpec&) override { return {6 * text.GetLength(), 13}; }
    void SetClip(const CRect& r) override { ops.push_back({Op::Clip, r, 0, {}, 0, {}, {}}); }
    void ClearClip() override { ops.push_back({Op::Unclip, {}, 0, {}, 0, {}, {}}); }
    void DrawBitmap(const CBitmap& bmp, const CRect& src, const CRect& dest, UINT style) override;

    std::vector<Op> Texts() const;
    std::vector<Op> Of(Op::Kind kind) const;
};
