#pragma once
// The template names of the game flow's components (the logo panel), registered after the
// level screen's, the board's and presentation's types:
//
//   {"component": "LogoPanel", "m_FillImg": {"ref": "bar/fill"}, ...}
//
// RegisterFlowTypes() registers the types it builds on first; call it once at the start of the
// program, before the first template loads; later calls do nothing.
namespace MainGame {

void RegisterFlowTypes();

}  // namespace MainGame
