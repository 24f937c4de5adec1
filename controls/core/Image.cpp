#include "controls/core/Image.h"

#include <algorithm>
#include <cstdlib>

CBitmap::CBitmap(int width, int height, COLORREF fill)
    : m_width(std::max(0, width)), m_height(std::max(0, height)),
      m_pixels(static_cast<std::size_t>(m_width) * m_height, fill),
      m_transparent(static_cast<std::size_t>(m_width) * m_height, false)
{
}

COLORREF CBitmap::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    return m_pixels[static_cast<std::size_t>(y) * m_width + x];
}

void CBitmap::SetPixel(int x, int y, COLORREF c)
{
    if (x >= 0 && y >= 0 && x < m_width && y < m_height)
        m_pixels[static_cast<std::size_t>(y) * m_width + x] = c;
}

void CBitmap::MapColour(COLORREF from, COLORREF to)
{
    std::replace(m_pixels.begin(), m_pixels.end(), from, to);
}

bool CBitmap::IsTransparent(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return true;
    return m_transparent[static_cast<std::size_t>(y) * m_width + x];
}

void CBitmap::SetTransparent(int x, int y, bool transparent)
{
    if (x >= 0 && y >= 0 && x < m_width && y < m_height)
        m_transparent[static_cast<std::size_t>(y) * m_width + x] = transparent;
}

namespace {
// A sort arrow: rows of 1, 3, 5, 7 and 9 black pixels centred on white,
// the point at the top (up) or at the bottom (down).
CBitmap SortArrow(bool up)
{
    CBitmap bmp(9, 5);
    for (int row = 0; row < 5; ++row) {
        const int half = row; // 0..4: 1, 3, 5, 7, 9 pixels
        const int y = up ? row : 4 - row;
        for (int x = 4 - half; x <= 4 + half; ++x)
            bmp.SetPixel(x, y, RGB(0, 0, 0));
    }
    return bmp;
}
} // namespace

ResourceStore::ResourceStore()
{
    m_byId[IDB_SORT_UP] = SortArrow(true);
    m_byId[IDB_SORT_DOWN] = SortArrow(false);
}

ResourceStore& ResourceStore::Instance()
{
    static ResourceStore store;
    return store;
}

bool ResourceStore::LoadBitmap(UINT id, CBitmap& out) const
{
    const auto it = m_byId.find(id);
    out = it != m_byId.end() ? it->second : CBitmap();
    return it != m_byId.end();
}

bool ResourceStore::LoadBitmap(const CString& name, CBitmap& out) const
{
    const std::string key = name.ToUtf8();
    if (key.size() > 1 && key[0] == '#' && key.find_first_not_of("0123456789", 1) == std::string::npos &&
        key.size() <= 10)
        return LoadBitmap(static_cast<UINT>(std::strtoul(key.c_str() + 1, nullptr, 10)), out);
    const auto it = m_byName.find(key);
    out = it != m_byName.end() ? it->second : CBitmap();
    return it != m_byName.end();
}

bool ResourceStore::LoadIcon(UINT id, CBitmap& out) const
{
    const auto it = m_icons.find(id);
    out = it != m_icons.end() ? it->second : CBitmap();
    return it != m_icons.end();
}

bool ResourceStore::LoadCursor(UINT id, CBitmap& out) const
{
    const auto it = m_cursors.find(id);
    out = it != m_cursors.end() ? it->second : CBitmap();
    return it != m_cursors.end();
}

const std::vector<unsigned char>* ResourceStore::FindData(UINT type, UINT id) const
{
    const auto it = m_data.find({type, id});
    return it != m_data.end() ? &it->second : nullptr;
}

namespace {
CBitmap FitImage(const CBitmap& image, int cx, int cy)
{
    CBitmap out(cx, cy);
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x) {
            out.SetPixel(x, y, image.GetPixel(x, y));
            out.SetTransparent(x, y, image.IsTransparent(x, y));
        }
    return out;
}
} // namespace

int CImageList::AddImage(const CBitmap& image)
{
    if (!IsCreated() || image.IsNull())
        return -1;
    m_images.push_back(FitImage(image, m_cx, m_cy));
    return GetImageCount() - 1;
}

bool CImageList::Replace(int index, const CBitmap& image)
{
    if (index < 0 || index >= GetImageCount() || image.IsNull())
        return false;
    m_images[index] = FitImage(image, m_cx, m_cy);
    return true;
}

bool CImageList::Create(int cx, int cy, UINT flags, int /*initial*/, int /*grow*/)
{
    if (cx <= 0 || cy <= 0)
        return false;
    m_cx = cx;
    m_cy = cy;
    m_flags = flags;
    m_images.clear();
    return true;
}

int CImageList::Add(const CBitmap& bmp, COLORREF mask)
{
    if (!IsCreated() || bmp.IsNull() || bmp.Width() < m_cx)
        return -1;
    const int first = GetImageCount();
    for (int left = 0; left + m_cx <= bmp.Width(); left += m_cx) {
        CBitmap image(m_cx, m_cy);
        for (int y = 0; y < m_cy; ++y)
            for (int x = 0; x < m_cx; ++x) {
                const COLORREF c = bmp.GetPixel(left + x, y);
                image.SetPixel(x, y, c);
                if ((m_flags & ILC_MASK) && (c == mask || y >= bmp.Height()))
                    image.SetTransparent(x, y, true);
            }
        m_images.push_back(std::move(image));
    }
    return first;
}

const CBitmap* CImageList::GetImage(int index) const
{
    if (index < 0 || index >= GetImageCount())
        return nullptr;
    return &m_images[index];
}

bool CImageList::Draw(IDrawTarget& dc, int index, CPoint pt, CSize size, UINT style) const
{
    const CBitmap* image = GetImage(index);
    if (!image)
        return false;
    const int w = std::min(size.cx, m_cx), h = std::min(size.cy, m_cy);
    if (w <= 0 || h <= 0)
        return false;
    dc.DrawBitmap(*image, {0, 0, w, h}, {pt.x, pt.y, pt.x + w, pt.y + h}, style);
    return true;
}
