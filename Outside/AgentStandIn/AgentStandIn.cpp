#include "Outside/AgentStandIn/AgentStandIn.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "Outside/Records/Records.h"
#include "Platform/Base/Guid.h"
#include "Platform/Files/FileIo.h"
#include "Platform/Files/FileOps.h"
#include "Platform/Process/CommandLine.h"
#include "Platform/Registry/Registry.h"

namespace {

// The agent reads the stored password on its own, with the cipher as published (key schedule,
// then the stream), so that a test sees the link's scrambling and a second reader agree.
std::string Rc4(const std::string& key, std::string bytes) {
    std::array<unsigned char, 256> s{};
    for (int n = 0; n < 256; ++n)
        s[n] = static_cast<unsigned char>(n);
    for (int n = 0, k = 0; n < 256; ++n) {
        k = (k + s[n] + static_cast<unsigned char>(key[n % key.size()])) & 0xFF;
        std::swap(s[n], s[k]);
    }
    unsigned char i = 0, j = 0;
    for (char& c : bytes) {
        j = static_cast<unsigned char>(j + s[++i]);
        std::swap(s[i], s[j]);
        c = static_cast<char>(c ^ s[static_cast<unsigned char>(s[i] + s[j])]);
    }
    return bytes;
}

// The key text: the installation's PasswordKey, else the GUID text of the words the links use.
std::string PasswordKey() {
    char text[1024];
    DWORD size = sizeof text;
    if (RegGetValueA(HKEY_LOCAL_MACHINE, "Software\\Qelvane\\Larkspan 4.0", "PasswordKey", RRF_RT_REG_SZ,
                     nullptr, text, &size) == ERROR_SUCCESS &&
        text[0] != '\0')
        return text;
    return GuidToString(MakeGuid("{6A1F3C29-0D52-4E7B-B4A1-938C075D6E2F}"));
}

std::string Unscramble(const std::string& stored) {
    std::string bytes;
    for (size_t n = 0; n + 1 < stored.size(); n += 2)
        bytes.push_back(static_cast<char>(std::strtol(stored.substr(n, 2).c_str(), nullptr, 16)));
    std::string plain = Rc4(PasswordKey(), bytes);
    return plain.substr(0, plain.find('\0'));
}

// "name=value" of each destination value the key holds, in the order of the names.
std::vector<std::string> Settings(const std::string& key, const AgentValues& values) {
    std::vector<std::string> found;
    for (const char* name : values.names) {
        char data[4096];
        DWORD size = sizeof data, type = 0;
        if (RegGetValueA(HKEY_CURRENT_USER, key.c_str(), name, RRF_RT_REG_SZ | RRF_RT_REG_DWORD, &type, data,
                         &size) != ERROR_SUCCESS)
            continue;
        std::string value =
            type == REG_DWORD ? std::to_string(*reinterpret_cast<DWORD*>(data)) : std::string(data);
        if (values.password == name)
            value = Unscramble(value);
        found.push_back(std::string(name) + "=" + value);
    }
    return found;
}

bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
    FILE* file = lk::OpenStream(path.c_str(), "rb");
    if (!file)
        return false;
    std::string text;
    char block[4096];
    for (size_t n; (n = std::fread(block, 1, sizeof block, file)) > 0;)
        text.append(block, n);
    std::fclose(file);
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return true;
}

// The agents take the job file's path as the rest of the line after the program (its name in
// double quotes or up to the first blank) and one blank, unquoted.
std::string JobPath(std::string_view commandLine) {
    const bool quoted = commandLine.starts_with('"');
    size_t end = quoted ? commandLine.find('"', 1) : commandLine.find_first_of(" \t");
    if (end == std::string_view::npos)
        return {};
    end += quoted ? 1 : 0;
    return end < commandLine.size() ? std::string(commandLine.substr(end + 1)) : std::string();
}

}  // namespace

int RunAgentStandIn(const AgentValues& values) {
    const std::string record(values.record);
    const std::string commandLine = GetCommandLineA();
    if (!lk::outside::AppendRecord(record, "started: " + commandLine))
        return 1;
    // The job file's path is the rest of the line, blanks and all; by the convention of every
    // program it is no option ("--help" shows the usage).
    const lk::ProgramUsage usage(record + ".exe", record + ".exe JOBFILE\n");
    const std::string rest = JobPath(commandLine);
    std::vector<std::string> operands;
    if (std::optional<int> exit =
            lk::ParseOptions(usage, std::span(&rest, rest.empty() ? 0 : 1), {}, operands))
        return *exit;
    if (operands.size() != 1)
        return usage.Error("name the job file");
    const std::string& job = operands[0];
    lk::outside::AppendRecord(record, "job file: " + job);
    std::vector<std::string> lines;
    if (!ReadLines(job, lines)) {
        lk::outside::AppendRecord(record, "job file unreadable");
        return 3;
    }
    bool recorded = true;
    for (size_t n = 0; n < lines.size(); ++n)
        recorded &= lk::outside::AppendRecord(record, "line " + std::to_string(n + 1) + ": " + lines[n]);
    if (!lines.empty() && !lines[0].empty())
        for (const std::string& setting : Settings(lines[0], values))
            recorded &= lk::outside::AppendRecord(record, "setting " + setting);
    DeleteFileA(job.c_str());
    return recorded ? 0 : 1;
}
