// The pieces of staging documents for a CD: the layout subfolder's name, sizes in KB, the
// capacity questions' arithmetic, the name a staged document gets, the HTML page's companion
// folder and the list file of the organiser's queue program.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Base/Types.h"

// The subfolder of a layout for documents staged at local time `now`: "Week %U %Y",
// "%B %Y", or the first document's extension in upper case + " Documents"; none for the
// root layout, and none when the name would not be one plain folder name.
std::optional<std::string> LayoutSubfolder(LONG layout, const std::tm& now, std::string_view firstDocument);

// Appends "\" (unless the path ends with one) and the name.
void AppendPathComponent(std::string& path, std::string_view name);

// A file's size in KB (the size shifted right by 10); 0 for a file that cannot be had.
ULONGLONG FileSizeKb(const std::string& path);

// What the staging folder holds in KB: its entries and the files directly inside its folders.
ULONGLONG StagedKb(const std::string& folder);

// Whether the documents may not fit: existing + estimate + 10 % beyond the disc.
bool MayNotFit(ULONGLONG existingKb, ULONGLONG documentsKb);
// Whether the staged data is past 95 % of the disc.
bool DiscIsFull(ULONGLONG stagedKb);

// folder + "\" + the document's file name, or, when that or its ".tmp" twin exists already,
// the name with " (n)" before its extension for the first free n.
std::string StagedName(const std::string& folder, const std::string& document);

// The folder of pictures an HTML page refers to: for a path holding ".HTM" (in capitals), the
// text before the first "_Dir/" of the file from just after the last double quote before it,
// + "_Dir". Empty when there is none, or when that is no folder name
// (lk::IsFileName).
std::string FindHtmlCompanionFolder(const std::string& path);

// The list file of the organiser's queue program: UTF-16LE with a byte-order mark, one path a
// line, CR LF after each.
class QueueListFile {
  public:
    // A new empty list in the temporary folder ("QFilemind" temporary name with ".txt"); false
    // when none could be made in 100 tries.
    bool Create();
    bool Exists() const { return !path_.empty(); }
    const std::string& Path() const { return path_; }
    bool Append(const std::string& line);

  private:
    std::string path_;
};

// The queue program where the organiser installs it, when it is there.
std::optional<std::string> QueueProgram();

// Starts the queue program with the list file; false when it did not start.
bool StartQueueProgram(const std::string& program, const std::string& listFile);
