// The version record a program or library of ours carries: the text of lines "Name=value"
// after the "LKVERSION1" line, in the ELF section ".lk_version", which Version.cpp reads from
// the file. FileVersion and ProductVersion ("a.b.c.d") give the fixed information, Translation
// ("llll cccc", hexadecimal) the language and code page of the string table, FileType "app" or
// "dll"; every other line is a text of the string table (FileVersion and ProductVersion are too).
//
// The build gives every program and COM server its record (lk_version_record in
// cmake/Larkspan.cmake); hidden, so that a library's record never stands in for its program's.
#pragma once

#define LK_VERSION_RECORD(lines)                                                   \
    extern "C" __attribute__((section(".lk_version"), used, visibility("hidden"))) \
    const char lk_version_record[] = "LKVERSION1\n" lines
