// The upload agent stand-in, UploadLinkAgent.exe: it uploads nothing, it records
// (AgentStandIn.h).
#include "Outside/AgentStandIn/AgentStandIn.h"

int main() {
    static const char* const kNames[] = {"ftpProtocol", "ftpHost",    "ftpPort",    "ftpUser",
                                         "ftpFolder",   "ftpPassive", "ftpPassword"};
    return RunAgentStandIn({"UploadLinkAgent", kNames, "ftpPassword"});
}
