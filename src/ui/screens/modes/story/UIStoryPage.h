#pragma once
// The full-screen story page: a book-like page with a title ribbon, an
// optional hero portrait, a scrolling text and a font-size button. It shows
// a hero's interview (a cleared chapter's text), a region story, the
// opening story (its portrait cycling through the configured heroes, with
// the battle music) and the challenge-mode story.
//
// The font sizes and the opening's hero order are scene data; an empty
// array leaves its button or its portrait doing nothing (logged) rather than
// reading out of range.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/UISingleton.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine
class HeroSkin_Pivot;
class RefHonorStoryMission;
class UIBlurredBackground;

class UIStoryPage : public UISingleton<UIStoryPage> {
 public:
  enum class STORYTYPE { CHALLENGE = 0, OPENING = 1, HERO = 2, MAP = 3 };
  static constexpr int kChallengePage = -1;
  static constexpr int kOpeningPage = 1;
  static constexpr int kHeroPortraitContext = 4;
  static constexpr float kTallAspect = 0.56f;

  UIBlurredBackground* background = nullptr;
  engine::GameObject* tr_btn_font = nullptr;
  engine::Button* btn_font = nullptr;
  engine::GameObject* tr_title_root = nullptr;
  engine::GameObject* tr_hero_portrait_pivot = nullptr;
  HeroSkin_Pivot* hero_portrait = nullptr;
  engine::Image* img_base = nullptr;
  engine::Image* img_base_world = nullptr;
  engine::Text* txt_title = nullptr;
  engine::Text* txt_sub_title = nullptr;
  engine::Text* txt_contents = nullptr;
  engine::Animator* animator_story = nullptr;
  engine::ScrollRect* scroll_rect = nullptr;
  engine::RectTransform* rt_view_base = nullptr;
  engine::RectTransform* rt_mask_root = nullptr;
  engine::RectTransform* rt_ribbon = nullptr;
  engine::RectTransform* rt_info_root = nullptr;
  engine::RectTransform* tr_txt_root = nullptr;
  std::vector<int> arr_desc_font_size;
  std::vector<int32_t> arr_story_opening_hero_order;
  float opening_sound_start_time = 0.0f;
  float base_init_size_y = 620.0f;
  float base_max_size_y = 780.0f;

  static void RegisterMessages();

  void InitSingleton() override;
  void Show() override;
  void Hide() override;
  void HideNLockAni() override;

  // Texts as shown (a caller with interface keys looks them up first).
  void Setup_text(const std::string& title, const std::string& contents, int page_id);
  void Setup_text(const RefHonorStoryMission& mission);
  void OnBtnClose();
  void OnBtnFontSize();
  void OnAnimationProcess(int index);
  void OnCompleteBaseProduct();
  void OnCompleteDescProduct();

  STORYTYPE story_type = STORYTYPE::CHALLENGE;
  int current_opening_order_index() const { return _current_opening_order_index; }
  int font_size_index() const { return _font_size_index; }
  bool dynamic_size() const { return _dynamic_size; }
  float base_product_size() const { return _base_product_size; }
  float info_root_product_size() const { return _info_root_product_size; }
  // The text area's height and how far the four parts stand above their
  // start-up places, from the last tall-screen layout.
  float text_area_y() const { return _text_area_y; }
  float parts_raised_by() const { return _parts_raised_by; }

 private:
  void LoadPortrait(int32_t hero_id);
  void SetupSizeY();
  void PlaceParts(float raise);
  void ScrollTop();
  void RestoreMusic();
  bool LobbyOnCastle() const;

  int _current_opening_order_index = -1;
  int _font_size_index = 0;
  float _base_product_size = 620.0f;
  float _info_root_product_size = 0.0f;
  bool _dynamic_size = false;
  float _check_desc_size_y = 0.0f;
  float init_position_base_y = 0.0f;
  float init_position_mask_y = 0.0f;
  float init_position_ribbon_y = 0.0f;
  float init_position_text_y = 0.0f;
  float _text_area_y = 0.0f;
  float _parts_raised_by = 0.0f;
};
