#pragma once
// The sample data the headless client plays on: the reference tables of
// "refdata/" (loaded once per process, as a device does from its cache)
// and the actor templates of "templates/" (loaded into each engine).

#include <filesystem>
#include <string>

namespace engine {
class Engine;
}

// Loads the reference tables of `data_folder` unless this folder's are
// loaded already; false with one line in `error` when the folder or its
// tables cannot be read.
bool LoadReferenceData(const std::filesystem::path& data_folder, std::string& error);

// Why the loaded reference data can serve no match, or empty: without the
// card table every card reads as unknown, which is the data's fault, not
// the script's or the log's.
std::string MissingCardTable();

// Loads the actor templates of `data_folder` into `engine`'s catalogue.
bool LoadActorTemplates(const std::filesystem::path& data_folder, engine::Engine& engine, std::string& error);
