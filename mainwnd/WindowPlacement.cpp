#include "mainwnd/WindowPlacement.h"

#include <algorithm>

bool GeometryFromPlacement(const WINDOWPLACEMENT& p, int nCmdShow, const std::vector<PlacementRect>& screens,
                           WindowGeometry& out) {
    PlacementRect r{p.rcNormalPosition.left, p.rcNormalPosition.top, p.rcNormalPosition.right,
                    p.rcNormalPosition.bottom};
    if (r.IsEmpty()) return false;
    if (!screens.empty()) {
        const bool onSome = std::any_of(screens.begin(), screens.end(),
                                        [&r](const PlacementRect& s) { return r.Intersects(s); });
        if (!onSome) {
            const PlacementRect& primary = screens.front();
            const int w = std::min(r.Width(), primary.Width());
            const int h = std::min(r.Height(), primary.Height());
            r = {primary.left, primary.top, primary.left + w, primary.top + h};
        }
    }
    UINT show = p.showCmd;
    if (nCmdShow != -1 && static_cast<UINT>(nCmdShow) != kSwShowNormal) show = static_cast<UINT>(nCmdShow);
    out.normal = r;
    out.maximized = show == kSwShowMaximized;
    // A window is never brought back minimised: SW_SHOWMINIMIZED (2), 6 and 7 show it normal.
    out.minimized = false;
    return true;
}

WINDOWPLACEMENT PlacementFromGeometry(const WindowGeometry& g, bool restoreToMaximized) {
    WINDOWPLACEMENT p{};
    p.length = sizeof(WINDOWPLACEMENT);
    p.flags = 0;
    p.showCmd = g.maximized ? kSwShowMaximized : kSwShowNormal;
    if (g.minimized) {
        p.flags = restoreToMaximized ? kWpfRestoreToMaximized : 0;
        p.showCmd = kSwShow;
        if (p.flags & kWpfRestoreToMaximized) p.showCmd = kSwShowMaximized;
    }
    p.ptMinPosition = {-1, -1};
    p.ptMaxPosition = {-1, -1};
    p.rcNormalPosition = {g.normal.left, g.normal.top, g.normal.right, g.normal.bottom};
    return p;
}
