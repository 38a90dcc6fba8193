/*
 * Cuts the program name off the command line and runs the one action that the remaining text
 * names. The monitor verbs end in named events, two others open the help page or the log viewer,
 * and the fallback starts the service after waiting for installations.
 */
#include "LK4Actions/ServiceStarter.h"

#include "LK4Actions/MonitorSignals.h"
#include "LK4Actions/ServiceControl.h"
#include "LK4Actions/StarterLog.h"
#include "LinkSupport/HelpLauncher.h"
#include "LinkSupport/LogViewer.h"
#include "Platform/Process/Clock.h"
#include "Platform/Process/Sync.h"

namespace {

// Waits, without an upper bound, while a Windows Installer installation runs.
void WaitForInstallations() {
    while (HANDLE installer = OpenMutexW(SYNCHRONIZE, FALSE, u"Global\\_MSIExecute")) {
        // Closed before the sleep, because a handle kept here would keep the mutex alive and the
        // loop would never end.
        CloseHandle(installer);
        Sleep(1000);
    }
}

void StartMonitorServiceWhenFree() {
    WriteStarterLog("ServiceStarter::_tmain() START");
    WaitForInstallations();
    WriteStarterLog("ServiceStarter::StartLK4Service() START");
    StartMonitorService(u"Larkspan 4.0 Monitor");
    WriteStarterLog("ServiceStarter::StartLK4Service() END");
    WriteStarterLog("ServiceStarter::_tmain() END");
}

}  // namespace

// Only one blank is dropped: after a quoted name, two blanks and a verb, the result begins with a
// blank and matches no verb.
std::u16string WinMainText(std::u16string_view commandLine) {
    size_t end = 0;
    if (!commandLine.empty() && commandLine[0] == u'"') {
        const size_t quote = commandLine.find(u'"', 1);
        // Without a closing quote the whole line counts as the name, and the result is empty.
        end = quote == std::u16string_view::npos ? commandLine.size() : quote + 1;
    } else {
        end = std::min(commandLine.find_first_of(u" \t"), commandLine.size());
    }
    if (end < commandLine.size() && (commandLine[end] == u' ' || commandLine[end] == u'\t'))
        ++end;
    return std::u16string(commandLine.substr(end));
}

void RunServiceStarter(std::u16string_view verb) {
    if (verb == u"StartLKMonEx")
        StartMonitor();
    else if (verb == u"ConfigureLKMonEx")
        ConfigureMonitor();
    else if (verb == u"LaunchLK4Help")
        OpenHelpTopic("LK4Help\\LK4Help.htm", "");
    else if (verb == u"ShowLK4Log")
        LaunchLogViewer("Links\\LinkLogViewer.exe");
    else
        StartMonitorServiceWhenFree();
}
