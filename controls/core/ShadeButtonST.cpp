#include "controls/core/ShadeButtonST.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/control/AtomicFile.h"

// ---- the bitmap ----

unsigned char* CCeXDib::Allocate(int width, int height, int bitsPerPixel)
{
    Release();
    if (width <= 0 || height <= 0 || bitsPerPixel <= 0 || bitsPerPixel > 32)
        return nullptr;
    m_paletteEntries = bitsPerPixel == 1 ? 2 : bitsPerPixel == 4 ? 16 : bitsPerPixel == 8 ? 256 : 0;
    m_rowBytes = ((width * bitsPerPixel + 31) / 32) * 4;
    const std::uint64_t image = static_cast<std::uint64_t>(height) * static_cast<std::uint64_t>(m_rowBytes);
    if (image > 0x7FFFFFFF)
        return nullptr;
    m_header = {};
    m_header.biSize = 40;
    m_header.biWidth = width;
    m_header.biHeight = height;
    m_header.biPlanes = 1;
    m_header.biBitCount = static_cast<WORD>(bitsPerPixel);
    m_header.biSizeImage = static_cast<DWORD>(image);
    m_buffer.assign(TotalBytes(), 0);
    std::memcpy(m_buffer.data(), &m_header, sizeof m_header);
    return m_buffer.data();
}

void CCeXDib::Release()
{
    m_buffer.clear();
    m_buffer.shrink_to_fit();
    m_header = {};
    m_rowBytes = 0;
    m_paletteEntries = 0;
    m_section = CBitmap();
    m_sectionMade = false;
}

DWORD CCeXDib::TotalBytes() const { return 40 + PaletteBytes() + m_header.biSizeImage; }

unsigned char* CCeXDib::Palette() { return m_buffer.empty() ? nullptr : m_buffer.data() + 40; }

unsigned char* CCeXDib::PixelData() { return m_buffer.empty() ? nullptr : m_buffer.data() + 40 + PaletteBytes(); }

const unsigned char* CCeXDib::PixelData() const
{
    return m_buffer.empty() ? nullptr : m_buffer.data() + 40 + PaletteBytes();
}

void CCeXDib::TintPalette(COLORREF colour, unsigned percent)
{
    if (m_buffer.empty() || m_paletteEntries == 0)
        return;
    percent = std::min(percent, 100u);
    const unsigned c[3] = {static_cast<unsigned>(GetBValue(colour)), static_cast<unsigned>(GetGValue(colour)),
                           static_cast<unsigned>(GetRValue(colour))};
    unsigned char* p = Palette();
    for (int i = 0; i < m_paletteEntries; ++i)
        for (int k = 0; k < 3; ++k)
            p[i * 4 + k] = static_cast<unsigned char>((p[i * 4 + k] * (100 - percent) + c[k] * percent) / 100);
}

void CCeXDib::FillIndex(BYTE value)
{
    if (!m_buffer.empty())
        std::memset(PixelData(), value, m_header.biSizeImage);
}

void CCeXDib::PutPixelIndex(int x, int y, BYTE index)
{
    if (m_buffer.empty() || m_paletteEntries == 0 || x < 0 || y < 0 || x >= Width() || y >= Height())
        return;
    PixelData()[x + (Height() - y - 1) * m_rowBytes] = index;
}

BYTE CCeXDib::GetPixelIndex(int x, int y) const
{
    if (m_buffer.empty() || m_paletteEntries == 0 || x < 0 || y < 0 || x >= Width() || y >= Height())
        return 0;
    return PixelData()[x + (Height() - y - 1) * m_rowBytes];
}

void CCeXDib::PutPaletteEntry(BYTE index, BYTE red, BYTE green, BYTE blue)
{
    if (m_buffer.empty() || index >= m_paletteEntries)
        return;
    unsigned char* p = Palette() + index * 4;
    p[0] = blue, p[1] = green, p[2] = red, p[3] = 0;
}

COLORREF CCeXDib::PaletteColour(int index) const
{
    if (m_buffer.empty() || index < 0 || index >= m_paletteEntries)
        return 0;
    const unsigned char* p = m_buffer.data() + 40 + index * 4;
    return RGB(p[2], p[1], p[0]);
}

void CCeXDib::MakeGreyPalette()
{
    if (m_buffer.empty() || m_paletteEntries == 0)
        return;
    for (int i = 0; i < m_paletteEntries; ++i)
        PutPaletteEntry(static_cast<BYTE>(i), static_cast<BYTE>(i), static_cast<BYTE>(i), static_cast<BYTE>(i));
    PutPaletteEntry(0, 0, 0, 0);
    PutPaletteEntry(static_cast<BYTE>(m_paletteEntries - 1), 255, 255, 255);
}

void CCeXDib::CopyFrom(const CCeXDib& source)
{
    if (source.m_buffer.empty()) {
        Release();
        return;
    }
    if (!Allocate(source.Width(), source.Height(), source.BitsPerPixel()))
        return;
    std::memcpy(m_buffer.data(), source.m_buffer.data(), TotalBytes());
}

CBitmap CCeXDib::ToBitmap() const
{
    if (m_buffer.empty())
        return {};
    CBitmap out(Width(), Height());
    const unsigned char* pixels = PixelData();
    for (int y = 0; y < Height(); ++y) {
        const unsigned char* row = pixels + static_cast<std::size_t>(Height() - y - 1) * m_rowBytes;
        for (int x = 0; x < Width(); ++x) {
            COLORREF c = 0;
            switch (BitsPerPixel()) {
            case 8: c = PaletteColour(row[x]); break;
            case 4: c = PaletteColour((x & 1) ? row[x / 2] & 0xF : row[x / 2] >> 4); break;
            case 1: c = PaletteColour(row[x / 8] >> (7 - x % 8) & 1); break;
            case 24: c = RGB(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]); break;
            case 32: c = RGB(row[x * 4 + 2], row[x * 4 + 1], row[x * 4]); break;
            default: break;
            }
            out.SetPixel(x, y, c);
        }
    }
    return out;
}

void CCeXDib::PaintAt(IDrawTarget& dc, int x, int y)
{
    if (m_buffer.empty())
        return;
    // The colour table is fixed at the first paint; the pixels are taken anew.
    m_section = ToBitmap();
    m_sectionMade = true;
    dc.DrawBitmap(m_section, {0, 0, Width(), Height()}, {x, y, x + Width(), y + Height()}, ILD_NORMAL);
}

std::vector<unsigned char> CCeXDib::BmpFileBytes() const
{
    std::vector<unsigned char> out;
    if (m_buffer.empty())
        return out;
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    put(0x4D42, 2);
    put(14 + TotalBytes(), 4);
    put(0, 2);
    put(0, 2);
    put(14 + 40 + PaletteBytes(), 4);
    out.insert(out.end(), m_buffer.begin(), m_buffer.end());
    return out;
}

BOOL CCeXDib::WriteBmpFile(const char* path) const
{
    if (!path || !*path || m_buffer.empty())
        return FALSE;
    const std::vector<unsigned char> bytes = BmpFileBytes();
    return AtomicSaveFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())) ? TRUE
                                                                                                                : FALSE;
}

// ---- the shaded button ----

namespace {
// Random numbers from 0 to 32767, whatever the library's own range.
int Rand15() { return std::rand() & 0x7FFF; }
} // namespace

void CShadeButtonST::BuildShading(unsigned effect, BYTE granularity, BYTE highlightPercent, BYTE colourPercent,
                                  COLORREF colour)
{
    const CRect client = m_window ? m_window->ClientRect() : CRect{};
    const int W = client.Width(), H = client.Height();
    // The arithmetic below divides by the size: a face needs 2 pixels each way.
    if (W < 2 || H < 2 || W > 32767 || H > 32767 || !m_normal.Allocate(W, H, 8)) {
        m_normal.Release();
        m_hover.Release();
        return;
    }
    const COLORREF shadow = SysColors::Get(COLOR_BTNSHADOW), face = SysColors::Get(COLOR_BTNFACE),
                   light = SysColors::Get(COLOR_BTNHIGHLIGHT);
    auto mix = [](int a, int b, int i) { return static_cast<BYTE>(((128 - i) * a + i * b) / 128); };
    for (int i = 0; i <= 128; ++i)
        m_normal.PutPaletteEntry(static_cast<BYTE>(i), mix(GetRValue(shadow), GetRValue(face), i),
                                 mix(GetGValue(shadow), GetGValue(face), i), mix(GetBValue(shadow), GetBValue(face), i));
    for (int j = 1; j <= 128; ++j)
        m_normal.PutPaletteEntry(static_cast<BYTE>(127 + j), mix(GetRValue(face), GetRValue(light), j),
                                 mix(GetGValue(face), GetGValue(light), j), mix(GetBValue(face), GetBValue(light), j));
    m_normal.TintPalette(colour, colourPercent);

    const int g = granularity;
    const int divisor = g == 0 ? 32767 : 32767 / (2 * g);
    auto noise = [&] { return Rand15() / divisor; };
    const int base = g, top = 255 - g;
    unsigned char* pixels = m_normal.PixelData();
    const int rowBytes = m_normal.RowBytes();
    auto at = [&](int x, int y) -> unsigned char& { return pixels[static_cast<std::size_t>(y) * rowBytes + x]; };
    auto store = [&](int x, int y, int value, bool withNoise) {
        at(x, y) = static_cast<unsigned char>(value + (withNoise ? noise() - g : 0));
    };
    auto cube = [](int t) { return t * t * t / 16384; };

    switch (effect) {
    case 1: {
        const int k = (top - base) / 2;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                store(x, y, base + k * y / H + k * (W - x) / W, true);
        break;
    }
    case 2:
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                store(x, y, (top - base) * y / H + base, true);
        break;
    case 3:
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                store(x, y, (top - base) * (W - x) / W + base, true);
        break;
    case 4:
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                store(x, y, cube(y * 255 / H - 127) * (128 - g) / 128 + 128, true);
        break;
    case 5:
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                store(x, y, cube((W - x) * 255 / W - 127) * (128 - g) / 128 + 128, true);
        break;
    case 6:
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const int ty = y * 255 / H - 127, tx = (W - x) * 255 / W - 127;
                const int v = (cube(ty) + cube(tx)) * (128 - g) / 128 + 128;
                store(x, y, std::clamp(v, base, top), true);
            }
        break;
    case 7: {
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                store(x, y, cube(y * 255 / H - 127) * (128 - 2 * g) / 128 + 128, true);
        const int r = std::min(W / 6, 16), k = H * H / 4;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const int cy = y - H / 2, cx = x - W / 2;
                const int edge = W / 2 - r + (r > 0 && k > 0 ? cy * cy * r / k : 0);
                if (r > 0 && edge < cx)
                    at(x, y) = static_cast<unsigned char>(base + (W - x) * 128 / r);
                if (r > 0 && cx + edge < 0)
                    at(x, y) = static_cast<unsigned char>(top - x * 128 / r);
                at(x, y) = static_cast<unsigned char>(at(x, y) + noise() - g);
            }
        break;
    }
    case 8: {
        m_normal.FillIndex(0);
        const int m = std::min(W, H);
        for (int s = 0; s < 200; ++s) {
            const int x0 = Rand15() / (32767 / W), y0 = Rand15() / (32767 / H);
            const int length = (Rand15() / (32767 / m)) / 2;
            const BYTE value = static_cast<BYTE>(Rand15() / (32767 / 40));
            for (int i = 0; i < length; ++i) {
                if (x0 - i > 0 && y0 + i < H)
                    m_normal.PutPixelIndex(x0 - i, y0 + i, value);
                if (x0 + i < W && y0 - i > 0)
                    m_normal.PutPixelIndex(W - x0 + i, y0 - i, value);
            }
        }
        const int k = (top - base - 40) / 2;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                at(x, y) = static_cast<unsigned char>(at(x, y) + k * y / H + k * (W - x) / W + noise());
        break;
    }
    default:
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                store(x, y, 128, true);
        break;
    }
    m_hover.CopyFrom(m_normal);
    m_hover.TintPalette(SysColors::Get(COLOR_BTNHIGHLIGHT), highlightPercent);
}

DWORD CShadeButtonST::PaintBackground(IDrawTarget& dc, CRect* r)
{
    if (m_mouseOnButton)
        m_hover.PaintAt(dc, r->left + (m_isPressed ? 1 : 0), r->top + (m_isPressed ? 1 : 0));
    else
        m_normal.PaintAt(dc, r->left, r->top);
    return BTNST_OK;
}
