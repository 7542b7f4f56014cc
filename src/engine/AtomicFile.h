#pragma once
// Writing a file so that a crash or power loss leaves either the old or the
// new content, never a mix: a temporary file beside it, flushed to disk, then
// renamed over it, and the folder flushed so that the rename itself lasts.
// A link at either name is replaced, never written through.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// False with the reason in *error when any step failed; the old file is then
// untouched and the temporary file removed.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error);

}  // namespace engine
