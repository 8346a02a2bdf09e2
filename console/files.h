#pragma once
// Numbered file channels: text files opened, read item by item, measured, listed and closed.
#include <string>
#include <string_view>

#include "console/input.h"

// reading; writing (the file is emptied at once); replacing: written to a new file in the same
// folder that takes the name's place when the channel is closed, so that an earlier file stays
// as it was until then (a device is written directly; console/file_replacing.h has the rules
// for links). In every mode a link planted in a shared sticky folder is not followed.
enum class FileMode { reading, writing, replacing };

constexpr int report_channel = 1;
constexpr int site_channel = 2;

// Opens a file by name on a channel; names reach a file that differs only in letter case.
void open_text_file(const std::string& name, FileMode mode, int channel);
void close_file(int channel);   // flushes a written file to disk; a closed channel is left alone
void close_all_files();
// Closes the channels open for replacing without letting their files take the names' places:
// the new files are removed and the earlier ones stay (for a run that ends early).
void abandon_replaced_files();
// The next item: leading blanks skipped, up to a comma or line end, or a quoted text.
ReplyItem read_file_item(int channel, ItemKind kind);
long file_length(int channel);  // bytes
// Lists the current folder's entries matching the pattern, four to a line, then the free space.
void list_directory(Console& console, std::string_view pattern);

// For the text output: appends bytes to a channel open for writing (checked), and the number of
// characters written since that channel's last line end.
void write_channel_bytes(int channel, std::string_view bytes);
int channel_column(int channel);
