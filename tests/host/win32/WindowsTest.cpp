// WindowsTest.cpp: the simulated Windows calls (windows, keyboard, monitors, resources, version).
#include "win32/Windows.h"
#include "win32/SimWorld.h"

#include <gtest/gtest.h>

namespace {

// Simulated Windows functions are called and compared with state that the tests set up through
// win32sim: monitors, keys, windows with their messages, resources, icons and the system version.
// That state is shared by the whole process, so the fixture resets it before and after each test,
// and tests can rely on defaults such as one monitor or a query count of zero. Within a test the
// order matters, since later checks often build on what earlier calls changed.
class Win32World : public ::testing::Test {
protected:
    void SetUp() override { win32sim::ResetWorld(); }
    void TearDown() override { win32sim::ResetWorld(); }
};

// Callback for EnumDisplayMonitors; data carries the address of the vector to fill. Returning
// FALSE stops the enumeration, so a monitor whose details cannot be read shows up as a missing
// entry.
BOOL collectMonitor(HMONITOR monitor, HDC, RECT*, LPARAM data) {
    MONITORINFO info;
    // Must be set before the call, which checks it: 4 for the size, 16 for each of two rectangles
    // and 4 for the flags make 40.
    info.cbSize = 40;
    if (!GetMonitorInfoW(monitor, &info)) return FALSE;
    reinterpret_cast<std::vector<MONITORINFO>*>(data)->push_back(info);
    return TRUE;
}

TEST_F(Win32World, DefaultMonitorIsFullHdWithTaskbarReserved) {
    std::vector<MONITORINFO> found;
    ASSERT_TRUE(
        EnumDisplayMonitors(nullptr, nullptr, collectMonitor, reinterpret_cast<LPARAM>(&found)));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].rcMonitor.right, 1920);
    EXPECT_EQ(found[0].rcMonitor.bottom, 1080);
    EXPECT_EQ(found[0].rcWork.right, 1920);
    // The work area ends 40 rows above the bottom of the screen, 1080 - 40, where the taskbar
    // lies.
    EXPECT_EQ(found[0].rcWork.bottom, 1040);
    EXPECT_EQ(found[0].dwFlags, MONITORINFOF_PRIMARY);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
}

TEST_F(Win32World, MonitorsEnumerateInSetOrderAndInfoNeedsSize40) {
    // The primary monitor is deliberately given second: enumeration must keep this order and not
    // move it to the front.
    win32sim::SetMonitors({{RECT{1920, 0, 3200, 1024}, RECT{1920, 0, 3200, 1000}, false},
                           {RECT{0, 0, 1920, 1080}, RECT{0, 0, 1920, 1040}, true}});
    std::vector<MONITORINFO> found;
    EnumDisplayMonitors(nullptr, nullptr, collectMonitor, reinterpret_cast<LPARAM>(&found));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].dwFlags, 0u);
    EXPECT_EQ(found[1].dwFlags, MONITORINFOF_PRIMARY);
    MONITORINFO wrongSize;
    // Four bytes short of the structure, so the call must fail.
    wrongSize.cbSize = 36;
    EXPECT_FALSE(GetMonitorInfoW(reinterpret_cast<HMONITOR>(1), &wrongSize));
    // A device context is refused before any callback runs; with data 0, collectMonitor would
    // write through a null pointer.
    EXPECT_FALSE(EnumDisplayMonitors(reinterpret_cast<HDC>(1), nullptr, collectMonitor, 0));
}

TEST_F(Win32World, KeyStateShowsHeldAndToggledBits) {
    win32sim::SetKeyPressed('A', true);
    win32sim::SetKeyToggled(VK_CAPITAL, true);
    BYTE keys[256];
    ASSERT_TRUE(GetKeyboardState(keys));
    // The high bit means held and the low bit toggled; each setter must touch its own bit alone.
    EXPECT_EQ(keys[static_cast<int>('A')], 0x80);
    EXPECT_EQ(keys[VK_CAPITAL], 0x01);
    // GetKeyState returns a signed 16-bit value whose top bit means held, so a held key reads as
    // negative.
    EXPECT_LT(GetKeyState('A'), 0);
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1);
    EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
    // 999 lies beyond the 256 keys and reads as neither held nor toggled.
    EXPECT_EQ(GetKeyState(999), 0);
    win32sim::SetKeyPressed('A', false);
    // Exactly 0 also shows that pressing and releasing through SetKeyPressed does not flip the
    // toggle bit.
    EXPECT_EQ(GetKeyState('A'), 0);
    win32sim::SetSwapButtons(true);
    EXPECT_EQ(GetSystemMetrics(SM_SWAPBUTTON), 1);
}

TEST_F(Win32World, MapVirtualKeyGivesUnshiftedCharacters) {
    struct Case {
        UINT vk;
        // 0 stands for a key without a character, such as an arrow or a function key.
        UINT ch;
    };
    // clang-format off
    const Case kCases[] = {
        {'A', 'A'},
        {'7', '7'},
        {VK_SPACE, ' '},
        {VK_RETURN, '\r'},
        {VK_NUMPAD0 + 3, '3'},
        {0xBC, ','},
        {VK_LEFT, 0},
        {VK_F1, 0},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.vk);
        // Letters come back as capitals although no shift is involved, and a numeric pad key gives
        // its digit.
        EXPECT_EQ(MapVirtualKeyW(c.vk, MAPVK_VK_TO_CHAR), c.ch);
    }
    // Map type 0 asks for a scan code instead of a character; the simulation answers 0.
    EXPECT_EQ(MapVirtualKeyW('A', 0), 0u);
}

TEST_F(Win32World, FrameInsetsFollowTheStyleWords) {
    struct Case {
        DWORD style;
        DWORD exStyle;
        // The window rectangle around a 100 x 100 client area at the origin. The top adds the
        // caption to the frame: 3 + 20 = 23 for the dialog, 4 + 20 = 24 for the resizeable window,
        // 3 + 16 = 19 for the palette.
        RECT expected;
    };
    const Case kCases[] = {
        {0x06C80000, 0x00010001, RECT{-3, -23, 103, 103}}, // captioned dialog
        {0x06CC0000, 0x00050100, RECT{-4, -24, 104, 104}}, // resizeable window
        {0x06C80000, 0x00010080, RECT{-3, -19, 103, 103}}, // palette: tool-window caption
        {0x86000000, 0x00010000, RECT{0, 0, 100, 100}},    // borderless
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.style);
        // Adjusted in place, so every case needs a fresh client rectangle.
        RECT r{0, 0, 100, 100};
        ASSERT_TRUE(AdjustWindowRectEx(&r, c.style, FALSE, c.exStyle));
        EXPECT_EQ(r.left, c.expected.left);
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.right, c.expected.right);
        EXPECT_EQ(r.bottom, c.expected.bottom);
    }
}

TEST_F(Win32World, WindowOwnerEnablingStylesAndLayering) {
    HWND owner = win32sim::CreateWindowHandle(nullptr, 0, 0);
    HWND dialog = win32sim::CreateWindowHandle(owner, 0x06C80000, 0x00010001);
    EXPECT_EQ(GetWindow(dialog, GW_OWNER), owner);
    // The result tells whether the window was disabled before the call, not whether the call
    // worked.
    EXPECT_FALSE(EnableWindow(owner, FALSE)); // was enabled
    EXPECT_TRUE(EnableWindow(owner, FALSE));  // was already disabled
    EXPECT_FALSE(IsWindowEnabled(owner));
    EXPECT_TRUE(EnableWindow(owner, TRUE));
    EXPECT_FALSE(SetLayeredWindowAttributes(dialog, 0, 128, LWA_ALPHA)); // not layered yet
    // Adds the layered bit to the styles already there. Without it the same attribute call fails,
    // as the line above shows.
    SetWindowLongW(dialog, GWL_EXSTYLE, GetWindowLongW(dialog, GWL_EXSTYLE) | WS_EX_LAYERED);
    EXPECT_TRUE(SetLayeredWindowAttributes(dialog, 0, 128, LWA_ALPHA));
    EXPECT_EQ(win32sim::FindWindowRecord(dialog)->layeredAlpha, 128);
    // Sets the foreground window along with the active one.
    win32sim::SetActiveWindow(dialog);
    EXPECT_EQ(GetActiveWindow(), dialog);
    EXPECT_EQ(GetForegroundWindow(), dialog);
    // Destroying the active window leaves none active, and the stale handle then answers with no
    // owner.
    win32sim::DestroyWindowHandle(dialog);
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_EQ(GetWindow(dialog, GW_OWNER), nullptr);
}

TEST_F(Win32World, PeekMessageRemovesOnlyTheFilteredMessage) {
    HWND w = win32sim::CreateWindowHandle(nullptr, 0, 0);
    // The key message is queued first, so the filtered peeks below have to look past it.
    win32sim::PostWindowMessage(w, WM_KEYUP, 'A', 0);
    win32sim::PostWindowMessage(w, WM_CHAR, 'a', 0);
    MSG m;
    // Using WM_CHAR as both ends of the range admits that message alone; PM_NOREMOVE leaves both
    // messages queued.
    EXPECT_TRUE(PeekMessageW(&m, w, WM_CHAR, WM_CHAR, PM_NOREMOVE));
    EXPECT_EQ(win32sim::PendingMessageCount(w), 2);
    EXPECT_TRUE(PeekMessageW(&m, w, WM_CHAR, WM_CHAR, PM_REMOVE));
    EXPECT_EQ(m.wParam, WPARAM{'a'});
    EXPECT_EQ(win32sim::PendingMessageCount(w), 1);
    // WM_KEYUP is still pending, but the filter hides it.
    EXPECT_FALSE(PeekMessageW(&m, w, WM_CHAR, WM_CHAR, PM_REMOVE));
}

TEST_F(Win32World, ResourcesLoadByIdAndCustomTypeAndBalanceFrees) {
    HMODULE exe = GetModuleHandleW(nullptr);
    ASSERT_NE(exe, nullptr);
    win32sim::AddResource(exe, MAKEINTRESOURCEW(7), u"PNGf", {1, 2, 3});
    // Type and id must both match: this lookup has the wrong type, the next one the wrong id.
    EXPECT_EQ(FindResourceW(exe, MAKEINTRESOURCEW(7), u"JPGf"), nullptr);
    EXPECT_EQ(FindResourceW(exe, MAKEINTRESOURCEW(8), u"PNGf"), nullptr);
    HRSRC found = FindResourceW(exe, MAKEINTRESOURCEW(7), u"PNGf");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(SizeofResource(exe, found), 3u);
    HGLOBAL data = LoadResource(exe, found);
    EXPECT_EQ(win32sim::LoadedResourceCount(), 1);
    const BYTE* bytes = static_cast<const BYTE*>(LockResource(data));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes[2], 3);
    EXPECT_TRUE(FreeResource(data));
    EXPECT_EQ(win32sim::LoadedResourceCount(), 0);
    // The load was already released, so a second free is refused.
    EXPECT_FALSE(FreeResource(data));
    // A module name is unknown until AddModule registers it.
    EXPECT_EQ(GetModuleHandleW(u"plugin"), nullptr);
    HMODULE plugin = win32sim::AddModule(u"plugin");
    EXPECT_EQ(GetModuleHandleW(u"plugin"), plugin);
}

TEST_F(Win32World, SystemIconsExistOnlyWithoutModule) {
    for (int id : {32513, 32515, 32516}) {
        SCOPED_TRACE(id);
        HICON icon = LoadIconW(nullptr, MAKEINTRESOURCEW(id));
        ASSERT_NE(icon, nullptr);
        // A repeated load gives the same handle instead of a new icon.
        EXPECT_EQ(LoadIconW(nullptr, MAKEINTRESOURCEW(id)), icon);
        EXPECT_EQ(win32sim::FindIcon(icon)->width, 32);
        // With a module, the same id is looked up among that module's own icons, and it has none
        // yet.
        EXPECT_EQ(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id)), nullptr);
    }
    // System icons can be loaded but are not resources, so a resource search does not find them.
    EXPECT_EQ(FindResourceW(nullptr, IDI_WARNING, RT_GROUP_ICON), nullptr);
    EXPECT_EQ(LoadIconW(nullptr, MAKEINTRESOURCEW(32512)), nullptr);
    HMODULE exe = GetModuleHandleW(nullptr);
    win32sim::AddIcon(exe, 101,
                      win32sim::IconImage{16, 16, 0x26200A, std::vector<BYTE>(16 * 16 * 4)});
    EXPECT_NE(LoadIconW(exe, MAKEINTRESOURCEW(101)), nullptr);
    // The group resource describes the icon and does not hold its pixels: a 6-byte header and one
    // 14-byte entry make 20.
    EXPECT_EQ(SizeofResource(exe, FindResourceW(exe, MAKEINTRESOURCEW(101), RT_GROUP_ICON)), 20u);
    EXPECT_EQ(LoadIconW(nullptr, u"named"), nullptr);
}

TEST_F(Win32World, VersionTestComparesAsOneNumber) {
    OSVERSIONINFOEXW want;
    want.dwMajorVersion = 6;
    want.dwMinorVersion = 1;
    want.wServicePackMajor = 0;
    const DWORD types = VER_MAJORVERSION | VER_MINORVERSION | VER_SERVICEPACKMAJOR;
    ULONGLONG mask = 0;
    // Each call adds one condition to the mask it is given, so the result has to be passed on to
    // the next.
    mask = VerSetConditionMask(mask, VER_MAJORVERSION, VER_GREATER_EQUAL);
    mask = VerSetConditionMask(mask, VER_MINORVERSION, VER_GREATER_EQUAL);
    mask = VerSetConditionMask(mask, VER_SERVICEPACKMAJOR, VER_GREATER_EQUAL);
    struct Case {
        DWORD major;
        DWORD minor;
        bool atLeast61;
    };
    // The major number decides first: 10.0 passes 6.1 although its minor number is lower, and 5.2
    // fails although its minor number is higher. 6.0 fails on the minor number.
    const Case kCases[] = {{10, 0, true}, {6, 1, true}, {6, 0, false}, {5, 2, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.major * 10 + c.minor);
        win32sim::SetOSVersion(c.major, c.minor, 0);
        EXPECT_EQ(VerifyVersionInfoW(&want, types, mask) != FALSE, c.atLeast61);
    }
    // One query for each of the four cases, counted from the reset in SetUp.
    EXPECT_EQ(win32sim::VersionQueryCount(), 4);
}

} // namespace
