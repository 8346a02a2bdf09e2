#pragma once
// The pieces of the directory listing (list_directory() in console/files.h).
#include <string>
#include <string_view>

constexpr int listing_entry_width = 18;  // columns of one entry

// Whether a name matches a pattern such as "*.": the name part and the extension (after the
// last dot) are matched separately, letter case ignored, * any run of characters, ? any one.
// "." and ".." have no extension.
bool name_matches_pattern(std::string_view name, std::string_view pattern);

// One entry: the name part in 8 columns, the extension with its dot in 4, then "<DIR> " or
// 6 blanks; a longer name widens the entry to the next multiple of 18 columns.
std::string directory_entry_text(std::string_view name, bool is_folder);
