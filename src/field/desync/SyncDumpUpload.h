#pragma once
// Sends one desync dump to the game server: zipped next to itself and
// posted as the multipart field "file", both on a worker of the job service
// (the writers are closed before). A failure is logged on the main thread;
// the match flow never waits for it.

#include <filesystem>
#include <string>

// Starts the upload of the file to the URL. An archive left from an earlier
// match of the same name is removed first, and nothing is sent when the
// archive cannot be made.
void StartSyncDumpUpload(const std::filesystem::path& file, const std::string& url);
