#pragma once
// Errors of the MessagePack object mapping. The messages are fixed texts that
// callers log and tests compare, so keep them as they are.

#include <stdexcept>
#include <string>

// Bytes that are not one of the forms the mapping writes: a wrong token, a
// count that does not match the record class, data that ends too early.
class MsgPackFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A kind the mapping cannot write or read: an unregistered class, list or
// dictionary kind. The message is the class's name (or the fixed text).
class MsgPackUnsupportedTypeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A value read as one kind that cannot be stored as the kind asked for.
class MsgPackCastError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Two different record classes whose names share one 31-hash.
class MsgPackRegistrationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A failure while reading one field of a record; the failure itself is
// attached as the nested exception (std::rethrow_if_nested).
class MsgPackFieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
