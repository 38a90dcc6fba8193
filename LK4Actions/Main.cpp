// ServiceStarter: starts the monitor's service, or passes one command to the running monitor.
// The exit code is always 0.
#include "LK4Actions/ServiceStarter.h"
#include "Platform/Com/Activation.h"
#include "Platform/Process/CommandLine.h"

int main() {
    CoInitialize(nullptr);
    RunServiceStarter(WinMainText(GetCommandLineW()));
    CoUninitialize();
    return 0;
}
