/*
 * Checks a registry that finds a callable by class name and method name, hands it a list of
 * std::any arguments and converts its std::any answer to the type the caller asks for. A method
 * that is not registered, or an answer of another type, gives the empty value of that type and a
 * log entry, while an exception from the callable passes through. The bridge is one shared
 * instance, so the fixture unregisters both class names after each test to keep registrations from
 * leaking into the next.
 */
#include "platform/NativeBridge.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "base/DebugLog.h"

namespace platform {
namespace {

constexpr const char* kTools = "com.example.tools.Tools";
constexpr const char* kStore = "com.example.tools.Store";

class NativeBridgeTest : public ::testing::Test {
 protected:
  void TearDown() override {
    bridge_.Unregister(kTools);
    bridge_.Unregister(kStore);
  }
  NativeBridge& bridge_ = NativeBridge::S();
};

TEST_F(NativeBridgeTest, RegisteredMethodsGetTheirArguments) {
  // any_cast demands the exact stored type, which is why the caller below passes
  // std::string("level ") and not a bare literal, which would be stored as const char*. at()
  // throws if an argument is missing.
  bridge_.Register(kTools, "join", [](const NativeArgs& args) -> std::any {
    auto activity = std::any_cast<NativeObject>(args.at(0));
    return activity.className + ":" + std::any_cast<std::string>(args.at(1)) +
           std::to_string(std::any_cast<int>(args.at(2)));
  });
  EXPECT_TRUE(bridge_.HasClass(kTools));
  EXPECT_TRUE(bridge_.HasMethod(kTools, "join"));
  EXPECT_FALSE(bridge_.HasMethod(kTools, "other"));
  EXPECT_EQ(bridge_.Call<std::string>(kTools, "join",
                                      {NativeBridge::Activity(), std::string("level "), 7}),
            "activity:level 7");

  // Replacing a method keeps one entry.
  bridge_.Register(kTools, "join",
                   [](const NativeArgs&) -> std::any { return std::string("new"); });
  EXPECT_EQ(bridge_.Call<std::string>(kTools, "join"), "new");
}

TEST_F(NativeBridgeTest, MissingMethodsAnswerTheEmptyValueAndAreLoggedOnce) {
  base::ScopedLogCapture log;
  EXPECT_EQ(bridge_.Call<std::string>(kTools, "getUUID", {NativeBridge::Activity()}), "");
  // The same missing method again, now asked for an int: the empty value follows the requested
  // type, and the repeated miss must not add a second log entry.
  EXPECT_EQ(bridge_.Call<int>(kTools, "getUUID"), 0);
  EXPECT_EQ(bridge_.Call<bool>(kTools, "isAppInstalled"), false);
  EXPECT_EQ(bridge_.Call<double>(kTools, "getTotalRAM"), 0.0);
  EXPECT_EQ(bridge_.Call<std::optional<std::string>>(kTools, "get"), std::nullopt);
  EXPECT_TRUE(bridge_.Call<NativeObject>(kStore, "getInstance").IsNull());
  bridge_.Call(kTools, "cleanAllNoti");

  const std::string text = log.Text();
  auto count = [&](const std::string& what) {
    size_t n = 0;
    // Restarting one character after each match finds every occurrence, so a repeated log entry
    // would raise the count above one.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
      ++n;
    return n;
  };
  EXPECT_EQ(count(std::string(kTools) + ".getUUID"), 1u) << text;
  EXPECT_EQ(count(std::string(kTools) + ".cleanAllNoti"), 1u) << text;
  EXPECT_EQ(count(std::string(kStore) + ".getInstance"), 1u) << text;
}

TEST_F(NativeBridgeTest, ResultOfAnotherTypeAnswersTheEmptyValue) {
  bridge_.Register(kTools, "count", [](const NativeArgs&) -> std::any { return 5; });
  bridge_.Register(kTools, "name", [](const NativeArgs&) -> std::any { return std::string("n"); });
  base::ScopedLogCapture log;
  EXPECT_EQ(bridge_.Call<std::string>(kTools, "count"), "");
  // The expected text contains libstdc++'s own name for std::string, so it is tied to that
  // library.
  EXPECT_TRUE(log.Contains("answered int where std::__cxx11::basic_string")) << log.Text();
  // The failed conversion leaves the registration intact, and asking for the right type still
  // works.
  EXPECT_EQ(bridge_.Call<int>(kTools, "count"), 5);
  // An optional result takes a plain value.
  EXPECT_EQ(bridge_.Call<std::optional<std::string>>(kTools, "name"), "n");
}

TEST_F(NativeBridgeTest, InstanceMethodsReceiveTheirObject) {
  struct Store {
    std::map<std::string, std::string> values;
  };
  bridge_.Register(kStore, "getInstance", [](const NativeArgs&) -> std::any {
    // The state pointer carries no type, so the methods below must cast it back to exactly this
    // Store.
    return NativeObject{kStore, std::make_shared<Store>()};
  });
  bridge_.Register(kStore, "save", [](const NativeArgs& args) -> std::any {
    // CallOn puts the object in front of the caller's arguments, so the key is at index 1 and the
    // value at 2. The object is copied here, but the copy shares its state, so a later "get" sees
    // what "save" wrote.
    auto self = std::any_cast<NativeObject>(args.at(0));
    static_cast<Store*>(self.state.get())->values[std::any_cast<std::string>(args.at(1))] =
        std::any_cast<std::string>(args.at(2));
    return {};
  });
  bridge_.Register(kStore, "get", [](const NativeArgs& args) -> std::any {
    auto self = std::any_cast<NativeObject>(args.at(0));
    auto& values = static_cast<Store*>(self.state.get())->values;
    auto found = values.find(std::any_cast<std::string>(args.at(1)));
    // An empty std::any stands for "no value" and reaches a caller asking for an optional as
    // nullopt.
    if (found == values.end()) return {};
    return found->second;
  });

  auto store = bridge_.Call<NativeObject>(kStore, "getInstance", {NativeBridge::Activity()});
  ASSERT_TRUE(store);
  bridge_.CallOn(store, "save", {std::string("flag"), std::string("1")});
  EXPECT_EQ(bridge_.CallOn<std::optional<std::string>>(store, "get", {std::string("flag")}), "1");
  EXPECT_EQ(bridge_.CallOn<std::optional<std::string>>(store, "get", {std::string("none")}),
            std::nullopt);
}

TEST_F(NativeBridgeTest, ExceptionsReachTheCaller) {
  bridge_.Register(kTools, "getUUID",
                   [](const NativeArgs&) -> std::any { throw std::runtime_error("no id"); });
  // Unlike a missing method, a method that throws is not turned into an empty answer; callers have
  // to handle the exception.
  EXPECT_THROW(bridge_.Call<std::string>(kTools, "getUUID"), std::runtime_error);
}

}  // namespace
}  // namespace platform
