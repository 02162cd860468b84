/*
 * Counts review requests and runs the Google Play review flow; the count rises before the wait,
 * whatever the outcome.
 */
#include "home/dialogs/InAppReview.h"

#include "services/GooglePlayMgr.h"

namespace MainGame {
namespace {

int g_Requests = 0;

}  // namespace

int InAppReview::requests() {
  return g_Requests;
}

engine::Routine InAppReview::Request() {
  ++g_Requests;
  co_await SdkAdapter::GooglePlayMgr::S().InAppReview();
}

}  // namespace MainGame
