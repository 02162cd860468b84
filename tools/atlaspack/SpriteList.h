#pragma once
// The sprite list of the game's art (a tab-separated file, one row per sprite):
//   name  group  atlas  file  width  height  border  pivot  tint  first  note
// Lines starting with "#" are comments; the first other line names the columns. "atlas" names
// the atlas the sprite is packed into ("-": a loose picture, not packed); "file" is relative to
// the art folder; "border" is "left,bottom,right,top" or "-"; "pivot" is "x,y" (0..1 from the
// bottom left); "tint" is "#RRGGBB" or "-".
#include <map>
#include <string>
#include <vector>

#include "tools/atlaspack/AtlasPacker.h"

namespace atlaspack {

// The packed sprites of the list by atlas; false with *error naming the line on a bad row.
bool ReadSpriteList(const std::string& listFile, const std::string& artDir,
                    std::map<std::string, std::vector<SpriteSource>>* atlases, std::string* error);

}  // namespace atlaspack
