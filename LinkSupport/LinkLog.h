// The link log: one UTF-16LE text file per transfer, in a folder per link below the user's
// Logs folder (roaming application data\Qelvane\Larkspan 4\Logs), with a ".sig" file that
// names the link and a readme.txt. The newest 20 logs of a link are kept. The object shows
// nothing and throws nothing: a failure leaves its status text and the call returns.
#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "Platform/Base/Types.h"

class CLinkLog {
  public:
    CLinkLog();
    ~CLinkLog();
    CLinkLog(const CLinkLog&) = delete;
    CLinkLog& operator=(const CLinkLog&) = delete;

    // The Logs folder, built level by level; missing levels are created when create is true.
    // False when the application-data folder cannot be had or a level is missing or cannot be
    // created (a file in the place of a folder counts as missing).
    static bool GetLogFolder(std::string& folder, bool create);

    // Starts a log file and returns its log id (link name + "\" + stamp), or an empty text on
    // failure. An empty extra text becomes the running program's folder.
    std::string BeginTransfer(std::string_view linkName, std::string_view secondName, std::string_view detail,
                              std::string_view extra);
    void WriteMessage(std::string_view logId, std::string_view text);
    void EndTransfer(std::string_view logId, bool success, int count, std::string_view text);

    // Deletes the oldest log files of a link folder so that keep remain (negative counts as 0).
    static void PruneOldLogs(const std::string& folder, int keep);

    void SetStatus(std::string_view text);
    // "OK", or the text of the last failure.
    std::string Status() const;
    bool IsValid() const { return valid_; }

  private:
    // Appends one line to the file of a log id.
    void AppendLine(std::string_view logId, const std::string& line);
    // Creates the link folder's new log file with its header; returns its stamp, or an empty
    // text (and the status) on failure.
    std::string CreateLogFile(const std::string& linkFolder, std::string_view linkName,
                              std::string_view secondName, std::string_view detail, std::string_view extra);

    bool valid_ = false;
    std::string root_;
    LONGLONG startTime_ = 0;
    int keepCount_ = 20;
    std::mutex fileLock_;  // around every file operation
    mutable std::mutex statusLock_;
    std::string status_ = "OK";
};
