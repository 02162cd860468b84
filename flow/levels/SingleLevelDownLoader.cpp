/*
 * Fetches ranges of levels from the back-end, decodes their variants off the main thread and keeps
 * the results in two static maps shared by all loaders. A refresh check leads to
 * FetchSingleLevels, then ParseReply on the worker, then OnSingleLevelGetSuccess on the main
 * thread, which stores the range and the levels. A failure returns through a timer to
 * FetchSingleLevels while retries are left. The lookups only read the maps, but their order
 * matters: GetSingleLevelInfo draws the variant whose board GetSingleLevelBoard then returns.
 */
#include "flow/levels/SingleLevelDownLoader.h"

#include <algorithm>
#include <cmath>

#include "base/Random.h"
#include "base/Text.h"
#include "flow/backend/CustomHttpRequest.h"
#include "flow/backend/WordNetHelper.h"
#include "flow/levels/GameProgressMgr.h"
#include "flow/shared/FlowHost.h"
#include "framework/eventing/Timer.h"
#include "framework/logging/Log.h"
#include "framework/threading/ThreadMgr.h"
#include "presentation/localisation/I18NMgr.h"

namespace MainGame {

using TesselFramework::Log;
using TesselFramework::ThreadMgr;

namespace {

// Main thread only: the levels and the answered ranges of each language, for the run.
std::map<AllLanguage, std::vector<SingleLevelConfig>>& Levels() {
  static std::map<AllLanguage, std::vector<SingleLevelConfig>> levels;
  return levels;
}

std::map<AllLanguage, std::vector<SingleLevelDownRecord>>& Records() {
  // A range is recorded even when its reply held no levels, so a record means "answered", not
  // "levels are stored".
  static std::map<AllLanguage, std::vector<SingleLevelDownRecord>> records;
  return records;
}

std::string Name(AllLanguage lan) {
  // The number stands in for a value without a member name, since a std::string must not be built
  // from null.
  const char* name = EnumMemberName(lan);
  return name ? name : std::to_string(static_cast<int32_t>(lan));
}

// The deciphered, trimmed text of a payload; throws when it deciphers to nothing.
std::string Decipher(const std::string& hex, const char* what) {
  std::optional<std::string> text = WordNetHelper::DecryptServerString(
      hex, WordNetHelper::encryptKey(), WordNetHelper::payloadIv());
  if (!text) throw std::runtime_error(std::string(what) + " is empty");
  return base::Trim(*text);
}

// The pointer leads into the stored vector, so it is valid only until a reply replaces the
// language's entry or ResetStore runs; do not keep it. Null when the language or the level is not
// stored.
SingleLevelConfig* FindLevel(AllLanguage lan, int32_t level) {
  auto found = Levels().find(lan);
  if (found == Levels().end()) return nullptr;
  for (SingleLevelConfig& config : found->second) {
    if (config.level == level) return &config;
  }
  return nullptr;
}

}  // namespace

// --- One variant ---

void SingleLevel::DecodeData(int32_t levelNum) {
  std::string error;
  std::optional<NetLevelInfo> bankInfo =
      base::FromJson<NetLevelInfo>(Decipher(bank, "bank"), &error);
  if (!bankInfo) throw std::runtime_error("bank: " + error);
  m_LevelInfo = Model::LevelInfo();
  m_LevelInfo.title = bankInfo->title;
  // The number comes from the enclosing SingleLevelConfig; the bank supplies only the title and
  // the words.
  m_LevelInfo.levelNumber = levelNum;
  // The words arrive as one comma-separated string: "cat,dog" gives two words.
  m_LevelInfo.words = base::Split(base::Trim(bankInfo->words), ',');
  std::optional<Model::Board::BoardData> boardData =
      base::FromJson<Model::Board::BoardData>(Decipher(board, "board"), &error);
  if (!boardData) throw std::runtime_error("board: " + error);
  m_BoardData = std::move(*boardData);
}

// --- One level ---

void SingleLevelConfig::DecodeData() {
  for (SingleLevel& variant : config)
    variant.DecodeData(level);
}

// Picks a variant by running sum. With ratios 30 and 70, a draw of 0.45 passes over the first (sum
// 0.3) and takes the second (sum 1.0). With ratios 30 and 30, a draw of 0.8 matches neither, so
// m_Group and m_Key keep their earlier values.
void SingleLevelConfig::CalcRatio() {
  float r = static_cast<float>(base::Random::Global().NextDouble());
  // A double just below 1 can round up to 1.0f, which no sum of 1.0 exceeds; the step down keeps
  // the draw inside [0, 1).
  if (r >= 1.0f) r = std::nextafter(1.0f, 0.0f);
  m_Ratio = r;
  float sum = 0.0f;
  for (size_t i = 0; i < config.size(); ++i) {
    sum += config[i].GetRatio();
    if (r < sum) {
      m_Group = static_cast<int32_t>(i);
      m_Key = config[i].key;
      Log::i("[singlelevel] ratio=" + std::to_string(sum) + " " + std::to_string(level) +
             " level group:" + std::to_string(i));
      break;
    }
  }
}

const SingleLevel* SingleLevelConfig::Variant() const {
  const int32_t index = GetGroup();
  // The index can miss the list: the static override may be larger than it, and the default 0 is
  // already out of range when there are no variants.
  if (index < 0 || static_cast<size_t>(index) >= config.size()) return nullptr;
  return &config[static_cast<size_t>(index)];
}

std::optional<Model::LevelInfo> SingleLevelConfig::GetLevelInfo() {
  // Each call draws again, so asking for the words twice can change which board GetBoardData
  // returns.
  CalcRatio();
  Log::i("[singlelevel] get level info group:" + std::to_string(GetGroup()));
  const SingleLevel* variant = Variant();
  if (!variant) return std::nullopt;
  return variant->GetLevelInfo();
}

std::optional<Model::Board::BoardData> SingleLevelConfig::GetBoardData() const {
  // CalcRatio sets m_Ratio to 0 or more, so a negative value means nothing has been drawn on this
  // object. Levels from a fresh reply start in this state.
  if (m_Ratio < 0.0f) {
    Log::e("should call level first");
    return std::nullopt;
  }
  Log::i("[singlelevel] get level board group:" + std::to_string(GetGroup()));
  const SingleLevel* variant = Variant();
  if (!variant) return std::nullopt;
  return variant->GetBoard();
}

// --- The loader ---

void SingleLevelDownLoader::FetchSingleLevels(int32_t start, int32_t end, AllLanguage lan) {
  // One request at a time per loader, because the reply handlers read the language and range from
  // members that a second call would overwrite.
  if (m_IsFetchingSingleLevel) return;
  Log::i(std::string(TAG) + "fetch single level: lan=" + Name(lan) + std::to_string(start) + " " +
         std::to_string(end));
  m_IsFetchingSingleLevel = true;
  loadingLan = lan;
  startSingleLevelLoading = start;
  // The end is inclusive in the records: 12 to 22 covers eleven levels.
  endSingleLevelLoading = end;
  RequestParams params;
  params.Add("language", TesselFramework::I18NMgr::GetLanCode(lan))
      .Add("startLevel", start)
      .Add("endLevel", end);
  const std::string url =
      WordNetHelper::GetRequestUrl(WordNetHelper::singleLevelApi, &params, WordNetHelper::urlKey());
  // The callbacks share ownership, which keeps the loader alive until they are gone. The loader
  // must therefore already be held by a shared_ptr when this runs.
  std::shared_ptr<SingleLevelDownLoader> self = shared_from_this();
  auto request = CustomHttpRequest::Build(
      url, CustomHttpRequest::GET,
      [self](const std::vector<uint8_t>& bytes) {
        // Deciphering and parsing happen here on the worker; only the finished reply is passed to
        // the main thread, where the maps may be changed.
        auto reply = std::make_shared<Reply>(ParseReply(bytes));
        ThreadMgr::RunOnHalvarThread([self, reply] { self->OnSingleLevelGetSuccess(*reply); });
      },
      [self] { ThreadMgr::RunOnHalvarThread([self] { self->OnSingleLevelGetFailed(); }); });
  request->webRequest.timeOut = kTimeOut;
  request->StartRequest();
}

SingleLevelDownLoader::Reply SingleLevelDownLoader::ParseReply(const std::vector<uint8_t>& data) {
  Reply reply;
  std::optional<Respond<SingleLevelNetData>> respond = ParseRespond<SingleLevelNetData>(
      std::string_view(reinterpret_cast<const char*>(data.data()), data.size()),
      WordNetHelper::singleLevelApi);
  if (!respond) return reply;
  reply.parsed = true;
  reply.code = respond->code;
  if (reply.code != 0 || !respond->results) return reply;
  reply.hasResults = true;
  reply.language = respond->results->language;
  // Counted before decoding, since the list is moved out afterwards.
  reply.levelCount = respond->results->data.size();
  try {
    for (SingleLevelConfig& level : respond->results->data)
      level.DecodeData();
    // Reached only when every variant of every level decoded; one exception leaves levels unset,
    // which the success handler treats as a failure.
    reply.levels = std::move(respond->results->data);
  } catch (const std::exception& e) {
    Log::e(std::string(TAG) + "decode single level error:" + e.what());
  }
  return reply;
}

void SingleLevelDownLoader::OnSingleLevelGetSuccess(const Reply& reply) {
  // Cleared before any early return, otherwise this loader would refuse further fetches.
  m_IsFetchingSingleLevel = false;
  if (!reply.parsed) return;
  if (reply.code != 0) {
    Log::e("get single level error code:" + std::to_string(reply.code));
    return;
  }
  if (!reply.hasResults) return;
  // Filed under the language asked for, while the levels below go under the language the reply
  // names. A retry after a decoding failure adds its range again; duplicates change neither the
  // maximum nor the range check.
  Records()[loadingLan].push_back({startSingleLevelLoading, endSingleLevelLoading});
  if (!reply.levels) {
    // A variant that does not decipher or parse fails the whole reply; the stored levels stay.
    OnSingleLevelGetFailed();
    return;
  }
  // An empty list must not reach the assignment below, which would wipe the levels already stored.
  if (reply.levelCount == 0) {
    Log::i(std::string(TAG) + "get single level success but no data: lan=" + Name(loadingLan));
    return;
  }
  std::string code = reply.language;
  std::transform(code.begin(), code.end(), code.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const AllLanguage lan = TesselFramework::I18NMgr::GetLanguageByCode(code);
  // Replaces the whole list, not just the overlapping levels, and with it the variants drawn so
  // far.
  Levels()[lan] = *reply.levels;
  Log::i(std::string(TAG) + "get single level success: lan=" + Name(lan) +
         std::to_string(GetSingleLevelStartLevel(lan)) + " " +
         std::to_string(GetSingleLevelEndLevel(lan)));
}

void SingleLevelDownLoader::OnSingleLevelGetFailed() {
  Log::e("get single level failed");
  m_IsFetchingSingleLevel = false;
  // The count is never refilled, so a loader sends at most four requests for a failing range: the
  // first and three retries.
  if (m_SingleLevelRetryLeft <= 0) return;
  --m_SingleLevelRetryLeft;
  TesselFramework::Timer* timer = TesselFramework::Timer::S();
  // Drops a pending retry so that one loader never has two waiting.
  if (m_RetryTimerId >= 0) timer->Cancel(m_RetryTimerId);
  std::shared_ptr<SingleLevelDownLoader> self = shared_from_this();
  m_RetryTimerId = timer->Post2Scale([self](int count) { self->OnRetryTimer(count); }, kRetryDelay);
}

void SingleLevelDownLoader::OnRetryTimer(int /*count*/) {
  // The timer has fired, so its id is forgotten first; a later failure must not cancel an id that
  // is no longer this loader's.
  m_RetryTimerId = -1;
  Log::i(std::string(TAG) + "single failed retry：" + std::to_string(m_SingleLevelRetryLeft));
  FetchSingleLevels(startSingleLevelLoading, endSingleLevelLoading, loadingLan);
}

void SingleLevelDownLoader::TryRefreshSingleLevelsOnLevelFinish(AllLanguage lan, int32_t level) {
  // With records up to 22, finishing level 19 does nothing (3 left), while finishing level 20
  // fetches 21 to 31. Without a record the maximum is -1, so the fetch goes ahead.
  if (GetDownRecordMaxLevel(lan) - level > 2) return;
  Log::i(std::string(TAG) + "refresh single level on pass level:" + std::to_string(level + 1) +
         " " + std::to_string(level + 11));
  FetchSingleLevels(level + 1, level + 11, lan);
}

void SingleLevelDownLoader::TryRefreshSingleLevelsOnChangeLan() {
  const AllLanguage lan = FlowHost::Current().CurrentLanguage();
  const int32_t current = GameProgressMgr::S().CurrentLevelNum();
  const int32_t last = GetSingleLevelEndLevel(lan);
  // Only the end of the stored list is compared: with levels up to 22, level 15 needs no fetch and
  // level 23 asks for 23 to 33.
  if (last >= 0 && last >= current) return;
  Log::i(std::string(TAG) + "refresh single level on change lan:" + std::to_string(current) + " " +
         std::to_string(current + LevelCount));
  FetchSingleLevels(current, current + LevelCount, lan);
}

// --- Lookups ---

std::optional<Model::LevelInfo> SingleLevelDownLoader::GetSingleLevelInfo(
    AllLanguage lan, int32_t level, int32_t& group, std::optional<std::string>& key) {
  // Both outputs are reset first, so a level that is not stored leaves -1 and no key instead of
  // the caller's old values.
  group = -1;
  key.reset();
  SingleLevelConfig* config = FindLevel(lan, level);
  if (!config) return std::nullopt;
  std::optional<Model::LevelInfo> info = config->GetLevelInfo();
  // Read after the draw above, so group and key describe the variant just chosen.
  group = config->GetGroup();
  key = config->GetKey();
  return info;
}

std::optional<Model::Board::BoardData> SingleLevelDownLoader::GetSingleLevelBoard(AllLanguage lan,
                                                                                  int32_t level) {
  const SingleLevelConfig* config = FindLevel(lan, level);
  return config ? config->GetBoardData() : std::nullopt;
}

// This and GetSingleLevelEndLevel take the first and last entries without sorting, so they are the
// lowest and highest levels only when the reply lists them in ascending order.
int32_t SingleLevelDownLoader::GetSingleLevelStartLevel(AllLanguage lan) {
  auto found = Levels().find(lan);
  return found == Levels().end() || found->second.empty() ? -1 : found->second.front().level;
}

int32_t SingleLevelDownLoader::GetSingleLevelEndLevel(AllLanguage lan) {
  auto found = Levels().find(lan);
  return found == Levels().end() || found->second.empty() ? -1 : found->second.back().level;
}

int32_t SingleLevelDownLoader::GetDownRecordMaxLevel(AllLanguage lan) {
  auto found = Records().find(lan);
  if (found == Records().end()) return -1;
  int32_t max = 0;
  for (const SingleLevelDownRecord& record : found->second)
    max = std::max(max, record.endLevel);
  return max;
}

bool SingleLevelDownLoader::HasDownRecord(AllLanguage lan, int32_t level) {
  auto found = Records().find(lan);
  if (found == Records().end()) return false;
  return std::any_of(found->second.begin(), found->second.end(), [level](const auto& record) {
    // Both ends belong to the range.
    return record.startLevel <= level && level <= record.endLevel;
  });
}

void SingleLevelDownLoader::ResetStore() {
  Levels().clear();
  Records().clear();
}

}  // namespace MainGame
