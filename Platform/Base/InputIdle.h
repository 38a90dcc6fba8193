// The program's side of WaitForInputIdle (Platform/Process/Process.h). A program of ours that a
// process of this layer starts is idle for input at once, unless it has an input loop (it says
// so with LK_PROGRAM_HAS_INPUT_LOOP in one of its sources, and its target links with
// -Wl,--export-dynamic-symbol=lk_input_loop): such a program is idle once it calls
// MarkInputIdle, when it is ready to take requests (a DDE server once it serves its names).
#pragma once

namespace lk {

void MarkInputIdle();

}  // namespace lk

#define LK_PROGRAM_HAS_INPUT_LOOP \
    extern "C" __attribute__((visibility("default"), used)) const int lk_input_loop = 1
