/*
 * Holds the one host that the word features ask for the language and for text files; a plain
 * WordFeatureHost answers while none is installed.
 */
#include "flow/features/WordFeatureHost.h"

#include <fstream>
#include <iterator>

#include "platform/Device.h"
#include "platform/Paths.h"

namespace MainGame {
namespace {

std::shared_ptr<WordFeatureHost>& Installed() {
  static std::shared_ptr<WordFeatureHost> host;
  return host;
}

}  // namespace

WordFeatureHost& WordFeatureHost::Current() {
  static WordFeatureHost standIn;
  return Installed() ? *Installed() : standIn;
}

// Installing null brings back the default host. The previous host may be destroyed here, so a
// reference from Current must not be kept across this call.
void WordFeatureHost::Install(std::shared_ptr<WordFeatureHost> host) {
  Installed() = std::move(host);
}

std::string WordFeatureHost::LanCode() const {
  return platform::Device::language();
}

std::string WordFeatureHost::LanName() const {
  return LanCode();
}

std::optional<std::string> WordFeatureHost::LoadText(const std::string& name) const {
  std::optional<std::filesystem::path> file =
      platform::Paths::JoinSafe(platform::Paths::ContentDir(), name + ".txt");
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  // A file that cannot be opened gives nullopt, while an empty one gives an empty string.
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace MainGame
