#pragma once
// Test tooling for lockstep checks: compact copies of a frame's match state
// (the state hash's own walk, names and values), the first frame where two
// hash streams part, and a side-by-side print of two states' fields so that
// a desync is diagnosed, not only detected.

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "match/session/MatchManager.h"
#include "match/session/MatchStateDigest.h"

namespace lockstep_test {

// One frame's walk without building a string per field: the walk's names
// are literals, so they are kept as pointers.
struct StateSnapshot {
  enum class Kind : uint8_t { Field, Begin, End };
  struct Entry {
    const char* name;
    int64_t value;
    Kind kind;
  };
  std::vector<Entry> entries;
};

class SnapshotVisitor final : public MatchStateVisitor {
 public:
  explicit SnapshotVisitor(StateSnapshot& out) : out_(out) {}
  void BeginScope(const char* kind, int64_t index) override {
    out_.entries.push_back({kind, index, StateSnapshot::Kind::Begin});
  }
  void EndScope() override { out_.entries.push_back({"", 0, StateSnapshot::Kind::End}); }
  void Field(const char* name, int64_t value) override {
    out_.entries.push_back({name, value, StateSnapshot::Kind::Field});
  }

 private:
  StateSnapshot& out_;
};

inline StateSnapshot TakeSnapshot(const MatchManager& match) {
  StateSnapshot s;
  SnapshotVisitor v(s);
  VisitMatchState(match, v);
  return s;
}

// The snapshot as named fields ("member 0 / deck 0 / card 2 / ref_id").
inline std::vector<MatchStateField> FieldsOf(const StateSnapshot& s) {
  std::vector<MatchStateField> fields;
  std::vector<std::string> prefix{""};
  for (const StateSnapshot::Entry& e : s.entries) {
    switch (e.kind) {
      case StateSnapshot::Kind::Begin:
        prefix.push_back(prefix.back() + fmt::format("{} {} / ", e.name, e.value));
        break;
      case StateSnapshot::Kind::End:
        if (prefix.size() > 1) prefix.pop_back();
        break;
      case StateSnapshot::Kind::Field:
        fields.push_back({prefix.back() + e.name, e.value});
        break;
    }
  }
  return fields;
}

// The index of the first element where the streams differ, counting a
// missing element as a difference; none when they are equal.
inline std::optional<size_t> FirstDifference(const std::vector<uint64_t>& a, const std::vector<uint64_t>& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) return i;
  }
  if (a.size() != b.size()) return n;
  return std::nullopt;
}

// Both states' fields side by side, matched by name, the differing ones
// marked and listed first; at most `max_rows` rows of each kind.
inline std::string SideBySide(int32_t frame, const std::vector<MatchStateField>& a,
                              const std::vector<MatchStateField>& b, size_t max_rows = 60) {
  std::map<std::string, std::pair<std::optional<int64_t>, std::optional<int64_t>>> rows;
  std::vector<std::string> order;
  auto add = [&](const std::vector<MatchStateField>& list, bool first) {
    for (const MatchStateField& f : list) {
      auto [it, fresh] = rows.try_emplace(f.path);
      if (fresh) order.push_back(f.path);
      (first ? it->second.first : it->second.second) = f.value;
    }
  };
  add(a, true);
  add(b, false);
  auto text = [](const std::optional<int64_t>& v) { return v ? std::to_string(*v) : std::string("(none)"); };
  size_t width = 10;
  for (const std::string& path : order) width = std::max(width, path.size());
  std::string diff;
  std::string same;
  size_t differing = 0;
  size_t shown_same = 0;
  for (const std::string& path : order) {
    const auto& [va, vb] = rows[path];
    if (va != vb) {
      if (++differing <= max_rows) diff += fmt::format("  {:<{}}  {:>20}  {:>20}  <<\n", path, width, text(va), text(vb));
    } else if (shown_same++ < max_rows) {
      same += fmt::format("  {:<{}}  {:>20}  {:>20}\n", path, width, text(va), text(vb));
    }
  }
  return fmt::format("first difference at frame {}: {} of {} fields differ\n  {:<{}}  {:>20}  {:>20}\n{}  -- equal "
                     "fields --\n{}",
                     frame, differing, order.size(), "field", width, "first run", "second run", diff, same);
}

}  // namespace lockstep_test
