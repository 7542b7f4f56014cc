// Headless host of the client: runs the program without a screen.
#include <cstdio>

int main() {
  std::puts("game_host: nothing to run yet");
  return 0;
}
