#include <cstdio>

int main() {
  std::puts("wordgame");
  return 0;
}
