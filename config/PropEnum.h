#pragma once
// The prop ids and prop kinds of the whole game.
//
// A prop is every countable thing the player can own, win or spend. Its id is a PropEnum value
// or another key of the prop table (PropDataConfig): the Christmas compound props 31 to 36 and
// the avatars 1000 to 1005 have no member, and the achievement frames 2101 to 2306 neither.
// Member names matter: a badge's picture is named after its member (BadgeSpriteName).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace MainGame {

enum class PropEnum : int32_t {
  None = -1,  // no prop
  Bg = 0,
  Coin = 1,
  Tip = 2,
  Search = 3,
  Shuffle = 4,
  // Badge props (kind Badge): the count part of an item is the badge id.
  Pumpkin = 5,
  PumpkinPro = 6,
  Bell = 7,
  BellPro = 8,
  Rabbit = 9,
  RabbitPro = 10,
  Rose = 11,
  RosePro = 12,
  Maple = 13,
  MaplePro = 14,
  Wheat = 15,
  WheatPro = 16,
  Sailboat = 17,
  SailboatPro = 18,
  Diamond = 19,  // rubies
  Ticket = 20,
  Bee = 21,
  Duplicate = 22,
  Stamp = 23,  // count part: a stamp id
  Badges = 24,
  Gems = 25,       // tournament gems
  BlockSkin = 26,  // count part: a tile skin id
  Sticker = 27,
  Turkey = 28,
  RemoveAd = 29,
  Christmas = 30,  // Christmas items picked up during the event
  Star = 37,
  SunLight = 38,
  Butterfly = 39,
  Coupon = 40,
  Clover = 41,
  CloverGain = 42,  // timed: 10 minutes a unit
  DefaultEffect = 43,
  LeavesEffect = 44,
  SnowEffect = 45,
  CoinBank = 46,
  WordPass = 47,  // word pass points
  TimeBee = 48,   // timed: 60 minutes a unit
  Pickaxes = 49,
  Head = 50,    // count part: an avatar id of HeadDataConfig; no row in the prop table
  Bottle = 51,  // no row, unused
  GingerBread = 52,
};

// The kind of a prop (PropDataConfigClass::propType). 0 has no member: a plain countable prop.
enum class PropTypeEnum : int32_t {
  Normal = 1,       // counted like a plain prop (only CoinBank)
  Badge = 2,        // the count part is a badge id; the record keeps the ids collected
  Head = 3,         // an avatar: iconName is the avatar picture
  Compound = 4,     // stored and shown under realPropId (an avatar prop)
  Time = 5,         // expires durationTime x count minutes after its first unit
  BlockEffect = 6,  // a tile effect
};

// Unused by the game; kept with the prop kinds it was defined beside.
enum class BeanstalkRewardLevelEnum : int32_t {
  Normal = 1,
  Jackpot = 2,
  Top = 3,
  First = 4,
};

// Member names of PropEnum, in value order.
inline constexpr std::array<std::pair<PropEnum, std::string_view>, 48> kPropEnumNames{{
    {PropEnum::None, "None"},
    {PropEnum::Bg, "Bg"},
    {PropEnum::Coin, "Coin"},
    {PropEnum::Tip, "Tip"},
    {PropEnum::Search, "Search"},
    {PropEnum::Shuffle, "Shuffle"},
    {PropEnum::Pumpkin, "Pumpkin"},
    {PropEnum::PumpkinPro, "PumpkinPro"},
    {PropEnum::Bell, "Bell"},
    {PropEnum::BellPro, "BellPro"},
    {PropEnum::Rabbit, "Rabbit"},
    {PropEnum::RabbitPro, "RabbitPro"},
    {PropEnum::Rose, "Rose"},
    {PropEnum::RosePro, "RosePro"},
    {PropEnum::Maple, "Maple"},
    {PropEnum::MaplePro, "MaplePro"},
    {PropEnum::Wheat, "Wheat"},
    {PropEnum::WheatPro, "WheatPro"},
    {PropEnum::Sailboat, "Sailboat"},
    {PropEnum::SailboatPro, "SailboatPro"},
    {PropEnum::Diamond, "Diamond"},
    {PropEnum::Ticket, "Ticket"},
    {PropEnum::Bee, "Bee"},
    {PropEnum::Duplicate, "Duplicate"},
    {PropEnum::Stamp, "Stamp"},
    {PropEnum::Badges, "Badges"},
    {PropEnum::Gems, "Gems"},
    {PropEnum::BlockSkin, "BlockSkin"},
    {PropEnum::Sticker, "Sticker"},
    {PropEnum::Turkey, "Turkey"},
    {PropEnum::RemoveAd, "RemoveAd"},
    {PropEnum::Christmas, "Christmas"},
    {PropEnum::Star, "Star"},
    {PropEnum::SunLight, "SunLight"},
    {PropEnum::Butterfly, "Butterfly"},
    {PropEnum::Coupon, "Coupon"},
    {PropEnum::Clover, "Clover"},
    {PropEnum::CloverGain, "CloverGain"},
    {PropEnum::DefaultEffect, "DefaultEffect"},
    {PropEnum::LeavesEffect, "LeavesEffect"},
    {PropEnum::SnowEffect, "SnowEffect"},
    {PropEnum::CoinBank, "CoinBank"},
    {PropEnum::WordPass, "WordPass"},
    {PropEnum::TimeBee, "TimeBee"},
    {PropEnum::Pickaxes, "Pickaxes"},
    {PropEnum::Head, "Head"},
    {PropEnum::Bottle, "Bottle"},
    {PropEnum::GingerBread, "GingerBread"},
}};

// The member name of a prop id, or its decimal number when it has no member ("31").
std::string PropEnumName(PropEnum prop);

// The picture of a badge: the member name in lower case, "_" and the badge id
// (PumpkinPro, 2 -> "pumpkinpro_2").
std::string BadgeSpriteName(PropEnum badge, int32_t badgeId);

}  // namespace MainGame
