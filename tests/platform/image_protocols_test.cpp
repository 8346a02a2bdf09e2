// The image protocols' own framing: base64, as the kitty graphics protocol sends a file.
#include "platform/image_protocols.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

namespace {

TEST(Base64Of, EncodesTheStandardExamples) {
  using namespace std::literals;
  const std::pair<std::string_view, std::string_view> cases[] = {
      {""sv, ""sv},         {"f"sv, "Zg=="sv},         {"fo"sv, "Zm8="sv},
      {"foo"sv, "Zm9v"sv},  {"foob"sv, "Zm9vYg=="sv},  {"fooba"sv, "Zm9vYmE="sv},
      {"foobar"sv, "Zm9vYmFy"sv}, {"\xff\xfe\x00"sv, "//4A"sv}};
  for (auto [bytes, text] : cases) EXPECT_EQ(base64_of(bytes), text);
}

}  // namespace
