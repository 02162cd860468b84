#pragma once
// A shared library opened at run time, for the large ones that the program needs only later
// (the HTTP library, the sound mixer): opening them at exec would cost the start a long chain of
// dependencies. Once opened, a library stays for the whole run, as its functions may be in use
// until the program ends.
//
//   SharedLibrary lib("libfoo.so.1");
//   decltype(&::foo_init) init = nullptr;
//   if (!lib.Bind("foo_init", init)) Give up(lib.error());
#include <string>

namespace platform {

class SharedLibrary {
 public:
  // Opens it (symbols resolved now, kept to this library); error() says why when it cannot.
  explicit SharedLibrary(std::string name);

  bool loaded() const { return handle_ != nullptr; }
  // The first failure (opening, or the first missing function); empty while all is well.
  const std::string& error() const { return error_; }

  // Looks a function up into out; false (and error() naming it) when it is missing.
  template <class F>
  bool Bind(const char* symbol, F& out) {
    out = reinterpret_cast<F>(Find(symbol));
    return out != nullptr;
  }

 private:
  void* Find(const char* symbol);

  std::string name_;
  void* handle_ = nullptr;
  std::string error_;
};

}  // namespace platform
