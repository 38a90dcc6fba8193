// Starting the monitor's service through the service control manager, with a log line for
// each step.
#pragma once

#include "Platform/Process/Services.h"

// True when the service could be opened, whatever its start gave (that goes to the log);
// false when the service control manager or the service could not be opened.
bool StartMonitorService(LPCWSTR serviceName);

// 0 once the service runs; otherwise why not: the last error, else the service's own exit
// code, else ERROR_SERVICE_REQUEST_TIMEOUT while it is still starting and
// ERROR_SERVICE_NOT_ACTIVE when it has stopped.
DWORD WaitForServiceRunning(SC_HANDLE service);
