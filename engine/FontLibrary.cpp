/*
 * Binds SDL_ttf's functions by name into a single table held in a function static, so all fonts
 * call through the same pointers.
 */
#include "engine/FontLibrary.h"

#include "platform/SharedLibrary.h"

namespace engine {

const FontApi* FontLibrary(std::string* why) {
  // Kept for the whole run: open fonts and their cached glyphs live until the program ends.
  static const platform::LibraryApi<FontApi> library(
      "libSDL2_ttf-2.0.so.0", [](platform::SharedLibrary& s, FontApi& a) {
        // A single & does not short-circuit: every name is tried even after one fails, and the
        // result is true only if each Bind succeeded. With && the pointers after the first failure
        // would never be attempted.
        return s.Bind("TTF_Init", a.Init) & s.Bind("TTF_WasInit", a.WasInit) &
               s.Bind("TTF_OpenFont", a.OpenFont) & s.Bind("TTF_CloseFont", a.CloseFont) &
               s.Bind("TTF_SetFontHinting", a.SetFontHinting) &
               s.Bind("TTF_FontAscent", a.FontAscent) & s.Bind("TTF_FontDescent", a.FontDescent) &
               s.Bind("TTF_FontHeight", a.FontHeight) & s.Bind("TTF_SizeUTF8", a.SizeUTF8) &
               s.Bind("TTF_RenderUTF8_Blended", a.RenderUTF8_Blended) &
               s.Bind("TTF_GlyphIsProvided32", a.GlyphIsProvided32) &
               s.Bind("TTF_GlyphMetrics32", a.GlyphMetrics32) &
               s.Bind("TTF_GetFontKerningSizeGlyphs32", a.GetFontKerningSizeGlyphs32) &
               s.Bind("TTF_RenderGlyph32_Blended", a.RenderGlyph32_Blended);
      });
  return library.get(why);
}

}  // namespace engine
