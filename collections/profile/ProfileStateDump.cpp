/*
 * Turns the saved account's name, avatar, frame and owned items into one JSON object, reading the
 * record without changing it.
 */
#include "collections/profile/ProfileStateDump.h"

#include <optional>
#include <string>

#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/AccountData.h"

namespace MainGame {

namespace {

// Keeps an unset value apart from an empty one: no value becomes null, while an empty string stays
// "".
nlohmann::json TextOrNull(const std::optional<std::string>& text) {
  return text ? nlohmann::json(*text) : nlohmann::json(nullptr);
}

}  // namespace

nlohmann::json ProfileStateJson() {
  const AccountData& account = SaveDataMgr::S().GetAccountData();
  return nlohmann::json{{"name", TextOrNull(account.name)},
                        {"avatar", TextOrNull(account.headImg)},
                        {"frame", TextOrNull(account.headBoard)},
                        {"frames", account.getHeadBoards},
                        {"festivalAvatars", account.getFestivalHeads}};
}

}  // namespace MainGame
