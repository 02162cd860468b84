#include "home/dialogs/InAppReview.h"

#include "framework/logging/Log.h"

namespace MainGame {
namespace {

int g_Requests = 0;

}  // namespace

int InAppReview::requests() {
  return g_Requests;
}

engine::Routine InAppReview::Request() {
  ++g_Requests;
  TesselFramework::Log::i("in-app review: asked; this platform has no store review to show");
  co_await engine::WaitFrame{};
  TesselFramework::Log::i("in-app review: finished");
}

}  // namespace MainGame
