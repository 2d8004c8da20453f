/*
 * Turns the current X cursor into a small index and a screen position. Read asks XFixes for the
 * cursor image, looks its name up in a fixed table through IndexForName, then asks the server
 * where the pointer is. Nothing is kept between calls.
 */
#include "corvaview/ui/cursorprobe.h"
#include "corvaview/engine/desktopinput.h"
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace KR {

namespace {

// Themes name one shape differently, so several names share an index. No name leads to 0, 7 or 10.
struct NamedCursor {
    const char *name;
    int index;
};

// Names of the cursor themes (freedesktop and X core) for the standard cursors of the table.
const NamedCursor kNames[] = {
    {"left_ptr_watch", 1}, {"progress", 1}, {"half-busy", 1},
    {"left_ptr", 2}, {"default", 2}, {"arrow", 2}, {"top_left_arrow", 2},
    {"crosshair", 3}, {"cross", 3}, {"tcross", 3},
    {"hand2", 4}, {"hand1", 4}, {"pointer", 4}, {"pointing_hand", 4},
    {"question_arrow", 5}, {"help", 5}, {"whats_this", 5},
    {"xterm", 6}, {"text", 6}, {"ibeam", 6},
    {"crossed_circle", 8}, {"not-allowed", 8}, {"forbidden", 8}, {"no-drop", 8},
    {"fleur", 9}, {"size_all", 9}, {"all-scroll", 9}, {"move", 9},
    {"fd_double_arrow", 11}, {"size_bdiag", 11}, {"nesw-resize", 11}, {"ne-resize", 11}, {"sw-resize", 11},
    {"sb_v_double_arrow", 12}, {"size_ver", 12}, {"ns-resize", 12}, {"v_double_arrow", 12}, {"row-resize", 12},
    {"bd_double_arrow", 13}, {"size_fdiag", 13}, {"nwse-resize", 13}, {"nw-resize", 13}, {"se-resize", 13},
    {"sb_h_double_arrow", 14}, {"size_hor", 14}, {"ew-resize", 14}, {"h_double_arrow", 14}, {"col-resize", 14},
    {"sb_up_arrow", 15}, {"up_arrow", 15}, {"center_ptr", 15},
    {"watch", 16}, {"wait", 16},
};

} // namespace

// The match is exact and case-sensitive: "hand2" gives 4 but "Hand2" gives 0, as does an empty
// name.
int CursorProbe::IndexForName(const QByteArray &name)
{
    for (const NamedCursor &c : kNames) {
        if (name == c.name)
            return c.index;
    }
    return 0;
}

bool CursorProbe::Read(int *index, QPoint *position)
{
    Display *display = DesktopInput::Display();
    if (!display)
        return false;
    int eventBase = 0, errorBase = 0;
    if (!XFixesQueryExtension(display, &eventBase, &errorBase))
        return false;
    XFixesCursorImage *image = XFixesGetCursorImage(display);
    if (!image)
        return false;
    *index = IndexForName(image->name ? QByteArray(image->name) : QByteArray());
    // Xlib allocated the image and its name together, so the name has to be looked up before this.
    XFree(image);
    Window root = None, child = None;
    int rootX = 0, rootY = 0, winX = 0, winY = 0;
    unsigned mask = 0;
    // Fails when the pointer is on another X screen. The index is already written by then, so the
    // outputs count only when Read returns true.
    if (!XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &winX, &winY, &mask))
        return false;
    *position = QPoint(rootX, rootY);
    return true;
}

} // namespace KR
