#pragma once
// SkeletonJson: reads skeleton data from our JSON format.
//
// {
//   "name": "box",
//   "bones": [ {"name": "root"},
//              {"name": "lid", "parent": "root", "x": 0, "y": 40, "rotation": 0,
//               "scaleX": 1, "scaleY": 1} ],                        parents before children
//   "slots": [ {"name": "lid", "bone": "lid", "attachment": "lid", "color": [1, 1, 1, 1]} ],
//                                                                   draw order, back to front
//   "skins": [ {"name": "default", "attachments": [
//                {"slot": "lid", "name": "lid", "image": "lid_red", "x": 0, "y": 10,
//                 "rotation": 0, "scaleX": 1, "scaleY": 1, "width": 120, "height": 30,
//                 "color": [1, 1, 1, 1]} ]} ],                      width/height: the image's
//   "events": [ {"name": "alpha", "int": 0, "float": 0, "string": ""} ],
//   "animations": [ {"name": "open", "duration": 0.5,               duration: the last key's
//     "timelines": [
//       {"bone": "lid", "property": "rotate", "keys": [[0, 0], [0.2, 30, "stepped"], [0.5, 45]]},
//       {"bone": "lid", "property": "translate", "keys": [[0, 0, 0], [0.5, 0, 20]]},
//       {"bone": "lid", "property": "scale", "keys": [[0, 1, 1], [0.5, 1.2, 1.2]]},
//       {"slot": "lid", "property": "attachment", "keys": [[0, "lid"], [0.3, "lid_open"]]},
//       {"slot": "lid", "property": "color", "keys": [[0, 1, 1, 1, 1], [0.5, 1, 1, 1, 0]]}],
//     "events": [[0.25, "alpha"], [0.4, "alpha", {"int": 2, "float": 0.5, "string": "x"}]]} ],
//   "defaultMix": 0,
//   "mixes": [["idle", "open", 0.2]]                                 seconds from one to the other
// }
//
// Keys are [time, values..., curve]: curve "linear" (the default) or "stepped" holds the value
// until the next key. Translate keys add to the setup position, rotate keys (degrees) to the
// setup rotation, scale keys multiply the setup scale. An attachment key of null hides the slot.
// Optional numbers default to 0 (scales and colours to 1). Anything else that does not fit —
// unknown bones, slots, images or events, keys out of order, wrong types — fails the read with a
// message naming the place ("animations[0].timelines[2].keys[1]: ...").
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

class SkeletonJson {
 public:
  // Finds the picture an attachment names; none when there is no such image.
  using ImageLoader = std::function<std::optional<TextureRegion>(const std::string& image)>;

  // Null with error set ("<source>: <place>: <what>") when the text is not valid data.
  static std::shared_ptr<SkeletonData> Read(const std::string& text, const std::string& source,
                                            const ImageLoader& images, std::string* error);
};

}  // namespace engine
