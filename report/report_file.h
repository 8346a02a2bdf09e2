#pragma once
// The report file: one night record per line, written on channel 1 and read back by the chart.
#include <string>

#include "console/file_channels.h"
#include "record/night_record.h"

// Opens the report file under the name on channel 1. It is written as a new file that takes the
// name's place when it is closed, so an earlier report stays whole until the run is done.
void open_report_file(FileChannels& files, const std::string& name);
// Appends the night's line and its CR LF.
void write_night_record(FileChannels& files, const NightRecord& record);
// Closes the report file, and every other open channel with it.
void close_report_file(FileChannels& files);
