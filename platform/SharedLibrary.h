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

// A table of functions from a library opened at run time, filled once: made as a function-local
// static, it opens the library on the first call for the whole run.
//
//   static const LibraryApi<FooApi> foo("libfoo.so.1", [](SharedLibrary& s, FooApi& a) {
//     return s.Bind("foo_init", a.init) & s.Bind("foo_run", a.run);
//   });
//   const FooApi* api = foo.get(&why);
template <class Api>
class LibraryApi {
 public:
  // bindAll(library, api) fills the table and says whether every function was found.
  template <class BindAll>
  LibraryApi(const char* name, BindAll bindAll) : library_(name) {
    ok_ = bindAll(library_, api_);
    if (!ok_) error_ = library_.error();
  }

  // The table; null (the reason in *why) when the library or one of its functions is missing.
  const Api* get(std::string* why = nullptr) const {
    if (!ok_ && why) *why = error_;
    return ok_ ? &api_ : nullptr;
  }

 private:
  SharedLibrary library_;
  Api api_{};
  bool ok_ = false;
  std::string error_;
};

}  // namespace platform
