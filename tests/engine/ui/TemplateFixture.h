#pragma once
// A UI fixture with a fresh asset folder: write template, atlas and picture files into it and
// load them through its FileAssetSource.
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/ui/AssetSource.h"
#include "engine/ui/TemplateLoader.h"
#include "engine/ui/UITemplate.h"
#include "tests/engine/ui/UIFixture.h"
#include "tests/support/TempDir.h"

namespace uitest {

class TemplateFiles : public UIFixture {
 protected:
  void Write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories((dir / name).parent_path());
    std::ofstream(dir / name) << text;
  }
  // A picture of one colour.
  void WritePng(const std::string& name, int w, int h, Color32 colour = {255, 200, 0, 255}) {
    std::filesystem::create_directories((dir / name).parent_path());
    auto tex = SolidTexture(w, h, colour);
    IMG_SavePNG(tex->surface(), (dir / name).string().c_str());
  }
  // Template text loaded as the file "test.template.json".
  std::shared_ptr<UITemplate> Parse(const std::string& text, std::string* error = nullptr) {
    return TemplateLoader::Parse(text, "test.template.json", *source, error);
  }

  testsupport::TempDir dir;
  std::shared_ptr<FileAssetSource> source = std::make_shared<FileAssetSource>(dir.path().string());
};

}  // namespace uitest
