// The destinations of the picture links: one record per entry below the entries key
// (host base + "\Plain Pictures"), at most 50, and the nine values each entry holds.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "LinkContract/LinkValues.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Com/Picture.h"
#include "Platform/Registry/Registry.h"

// The sizes of the stored texts with their NUL: a longer text is not taken.
inline constexpr size_t PicturePathSize = 260;
inline constexpr size_t PictureTextSize = 130;
inline constexpr size_t PictureNameSize = 64;
inline constexpr size_t PictureLinkCapacity = 50;

struct PictureLinkRecord {
    std::string ExecutablePath;
    std::string SupportedFormats;
    // DDE: service and topic joined by ","; rundll form: the rundll program.
    std::string Invokeparam2;
    // DDE: the execute command with "%1" for the document; rundll form: entry point and arguments.
    std::string Invokeparam1;
    DWORD SupportStacks = 0;
    DWORD PresentationID = 0;
    DWORD SimpleInvoke = 0;
    DWORD CustomLink = 0;
    DWORD DDEInvoke = 0;
    std::string KeyName;
};

class PictureLinkTable {
  public:
    size_t Count() const { return count_; }
    bool Full() const { return count_ == records_.size(); }
    // The record of a link id, or null outside [base, base + count).
    PictureLinkRecord* Find(ULONG linkid);
    const PictureLinkRecord& operator[](size_t index) const { return records_[index]; }

    // Empties the table (the pictures stay cached).
    void Clear();
    // The next record, cleared, counted once it is committed; null when the table is full.
    PictureLinkRecord* Next();
    void Commit() { ++count_; }

    // True when no loaded record has this name; compared without regard to case, as keys are.
    bool IsNewLinkName(std::string_view name) const;

    // Reads the entries key's subkeys into the table (the first 50 in enumeration order).
    void Load(HKEY entries);

    // The record's icon as a new reference: made on first use and kept for the life of the
    // table while the record names the same program and icon; E_FAIL without an icon.
    HRESULT Picture(size_t index, IPicture** picture);

  private:
    struct CachedPicture {
        ComPtr<IPicture> picture;
        std::string program;
        DWORD icon = 0;
    };
    std::array<PictureLinkRecord, PictureLinkCapacity> records_;
    std::array<CachedPicture, PictureLinkCapacity> pictures_;
    size_t count_ = 0;
};

// Writes the record's nine values into its key, in their stored order; false when one fails.
bool WritePictureLinkValues(HKEY key, const PictureLinkRecord& record);

// Whether a text fits its stored size (with its NUL).
inline bool FitsStored(std::string_view text, size_t size) {
    return text.size() < size;
}
