#pragma once
// The system's messages for what the file system reports, and how a typed name reaches a file.
#include <string>

#include "base/system_messages.h"

// The name as typed when it exists; otherwise the entry of its folder whose name differs only
// in letter case (the first in name order when several do); otherwise the name as typed.
std::string resolve_file_name(const std::string& name);

// Whether the folder part of a name (the current folder when it has none) exists as a folder.
bool folder_of_name_exists(const std::string& name);
