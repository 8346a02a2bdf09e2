#pragma once
// UTF-8 texts counted and cut by characters rather than bytes.
#include <cstddef>
#include <string_view>

// The length in bytes of the UTF-8 character that starts at text[start] (1 to text's end).
std::size_t character_length(std::string_view text, std::size_t start);
// The code point of one UTF-8 character; U+FFFD when it is malformed.
char32_t code_point_of(std::string_view character);
// Characters of a UTF-8 text: each byte that does not continue a character counts once.
std::size_t character_count(std::string_view text);
// The first n characters of a UTF-8 text.
std::string_view first_characters(std::string_view text, std::size_t n);
// Whether the byte continues a character rather than starting one.
constexpr bool continues_character(unsigned char byte) { return (byte & 0xC0) == 0x80; }
