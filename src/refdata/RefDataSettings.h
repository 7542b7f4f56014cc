#pragma once
// The limits of reference-data loads, from a bundle or a folder of table
// files: the data comes from outside, so a table that is huge, or whose rows
// repeat one key over and over, fails its load instead of filling memory
// or loading as a table of a few rows. A failed load keeps the tables held.
//
// Main thread only: set before a load starts.

#include <cstddef>
#include <cstdint>

struct RefDataSettings {
  // The largest table text (the sample's largest is under 64 KiB).
  size_t max_table_bytes = size_t{16} << 20;
  // Rows of a key already taken that a table may hold (each is dropped
  // with a line) before the table fails.
  int32_t max_repeated_keys = 8;

  static RefDataSettings& current();
};
