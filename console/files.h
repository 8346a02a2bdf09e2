#pragma once
// Numbered file channels: text files opened, read item by item, measured, listed and closed.
#include <string>
#include <string_view>

#include "console/file_channels.h"
#include "console/input.h"

// Opens a file by name on a channel; names reach a file that differs only in letter case.
void open_text_file(FileChannels& files, const std::string& name, FileMode mode, int channel);
void close_file(FileChannels& files, int channel);   // flushes a written file to disk; a closed channel is left alone
void close_all_files(FileChannels& files);
// Closes the channels open for replacing without letting their files take the names' places:
// the new files are removed and the earlier ones stay (for a run that ends early).
void abandon_replaced_files(FileChannels& files);
// The next item: leading blanks skipped, up to a comma or line end, or a quoted text.
ReplyItem read_file_item(FileChannels& files, int channel, ItemKind kind);
long file_length(FileChannels& files, int channel);  // bytes
// Lists the current folder's entries matching the pattern, four to a line, then the free space.
void list_directory(Console& console, std::string_view pattern);

// For the text output: appends bytes to a channel open for writing (checked), and the number of
// characters written since that channel's last line end.
void write_channel_bytes(FileChannels& files, int channel, std::string_view bytes);
int channel_column(FileChannels& files, int channel);
