// The picture applications that lkhost setup --picture-apps installs into a root, registered
// as their installers register them on Windows, so that the picture links detect them: their
// programs (stand-ins that record what they were handed) and the DDE server of the one that
// takes documents by DDE.
#pragma once

#include <filesystem>
#include <string>

namespace lk::outside {

// The stand-in's name under which it records: the file name of the program it was started as
// (the first argument of its command line), without folder and extension.
std::string ProgramName(const std::string& program);

// The DDE service and topic of the DDE application, and the name it records under.
inline constexpr char PictureDdeService[] = "FineReader";
inline constexpr char PictureDdeTopic[] = "System";
inline constexpr char PictureDdeRecord[] = "FineReader";

// Installs the applications (links to the stand-ins of `bin`) and their registry entries; false
// with a message on standard error when one cannot be installed.
bool InstallPictureApps(const std::filesystem::path& bin);
// Removes the applications and their keys; what is not there is no failure.
bool RemovePictureApps();

}  // namespace lk::outside
