/*
 * Names the numbers and texts that the game's rules, screens, sounds and effects share, so that a
 * price or an effect name is changed in one place. The values are compile-time constants, while
 * three functions ask the player's state at each call. Files that include this header compile the
 * values in, so a changed value needs them rebuilt. The texts are plain strings: the compiler
 * checks a member's name, but not whether a sound, effect or preference of that text exists.
 */
#pragma once
// The game-wide constants, and three unlock levels that depend on the player.
#include <cstdint>

namespace MainGame {

struct Define {
  // --- Economy ---
  static constexpr int32_t UserInitCoins = 300;
  // Coin prices of single boosters. Of the 300 starting coins, one search, one shuffle and one
  // tips take 70 + 40 + 100 = 210 and leave 90, too few for a lightning at 180.
  static constexpr int32_t UsePropSearchCoins = 70;
  static constexpr int32_t UsePropShuffleCoins = 40;
  static constexpr int32_t UsePropTipsCoins = 100;
  static constexpr int32_t UsePropLightningCoins = 180;
  static constexpr int32_t RewardAdCoins = 100;
  static constexpr int32_t BonusWordRewardCoins = 50;
  static constexpr int32_t NeedBonusWords = 20;
  // Half of NeedBonusWords, 10 words against 20, and a separate number: changing one does not move
  // the other.
  static constexpr int32_t NeedBeeBonusWords = 10;
  static constexpr int32_t LevelPassCoinGiftNeedLevel = 10;
  static constexpr int32_t LevelPassGiftCoins = 100;
  static constexpr int32_t PortraitCoins = 500;
  static constexpr int32_t snowCost = 40;
  static constexpr int32_t CompleteThemeRewardCoins = 250;
  // Equal to CompleteThemeRewardCoins, but a reward of its own, so either can change without the
  // other.
  static constexpr int32_t collectAllStampReward = 250;
  static constexpr int32_t dcOldPlayNeedCoin = 30;
  static constexpr int32_t fullCoinBankValue = 60;
  static constexpr int32_t themeLeveReward = 10;

  // --- Reward boxes: seconds and coins per box kind ---
  static constexpr int32_t boxCommonSeconds = 300;
  // From common through gold to legend the seconds rise 300, 480, 600 (5, 8 and 10 minutes) and
  // the coins below rise 50, 80, 100. Keep both rising together, so that a better box does not
  // give less of either.
  static constexpr int32_t boxGoldSeconds = 480;
  static constexpr int32_t boxLegendSeconds = 600;
  static constexpr int32_t boxCommonCoin = 50;
  static constexpr int32_t boxGoldenCoin = 80;
  static constexpr int32_t boxLegendCoin = 100;

  // --- Levels and counts ---
  static constexpr int32_t showSearchAndHintLevel = 4;
  // The three thresholds lie three levels apart: 4 for search and hint, 7 for shuffle, 10 for
  // tips. Moving one closes or widens the gap to its neighbours.
  static constexpr int32_t showShuffleLevel = 7;
  static constexpr int32_t showTipsLevel = 10;
  static constexpr int32_t rankUnlockNeedLevel = 8;
  static constexpr int32_t tournamentUnlockLevel = 20;
  static constexpr int32_t unlockPropBeeLevel = 45;
  // The same level as unlockPropBeeLevel, yet a separate constant. When the two are meant to stay
  // together, change both.
  static constexpr int32_t newBeeRewardsLevel = 45;
  static constexpr int32_t newBeeWatchAdLevel = 51;
  static constexpr int32_t beeFullLevelNum = 5;
  static constexpr int32_t modeChangeStartLevel = 7;
  static constexpr int32_t endlessShowLevel = 15;
  // Counted in days, unlike endlessShowLevel above it, which is a level.
  static constexpr int32_t endlessShowDays = 3;
  static constexpr int32_t welcomePropCanUseTime = 5;
  static constexpr int32_t starTaskCompleteLoginTime = 600;
  static constexpr int32_t stampNeedTicket = 10;
  static constexpr int32_t stampClaimNum = 3;
  static constexpr int32_t ThemeStampCount = 9;

  // --- Leaderboard ---
  static constexpr int32_t initRankMin = 36;
  // The upper end of the range that starts at initRankMin. It must not drop below 36, or the range
  // holds no rank.
  static constexpr int32_t initRankMax = 48;
  // Neighbouring badge ranges share an edge: 40 is the minimum of badge 1 and the maximum of badge
  // 2, and 20 and 10 are shared in the same way. A comparison must therefore leave out one end, or
  // rank 40 would fit two badges.
  static constexpr int32_t weekRankBadge1Min = 40;
  static constexpr int32_t weekRankBadge1Max = 71;
  static constexpr int32_t weekRankBadge2Min = 20;
  static constexpr int32_t weekRankBadge2Max = 40;
  static constexpr int32_t weekRankBadge3Min = 10;
  static constexpr int32_t weekRankBadge3Max = 20;
  static constexpr int32_t weekRankBadge4Min = 5;
  static constexpr int32_t weekRankBadge4Max = 10;
  static constexpr int32_t refreshCountDailyMax = 60;
  static constexpr int32_t refreshCountDailyMax1 = 40;
  static constexpr int32_t refreshCount1DailyMax = 50;
  static constexpr int32_t startHourMin = 6;
  // The end of the span of hours that begins at startHourMin, 6 to 22 within one day. The smaller
  // number comes first, so a plain comparison of the hour is enough.
  static constexpr int32_t startHourMax = 22;

  // --- Player segments (play-time bounds) ---
  static constexpr int32_t esAlTimeTop20 = 70999;
  // Of each pair the Top20 bound is the smaller, here 70999 against 151003. Times between the two
  // form the middle segment, which would vanish if the bounds met or crossed.
  static constexpr int32_t esAlTimeTop80 = 151003;
  static constexpr int32_t brPtTimeTop20 = 72371;
  static constexpr int32_t brPtTimeTop80 = 155263;

  // --- Word results ---
  static constexpr int32_t FindWordSucceed = 1;
  // The results are numbered from 1 to 4, so 0, the value of a zeroed integer, is none of them.
  static constexpr int32_t FindWordReFind = 2;
  static constexpr int32_t FindWordFailed = 3;
  static constexpr int32_t FindWordCleanLevel = 4;

  // --- Ad placements ---
  static constexpr const char* inter_scene = "inter1";
  static constexpr const char* reward_inter_scene = "inter2";
  static constexpr const char* reward_scene = "reward1";
  static constexpr const char* pause_back_inter_ad = "pauseBackInter";

  // --- Colour of words: red, green, blue, alpha ---
  static constexpr float wordColor[4] = {100.0f / 255.0f, 42.0f / 255.0f, 0.0f, 1.0f};

  // --- Sound names ---
  static constexpr const char* buttonSound = "btn_click";
  static constexpr const char* reFind = "findRepeat";
  static constexpr const char* startGame = "game_start";
  static constexpr const char* findError = "find_error";
  static constexpr const char* coinSplit = "reward_coins";
  static constexpr const char* addCoins = "add_coins";
  static constexpr const char* gameWin = "game_win";
  static constexpr const char* addTheme = "add_theme";
  static constexpr const char* findExtra = "find_rewardCi";
  static constexpr const char* extraFull = "awardCi_full";
  static constexpr const char* gameEnter = "game_enter";
  static constexpr const char* findContinuous = "continuous";
  static constexpr const char* wordCountSoundM = "select_m";
  static constexpr const char* boxOpen = "box_open";
  static constexpr const char* rewardBoxOpen = "box_reward_open";
  static constexpr const char* boxDrop = "box_drop";
  static constexpr const char* useShuffleSound = "use_shuffle";
  static constexpr const char* get_bonus_sound = "get_bonus";
  static constexpr const char* fly_trail = "fly_trail";
  static constexpr const char* pop_show = "pop_show1";
  static constexpr const char* collectSound = "collect_snow";
  static constexpr const char* wordFind1 = "word_find1";
  static constexpr const char* wordFind2 = "word_find2";
  static constexpr const char* wordFind3 = "word_find3";
  static constexpr const char* addOneSound = "add_one_tip";
  static constexpr const char* rewardPop = "get_theme_bonus_sound";
  static constexpr const char* taskBtnFly = "task_btn_fly";
  static constexpr const char* useSearchSound = "use_search";
  static constexpr const char* useHintSound = "use_hint";
  // The same text as rewardPop, so both names play one sound. To make them differ, change the text
  // here or there, not the sound itself.
  static constexpr const char* getThemeBonusSound = "get_theme_bonus_sound";
  static constexpr const char* disolveSound = "disolve";
  static constexpr const char* coin_buy = "coin_buy";
  static constexpr const char* level_btn_effect = "level_btn_effect";
  static constexpr const char* diamond_reward_sound = "diamond_reward_sound";
  static constexpr const char* star_task_progress = "star_task_progress";
  static constexpr const char* light_fly = "light_fly";
  static constexpr const char* wheel_rotate_sound = "wheel_rotate_sound";
  static constexpr const char* wheel_double_sound = "wheel_double_sound";

  // --- Music names ---
  static constexpr const char* beachBgm = "beach";
  static constexpr const char* forestBgm = "forest";

  // --- Effect names ---
  static constexpr const char* star_effect = "StarEffect";
  static constexpr const char* extra_full_effect = "ExtraFullEffect";
  static constexpr const char* star_trail_effect = "StarTrailEffect";
  static constexpr const char* mission_star_trail_effect = "MissionStarEffect";
  // The same effect text as wordTipTrail below: altering the ToolTrail effect changes the look of
  // both uses.
  static constexpr const char* mission_star_trail_effect_new = "ToolTrail";
  static constexpr const char* star_trail_lightning_effect = "StarTrailEffectLightning";
  static constexpr const char* WindowStar = "WindowStar";
  static constexpr const char* UnlockTopic = "unlock_topic";
  static constexpr const char* wordTipTrail = "ToolTrail";
  static constexpr const char* wordTipStar = "ToolBoom";
  static constexpr const char* gridLetterSplash = "GridLetterSplash";
  static constexpr const char* lightningTrailEffect = "LightningTrail";
  static constexpr const char* lightningEndBoom = "LightningBoom";

  // --- Animation names ---
  static constexpr const char* homeAnimNormal = "LevelBtn_normal_anim";
  static constexpr const char* homeAnimPass = "LevelBtn_pass_anim";

  // --- Texts ---
  static constexpr const char* rush_reward_coin = "rush_reward_coin";
  static constexpr const char* rush_reward_text = "rush_reward_text";
  static constexpr const char* pass = "pass";
  static constexpr const char* hot = "hot";

  // --- Preference keys ---
  static constexpr const char* hasShowUnlockPropBeePanel = "hasShowUnlockPropBeePanel";
  // These texts are the keys under which values are stored on the player's machine. After a change
  // to a text the old value is no longer found, and the flag reads as if it had never been set.
  static constexpr const char* hasShowNewBeeRewards = "hasShowNewBeeRewards";
  static constexpr const char* hasShowUnlockHardModePanel = "hasShowUnlockHardModePanel";
  static constexpr const char* hasShowThemeLevelGuide = "hasShowThemeLevelGuide";
  static constexpr const char* KEY_TEST_NEW_NOTI = "test_new_noti";
  static constexpr const char* KEY_DAILY_TASK_UNLOCK = "daily_task_unlock";
  static constexpr const char* KEY_TOURNAMENT_UNLOCK = "tournament_unlock";
  static constexpr const char* KEY_STAMP_UNLOCK = "stamp_unlock";
  static constexpr const char* KEY_GARDEN_UNLOCK = "garden_unlock";
  static constexpr const char* KEY_THEME_UNLOCK = "theme_unlock";

  // The kinds of in-level booster buttons.
  enum class PropType : int32_t {
    Normal = 0,
    Hint = 1,
    // These numbers are not inventory prop ids. Search is 2 and Tips 3 here, while the badge prop
    // names in GameData.cpp put tip at 2 and search at 3, so convert by name and do not cast.
    Search = 2,
    Tips = 3,
    Shuffle = 4,
    Lightning = 5,
  };

  // Special topics open at 35 in the new theme-topic test, else at 50.
  static int32_t topicUnlockLevel();
  // Stamps at 15 and star tasks at 25 for players of the new-user unlock levels; else 25 and 15.
  static int32_t stampUnlockLevel();
  // The flag that lowers the stamp level raises this one, so the two features do not open at the
  // same level: 15 and 25 with the flag, 25 and 15 without it.
  static int32_t starTaskUnlockLevel();
};

}  // namespace MainGame
