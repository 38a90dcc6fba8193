// Native file names as Windows names, the way the layers that put Windows names over POSIX files
// do it: a character a Windows name cannot hold (\ : * ? " < > |, a control character, a trailing
// blank or dot) stands in the Windows name as its private-use twin, U+F000 + its code, and turns
// back into itself when the name is opened. So every native file has exactly one Windows name,
// and no Windows name reaches another file ("..\x" is one name, "a.tif " is not "a.tif").
#pragma once

#include <string>
#include <string_view>

namespace lk {

// The Windows form of one native name (UTF-8); "." and ".." stay as they are.
std::string WindowsNameOf(std::string_view nativeName);

// The native form of one Windows name (UTF-8): the twins turn back, a blank's or a dot's only at
// the end of the name, where the native name held it.
std::string NativeNameOf(std::string_view windowsName);

}  // namespace lk
