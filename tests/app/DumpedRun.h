#pragma once
// Journeys through the program on one data folder: runs past the start-up, then the steps, in
// which a line "DUMP" stands for a state dump, and hands back the states dumped, in order; and
// edits a saved record of the folder between two runs, as a returning player's disk would hold
// it.
//
//   const std::vector<json> states = RunDumping(dir, data, "click UIRoot/...\nwait 1\nDUMP\n");
//   EditSavedRecord<MainGame::GameData>(data, [](MainGame::GameData& g) { g.playCount = 9; });
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/storage/SerializeHelper.h"
#include "tests/app/RunPastStartup.h"

namespace apptest {

inline std::vector<nlohmann::json> RunDumping(const std::filesystem::path& scratch,
                                              const std::filesystem::path& data,
                                              const std::string& steps) {
  auto stateFile = [&scratch](int i) { return scratch / ("state" + std::to_string(i) + ".json"); };
  std::string script;
  int dumps = 0;
  std::istringstream lines(steps);
  for (std::string line; std::getline(lines, line);) {
    if (line == "DUMP") line = "dump-state " + stateFile(dumps++).string();
    script += line + "\n";
  }
  testsupport::ProgramRun r = RunPastStartup(scratch, {"--data-dir", data.string()}, script);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  std::vector<nlohmann::json> states;
  for (int i = 0; i < dumps; ++i) {
    std::ifstream in(stateFile(i));
    std::stringstream text;
    text << in.rdbuf();
    states.push_back(nlohmann::json::parse(text.str(), nullptr, false));
    std::filesystem::remove(stateFile(i));
  }
  return states;
}

// The record saved under its class's own file name (or the registry's `fileName` for it, as
// "stamp_sys"), changed by `edit` and written back.
template <class Record>
void EditSavedRecord(const std::filesystem::path& data, const std::function<void(Record&)>& edit,
                     const std::string& fileName = "") {
  using TesselFramework::SerializeHelper;
  const std::filesystem::path file =
      data / "cache" /
      (fileName.empty() ? SerializeHelper::GetDefaultFileName(Record::kClassFullName, true)
                        : fileName);
  std::shared_ptr<Record> record = SerializeHelper::DeserializeJson<Record>(file.string(), true);
  ASSERT_NE(record, nullptr) << file;
  edit(*record);
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      << SerializeHelper::MakeBody(*record, true);
}

}  // namespace apptest
