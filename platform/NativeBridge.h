#pragma once
// Calls into the device's native classes by class name, method name and arguments.
//
// The game reaches its phone-side helpers by name; on the desktop each such method is a C++
// function registered here under the same class and method names. Arguments travel as
// std::vector<std::any>; the result is a std::any that Call<T> reads as T.
//
// A method that nobody registered is logged once per class and method and answers the empty
// value of the asked type (0, false, "", an empty optional, a null NativeObject). So is a
// registered method whose result has another type than the one asked for. An exception thrown by
// a registered method reaches the caller, as the native side's would.
//
// Objects: a method may return a NativeObject (an instance handle); CallOn(object, ...) calls a
// method registered under the object's class, with the object as the first argument.
//
// Register at start-up; calls are safe on any thread (the methods themselves decide where they
// may run).
#include <any>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

using NativeArgs = std::vector<std::any>;

// A handle to a native object: its class name and whatever state its methods keep.
struct NativeObject {
  std::string className;
  std::shared_ptr<void> state;

  bool IsNull() const { return className.empty(); }
  explicit operator bool() const { return !IsNull(); }
};

class NativeBridge {
 public:
  using Method = std::function<std::any(const NativeArgs& args)>;

  static NativeBridge& S();

  // Adds or replaces a method.
  void Register(std::string_view className, std::string_view methodName, Method method);
  // Removes every method of a class and forgets which of its calls were logged (tests, or a
  // service that shuts down).
  void Unregister(std::string_view className);
  bool HasMethod(std::string_view className, std::string_view methodName) const;
  // Whether any method is registered for the class (the "class handle" that callers check).
  bool HasClass(std::string_view className) const;

  // Calls a method; an empty std::any when it is not registered (logged once).
  std::any Invoke(std::string_view className, std::string_view methodName,
                  const NativeArgs& args = {});

  template <class T = void>
  T Call(std::string_view className, std::string_view methodName, const NativeArgs& args = {}) {
    std::any result = Invoke(className, methodName, args);
    if constexpr (std::is_void_v<T>) {
      return;
    } else {
      return Read<T>(result, className, methodName);
    }
  }

  template <class T = void>
  T CallOn(const NativeObject& object, std::string_view methodName, NativeArgs args = {}) {
    args.insert(args.begin(), std::any(object));
    return Call<T>(object.className, methodName, args);
  }

  // The desktop stand-in for the current activity that native calls take as their context.
  static NativeObject Activity();
  static constexpr const char* kActivityClass = "activity";

 private:
  template <class T>
  T Read(const std::any& result, std::string_view className, std::string_view methodName) {
    if (!result.has_value()) return T{};
    if (const T* value = std::any_cast<T>(&result)) return *value;
    // An optional result also takes a plain value of its type.
    if constexpr (IsOptional<T>::value) {
      using Inner = typename T::value_type;
      if (const Inner* inner = std::any_cast<Inner>(&result)) return T(*inner);
    }
    ReportType(className, methodName, result.type().name(), typeid(T).name());
    return T{};
  }

  template <class T>
  struct IsOptional : std::false_type {};
  template <class U>
  struct IsOptional<std::optional<U>> : std::true_type {};

  void ReportOnce(const std::string& key, const std::string& message);
  void ReportType(std::string_view className, std::string_view methodName, const char* got,
                  const char* wanted);

  mutable std::shared_mutex mutex_;
  std::unordered_map<std::string, std::unordered_map<std::string, Method>> classes_;
  std::mutex reportedMutex_;
  std::set<std::string> reported_;
};

}  // namespace platform
