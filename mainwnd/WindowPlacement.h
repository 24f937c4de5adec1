#pragma once
// The main window's stored placement ("WindowPos", a WINDOWPLACEMENT)
// and the window's own normal geometry and state, both ways. Pure
// functions: the window layer reads and applies the geometry.

#include <vector>

#include "app/CAppSettings.h"

// Show commands and flags of a placement record.
constexpr UINT kSwShowNormal = 1;
constexpr UINT kSwShowMinimized = 2;
constexpr UINT kSwShowMaximized = 3;
constexpr UINT kSwShow = 5;
constexpr UINT kSwRestore = 9;
constexpr UINT kWpfRestoreToMaximized = 2;

struct PlacementRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return Width() <= 0 || Height() <= 0; }
    bool Intersects(const PlacementRect& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool operator==(const PlacementRect&) const = default;
};

struct WindowGeometry {
    PlacementRect normal;     // the restored (normal) frame rectangle
    bool maximized = false;
    bool minimized = false;
    bool operator==(const WindowGeometry&) const = default;
};

// What a stored placement shows. showCmd is the placement's unless
// nCmdShow (the show command of the call, -1 for none) replaces it; a
// normal rectangle that meets no screen (screens[0] the primary) is moved
// onto the primary screen, and one larger than it is shrunk to it. False
// when the record's rectangle is empty (nothing to apply).
bool GeometryFromPlacement(const WINDOWPLACEMENT& placement, int nCmdShow,
                           const std::vector<PlacementRect>& screens, WindowGeometry& out);

// What closing stores: the normal rectangle; SW_SHOWMAXIMIZED for a
// maximised window and for one minimised from maximised (with the
// restore-to-maximised flag), SW_SHOW for one minimised from normal,
// SW_SHOWNORMAL otherwise.
WINDOWPLACEMENT PlacementFromGeometry(const WindowGeometry& geometry, bool restoreToMaximized);
