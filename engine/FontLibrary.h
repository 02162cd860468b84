#pragma once
// The font library, loaded when the first font is opened rather than at exec: it brings the
// font rasteriser, the text shaper and their own dependencies, which the first frame has no use
// for. Without it no font opens (each failure logged with the loader's reason) and text stays
// undrawn, as with a missing font file.
#include <SDL_ttf.h>

#include <string>

namespace engine {

struct FontApi {
  decltype(&::TTF_Init) Init;
  decltype(&::TTF_WasInit) WasInit;
  decltype(&::TTF_OpenFont) OpenFont;
  decltype(&::TTF_CloseFont) CloseFont;
  decltype(&::TTF_SetFontHinting) SetFontHinting;
  decltype(&::TTF_FontAscent) FontAscent;
  decltype(&::TTF_FontDescent) FontDescent;
  decltype(&::TTF_FontHeight) FontHeight;
  decltype(&::TTF_SizeUTF8) SizeUTF8;
  decltype(&::TTF_RenderUTF8_Blended) RenderUTF8_Blended;
  decltype(&::TTF_GlyphIsProvided32) GlyphIsProvided32;
  decltype(&::TTF_GlyphMetrics32) GlyphMetrics32;
  decltype(&::TTF_GetFontKerningSizeGlyphs32) GetFontKerningSizeGlyphs32;
  decltype(&::TTF_RenderGlyph32_Blended) RenderGlyph32_Blended;
};

// The loaded library; null (the reason in *why) when it cannot be loaded. Main thread.
const FontApi* FontLibrary(std::string* why = nullptr);

}  // namespace engine
