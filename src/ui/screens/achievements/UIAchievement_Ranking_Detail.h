#pragma once
// One ranked player on a trophy line's ranking page: rank, castle level,
// name, wins, country with its flag, and the player icon; pressed, the
// small profile menu of that player.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class QWebImage;
struct Ranker;

class UIAchievement_Ranking_Detail : public engine::Component {
 public:
  engine::Text* txt_rank = nullptr;
  engine::Text* txt_level = nullptr;
  engine::Text* txt_name = nullptr;
  engine::Text* txt_point = nullptr;
  engine::Text* txt_country = nullptr;
  engine::Image* img_icon = nullptr;
  QWebImage* img_flag = nullptr;
  engine::Button* btn_profile = nullptr;

  void Setup(std::shared_ptr<Ranker> ranker);
  void OnBtnProfile();

  // The flag's address: only a country code of two ASCII letters has one;
  // anything else the server sends shows the empty image.
  static std::optional<std::string> FlagUrl(std::string_view cc);
  // Digit grouping without decimals: 12,345.
  static std::string Grouped(int64_t value);

  const std::shared_ptr<Ranker>& ranker() const { return ranker_; }

 private:
  void Link();

  std::shared_ptr<Ranker> ranker_;
};
