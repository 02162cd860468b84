/*
 * Gives the language packs signed addresses and a way to fetch them. Both address methods sign
 * with the key WordNetHelper supplies at the time of the call, and StartGet passes the address to
 * a ThreadDownLoader whose callbacks report the outcome.
 */
#include "flow/backend/LanguagePackClient.h"

#include <utility>
#include <vector>

#include "flow/backend/ThreadDownLoader.h"
#include "flow/backend/WordNetHelper.h"

namespace MainGame {

std::string LanguagePackClient::ListUrl() {
  return WordNetHelper::GetRequestUrl(WordNetHelper::lanListApi, nullptr, WordNetHelper::urlKey());
}

std::string LanguagePackClient::ContentUrl(const std::string& uuid) {
  RequestParams params;
  params.Add("uuid", uuid);
  return WordNetHelper::GetRequestUrl(WordNetHelper::lanConfigApi, &params,
                                      WordNetHelper::urlKey());
}

void LanguagePackClient::StartGet(const std::string& url, Success success, Failed failed) {
  ThreadDownLoader::StartGet(
      url,
      [success = std::move(success)](const std::vector<uint8_t>& bytes) {
        // The bytes are copied unchanged into the string, with no decoding or check of their
        // encoding.
        success(std::string(bytes.begin(), bytes.end()));
      },
      std::move(failed))
      ->StartThread();
}

}  // namespace MainGame
