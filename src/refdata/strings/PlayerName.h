#pragma once
// A player's name as the screens show it. The modes' computer players carry
// a name led by '#': the rest is the code of an interface text, shown in its
// place (the rest itself when no text has that code). Other names are shown
// as given.

#include <string>
#include <string_view>

std::string ShownPlayerName(std::string_view name);
