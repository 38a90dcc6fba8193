// The SMTP agent stand-in, SMTPAgent.exe: it sends no mail, it records (AgentStandIn.h).
#include "Outside/AgentStandIn/AgentStandIn.h"

int main() {
    static const char* const kNames[] = {"smtpSMTPS",        "smtpHost",       "smtpPort",
                                         "smtpUser",         "smtpWIA",        "smtpEmailTo",
                                         "smtpEmailFrom",    "smtpEmailLimit", "smtpEmailSubject",
                                         "smtpEmailMessage", "smtpPassword"};
    return RunAgentStandIn({"SMTPAgent", kNames, "smtpPassword"});
}
