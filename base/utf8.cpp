/*
 * Walks UTF-8 text by its lead bytes. Counting and cutting both advance by character_length(), so
 * they agree on where characters begin.
 */
#include "base/utf8.h"

namespace {

constexpr char32_t replacement_character = 0xFFFD;

}  // namespace

std::size_t character_length(std::string_view text, std::size_t start) {
  // The first byte counts unexamined, so even a stray continuation byte moves the callers' loops
  // forward.
  std::size_t end = start + 1;
  while (end < text.size() && continues_character(static_cast<unsigned char>(text[end]))) ++end;
  return end - start;
}

// The text must not be empty. For E2 82 AC the lead gives 2, and six bits from each further byte
// make 0x20AC.
char32_t code_point_of(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character[0]);
  if (lead < 0x80) return lead;
  std::size_t expected = 0;
  char32_t value = 0;
  if ((lead & 0xE0) == 0xC0) {
    expected = 2;
    value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    expected = 3;
    value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    expected = 4;
    value = lead & 0x07;
  }
  if (expected == 0 || character.size() != expected) return replacement_character;
  for (std::size_t i = 1; i < expected; ++i)
    value = (value << 6) | (static_cast<unsigned char>(character[i]) & 0x3F);
  return value;
}

std::size_t character_count(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t start = 0; start < text.size(); start += character_length(text, start)) ++count;
  return count;
}

// When n exceeds the count, the whole text comes back; the result views the caller's memory.
std::string_view first_characters(std::string_view text, std::size_t n) {
  std::size_t start = 0;
  for (std::size_t kept = 0; kept < n && start < text.size(); ++kept)
    start += character_length(text, start);
  return text.substr(0, start);
}
