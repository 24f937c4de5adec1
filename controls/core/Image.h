#pragma once
// Bitmaps by resource id or name, and image lists (a strip of equal-sized
// images with a transparent colour). Both are plain pixel data, so what a
// control draws from them is tested with the recorder.

#include <map>
#include <vector>

#include "controls/core/Draw.h"

// Resource ids of the header's sort arrows (pointing up and down).
constexpr UINT IDB_SORT_UP = 1204, IDB_SORT_DOWN = 1206;

// Image list creation flags and drawing styles.
constexpr UINT ILC_MASK = 0x0001, ILC_COLOR24 = 0x0018;
constexpr UINT ILD_NORMAL = 0x0000, ILD_TRANSPARENT = 0x0001, ILD_BLEND50 = 0x0004;
constexpr COLORREF CLR_NONE = 0xFFFFFFFF;
constexpr UINT ILC_COLORDDB = 0x00FE;
// Resource types of ResourceStore::AddData.
constexpr UINT RT_MENU = 4, RT_TOOLBAR = 241;

class CBitmap {
public:
    CBitmap() = default;
    CBitmap(int width, int height, COLORREF fill = RGB(255, 255, 255));
    bool IsNull() const { return m_width <= 0 || m_height <= 0; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    COLORREF GetPixel(int x, int y) const;
    void SetPixel(int x, int y, COLORREF c);
    // Every pixel of one colour becomes another (a loaded bitmap's black
    // mapped to a system colour).
    void MapColour(COLORREF from, COLORREF to);
    // Pixels marked transparent are not drawn.
    bool IsTransparent(int x, int y) const;
    void SetTransparent(int x, int y, bool transparent);
    friend bool operator==(const CBitmap&, const CBitmap&) = default;

private:
    int m_width = 0, m_height = 0;
    std::vector<COLORREF> m_pixels;
    std::vector<bool> m_transparent;
};

// The program's bitmaps by numeric id, and by name for callers that name a
// bitmap in text (a status bar pane): "#1204" is id 1204.
class ResourceStore {
public:
    static ResourceStore& Instance();
    void AddBitmap(UINT id, const CBitmap& bmp) { m_byId[id] = bmp; }
    void AddBitmap(const CString& name, const CBitmap& bmp) { m_byName[name.ToUtf8()] = bmp; }
    void RemoveBitmap(const CString& name) { m_byName.erase(name.ToUtf8()); }
    // False when no bitmap has that id or name; the output is then null.
    bool LoadBitmap(UINT id, CBitmap& out) const;
    bool LoadBitmap(const CString& name, CBitmap& out) const;
    // Icons and cursors: bitmaps whose transparent pixels are the icon's mask.
    void AddIcon(UINT id, const CBitmap& icon) { m_icons[id] = icon; }
    bool LoadIcon(UINT id, CBitmap& out) const;
    void AddCursor(UINT id, const CBitmap& cursor) { m_cursors[id] = cursor; }
    bool LoadCursor(UINT id, CBitmap& out) const;
    // Other resources as the bytes of their binary template (menus,
    // toolbars), by type and id.
    void AddData(UINT type, UINT id, std::vector<unsigned char> bytes) { m_data[{type, id}] = std::move(bytes); }
    void RemoveData(UINT type, UINT id) { m_data.erase({type, id}); }
    const std::vector<unsigned char>* FindData(UINT type, UINT id) const;

private:
    ResourceStore();
    std::map<UINT, CBitmap> m_icons, m_cursors;
    std::map<std::pair<UINT, UINT>, std::vector<unsigned char>> m_data;
    std::map<UINT, CBitmap> m_byId;
    std::map<std::string, CBitmap> m_byName;
};

class CImageList {
public:
    bool Create(int cx, int cy, UINT flags, int initial, int grow);
    bool IsCreated() const { return m_cx > 0 && m_cy > 0; }
    // Cuts the bitmap into images of the list's width; with a mask colour
    // (ILC_MASK) its pixels become transparent. Returns the first new
    // image's index or -1.
    int Add(const CBitmap& bmp, COLORREF mask);
    int GetImageCount() const { return static_cast<int>(m_images.size()); }
    CSize GetImageSize() const { return {m_cx, m_cy}; }
    const CBitmap* GetImage(int index) const;
    // Adds one image as it is (its own transparency kept), cut or padded to
    // the list's size; the new index or -1.
    int AddImage(const CBitmap& image);
    // Replaces image index with the given one (same rule); false when the
    // index is out of range.
    bool Replace(int index, const CBitmap& image);
    // Draws image index at pt, at most size (clipped to the image's size);
    // ILD_BLEND50 blends it half with the highlight colour.
    bool Draw(IDrawTarget& dc, int index, CPoint pt, CSize size, UINT style) const;
    void DeleteImageList() { m_images.clear(), m_cx = m_cy = 0; }

private:
    int m_cx = 0, m_cy = 0;
    UINT m_flags = 0;
    std::vector<CBitmap> m_images;
};
