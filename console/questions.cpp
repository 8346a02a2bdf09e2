/*
 * Keeps one constant table of questions and hands out references into it by id. Order and size are
 * checked while compiling, which lets question() use the id as a plain index without a search.
 * Each row's items span points at one of the small kind arrays, which last as long as the program.
 */
#include "console/questions.h"

#include <array>

namespace {

constexpr ItemKind one_text[] = {ItemKind::text};
constexpr ItemKind one_number[] = {ItemKind::number};
constexpr ItemKind three_numbers[] = {ItemKind::number, ItemKind::number, ItemKind::number};

// Indexed by QuestionId.
constexpr std::array<Question, 14> question_table{{
    {QuestionId::display_kind, "CGA or EGA  (C or E)   ", one_text, {}},
    {QuestionId::case_menu, " F for file , or CR for new case", one_text, {}},
    {QuestionId::site_name, "Name of observing site ", one_text, {}},
    {QuestionId::site_latitude, "Lat of observing site  ", one_text, {}},
    {QuestionId::site_longitude, "Long (W = -)           ", one_text, {}},
    {QuestionId::site_time_zone, "Time Zone  EST = -5    ", one_text, {}},
    {QuestionId::report_file_name, "New name for Output file ", one_text, {}},
    {QuestionId::number_of_nights, "Number of days ", one_text, {}},
    {QuestionId::use_default_date, "Use default Date (Y/n)", one_text, {}},
    {QuestionId::start_date, "", three_numbers, {}},
    {QuestionId::chart_file_name, "Filename to Graph = ", one_text, {}},
    {QuestionId::chart_nights, "Number of days (leave blank for all) ", one_number, {}},
    {QuestionId::chart_label, "Enter Graph Label ", one_text, {}},
    {QuestionId::chart_wait, "", one_text, {.no_question_mark = true, .no_new_line = true}},
}};

// A misplaced row stops the build. So does a missing one: the array stays 14 long, and its last
// row would hold id 0 at index 13.
constexpr bool table_follows_ids() {
  for (std::size_t i = 0; i < question_table.size(); ++i)
    if (static_cast<std::size_t>(question_table[i].id) != i) return false;
  return true;
}
static_assert(table_follows_ids(), "question_table holds every QuestionId at its index");
// Counts up to chart_wait, so that id has to stay the last enumerator.
static_assert(question_table.size() == static_cast<std::size_t>(QuestionId::chart_wait) + 1,
              "question_table holds every QuestionId");

}  // namespace

const Question& question(QuestionId id) { return question_table[static_cast<std::size_t>(id)]; }
