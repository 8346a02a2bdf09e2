// The record table: fourteen fields that follow one another without a gap over 88 columns.
#include "record/night_record.h"

#include <gtest/gtest.h>

namespace {

// Columns count from 1, so after the last field the running column is 89 and one less gives the
// text's length.
TEST(RecordTable, FieldsFillTheLineInOrder) {
  int next_column = 1;
  for (const RecordField& field : record_fields) {
    EXPECT_EQ(field.column, next_column);
    // Exactly one of number and text is set: a field with both, or with neither, fails here.
    EXPECT_EQ(field.number == nullptr, field.text != nullptr) << field.column;
    EXPECT_EQ(field.picture.empty(), field.number == nullptr) << field.column;
    if (!field.picture.empty()) {
      EXPECT_EQ(static_cast<int>(field.picture.size()), field.width);
    }
    // The chart may read fewer columns than a field has; more would run into the next field.
    EXPECT_LE(field.chart_width, field.width) << field.column;
    next_column += field.width;
  }
  EXPECT_EQ(next_column - 1, record_text_length);
  EXPECT_EQ(record_length, record_text_length + 2);  // CR LF
}

TEST(RecordTable, TextFieldsHoldTheirMarks) {
  for (std::string_view mark : {setting_mark, rising_mark})
    EXPECT_EQ(static_cast<int>(mark.size()), record_fields[moon_event_mark_field].width);
  for (std::string_view half : {am_half, pm_half})
    EXPECT_EQ(static_cast<int>(half.size()), record_fields[moon_event_half_field].width);
}

}  // namespace
