/*
 * Finds the name by effective user id, treating an empty name like a missing one, and keeps it in
 * a static whose initialization is thread-safe.
 */
#include "Platform/Base/Account.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace lk {
namespace {

std::string ReadUserName() {
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name && *pw->pw_name)
        return pw->pw_name;
    if (const char* user = std::getenv("USER"); user && *user)
        return user;
    return "User";
}

}  // namespace

const std::string& UserName() {
    static const std::string name = ReadUserName();
    return name;
}

}  // namespace lk
