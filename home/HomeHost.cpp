#include "home/HomeHost.h"

#include "framework/logging/Log.h"

namespace MainGame {

namespace {
std::shared_ptr<HomeHost>& Installed() {
  static std::shared_ptr<HomeHost> host;
  return host;
}
}  // namespace

HomeHost& HomeHost::Current() {
  static HomeHost standIn;
  return Installed() ? *Installed() : standIn;
}

void HomeHost::Install(std::shared_ptr<HomeHost> host) {
  Installed() = std::move(host);
}

void HomeHost::StartGameLevel() {
  TesselFramework::Log::w("home: no game manager to start the level", TesselFramework::Log::Game);
}

}  // namespace MainGame
