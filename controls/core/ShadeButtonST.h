#pragma once
// A button whose face is a generated 8-bit texture (noise, ramps, ridges,
// a rounded bar, brushed strokes) coloured by a palette from the shadow
// through the face to the highlight colour, and the device-independent
// bitmap it is drawn with.

#include <cstdint>
#include <vector>

#include "controls/core/ButtonST.h"

#pragma pack(push, 1)
struct BITMAPINFOHEADER {
    DWORD biSize = 0;
    LONG biWidth = 0;
    LONG biHeight = 0;
    WORD biPlanes = 0;
    WORD biBitCount = 0;
    DWORD biCompression = 0;
    DWORD biSizeImage = 0;
    LONG biXPelsPerMeter = 0;
    LONG biYPelsPerMeter = 0;
    DWORD biClrUsed = 0;
    DWORD biClrImportant = 0;
};
#pragma pack(pop)
static_assert(sizeof(BITMAPINFOHEADER) == 40);

// A bitmap in one block: header, palette (blue, green, red, 0 per entry)
// and pixel rows, bottom row first, each padded to 4 bytes.
class CCeXDib {
public:
    CCeXDib() = default;
    virtual ~CCeXDib() { Release(); }
    CCeXDib(const CCeXDib&) = delete;
    CCeXDib& operator=(const CCeXDib&) = delete;

    unsigned char* Allocate(int width, int height, int bitsPerPixel);
    void Release();
    DWORD TotalBytes() const;
    DWORD PaletteBytes() const { return static_cast<DWORD>(m_paletteEntries) * 4; }
    WORD PaletteEntryCount() const { return m_paletteEntries; }
    unsigned char* PixelData();
    const unsigned char* PixelData() const;
    unsigned char* Palette();
    int Width() const { return m_header.biWidth; }
    int Height() const { return m_header.biHeight; }
    int RowBytes() const { return m_rowBytes; }
    int BitsPerPixel() const { return m_header.biBitCount; }
    const BITMAPINFOHEADER& Header() const { return m_header; }
    bool IsAllocated() const { return !m_buffer.empty(); }

    void TintPalette(COLORREF colour, unsigned percent);
    void FillIndex(BYTE value);
    void PutPixelIndex(int x, int y, BYTE index);
    BYTE GetPixelIndex(int x, int y) const; // y from the top; 0 outside
    void PutPaletteEntry(BYTE index, BYTE red, BYTE green, BYTE blue);
    COLORREF PaletteColour(int index) const;
    void MakeGreyPalette();
    static COLORREF ToRgbQuad(COLORREF c) { return (c & 0xFF00) | ((c >> 16) & 0xFF) | ((c & 0xFF) << 16); }
    void CopyFrom(const CCeXDib& source);
    // Draws the image with its top-left corner at (x, y).
    void PaintAt(IDrawTarget& dc, int x, int y);
    // The image as plain pixels (8-bit images through the palette).
    CBitmap ToBitmap() const;
    // The standard .bmp file (written atomically); FALSE for an empty path,
    // nothing allocated or a file that cannot be written.
    BOOL WriteBmpFile(const char* path) const;
    std::vector<unsigned char> BmpFileBytes() const;

private:
    std::vector<unsigned char> m_buffer;
    BITMAPINFOHEADER m_header{};
    int m_rowBytes = 0;
    WORD m_paletteEntries = 0;
    CBitmap m_section; // made on the first paint from the pixels
    bool m_sectionMade = false;
};

class CShadeButtonST : public CButtonST {
public:
    enum Effect {
        SHS_NOISE = 0,
        SHS_DIAGSHADE = 1,
        SHS_HSHADE = 2,
        SHS_VSHADE = 3,
        SHS_HBUMP = 4,
        SHS_VBUMP = 5,
        SHS_SOFTBUMP = 6,
        SHS_HARDBUMP = 7,
        SHS_METAL = 8,
    };
    explicit CShadeButtonST(IButtonWindow* window = nullptr) : CButtonST(window) {}

    // Builds both faces for the button's current client size.
    void BuildShading(unsigned effect, BYTE granularity = 8, BYTE highlightPercent = 5, BYTE colourPercent = 0,
                      COLORREF colour = 0);
    DWORD PaintBackground(IDrawTarget& dc, CRect* r) override;
    DWORD PaintBorder(IDrawTarget& dc, CRect* r) override { return CButtonST::PaintBorder(dc, r); }
    const CCeXDib& NormalFace() const { return m_normal; }
    const CCeXDib& HoverFace() const { return m_hover; }

private:
    CCeXDib m_normal, m_hover;
};
