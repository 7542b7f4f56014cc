/*
 * Meant to be polled: the call that first sees a name only starts its clock, and exactly seconds_
 * is still in time.
 */
#include "app/headless/AnswerDeadline.h"

#include <fmt/format.h>

std::optional<std::string> AnswerDeadline::Late(std::string_view awaited, double now) {
  if (awaited != awaited_) {
    awaited_ = awaited;
    since_ = now;
    return std::nullopt;
  }
  if (awaited_.empty() || now - since_ <= seconds_) return std::nullopt;
  return fmt::format("no answer from the server: {} did not come in {} s", awaited_, seconds_);
}
