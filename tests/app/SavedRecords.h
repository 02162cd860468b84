#pragma once
// A returning player's disk for the journeys that start from one: a record's file written under
// its saved name with the given fields (the others keep their defaults when the game loads it),
// and the script step that taps the middle of an object of the dump.
//
//   WriteRecordFile(data, "GameData", "", {{"playCount", 19}});
//   WriteRecordFile(data, "SaveProgressData", "m_SaveProgressData_English_Handler", {...});
//   steps += TapOn(state, "playBtn");
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/storage/SerializeHelper.h"
#include "playerdata/SaveRecordCatalogue.h"
#include "tests/app/StateDump.h"

namespace apptest {

// The record of that class (and cloud key, or save name `fileName`, when given).
inline void WriteRecordFile(const std::filesystem::path& data, const std::string& recordClass,
                            const std::string& netKey, const nlohmann::json& fields,
                            const std::string& fileName = "") {
  for (const MainGame::SaveRecordInfo& info : MainGame::SaveRecordCatalogue::Records()) {
    if (info.recordClass != recordClass || (!netKey.empty() && info.netDataKey != netKey) ||
        (!fileName.empty() && info.fileName != fileName))
      continue;
    std::filesystem::create_directories(data / "cache");
    std::ofstream(data / "cache" / info.savedName, std::ios::binary)
        << TesselFramework::SerializeHelper::EncodeBody(fields.dump(), info.encry);
    return;
  }
  FAIL() << "no record " << recordClass << " " << netKey << fileName;
}

// "tap X Y" at the middle of the first object of that name; empty when there is none (or, with
// `activeOnly`, when it is not shown).
inline std::string TapOn(const nlohmann::json& state, const std::string& name,
                         bool activeOnly = false) {
  const nlohmann::json* found = FindObject(state["objects"], name);
  if (!found || (activeOnly && !(*found)["active"].get<bool>())) return {};
  const nlohmann::json& r = (*found)["rect"];
  return "tap " +
         std::to_string(static_cast<int>(r["x"].get<double>() + r["width"].get<double>() / 2)) +
         " " +
         std::to_string(static_cast<int>(r["y"].get<double>() + r["height"].get<double>() / 2)) +
         "\n";
}

}  // namespace apptest
