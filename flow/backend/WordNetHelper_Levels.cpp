// Level lists: downloaded (enciphered words) and plain, and the packers' encipher step.
#include "base/DebugLog.h"
#include "base/Text.h"
#include "flow/backend/WordNetHelper.h"

namespace MainGame {
namespace {

// Converts level lists between JSON text with enciphered words, the same text deciphered, and the
// game's level records. Entry points that take text parse it with one helper that throws on bad or
// null JSON, then run each chapter's words through the payload cipher, which can throw too. Every
// public method catches these exceptions, logs the reason and returns none, so a caller gets a
// whole list or nothing. Chapters that are already parsed and plain skip both the parser and the
// cipher.
NetLevelInfoResult ParseList(std::string_view text) {
  std::string error;
  std::optional<NetLevelInfoResult> list = base::FromJson<NetLevelInfoResult>(text, &error);
  if (!list) throw std::runtime_error(error.empty() ? "the list is null" : error);
  return *list;
}

// A chapter's words, deciphered and trimmed; throws when nothing is left.
std::string ChapterWords(const NetLevelInfo& chapter, std::string_view key, std::string_view iv) {
  std::optional<std::string> words = WordNetHelper::DecryptServerString(chapter.words, key, iv);
  // An empty words field deciphers to none and is treated like text of only spaces: both end in
  // the exception below. The trim removes the cipher's padding; without it "CAT,DOG" would come
  // back with 9 spaces stuck to its last word.
  std::string trimmed = words ? base::Trim(*words) : std::string();
  if (trimmed.empty()) {
    throw std::runtime_error("level " + std::to_string(chapter.levelNumber) +
                             ": its words decipher to nothing");
  }
  return trimmed;
}

}  // namespace

std::optional<std::vector<Model::LevelInfo>> WordNetHelper::DecodeLevelInfo(std::string_view text,
                                                                            std::string_view key,
                                                                            std::string_view iv) {
  try {
    const NetLevelInfoResult list = ParseList(text);
    std::vector<Model::LevelInfo> levels;
    levels.reserve(list.chapters.size());
    for (const NetLevelInfo& chapter : list.chapters) {
      // The entry is added before its words are known. If ChapterWords throws, the local vector is
      // dropped with it, so no half-filled level gets out.
      Model::LevelInfo& info = levels.emplace_back();
      info.levelNumber = chapter.levelNumber;
      info.uniqueId = chapter.unique_id;
      info.title = chapter.title;
      info.words = base::Split(ChapterWords(chapter, key, iv), ',');
    }
    return levels;
  } catch (const std::exception& e) {
    base::DebugLogError(std::string("decode net level error:") + e.what());
  }
  return std::nullopt;
}

std::optional<std::vector<Model::LevelInfo>> WordNetHelper::DecodeFromNetLevelInfo(
    const std::vector<NetLevelInfo>& list) {
  try {
    std::vector<Model::LevelInfo> levels;
    levels.reserve(list.size());
    for (const NetLevelInfo& chapter : list) {
      Model::LevelInfo& info = levels.emplace_back();
      info.levelNumber = chapter.levelNumber;
      info.title = chapter.title;
      // The words are split as they stand: unlike the enciphered path, nothing is trimmed and an
      // empty text is not refused here.
      info.words = base::Split(chapter.words, ',');
    }
    return levels;
  } catch (const std::exception& e) {
    base::DebugLogError(std::string("decode level info error:") + e.what());
  }
  return std::nullopt;
}

std::optional<NetLevelInfoResult> WordNetHelper::DecodeServerResult(std::string_view text,
                                                                    std::string_view key,
                                                                    std::string_view iv) {
  try {
    NetLevelInfoResult list = ParseList(text);
    for (NetLevelInfo& chapter : list.chapters) {
      std::optional<std::string> words = DecryptServerString(chapter.words, key, iv);
      // None here means that the chapter's words field was empty; unreadable hex or a bad key
      // length arrives as an exception instead. Words that decipher to only spaces pass and are
      // stored as an empty text, where DecodeLevelInfo would refuse the list.
      if (!words) {
        base::DebugLogError("decode server result err");
        return std::nullopt;
      }
      chapter.words = base::Trim(*words);
    }
    return list;
  } catch (const std::exception& e) {
    base::DebugLogError(std::string("decode server error:") + e.what());
  }
  return std::nullopt;
}

std::optional<std::string> WordNetHelper::EncryptLevelInfo(std::string_view json,
                                                           std::string_view key,
                                                           std::string_view iv) {
  try {
    NetLevelInfoResult list = ParseList(json);
    for (NetLevelInfo& chapter : list.chapters) {
      // Trimming first keeps the size stable when a deciphered list is packed again. "CAT" with
      // its 13 padding spaces is 16 units and would be padded to 32; trimmed, it goes back to 16.
      std::optional<std::string> sealed = EncryptSeverString(base::Trim(chapter.words), key, iv);
      // Words that are blank after the trim also give none, so a single blank chapter abandons the
      // whole pack.
      if (!sealed) {
        base::DebugLogError("加密错误");
        return std::nullopt;
      }
      chapter.words = std::move(*sealed);
    }
    return base::ToJson(list);
  } catch (const std::exception& e) {
    base::DebugLogError(std::string("加密错误:") + e.what());
  }
  return std::nullopt;
}

}  // namespace MainGame
