// LocationMgr, the language packs: the cached list and files, the update against the back-end.
// Replies are parsed and pack files written on the request's worker thread; everything else runs
// on the main thread after the hand-off.
#include <algorithm>
#include <filesystem>
#include <regex>

#include "base/CaseMap.h"
#include "base/Json.h"
#include "framework/logging/Log.h"
#include "framework/storage/IOHelper.h"
#include "framework/storage/JsonHelper.h"
#include "framework/storage/PathHelper.h"
#include "framework/threading/ThreadMgr.h"
#include "platform/Paths.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/localisation/LanguagePackBackend.h"
#include "presentation/localisation/LocationMgr.h"

namespace TesselFramework {
namespace {

// The envelope of the two pack replies; a reply without a code is not a success.
template <class T>
struct PackReply {
  int32_t code = -1;
  std::optional<T> results;

  static void DescribeJson(base::JsonFields<PackReply>& f) {
    f.Field("code", &PackReply::code);
    f.Field("results", &PackReply::results);
  }
};

using PackStrings = std::optional<std::vector<LocalizationString>>;

std::string Tag(std::string_view line) {
  return std::string(LocationMgr::m_Tag) + std::string(line);
}

// The language code of a pack title or file name: the part before the first "_".
std::string CodeOf(std::string_view name) {
  return std::string(name.substr(0, name.find('_')));
}

}  // namespace

// The whole title must match, so it is 4 to 67 characters long: two lower-case letters, "_", then
// 1 to 64 of the listed characters. "pt_base-1.2" passes; "PT_base", "pt_" and "pt_a/b" do not,
// and without a slash a title cannot name a subfolder.
bool LocationMgr::IsSafePackTitle(std::string_view title) {
  static const std::regex kTitle("^[a-z]{2}_[A-Za-z0-9_.-]{1,64}$");
  return std::regex_match(title.begin(), title.end(), kTitle);
}

std::string LocationMgr::NetLanFolder() {
  return PathHelper::GetPersistentPath(m_NetLanFolder);
}

// The order matters: the cached list must be in memory before the back-end's list is compared with
// it, or every accepted pack would count as new. The files are read before the update starts, so
// texts from earlier runs are there even when the back-end cannot be reached.
void LocationMgr::InitNetLanInfos() {
  LoadCachedNetLanInfos();
  LoadCachedLanConfigFile();
  GetFileListByThread();
}

void LocationMgr::LoadCachedNetLanInfos() {
  const std::string file = NetLanFolder() + m_NetLanFile;
  // Without a cached list m_CachedNetLanInfos stays unset, which OnListDownFinish takes as a first
  // run. A list that cannot be parsed has the same effect: every accepted pack is fetched again.
  if (!IOHelper::IsFileExist(file)) return;
  try {
    if (std::optional<std::string> text = IOHelper::ReadFile(file)) {
      m_CachedNetLanInfos = JsonHelper::ToObject<std::vector<NetLanInfo>>(*text);
      if (!m_CachedNetLanInfos) Log::e(Tag("cached list unreadable:") + file);
    }
  } catch (const std::exception& e) {
    Log::e(Tag("cached list unreadable:") + e.what());
  }
}

void LocationMgr::LoadCachedLanConfigFile() {
  m_AllLanguageDic.clear();
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // With the error code a folder that cannot be opened gives an end iterator, so the loop body is
  // skipped and the tables stay empty.
  for (const auto& entry : std::filesystem::directory_iterator(NetLanFolder(), error)) {
    const std::string name = entry.path().filename().string();
    // The cached list lies in the same folder and also ends in ".json"; without this test it would
    // be read as a pack of the language "net".
    if (!entry.is_regular_file(error) || name == m_NetLanFile) continue;
    // ".json" is five characters, so a file with nothing before the extension is passed over.
    if (name.size() > 5 && name.ends_with(".json")) files.push_back(entry.path());
  }
  // Name order, so which of two packs of one language wins is the same on every start.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    // Each file has its own try, so one that throws costs only its own texts and the loop goes on.
    try {
      const std::optional<std::string> text = IOHelper::ReadFile(file.string());
      if (!text) continue;
      PackStrings strings = JsonHelper::ToObject<std::vector<LocalizationString>>(*text);
      if (!strings) Log::e(Tag("pack file unreadable:") + file.string());
      // "pt_base.json" gives "pt". After a failed parse the call still runs, but an unset list
      // makes it return at once.
      AddNetLanStrings(CodeOf(file.filename().string()), strings);
    } catch (const std::exception& e) {
      Log::e(Tag("pack file unreadable:") + e.what());
    }
  }
}

// Builds a complete table and puts it in place of the language's earlier one; nothing is merged.
// If "pt_a" and then "pt_b" are added, a key found only in "pt_a" is gone. Unset strings, an empty
// code or an unknown language leave the tables as they were.
void LocationMgr::AddNetLanStrings(const std::string& lanCode, const PackStrings& strings) {
  if (!strings || lanCode.empty()) return;
  const AllLanguage lan = I18NMgr::GetLanguageByCode(base::ToLowerInvariant(lanCode));
  if (lan == AllLanguage::Unknown) return;
  LocalizationTable table;
  for (const LocalizationString& record : *strings)
    table.emplace(record.key, record.data);
  m_AllLanguageDic[lan] = std::move(table);
  Log::i(Tag("add lan :") + lanCode, Log::Framework);
}

// Starts an update unless one is already running. m_Updating is raised before the request leaves,
// and stays up through the list and the pack requests that follow it, so a second call in that
// time returns without effect.
void LocationMgr::GetFileListByThread() {
  const std::shared_ptr<LanguagePackBackend> backend = LanguagePackBackend::Current();
  if (!backend || m_Updating) return;
  const std::string url = backend->ListUrl();
  if (url.empty()) return;  // the back-end is not configured
  m_Updating = true;
  backend->StartGet(
      url,
      [this](const std::string& body) {
        std::optional<PackReply<std::vector<NetLanInfo>>> reply =
            base::FromJson<PackReply<std::vector<NetLanInfo>>>(body);
        if (!reply || reply->code != 0) {
          // This callback is on the worker thread, so even the flag is cleared through the
          // hand-off; main-thread code reads it without a lock.
          ThreadMgr::RunOnHalvarThread([this] { m_Updating = false; });
          return;
        }
        Log::i(Tag("thread down lan list success"), Log::Net);
        ThreadMgr::RunOnHalvarThread([this, list = std::move(reply->results)] {
          m_DownLoadLanInfos = list;
          OnListDownFinish();
        });
      },
      [this] {
        Log::e(Tag("thread cached list failed"));
        ThreadMgr::RunOnHalvarThread([this] { m_Updating = false; });
      });
}

// Works out which listed packs must be fetched and starts the chain. A reply with code 0 but no
// results ends the update here. Cached packs that the list no longer names are left alone, both
// entry and file.
void LocationMgr::OnListDownFinish() {
  if (!m_DownLoadLanInfos) {
    m_Updating = false;
    return;
  }
  m_NeedDownLanInfos.clear();
  const bool fresh = !m_CachedNetLanInfos;
  // The list must exist from here on, because OnPackDownFinish dereferences it when it records a
  // finished pack.
  if (fresh) m_CachedNetLanInfos.emplace();
  const std::string folder = NetLanFolder();
  for (const NetLanInfo& info : *m_DownLoadLanInfos) {
    if (!IsSafePackTitle(info.title)) {
      // The title names a file; the refused one stays out of the log as well.
      Log::e(Tag("refused pack title, id ") + std::to_string(info.id));
      continue;
    }
    bool needed = true;
    if (!fresh) {
      auto cached = std::find_if(m_CachedNetLanInfos->begin(), m_CachedNetLanInfos->end(),
                                 [&](const NetLanInfo& c) { return c.title == info.title; });
      // The order of the tests matters: the uuid is read only once the entry is known to exist. A
      // pack cached with uuid "a" and listed with "b" is fetched; with "a" in both and its file
      // present it is skipped.
      needed = cached == m_CachedNetLanInfos->end() ||
               !IOHelper::IsFileExist(folder + info.title + ".json") || cached->uuid != info.uuid;
    }
    if (needed) m_NeedDownLanInfos.push_back(info);
  }
  TryCachedListConfig();
}

// One step of the download chain: takes the front pack off the queue and requests it.
// OnPackDownFinish calls back here, so three needed packs make three requests in a row, and the
// fourth call finds the queue empty and ends the update.
void LocationMgr::TryCachedListConfig() {
  if (m_NeedDownLanInfos.empty()) {
    Log::i(Tag("cached finish"), Log::Net);
    m_DowningLanInfo.reset();
    m_Updating = false;
    return;
  }
  m_DowningLanInfo = m_NeedDownLanInfos.front();
  m_NeedDownLanInfos.erase(m_NeedDownLanInfos.begin());
  DownLanConfigByThread();
}

void LocationMgr::DownLanConfigByThread() {
  const std::shared_ptr<LanguagePackBackend> backend = LanguagePackBackend::Current();
  const std::string url =
      backend && m_DowningLanInfo ? backend->ContentUrl(m_DowningLanInfo->uuid) : std::string();
  // Ending here leaves the rest of the queue unfetched; the next update clears it and works it out
  // again from a new list.
  if (url.empty()) {
    m_Updating = false;
    return;
  }
  const std::optional<std::filesystem::path> file =
      platform::Paths::JoinSafe(NetLanFolder(), m_DowningLanInfo->title + ".json");
  if (!file) {
    m_Updating = false;
    return;
  }
  backend->StartGet(
      url,
      [this, info = *m_DowningLanInfo, file = file->string()](const std::string& body) {
        // An empty body stops the whole update, as a failed request does. A body that is present
        // but unusable only skips this pack: the strings stay unset and the chain moves on.
        if (body.empty()) {
          ThreadMgr::RunOnHalvarThread([this] { m_Updating = false; });
          return;
        }
        PackStrings strings;
        // The reply is parsed in two steps: the envelope's "results" is itself a string of JSON,
        // which is then read as the pack's records.
        std::optional<PackReply<std::string>> reply = base::FromJson<PackReply<std::string>>(body);
        if (reply && reply->code == 0 && reply->results && !reply->results->empty()) {
          // Only content that reads as a pack is kept: a broken file with a current uuid would
          // never be fetched again.
          strings = base::FromJson<std::vector<LocalizationString>>(*reply->results);
          // If the file cannot be written the strings are dropped too, so the new uuid is not
          // recorded and a later update asks for the pack again.
          if (strings && !IOHelper::WriteFile(file, *reply->results)) strings.reset();
        }
        ThreadMgr::RunOnHalvarThread(
            [this, info, strings = std::move(strings)] { OnPackDownFinish(info, strings); });
      },
      [this] {
        Log::e(Tag("lan config failed"));
        ThreadMgr::RunOnHalvarThread([this] { m_Updating = false; });
      });
}

// Runs after the pack's file has been written, so the list saved here names a uuid only once its
// content is on disk. Unset strings mean the pack failed; its old entry and table stay, and the
// next pack is tried.
void LocationMgr::OnPackDownFinish(const NetLanInfo& info, const PackStrings& strings) {
  if (strings) {
    AddNetLanStrings(CodeOf(info.title), strings);
    auto cached = std::find_if(m_CachedNetLanInfos->begin(), m_CachedNetLanInfos->end(),
                               [&](const NetLanInfo& c) { return c.title == info.title; });
    if (cached != m_CachedNetLanInfos->end()) {
      *cached = info;
    } else {
      m_CachedNetLanInfos->push_back(info);
    }
    // Saved after each pack rather than at the end, so an update cut short keeps the packs it
    // finished.
    SaveCachedList();
    Log::i(Tag("cached :") + info.title, Log::Normal);
  }
  TryCachedListConfig();
}

// Needs m_CachedNetLanInfos to be set, which OnListDownFinish sees to before any pack is
// requested.
void LocationMgr::SaveCachedList() {
  IOHelper::WriteFile(NetLanFolder() + m_NetLanFile, JsonHelper::ToJson(*m_CachedNetLanInfos));
}

}  // namespace TesselFramework
