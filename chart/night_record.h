#pragma once
// Reading the report file back, one night's line at a time, from channel 1.
#include <optional>
#include <string>

#include "console/file_channels.h"

// The next line of the open report file, less its leading and trailing blanks: the record text.
// Nothing when the read fails for any reason, the end of the file included.
std::optional<std::string> read_night_record(FileChannels& files);
