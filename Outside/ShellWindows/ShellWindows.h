// The shell windows stand-in: the collection of open folder windows (IShellWindows, with an
// IWebBrowser2 per window) and the opener program that ShellExecute "explore" runs, which adds
// a window. The windows live in the root's registry, one subkey per window below
// HKCU\Software\Larkspan Stand-ins\Shell Windows, so that every process of the root sees them:
//     "LocationURL"  REG_SZ     the folder's URL, file:///C:/a%20b (file://server/share for UNC)
//     "Minimized"    REG_DWORD  1 while the window is minimised
// In a process that asks for a window's handle the window is a headless window of its own,
// titled with the URL, so that raising it (restore, foreground) can be seen there.
#pragma once

inline constexpr char ShellWindowsKey[] = "Software\\Larkspan Stand-ins\\Shell Windows";
