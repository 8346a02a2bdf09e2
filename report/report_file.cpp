/*
 * Passes the report's open, write and close steps to the console's file functions; records go to
 * report_channel, so opening must come before the first write.
 */
#include "report/report_file.h"

#include "console/files.h"
#include "console/text_output.h"
#include "record/night_encoding.h"

void open_report_file(FileChannels& files, const std::string& name) {
  open_text_file(files, name, FileMode::replacing, report_channel);
}

void write_night_record(FileChannels& files, const NightRecord& record) {
  write_file_text(files, report_channel, night_record_text(record), ItemEnding::new_line);
}

void close_report_file(FileChannels& files) { close_all_files(files); }
