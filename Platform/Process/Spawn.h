// Starting native programs for Platform/Process: one place that spawns and reaps.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace lk::process {

struct SpawnRequest {
    std::string program;            // native path, or a name looked up in PATH with searchPath
    std::vector<std::string> argv;  // argv[0] included
    std::vector<std::string> env;   // "NAME=value"
    std::string folder;             // native working folder; empty: the caller's
    bool searchPath = false;
};

// Starts the program; 0 and its pid, or errno.
int Spawn(const SpawnRequest& request, pid_t& pid);

// Collects the exit of a child nobody waits for, so that it leaves no zombie behind.
void ReapInBackground(pid_t pid);

// This process's environment as "NAME=value" texts.
std::vector<std::string> CurrentEnvironment();

}  // namespace lk::process
