// savedump: the developer's window into a player's save folder. Reads only; never writes.
//
//   savedump [--data-dir DIR]            lists the save files with the records they hold
//   savedump [--data-dir DIR] NAME...    prints each record's JSON, deciphered and indented
//
// DIR is the game's data folder (the one --data-dir gives the game; by default the game's own);
// the records are in DIR/cache/. NAME is a file name ("350535429", "pl_level", also a file
// kept aside as "es_level.bad"), a record class that has one file ("GameData") or a cloud key
// ("m_DCData_Polish_Handler"). Exit status: 0 done, 1 a file is missing or does not read, 2 bad
// command line.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "framework/storage/SerializeHelper.h"
#include "platform/Paths.h"
#include "playerdata/SaveRecordCatalogue.h"

namespace {

namespace fs = std::filesystem;
using MainGame::SaveRecordCatalogue;
using MainGame::SaveRecordInfo;

// Save files are small; anything larger is not one of ours.
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

int Usage(const std::string& problem) {
  std::cerr << "savedump: " << problem << "\n"
            << "usage: savedump [--data-dir DIR] [NAME...]\n";
  return 2;
}

// The record a file of the save folder holds: its own name, or the name it was kept aside from.
const SaveRecordInfo* RecordOfFile(const std::string& fileName) {
  if (const SaveRecordInfo* info = SaveRecordCatalogue::FindBySavedName(fileName)) return info;
  constexpr std::string_view kAside = ".bad";
  if (fileName.size() > kAside.size() && fileName.ends_with(kAside)) {
    return SaveRecordCatalogue::FindBySavedName(
        fileName.substr(0, fileName.size() - kAside.size()));
  }
  return nullptr;
}

std::string Describe(const SaveRecordInfo& info) {
  std::string text = "row " + std::to_string(info.row) + "  " + info.recordClass;
  if (info.language != MainGame::AllLanguage::Unknown) {
    text += std::string(" ") + MainGame::EnumMemberName(info.language);
  }
  text += info.encry ? "  enciphered" : "  plain";
  if (!info.netDataKey.empty()) text += "  cloud " + info.netDataKey;
  return text;
}

int List(const fs::path& saveFolder) {
  std::error_code ec;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(saveFolder, ec)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  if (ec) {
    std::cerr << "savedump: cannot read " << saveFolder.string() << ": " << ec.message() << "\n";
    return 1;
  }
  std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
    const SaveRecordInfo* ra = RecordOfFile(a.filename().string());
    const SaveRecordInfo* rb = RecordOfFile(b.filename().string());
    const int rowA = ra ? ra->row : 1000;
    const int rowB = rb ? rb->row : 1000;
    return rowA != rowB ? rowA < rowB : a.filename() < b.filename();
  });
  for (const fs::path& file : files) {
    const std::string name = file.filename().string();
    const SaveRecordInfo* info = RecordOfFile(name);
    std::cout << name << "  " << fs::file_size(file, ec) << " bytes  ";
    if (info == nullptr) {
      std::cout << "(not a save record)\n";
    } else {
      std::cout << Describe(*info) << (name == info->savedName ? "" : "  (kept aside)") << "\n";
    }
  }
  return 0;
}

// The file names a NAME stands for.
std::vector<std::string> Resolve(const std::string& name) {
  if (RecordOfFile(name) != nullptr) return {name};
  std::vector<std::string> files;
  for (const SaveRecordInfo& info : SaveRecordCatalogue::Records()) {
    if (info.netDataKey == name || info.recordClass == name || info.ClassFullName() == name) {
      files.push_back(info.savedName);
    }
  }
  return files;
}

int Print(const fs::path& saveFolder, const std::string& fileName) {
  const SaveRecordInfo* info = RecordOfFile(fileName);
  const fs::path path = saveFolder / fileName;
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec) {
    std::cerr << "savedump: " << path.string() << ": " << ec.message() << "\n";
    return 1;
  }
  if (size > kMaxFileBytes) {
    std::cerr << "savedump: " << path.string() << ": " << size << " bytes, not a save record\n";
    return 1;
  }
  std::ifstream in(path, std::ios::binary);
  std::string body((std::istreambuf_iterator<char>(in)), {});
  std::optional<std::string> json =
      TesselFramework::SerializeHelper::DecodeBody(std::move(body), info->encry);
  std::string error;
  std::optional<base::Json> tree = json ? base::ParseJson(*json, &error) : std::nullopt;
  if (!tree) {
    std::cerr << "savedump: " << fileName << " (" << Describe(*info)
              << "): " << (json ? "not JSON: " + error : std::string("cannot be deciphered"))
              << "\n";
    return 1;
  }
  std::cout << "# " << fileName << "  " << Describe(*info) << "\n" << tree->dump(2) << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<fs::path> dataDir;
  std::vector<std::string> names;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--data-dir") {
      if (i + 1 >= argc) return Usage("--data-dir needs a folder");
      dataDir = argv[++i];
    } else if (arg == "--help" || arg == "-h") {
      Usage("the save files of a data folder, or the records NAME names");
      return 0;
    } else if (arg.starts_with("-")) {
      return Usage("unknown option " + arg);
    } else {
      names.push_back(arg);
    }
  }
  const fs::path saveFolder = (dataDir ? *dataDir : platform::Paths::DataDir()) /
                              std::string(TesselFramework::SerializeHelper::kSaveFolder);
  if (!fs::is_directory(saveFolder)) {
    std::cerr << "savedump: no save folder at " << saveFolder.string() << "\n";
    return 1;
  }
  if (names.empty()) return List(saveFolder);

  int status = 0;
  for (const std::string& name : names) {
    const std::vector<std::string> files = Resolve(name);
    if (files.empty()) return Usage("no save record is named " + name);
    if (files.size() > 1) {
      std::cerr << "savedump: " << name << " has one file per language; name one of them:";
      for (const std::string& file : files)
        std::cerr << " " << file;
      std::cerr << "\n";
      return 2;
    }
    status = std::max(status, Print(saveFolder, files.front()));
  }
  return status;
}
