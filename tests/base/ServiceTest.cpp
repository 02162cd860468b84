#include "base/Service.h"

#include <gtest/gtest.h>

#include "base/DebugLog.h"
#include "base/ServicePlaceholders.h"

namespace {

struct Greeter {
  virtual ~Greeter() = default;
  virtual std::string Greet() const = 0;
};

struct PlainGreeter : Greeter {
  explicit PlainGreeter(std::string word) : word_(std::move(word)) {}
  std::string Greet() const override { return word_; }
  std::string word_;
};

TEST(ServiceTest, AnUnwiredSlotNamesItsInterface) {
  ASSERT_FALSE(base::Service<Greeter>::IsWired());
  try {
    base::Service<Greeter>::Get();
    FAIL() << "an unwired slot answered";
  } catch (const base::ServiceNotWired& e) {
    EXPECT_NE(std::string(e.what()).find("Greeter"), std::string::npos) << e.what();
  }
}

TEST(ServiceTest, AScopedWiringPutsBackWhatWasThere) {
  base::ScopedService<Greeter> outer(std::make_shared<PlainGreeter>("outer"));
  {
    base::ScopedService<Greeter> inner(std::make_shared<PlainGreeter>("inner"));
    EXPECT_EQ(base::Service<Greeter>::Get().Greet(), "inner");
  }
  EXPECT_EQ(base::Service<Greeter>::Get().Greet(), "outer");
}

TEST(ServiceTest, APlaceholderIsLoggedOnItsFirstUseOnly) {
  base::ServicePlaceholders::Reset();
  base::ScopedLogCapture log;
  base::ServicePlaceholders::Wired("Tournament");
  base::ServicePlaceholders::Wired("Album");
  base::ServicePlaceholders::Used("Tournament");
  base::ServicePlaceholders::Used("Tournament");
  EXPECT_EQ(log.Text(), "placeholder in use: Tournament\n");
  EXPECT_EQ(base::ServicePlaceholders::WiredNames(),
            (std::vector<std::string>{"Album", "Tournament"}));
  EXPECT_EQ(base::ServicePlaceholders::UsedNames(), std::vector<std::string>{"Tournament"});
  base::ServicePlaceholders::Reset();
  EXPECT_TRUE(base::ServicePlaceholders::WiredNames().empty());
}

}  // namespace
