/*
 * Takes a snapshot of the audio state as JSON: both music units, the active units and the names of
 * the shoot sounds. Without an audio manager the object holds just "running": false, so a reader
 * has to check that key before it asks for others.
 */
#include "presentation/audio/AudioDump.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "presentation/audio/AudioMgr.h"

namespace TesselFramework {
namespace {

// A unit without an audio source counts as not playing; "paused" comes from the unit itself, not
// from the source.
nlohmann::json MusicJson(const AudioUnit& unit) {
  const engine::AudioSource* source = unit.audioSource();
  return {{"name", unit.audioName()},
          {"id", unit.id()},
          {"playing", source != nullptr && source->isPlaying()},
          {"paused", unit.isPause()}};
}

}  // namespace

nlohmann::json AudioStateJson() {
  auto* mgr = engine::GameObject::FindObjectOfType<AudioMgr>();
  if (mgr == nullptr) return {{"running", false}};
  nlohmann::json units = nlohmann::json::array();
  for (const auto& [id, unit] : AudioUnit::activeUnits()) {
    units.push_back({{"id", id},
                     {"name", unit->audioName()},
                     {"loop", unit->isLoop()},
                     {"paused", unit->isPause()},
                     {"playCount", unit->playCount()}});
  }
  nlohmann::json shoots = nlohmann::json::array();
  for (const auto& [name, unit] : mgr->singletonSounds())
    shoots.push_back(name);
  // Braced lists are evaluated from left to right, so "unitsInUse" must stay ahead of "units":
  // after the move the array would no longer give its size.
  return {{"running", true},
          {"soundEnable", mgr->isSoundEnable()},
          {"musicEnable", mgr->isMusicEnable()},
          {"music", MusicJson(mgr->GetBGUnit())},
          {"secondMusic", MusicJson(mgr->GetSecondUnit())},
          {"unitsInUse", units.size()},
          {"units", std::move(units)},
          {"shootSounds", std::move(shoots)}};
}

}  // namespace TesselFramework
