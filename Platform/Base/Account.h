// The account this process runs as (GetUserName): the name of its registry hive and of its
// profile folder.
#pragma once

#include <string>

namespace lk {

// The process's user name, read once: the account's name, else $USER, else "User".
const std::string& UserName();

}  // namespace lk
