#pragma once
// Writing a file so that a crash or power loss leaves either the old or the
// new content, never a mix: a fresh temporary file beside it, flushed to
// disk, then renamed over it, and the folder flushed so that the rename
// itself lasts. Only a regular file is ever replaced (or a link at the
// name, never written through: the link goes, its target stays): a device,
// a pipe, a socket or a folder there is left as it is and refused, and no
// file of someone else's beside it is touched.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// False with the reason in *error when any step failed or the name holds
// something other than a regular file; the old file is then untouched and
// the temporary file removed. The file gets the mode a plain create would
// give it (a replaced file's own, else the umask's), or 0600 when private.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error, bool private_file = false);

// A fresh file of our own beside `path` (a hidden name made from it), created
// exclusively for writing with the mode WriteFileAtomically gives; its name
// in `temp`. -1 with errno on failure.
int OpenFreshFileBeside(const std::filesystem::path& path, std::string& temp, bool private_file = false);

}  // namespace engine
