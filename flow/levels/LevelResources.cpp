/*
 * Maps a language to the folder its levels live in, builds built-in and persistent paths from that
 * folder, and reads and writes whole files. Both path builders go through FolderName and so
 * through ContentLanguage, which keeps the fallback to English in one place. LoadBuiltInText ends
 * in the same ReadFile that serves persistent files.
 */
#include "flow/levels/LevelResources.h"

#include <fstream>
#include <system_error>

#include "framework/logging/Log.h"
#include "platform/Paths.h"

namespace MainGame {

using TesselFramework::Log;

AllLanguage LevelResources::ContentLanguage(AllLanguage language) {
  switch (language) {
    case AllLanguage::Vietnamese:
    case AllLanguage::Thai:
    case AllLanguage::Unknown:
      return AllLanguage::English;
    default:
      // A value outside the enum has no member name and becomes English too, so FolderName never
      // builds a string from a null name.
      return EnumMemberName(language) ? language : AllLanguage::English;
  }
}

std::string LevelResources::FolderName(AllLanguage language) {
  return EnumMemberName(ContentLanguage(language));
}

std::string LevelResources::LocalizationResourcePath(AllLanguage language, std::string_view file) {
  return "Localization/" + FolderName(language) + "/" + std::string(file);
}

std::filesystem::path LevelResources::LocalizationPersistFilePath(AllLanguage language,
                                                                  std::string_view file) {
  const std::filesystem::path dir =
      platform::Paths::DataDir() / "Localization" / FolderName(language);
  // WriteFile does not create folders, so the folder must exist before the path is handed out.
  platform::Paths::EnsureDir(dir);
  return dir / std::string(file);
}

std::optional<std::string> LevelResources::LoadBuiltInText(std::string_view resourcePath) {
  std::string name(resourcePath);
  const auto slash = name.rfind('/');
  const std::string_view last =
      std::string_view(name).substr(slash == std::string::npos ? 0 : slash + 1);
  // Only the last segment counts: "a.b/en_level" still gets ".txt", while "a/list.json" stays as
  // it is.
  if (last.find('.') == std::string_view::npos) name += ".txt";
  std::optional<std::filesystem::path> file =
      platform::Paths::JoinSafe(platform::Paths::ContentDir(), name);
  if (!file) return std::nullopt;
  return ReadFile(*file);
}

std::optional<std::string> LevelResources::ReadFile(const std::filesystem::path& path) {
  // Binary mode keeps the bytes unchanged; an empty file gives an empty string, not none.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool LevelResources::WriteFile(const std::filesystem::path& path, std::string_view text) {
  std::filesystem::path temp = path;
  temp += ".tmp";
  {
    // The inner block closes the stream before the rename, because Windows refuses to rename a
    // file that is open.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) {
      Log::e("write failed: " + path.filename().string());
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temp, path, error);
  if (error) {
    Log::e("write failed: " + path.filename().string() + ": " + error.message());
    std::filesystem::remove(temp, error);
    return false;
  }
  return true;
}

}  // namespace MainGame
