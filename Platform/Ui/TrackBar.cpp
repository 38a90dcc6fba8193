/*
 * Holds a slider's range, position and step sizes, and turns key presses into thumb moves. The
 * state is made at WM_NCCREATE, and messages that find none go to the default procedure. A key is
 * mapped through a table to a scroll code, and the scroll helper then moves, clamps and notifies
 * in that order, so a parent that asks for the position in its handler gets the new one. Changes
 * made by message do not notify the parent.
 */
#include <algorithm>

#include "Platform/Ui/Controls.h"
#include "Platform/Ui/WindowRecord.h"

namespace lk::ui::detail {
namespace {

struct TrackBarState : ControlState {
    LONG min = 0;
    LONG max = 100;
    LONG pos = 0;
    LONG line = 1;
    LONG page = 20;
};

// Moves the thumb as a key does and tells the parent (WM_HSCROLL, or WM_VSCROLL when vertical).
void Scroll(HWND hwnd, TrackBarState& state, WORD code) {
    switch (code) {
        case TB_LINEUP:
            state.pos -= state.line;
            break;
        case TB_LINEDOWN:
            state.pos += state.line;
            break;
        case TB_PAGEUP:
            state.pos -= state.page;
            break;
        case TB_PAGEDOWN:
            state.pos += state.page;
            break;
        case TB_TOP:
            state.pos = state.min;
            break;
        case TB_BOTTOM:
            state.pos = state.max;
            break;
        default:
            break;
    }
    // With the default range and page, a page down at 90 gives 110, which is cut to 100. Codes
    // without a move, such as TB_ENDTRACK, keep the position and still reach the parent.
    state.pos = std::clamp(state.pos, state.min, state.max);
    UINT message = (StyleOf(hwnd) & TBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
    // The high word is 0, so the message does not carry the position; the parent has to ask for it
    // with TBM_GETPOS.
    SendMessageW(GetParent(hwnd), message, MAKEWPARAM(code, 0), HandleParam(hwnd));
}

constexpr struct {
    UINT key;
    WORD code;
} kKeys[] = {{VK_LEFT, TB_LINEUP},  {VK_UP, TB_LINEUP},     {VK_RIGHT, TB_LINEDOWN}, {VK_DOWN, TB_LINEDOWN},
             {VK_PRIOR, TB_PAGEUP}, {VK_NEXT, TB_PAGEDOWN}, {VK_HOME, TB_TOP},       {VK_END, TB_BOTTOM}};

}  // namespace

LRESULT TrackBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        EnsureControl<TrackBarState>(hwnd);
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    auto* found = ControlOf<TrackBarState>(hwnd);
    if (!found)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    TrackBarState& state = *found;
    // Stores the new value unchecked and returns the old one, which is the answer the size
    // messages owe their sender.
    auto swap = [](LONG& slot, LONG value) {
        LONG old = slot;
        slot = value;
        return static_cast<LRESULT>(old);
    };
    switch (message) {
        case TBM_GETPOS:
            return state.pos;
        case TBM_SETPOS:
            state.pos = std::clamp(static_cast<LONG>(lParam), state.min, state.max);
            return 0;
        case TBM_SETRANGE:
            // The two halves are signed 16-bit numbers: 0x0064FFF6 sets min to -10 and max to 100.
            // Wider limits need the separate min and max messages.
            state.min = static_cast<SHORT>(LOWORD(static_cast<DWORD>(lParam)));
            state.max = static_cast<SHORT>(HIWORD(static_cast<DWORD>(lParam)));
            // The upper bound is raised to min because std::clamp needs ordered bounds; min 10
            // with max 5 puts the thumb at 10.
            state.pos = std::clamp(state.pos, state.min, std::max(state.min, state.max));
            return 0;
        case TBM_SETRANGEMIN:
            state.min = static_cast<LONG>(lParam);
            state.pos = std::max(state.pos, state.min);
            return 0;
        case TBM_SETRANGEMAX:
            state.max = static_cast<LONG>(lParam);
            state.pos = std::min(state.pos, state.max);
            return 0;
        case TBM_GETRANGEMIN:
            return state.min;
        case TBM_GETRANGEMAX:
            return state.max;
        case TBM_SETPAGESIZE:
            return swap(state.page, static_cast<LONG>(lParam));
        case TBM_GETPAGESIZE:
            return state.page;
        case TBM_SETLINESIZE:
            return swap(state.line, static_cast<LONG>(lParam));
        case TBM_GETLINESIZE:
            return state.line;
        // Ticks are accepted but not stored.
        case TBM_SETTIC:
        case TBM_SETTICFREQ:
        case TBM_CLEARTICS:
            return TRUE;
        case WM_KEYDOWN:
            for (const auto& key : kKeys)
                if (key.key == wParam) {
                    Scroll(hwnd, state, key.code);
                    return 0;
                }
            return DefWindowProcW(hwnd, message, wParam, lParam);
        case WM_KEYUP:
            for (const auto& key : kKeys)
                if (key.key == wParam)
                    Scroll(hwnd, state, TB_ENDTRACK);
            return 0;
        // Claims the arrow keys, which a dialog would otherwise use to move the focus.
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS;
        default:
            return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

}  // namespace lk::ui::detail
