#pragma once
// RegisterDailyChallengeTypes() registers the daily challenge's panels and page components with
// the template loader, after the home screen's (RegisterHomeTypes, which it calls). Safe to call
// more than once.
namespace MainGame {
void RegisterDailyChallengeTypes();
}  // namespace MainGame
