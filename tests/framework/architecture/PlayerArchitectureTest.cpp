/*
 * Checks that the game's own architecture makes a system on its first request, keeps it, and
 * forgets it on reset.
 */
#include "framework/architecture/PlayerArchitecture.h"

#include <gtest/gtest.h>

namespace MainGame {
namespace {

class CountingSystem : public TesselFramework::AbstractSystem {
 public:
  int inits = 0;

 protected:
  void OnInit() override { ++inits; }
};

TEST(PlayerArchitectureTest, SystemsAreMadeOnTheirFirstRequestAndKept) {
  // The instance is shared by the process: resetting first discards parts left by earlier tests,
  // and resetting last leaves none behind.
  PlayerArchitecture::ResetInterface();
  PlayerArchitecture& game = PlayerArchitecture::Interface();
  EXPECT_FALSE(game.HasSystem<CountingSystem>());
  CountingSystem& first = game.GetSystem<CountingSystem>();
  EXPECT_EQ(&game.GetSystem<CountingSystem>(), &first);
  EXPECT_EQ(first.inits, 1);
  EXPECT_TRUE(game.GetModel<PlayerModule>().initialized());
  PlayerArchitecture::ResetInterface();
  EXPECT_FALSE(PlayerArchitecture::Interface().HasSystem<CountingSystem>());
  PlayerArchitecture::ResetInterface();
}

}  // namespace
}  // namespace MainGame
