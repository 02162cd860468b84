#pragma once
// The text of a script's panel step ("open-dialog NAME TEXT") reaches the panel as its one
// argument, and the panels that take a level or a list of rewards read it themselves when they
// open. Read that late, a text they cannot take would open a screen with nothing in it, or a
// number too large would wrap round; so every such text is read once more when the script is
// read, with the panel's own reading, and one it would not take makes the step a bad line.
//
// This is the one place that knows which panel reads which text: a panel that comes to take a
// text adds its row in the source file.
#include <string>

namespace app {

// Empty when the panel `name` takes `text` (an empty text, and the text of a panel that reads
// none of its own, are always taken); otherwise what the step needs instead, for the script's
// "expected ..." message: "a level from 1 to 2147483647 after LevelPassPanel".
std::string ScriptPanelTextError(const std::string& name, const std::string& text);

}  // namespace app
