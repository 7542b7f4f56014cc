#pragma once
// The checks a game call passes before it is answered: an operation id,
// every value of a kind the client sends (numbers, texts, flags, lists and
// records of them, nested a few levels at most), texts and lists of a
// bounded size, and the fields the client names checked by their kind and
// range ("count" a number from 0, "accept" a flag ...). A call that fails
// is refused with INVALID_PARAM and a text naming the field.

#include <optional>
#include <string>

class MsgPackMessage;

namespace SampleRequestCheck {

inline constexpr size_t kMaxTextBytes = 64 * 1024;
inline constexpr size_t kMaxListItems = 4096;
inline constexpr int kMaxDepth = 4;

// What is wrong with `request`, or nothing.
std::optional<std::string> Problem(const MsgPackMessage& request);

}  // namespace SampleRequestCheck
