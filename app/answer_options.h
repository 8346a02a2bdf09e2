#pragma once
// The answer table: the command-line options that answer a question in advance. The command
// line reads each as "--name=REPLY" (or "--name REPLY") into its answers, and --help lists it;
// the program hands the answers to the console, which takes each exactly as a typed reply to
// its question (QuestionId, console/questions.h), the first time the question is asked.
#include <array>
#include <string_view>

#include "console/questions.h"

struct AnswerOption {
  std::string_view name;  // "--name"
  QuestionId question;    // the question it answers
  std::string_view help;  // its --help line after the option's name, at most 48 characters
};

// None yet: a row here is an option (see the README's layout section).
constexpr std::array<AnswerOption, 0> answer_options{};
