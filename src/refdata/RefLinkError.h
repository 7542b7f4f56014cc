#pragma once
// A post-link step that needs a row of another table that the bundle lacks.
// It fails the whole load, like a broken cell.

#include <stdexcept>

class RefLinkError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
