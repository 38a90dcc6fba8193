// Talking to the running monitor program through its named events, which it owns: they are
// only opened here, never created.
#pragma once

// Asks the monitor to start up (or, when it runs, to show its notification) once a connected
// scanner is found; true only when the start-up event was set.
bool StartMonitor();

// Asks the running monitor to show its configuration; when it does not run, offers to start
// it and then waits up to 15 seconds for it to become active.
void ConfigureMonitor();
