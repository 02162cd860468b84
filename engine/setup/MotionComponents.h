#pragma once
// The template names of the motion, effect and sound components, so that template files can
// carry them (RegisterEngineTypes calls this once):
//
//   {"component": "SkeletonGraphic", "skeletonDataAsset": "Skeletons/Box/box",
//    "initialSkinName": "red", "startingAnimation": "shake", "startingLoop": true}
//   {"component": "ParticleSystem", "settings": "Effects/sparks", "sortingOrder": 10}
//   {"component": "Animation", "clips": ["Anim/pop"], "clip": "Anim/pop"}
//   {"component": "Animator", "defaultState": "idle",
//    "states": [{"name": "idle", "clip": "Anim/idle"},
//               {"name": "jump", "clip": "Anim/jump", "loop": false, "next": "idle"}]}
//   {"component": "AudioSource", "clip": "Sounds/btn_click", "loop": false, "volume": 0.8}
//   {"component": "TrailRenderer", "time": 0.4, "widthMultiplier": 20,
//    "colorGradient": {"colors": [[0, 1, 1, 1]], "alphas": [[0, 1], [1, 0]]}}
//   {"component": "LineRenderer", "positions": [[0, 0, 0], [100, 0, 0]], "startWidth": 4}
//
// Assets are named without extension, relative to the template assets' folder:
// "<name>.skeleton.json", "<name>.clip.json", "<name>.particles.json", "<name>.wav" or ".ogg".
namespace engine {

class ComponentRegistry;

void RegisterMotionComponents(ComponentRegistry& registry);

}  // namespace engine
