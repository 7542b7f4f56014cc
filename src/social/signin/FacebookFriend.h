#pragma once
// A Facebook friend of the player: the id, the name and the picture address
// as Facebook gave them (the name is the friend's own, kept as it came).

#include <string>

struct FacebookFriend {
  std::string id;
  std::string name;
  std::string picture_url;
};
