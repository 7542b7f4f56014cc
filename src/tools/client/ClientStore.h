#pragma once
// game_client's store: the sample store (platform/SampleStorefront.h) with
// the sample's products at their reference prices in the device's
// currency format, receipts signed with the key of --store-key, and open
// purchases kept in the profile. In a window the store asks the person in
// a dialog of its own, shown between frames; headless it answers as told
// (--store-answer, paying by default). Without a key the store stays
// disabled.

#include <filesystem>
#include <string>

namespace engine {
class Window;
}

namespace ClientStore {

// Installs the sample store; false with the reason when the key cannot be
// read or is no signing key.
bool Install(const std::filesystem::path& key_file, const std::filesystem::path& device_folder, bool in_window,
             bool pay_headless, std::string& error);
// Asks the purchase waiting on the store's dialog, if one is, in a message
// box over `window`, and hands the answer to the store.
void AskInWindow(engine::Window& window);

}  // namespace ClientStore
