// What the agent stand-ins (SMTPAgent.exe, UploadLinkAgent.exe) share. Started by their link as
//
//     "<agent>.exe" <job file>
//
// (the job file's path is the rest of the line, unquoted, as the real agents take it),
// an agent sends nothing. It records (run/records/<record>.txt) its command line, each line of
// the job file, and the destination values it finds under the settings key that the job file's
// first line names (HKEY_CURRENT_USER), the password unscrambled; then it deletes the job file,
// which it owns once started.
//
// Exit codes: 0 done, 1 the record could not be written, 2 a usage error, 3 the job file cannot
// be read.
#pragma once

#include <span>
#include <string_view>

struct AgentValues {
    std::string_view record;             // the record's name
    std::span<const char* const> names;  // the destination values, in the order the page writes them
    std::string_view password;           // the one among them kept scrambled
};

// The agent's main.
int RunAgentStandIn(const AgentValues& values);
