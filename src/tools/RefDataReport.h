#pragma once
// The host's reference-data step: packs the sample tables of `data_folder`
// into the device cache under `cache_root`, as a download would have left
// them, loads them back through the reference-data manager and prints each
// table's row count. Returns false when the load fails.

#include <filesystem>

bool RunRefDataReport(const std::filesystem::path& data_folder, const std::filesystem::path& cache_root);
