// The CD recorder stand-in: the shell's CD burning object (ICDBurn), whose answers come from the
// root's registry, HKLM\Software\Larkspan Stand-ins\CD Recorder:
//     "Present"  REG_DWORD  1 when the machine has a recordable drive (missing: none)
//     "Drive"    REG_SZ     the recorder's drive, "E:\" when missing
// The burning area is the known folder CSIDL_CDBURN_AREA. Burn records the files it would write
// (run/records/CDRecorder.txt) and empties the burning area.
#pragma once

inline constexpr char CDRecorderKey[] = "Software\\Larkspan Stand-ins\\CD Recorder";
