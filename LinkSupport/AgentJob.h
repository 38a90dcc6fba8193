// The hand-off of a transfer to an outside agent, shared by the links that send nothing
// themselves: the destination's settings key the host's job names, the documents it offers, a
// job file in the temporary folder, and the agent started beside the host's program file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "LinkContract/HostInterfaces.h"

// True when the text can stand on one line of a job file: no CR, LF or other control character.
bool IsJobLine(std::string_view text);

// The settings key the host's job names: the custom profile + "\" + the destination (an empty
// destination gives the profile + "\"); empty when the job names none or the profile cannot be
// had; nothing at all when the destination name cannot stand on a job file line.
std::optional<std::string> JobSettingsKey(ILinkTransferSource& source);

// The documents the host offers, in its order; nothing when its first position fails or is 0,
// with that call's result in `first`.
std::optional<std::vector<std::string>> JobDocuments(ILinkTransferSource& source, HRESULT& first);

// The lines, each ended by one LF.
std::string JobFileText(const std::vector<std::string>& lines);

// A new job file in the temporary folder (its name begun by the prefix) holding the text; its
// path, or empty when it cannot be written whole.
std::string WriteJobFile(const std::string& text, const char* prefix);

// The job file's lines from the settings key and the documents.
using JobLines = std::vector<std::string> (*)(const std::string& settingsKey,
                                              const std::vector<std::string>& documents);

// A transfer's job file, written from what the host offers: its path in `job` and S_OK; E_FAIL
// without ILinkTransferSource, for a refused destination name or when the file cannot be
// written (each but the first said in a box); the host's own result, with nothing written, for
// a job without documents (whatever destination it names). `job` stays empty unless a file was written.
HRESULT WriteTransferJob(IUnknown* host, JobLines lines, const char* prefix, std::string& job);

// What a link says when its agent cannot be started.
struct AgentStart {
    std::string_view relativePath;  // below the host program's folder, "\Links\..."
    std::string_view notFoundText;
    std::string_view caption;
    std::string_view startFailedText;  // empty: a failed start is not said
};

// The agent's path: the host program's folder + the relative path; empty when the host's file
// name cannot be had or has no folder.
std::string AgentPath(std::string_view relativePath);

// Starts the agent with the command line "\"<agent>\" <job file>" (the job path unquoted, as
// the agents read it); waits up to
// `wait` ms for it to be idle. A missing agent is said in a message box (E_FAIL); a start that
// fails gives the system's error, taken before any box is shown.
HRESULT LaunchAgent(const AgentStart& agent, const std::string& jobPath, DWORD wait);
