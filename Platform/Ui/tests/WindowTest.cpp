/*
 * Exercises windows through their handles: family links, sent and posted messages, waits,
 * searches, styles and text. Most windows use RecordingProc, which notes messages from WM_USER
 * upwards in g_seen and answers WM_USER + 1 with a sum, so a test can tell when a message arrived
 * and whether its answer came back. The list is shared and is cleared before each test. Messages
 * from other threads are handled when the thread that made the window pumps, so the order of
 * pumping and joining matters.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "Platform/Base/Errors.h"
#include "Platform/Ui/Window.h"

namespace {

// Needs no lock: the window procedure runs on the thread that made the window, even for messages
// sent by another thread.
std::vector<UINT> g_seen;

LRESULT RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Lower messages, such as those of window creation, are left out, so tests can check exact
    // counts.
    if (message >= WM_USER)
        g_seen.push_back(message);
    if (message == WM_USER + 1)
        return static_cast<LRESULT>(wParam + static_cast<WPARAM>(lParam));
    // This message arrives before a style is stored, and lParam points to a record the window may
    // change. The added bit therefore becomes part of the stored style.
    if (message == WM_STYLECHANGING && wParam == static_cast<WPARAM>(GWL_EXSTYLE))
        reinterpret_cast<STYLESTRUCT*>(lParam)->styleNew |= WS_EX_CONTROLPARENT;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

class WindowTest : public ::testing::Test {
  protected:
    // Runs once for the suite, since a class name is registered for the whole process.
    static void SetUpTestSuite() {
        WNDCLASSEXW wc;
        wc.lpfnWndProc = RecordingProc;
        wc.lpszClassName = u"RecordingWindow";
        RegisterClassExW(&wc);
    }
    void SetUp() override { g_seen.clear(); }

    // A parent makes it a visible child, and no parent a top-level window. For a child the menu
    // argument carries the control id.
    static HWND Make(HWND parent = nullptr, int id = 0) {
        return CreateWindowExW(0, u"RecordingWindow", u"title",
                               parent ? WS_CHILD | WS_VISIBLE : WS_OVERLAPPED, 10, 20, 100, 50, parent,
                               HMENU(static_cast<UINT>(id)), nullptr, nullptr);
    }
};

TEST_F(WindowTest, HandlesAreDistinct32BitValuesThatNameTheirWindows) {
    HWND a = Make();
    HWND b = Make();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // Handles stay 32 bits wide in 64-bit builds too, so the trip through HandleToULong loses
    // nothing.
    static_assert(sizeof(HWND) == 4);
    EXPECT_EQ(HWND(HandleToULong(a)), a);
    EXPECT_TRUE(IsWindow(a));
    DestroyWindow(a);
    DestroyWindow(b);
    EXPECT_FALSE(IsWindow(a));
}

TEST_F(WindowTest, ParentAndChildChains) {
    HWND top = Make();
    HWND page = Make(top, 100);
    HWND first = Make(page, 201);
    HWND second = Make(page, 202);
    EXPECT_EQ(GetParent(first), page);
    EXPECT_EQ(GetParent(GetParent(first)), top);
    EXPECT_EQ(GetAncestor(second, GA_ROOT), top);
    EXPECT_EQ(GetWindow(page, GW_CHILD), first);
    EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), second);
    EXPECT_EQ(GetWindow(second, GW_HWNDNEXT), HWND());
    EXPECT_TRUE(IsChild(top, second));
    EXPECT_EQ(GetDlgCtrlID(second), 202);
    POINT p{0, 0};
    // The positions of the three windows add up: 3 x 10 = 30 and 3 x 20 = 60. The top window's
    // frame and caption take no room in this sum.
    ClientToScreen(second, &p);
    EXPECT_EQ(p.x, 30);  // each window sits at 10,20 in its parent
    EXPECT_EQ(p.y, 60);
    DestroyWindow(top);
    EXPECT_FALSE(IsWindow(page));
    EXPECT_FALSE(IsWindow(second));
}

TEST_F(WindowTest, SendIsImmediateAndPostWaitsForTheLoop) {
    HWND hwnd = Make();
    EXPECT_EQ(SendMessageW(hwnd, WM_USER + 1, 2, 3), 5);
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_TRUE(PostMessageW(hwnd, WM_USER + 2, 0, 0));
    EXPECT_EQ(g_seen.size(), 1u);
    // The quit request is delivered after the messages already queued. The loop thus runs once for
    // WM_USER + 2, then GetMessageW returns 0 with the exit code 7 in wParam.
    PostQuitMessage(7);
    MSG msg;
    int loops = 0;
    while (GetMessageW(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
        ++loops;
    }
    EXPECT_EQ(loops, 1);
    EXPECT_EQ(msg.wParam, 7u);
    EXPECT_EQ(g_seen.back(), WM_USER + 2);
    DestroyWindow(hwnd);
}

TEST_F(WindowTest, MessagesToADestroyedWindowAreIgnored) {
    HWND hwnd = Make();
    EXPECT_TRUE(PostMessageW(hwnd, WM_USER + 3, 0, 0));
    DestroyWindow(hwnd);
    SetLastError(0);
    EXPECT_EQ(SendMessageW(hwnd, WM_USER + 1, 2, 3), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
    EXPECT_FALSE(PostMessageW(hwnd, WM_USER + 4, 0, 0));
    EXPECT_FALSE(SetWindowTextW(hwnd, u"x"));
    EXPECT_FALSE(EnableWindow(hwnd, FALSE));
    lk::ui::PumpPending();  // the message posted before the window went is dropped
    // Empty for two reasons: the posted message was dropped, and the message sent after the
    // destruction never reached the procedure.
    EXPECT_TRUE(g_seen.empty());
}

TEST_F(WindowTest, AnotherThreadsSendWaitsUntilTheOwnerPumps) {
    HWND hwnd = Make();
    std::atomic<LRESULT> result{-1};
    std::thread worker([&] { result = SendMessageW(hwnd, WM_USER + 1, 40, 2); });
    // The worker is blocked in SendMessageW until this thread pumps; joining it first would wait
    // forever.
    EXPECT_EQ(lk::ui::PumpUntil([&] { return result.load() != -1; }, 5000), WAIT_OBJECT_0);
    worker.join();
    EXPECT_EQ(result.load(), 42);
    EXPECT_EQ(lk::ui::MsgWaitFor([] { return false; }, 20), WAIT_TIMEOUT);
    std::thread poster([&] { PostMessageW(hwnd, WM_USER + 5, 0, 0); });
    // Posting does not wait for an answer, so this join may come before the pump and guarantees
    // that the message is queued.
    poster.join();
    // One past WAIT_OBJECT_0 reports a waiting message. The wait does not deliver it; PumpPending
    // does.
    EXPECT_EQ(lk::ui::MsgWaitFor([] { return false; }, 5000), WAIT_OBJECT_0 + 1);
    lk::ui::PumpPending();
    EXPECT_EQ(g_seen.back(), WM_USER + 5);
    DestroyWindow(hwnd);
}

TEST_F(WindowTest, TheMessageWaitWakesForAHandleOrAMessage) {
    HWND hwnd = Make();
    // The second argument FALSE makes the event reset itself when a wait succeeds.
    HANDLE done = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    ASSERT_TRUE(done);
    std::thread worker([&] {
        SendMessageW(hwnd, WM_USER + 1, 1, 1);  // answered while the host waits
        SetEvent(done);
    });
    DWORD result;
    // With one handle, a result of WAIT_OBJECT_0 + 1 means a message. Pumping answers the worker's
    // send, and not until then can the worker set the event that ends the loop.
    do {
        result = MsgWaitForMultipleObjects(1, &done, FALSE, 5000, QS_ALLINPUT);
        lk::ui::PumpPending();
    } while (result == WAIT_OBJECT_0 + 1);
    worker.join();
    EXPECT_EQ(result, WAIT_OBJECT_0);
    PostMessageW(hwnd, WM_USER + 6, 0, 0);
    EXPECT_EQ(MsgWaitForMultipleObjects(1, &done, FALSE, 5000, QS_ALLINPUT), WAIT_OBJECT_0 + 1);
    lk::ui::PumpPending();
    // The event was used up by the loop and the message was pumped, so nothing is left to wake
    // this wait.
    EXPECT_EQ(MsgWaitForMultipleObjects(1, &done, FALSE, 10, QS_ALLINPUT), WAIT_TIMEOUT);
    CloseHandle(done);
    DestroyWindow(hwnd);
}

TEST_F(WindowTest, FindingWindowsAndKeysHeld) {
    HWND frame = Make();
    HWND first =
        CreateWindowExA(0, "Button", "Cancel", WS_CHILD, 0, 0, 10, 10, frame, HMENU(2u), nullptr, nullptr);
    HWND apply = CreateWindowExA(0, "Button", "&Apply", WS_CHILD, 0, 0, 10, 10, frame, HMENU(12321u), nullptr,
                                 nullptr);
    // Class names match without regard to case, and a null "after" handle starts at the first
    // child.
    EXPECT_EQ(FindWindowExA(frame, nullptr, "button", nullptr), first);
    EXPECT_EQ(FindWindowExA(frame, first, "Button", nullptr), apply);
    EXPECT_EQ(FindWindowExW(frame, apply, u"Button", nullptr), HWND());
    // A null class matches windows of whatever class; the title is compared as stored, with its
    // ampersand.
    EXPECT_EQ(FindWindowExA(frame, nullptr, nullptr, "&Apply"), apply);
    EXPECT_EQ(FindWindowW(u"RecordingWindow", u"title"), frame);

    EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
    MSG down;
    down.hwnd = frame;
    down.message = WM_KEYDOWN;
    down.wParam = VK_SHIFT;
    // Key state follows the messages that are processed. A held key sets the top bit, which makes
    // the signed result negative.
    lk::ui::ProcessMessage(down);
    EXPECT_LT(GetKeyState(VK_SHIFT), 0);
    // Posting alone does not release the key; the state changes when the message is pumped.
    PostMessageW(frame, WM_KEYUP, VK_SHIFT, 0);
    lk::ui::PumpPending();
    EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
    DestroyWindow(frame);
}

TEST_F(WindowTest, StyleChangesPassThroughTheWindow) {
    HWND hwnd = Make();
    SetWindowLongPtrW(hwnd, GWL_EXSTYLE, WS_EX_CLIENTEDGE);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE)),
              WS_EX_CLIENTEDGE | WS_EX_CONTROLPARENT);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 1234);
    EXPECT_EQ(GetWindowLongPtrW(hwnd, GWLP_USERDATA), 1234);
    DestroyWindow(hwnd);
}

TEST_F(WindowTest, TextTravelsInTheThreadsCodePage) {
    HWND hwnd = Make();
    // The literal is split because a hex escape takes in all hex digits that follow, and "e" is
    // one.
    EXPECT_TRUE(SetWindowTextA(hwnd,
                               "Gr\xC3\xBC\xC3\x9F"
                               "e"));
    char narrow[4];
    // Three bytes fit beside the terminator, but the third would be the first half of a two-byte
    // character, so the copy stops after 2.
    EXPECT_EQ(GetWindowTextA(hwnd, narrow, 4), 2);  // never half a character
    EXPECT_STREQ(narrow, "Gr");
    WCHAR wide[16];
    EXPECT_EQ(GetWindowTextW(hwnd, wide, 16), 5);
    EXPECT_EQ(WStringView(wide), u"Grüße");
    // The narrow length counts bytes: three letters of one byte and two of two bytes make 7,
    // against 5 wide characters.
    EXPECT_EQ(GetWindowTextLengthA(hwnd), 7);
    DestroyWindow(hwnd);
}

}  // namespace
