#pragma once
// Opens, on a thread of its own, the libraries that the start loads on first use but needs
// within its first frames (the cryptography library decrypts the saved records in the first
// one), while the main thread sets up the engine and the render surface. A first use that comes
// before the thread is done waits for that library alone; nothing else is shared, and no game
// state is touched. The thread ends by itself; the destructor waits for it, so the program never
// exits while a library is half opened.
#include <thread>

namespace app {

class LibraryWarmUp {
 public:
  LibraryWarmUp();
  ~LibraryWarmUp();
  LibraryWarmUp(const LibraryWarmUp&) = delete;
  LibraryWarmUp& operator=(const LibraryWarmUp&) = delete;

 private:
  std::thread thread_;
};

}  // namespace app
