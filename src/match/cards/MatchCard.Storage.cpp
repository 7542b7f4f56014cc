// Storage of card objects, kept across matches. A card is still constructed
// and destroyed as any object: only its bytes come from an earlier card of
// the same size, so nothing of that card's state can reach the new one.

#include <mutex>
#include <new>
#include <vector>

#include "match/cards/CardStorageRoom.h"
#include "match/cards/MatchCard.h"

namespace {

// Free blocks of one size (a card class's size).
struct FreeBlocks {
  std::size_t size = 0;
  std::vector<void*> blocks;
};

struct CardStorage {
  std::mutex lock;
  std::vector<FreeBlocks> bins;  // a few card classes: searched in order
};

CardStorage& Storage() {
  // Never destroyed: a deck may be freed while the process ends.
  static CardStorage* const storage = new CardStorage;
  return *storage;
}

}  // namespace

void* MatchCard::operator new(std::size_t size) {
  CardStorage& s = Storage();
  {
    std::lock_guard<std::mutex> hold(s.lock);
    for (FreeBlocks& bin : s.bins) {
      if (bin.size != size || bin.blocks.empty()) continue;
      void* block = bin.blocks.back();
      bin.blocks.pop_back();
      return block;
    }
  }
  return ::operator new(size);
}

void MatchCard::operator delete(void* storage, std::size_t size) noexcept {
  if (storage == nullptr) return;
  CardStorage& s = Storage();
  std::lock_guard<std::mutex> hold(s.lock);
  try {
    for (FreeBlocks& bin : s.bins) {
      if (bin.size != size) continue;
      bin.blocks.push_back(storage);
      return;
    }
    s.bins.push_back({size, {storage}});
  } catch (const std::bad_alloc&) {
    ::operator delete(storage);  // no room to keep it: give it back
  }
}

void KeepSpareCardStorage() {
  // More than a computer's candidates at once (the units of a deck).
  constexpr std::size_t kSpareBlocks = 24;
  // Room for the cards a match may give back beyond those.
  constexpr std::size_t kReturnRoom = 256;
  constexpr std::size_t kSize = sizeof(MatchCard);
  CardStorage& s = Storage();
  std::lock_guard<std::mutex> hold(s.lock);
  FreeBlocks* bin = nullptr;
  for (FreeBlocks& b : s.bins) {
    if (b.size != kSize) continue;
    bin = &b;
    break;
  }
  if (bin == nullptr) bin = &s.bins.emplace_back(FreeBlocks{kSize, {}});
  if (bin->blocks.capacity() < bin->blocks.size() + kReturnRoom) bin->blocks.reserve(bin->blocks.size() + kReturnRoom);
  while (bin->blocks.size() < kSpareBlocks) bin->blocks.push_back(::operator new(kSize));
}
