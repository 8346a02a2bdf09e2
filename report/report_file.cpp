#include "report/report_file.h"

#include "console/files.h"
#include "console/text_output.h"
#include "record/night_encoding.h"

void open_report_file(const std::string& name) {
  open_text_file(name, FileMode::replacing, report_channel);
}

void write_night_record(const NightRecord& record) {
  write_file_text(report_channel, night_record_text(record), ItemEnding::new_line);
}

void close_report_file() { close_all_files(); }
