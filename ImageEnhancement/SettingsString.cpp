/*
 * Reads and edits settings text by plain substring search and keeps no state between calls.
 * GetSettingValue cuts out a value, SplitSettingValue takes fields off its front, and
 * IsSettingValueAllowed judges one field, using ReadInt for ranges. The other functions supply the
 * default text or change and query a whole string.
 */
#include "ImageEnhancement/SettingsString.h"

#include <climits>
#include <cstdlib>

std::string GetSettingValue(std::string_view text, std::string_view key) {
    if (text.empty() || key.empty())
        return {};
    size_t at = text.find(key);
    if (at == std::string_view::npos)
        return {};
    // An entry without its closing ";" counts as absent.
    size_t end = text.find(';', at + key.size());
    if (end == std::string_view::npos)
        return {};
    return std::string(text.substr(at + key.size(), end - at - key.size()));
}

void SplitSettingValue(std::string& head, std::string& rest, char separator) {
    head.clear();
    if (rest.empty())
        return;
    size_t at = rest.find(separator);
    if (at == std::string::npos) {
        head.swap(rest);
        rest.clear();
        return;
    }
    head = rest.substr(0, at);
    rest.erase(0, at + 1);
}

int ReadInt(std::string_view text) {
    std::string copy(text);
    // strtol needs a terminated string, hence the copy. It saturates at the limits of long, which
    // the next line narrows where long is wider than int.
    long value = std::strtol(copy.c_str(), nullptr, 10);
    return value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

bool IsSettingValueAllowed(std::string_view value, std::string_view allowed, char kind) {
    if (value.find(kind) != std::string_view::npos)
        return false;
    if (kind == '|')
        return allowed.find(value) != std::string_view::npos;
    if (kind != '~')
        return false;
    size_t tilde = allowed.find('~');
    if (tilde == std::string_view::npos || tilde == 0)
        return false;
    int number = ReadInt(value);
    return ReadInt(allowed.substr(0, tilde)) <= number && number <= ReadInt(allowed.substr(tilde + 1));
}

std::string BuildDefaultSettings() {
    return "AutoCrop=1:0:0:0:0;AutoDeskew=1;EdgeCleanup=1:5:5:5:5;AutoColorDetect=0:50;BlankPageRemoval=0:50;"
           "Despeckle=0:5:5;RotateImage=0;ColorDropout=0:50;CDThresholdBackground=50:50;BDR=2:20:128;"
           "FlipBackSide=0;";
}

void RemoveSettingEntry(std::string& text, std::string_view entry) {
    if (entry.empty())
        return;
    // The search resumes at the same position because the erase moved the tail there.
    for (size_t at = text.find(entry); at != std::string::npos; at = text.find(entry, at))
        text.erase(at, entry.size());
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty())
        return;
    // Stepping past the inserted text keeps a `to` that contains `from` from being replaced
    // endlessly.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool HasSettingEntry(std::string_view text, std::string_view key) {
    return !key.empty() && text.find(key) != std::string_view::npos;
}
