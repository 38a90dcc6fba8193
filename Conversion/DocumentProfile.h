// The engine profile of one document: the preset of the output type (or the image-PDF
// profile), copied to a temporary profile with the keys of the format and the recognition
// languages written into it.
#pragma once

#include <string>

#include "Platform/Base/Types.h"

// The temporary folder with its trailing backslash; empty when it cannot be had.
std::string TempFolder();

// "<temp>\XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX.ini" named by a new GUID; empty without a
// temporary folder.
std::string MakeTempProfilePath();

struct DocumentProfile {
    std::string path;        // the profile to load; it may not exist (the engine's stays in force)
    bool temporary = false;  // a copy of this document's own, removed after it
};

// The profile of a document of that output type (PDF/A bit removed); false with the reason
// when the stored preset name or languages cannot be used.
bool PrepareDocumentProfile(LONG outputType, DocumentProfile& profile, std::string& error);
