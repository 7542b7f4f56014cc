#pragma once
// The choice of an emoticon to send to the guild chat: the emoticons the
// player owns, four to a row, ordered by their display order then id; a
// press sends one through the chat page and closes the screen. An emoticon
// the catalogue marks inactive, or whose picture fails, is left out until
// the catalogue is rebuilt at the next login (its picture is tried once). The wardrobe button opens the wardrobe's emoticons; the list
// is rebuilt when it closes.

#include <cstdint>
#include <vector>

#include "ui/framework/UISingleton.h"

namespace engine {
class Button;
class Image;
class LoopScrollRect;
}  // namespace engine

class UIBlurredBackground;
class EmoticonInfo;

// A row of the list: its item buttons, each with its picture.
class UISelectEmoticon_Row : public engine::Component {
 public:
  std::vector<engine::Image*> arr_item;

  static void RegisterMessages();
  void Awake() override;
  void ScrollCellIndex(int idx);
  // The emoticon each item shows (0 for a hidden one).
  const std::vector<int32_t>& ids() const { return _ids; }

 private:
  std::vector<int32_t> _ids;
};

class UISelectEmoticon : public UISingleton<UISelectEmoticon> {
 public:
  static constexpr int kPerRow = 4;

  UIBlurredBackground* background = nullptr;
  engine::LoopScrollRect* lsr = nullptr;

  void InitSingleton() override;
  void InitUserData() override {}
  void Show() override;

  void RefreshMyEmoticonData();
  void RefreshItemRoot();
  // Fills a row's items from emoticon index × items on; true when one shows.
  bool GetEmoticonInfo(int index, const std::vector<engine::Image*>& arr_item);
  void OnBtnItemClick(int32_t emoticon_id);
  void SendComplete();
  void OnBtnWardrobe();
  void TurnOnUI();
  void OnBtnClose();

  const std::vector<int32_t>& list_my_emoticon() const { return _list_my_emoticon; }

 private:
  // Whether the emoticon's picture loaded, tried once per run.
  bool AssetLoads(EmoticonInfo& info);

  std::vector<int32_t> _list_my_emoticon;
  bool _failed_in_pass = false;
};
