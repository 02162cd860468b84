// Pictures from elsewhere: remote images through the counted resources, the badge atlas, screen
// and element captures, and model views with their parked cameras.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "engine/GameObject.h"
#include "engine/SdlRenderDevice.h"
#include "engine/Texture.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "presentation/resources/AbstractRes.h"
#include "presentation/resources/NetRes.h"
#include "presentation/resources/ResFactory.h"
#include "presentation/widgets/BadgeMgr.h"
#include "presentation/widgets/CaptureHelper.h"
#include "presentation/widgets/ModelShow3D.h"
#include "presentation/widgets/NetImageView.h"
#include "tests/engine/ui/UIFixture.h"
#include "tests/presentation/resources/ResourceFixture.h"

namespace presentationtest {
namespace {

using engine::GameObject;
using engine::RawImage;
using engine::Texture;
using namespace TesselFramework;

// A picture resource the test finishes by hand ("TestImage:" + address).
class ManualImageRes : public AbstractRes {
 public:
  static constexpr const char* kPrefix = "TestImage:";
  // The fixture's constructor calls this for each test, but the factory's registration outlives a
  // test, so the static flag lets only the first call register the creator.
  static void RegisterOnce() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    ResFactory::RegisterResCreate(kPrefix, [](const std::string& name) {
      auto res = std::make_shared<ManualImageRes>();
      res->set_name(name);
      return std::static_pointer_cast<IRes>(res);
    });
  }
  const char* kindName() const override { return "ManualImageRes"; }
  // Loading only marks the state and counts the request. The resource then stays in kLoading until
  // the test calls Finish or Fail, which lets a test choose the order in which requests end.
  void LoadAsync() override {
    if (!CheckLoadAble()) return;
    m_ResState = eResState::kLoading;
    ++loads;
  }
  // The asset has to be in place before the state changes: turning ready makes waiting views show
  // the picture within this very call.
  void Finish(std::shared_ptr<Texture> texture) {
    set_asset(std::move(texture));
    set_resState(eResState::kReady);
  }
  void Fail() { OnResLoadFailed(); }
  int loads = 0;

 protected:
  void OnReleaseRes() override { set_asset(nullptr); }
};

class NetImageViewTest : public uitest::UIFixture {
 protected:
  NetImageViewTest() { ManualImageRes::RegisterOnce(); }

  // Each call points image at the newest view's RawImage, so a test with two views sees only the
  // second through it. shown is shared and counts the callbacks of all views made in the test.
  NetImageView* MakeView(bool hideWhenLoading = true) {
    GameObject* go = Make("Avatar", {100, 100});
    image = go->AddComponent<RawImage>();
    go->SetActive(false);  // fields first, then the view wakes
    auto* view = go->AddComponent<NetImageView>();
    view->set_prefixKey(ManualImageRes::kPrefix);
    view->m_HideWhenLoading = hideWhenLoading;
    view->RegisterShowCallback([this] { ++shown; });
    go->SetActive(true);
    return view;
  }
  // Looks a resource up under the same prefix and address the view uses, without creating it, so
  // the result can be null. The pointer does not own the resource and is good only while something
  // else holds it.
  static ManualImageRes* Res(const std::string& url) {
    return dynamic_cast<ManualImageRes*>(
        ResMgr::S()->GetRes(std::string(ManualImageRes::kPrefix) + url, false).get());
  }

  RawImage* image = nullptr;
  int shown = 0;
  std::shared_ptr<Texture> red = SolidTexture(2, 2, {255, 0, 0, 255});
  std::shared_ptr<Texture> blue = SolidTexture(2, 2, {0, 0, 255, 255});
};

TEST_F(NetImageViewTest, AnAddressLoadsOnceAndShowsWhenReady) {
  NetImageView* view = MakeView();
  EXPECT_FALSE(image->enabled());  // an empty address shows nothing
  EXPECT_EQ(view->currentRes(), nullptr);
  view->set_imageUrl("a.png");
  // Setting the same address again must neither start a second load nor take a second reference,
  // as the counts of 1 below check.
  view->set_imageUrl("a.png");
  ManualImageRes* res = Res("a.png");
  ASSERT_NE(res, nullptr);
  EXPECT_EQ(res->loads, 1);
  EXPECT_EQ(res->refCount(), 1);
  EXPECT_FALSE(image->enabled());
  res->Finish(red);
  EXPECT_TRUE(image->enabled());
  EXPECT_EQ(image->texture(), red);
  EXPECT_EQ(shown, 1);

  // A second view of the same address shares the ready picture at once.
  NetImageView* other = MakeView();
  other->set_imageUrl("a.png");
  EXPECT_EQ(res->refCount(), 2);
  EXPECT_EQ(image->texture(), red);
  EXPECT_EQ(res->loads, 1);
}

TEST_F(NetImageViewTest, ANewAddressHidesThePictureOrKeepsItUntilTheNewOneIsReady) {
  for (bool hide : {true, false}) {
    // Each pass has its own addresses, so a resource already finished in the first pass cannot
    // answer a request of the second.
    const std::string first = hide ? "h1.png" : "k1.png", second = hide ? "h2.png" : "k2.png";
    NetImageView* view = MakeView(hide);
    view->set_imageUrl(first);
    Res(first)->Finish(red);
    view->set_imageUrl(second);
    EXPECT_EQ(image->enabled(), !hide) << hide;
    // Hiding only disables the image; its old texture stays set in both modes.
    EXPECT_EQ(image->texture(), red);
    // When hiding, the old resource is let go at once. When keeping, the view holds its reference,
    // since the old picture is still on show, and gives it up once the new one is ready.
    EXPECT_EQ(Res(first)->refCount(), hide ? 0 : 1) << hide;
    EXPECT_EQ(view->previousRes(), hide ? nullptr : Res(first));
    Res(second)->Finish(blue);
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(image->texture(), blue);
    EXPECT_EQ(Res(first)->refCount(), 0) << hide;
    EXPECT_EQ(view->previousRes(), nullptr);
  }
}

TEST_F(NetImageViewTest, AnOldRequestFinishingLateNeverShowsItsPicture) {
  NetImageView* view = MakeView(false);
  view->set_imageUrl("slow.png");
  view->set_imageUrl("fast.png");  // the slow one is still loading, kept as the previous one
  Res("fast.png")->Finish(blue);
  // By now the view has moved on to the fast picture and dropped the slow one, so this late finish
  // must change neither the texture nor the callback count.
  Res("slow.png")->Finish(red);
  EXPECT_EQ(image->texture(), blue);
  EXPECT_EQ(shown, 1);
}

TEST_F(NetImageViewTest, AFailedLoadStaysHiddenAndDestroyingTheViewLetsGo) {
  NetImageView* view = MakeView();
  view->set_imageUrl("broken.png");
  Res("broken.png")->Fail();
  EXPECT_FALSE(image->enabled());
  EXPECT_EQ(shown, 0);
  // A failed resource still counts as used by the view; the reference goes only with the view or a
  // new address.
  EXPECT_EQ(Res("broken.png")->refCount(), 1);
  engine::Destroy(view->gameObject());
  Frame();
  ManualImageRes* res = Res("broken.png");
  // Once unused, the resource may already have been removed from the manager or may still be there
  // with a count of 0; both are fine.
  EXPECT_TRUE(res == nullptr || res->refCount() == 0);
}

TEST_F(NetImageViewTest, WebAddressesLoadThroughDownloadedImages) {
  GameObject* go = Make("Remote", {100, 100});
  image = go->AddComponent<RawImage>();
  // MakeView is not used here, so the view keeps its default prefix and asks for a NetImageRes
  // instead of the manual resource. The checks follow at once and do not wait for the network.
  auto* view = go->AddComponent<NetImageView>();
  EXPECT_EQ(view->prefixKey(), "NetImage:");
  view->set_imageUrl("http://127.0.0.1:9/none.png");
  auto res = ResMgr::S()->GetRes<NetImageRes>("NetImage:http://127.0.0.1:9/none.png");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->refCount(), 1);
  EXPECT_FALSE(image->enabled());  // the placeholder behind it shows until a picture arrives
}

// --- model views -------------------------------------------------------------------------------

TEST_F(NetImageViewTest, ModelViewCamerasAreParkedSideBySideOnTheirOwnLayer) {
  std::vector<ModelShow3D*> views;
  std::vector<GameObject*> cameras;
  for (int i = 0; i < 3; ++i) {
    GameObject* cam = GameObject::Create("ModelCamera");
    cam->AddComponent<engine::Camera>();
    cameras.push_back(cam);
    GameObject* go = Make("Model", {200, 200});
    auto* raw = go->AddComponent<RawImage>();
    // The view sets itself up when it wakes, so its camera, image and size have to be filled in
    // while the object is inactive.
    go->SetActive(false);
    auto* view = go->AddComponent<ModelShow3D>();
    view->m_Camera = cam->GetComponent<engine::Camera>();
    view->m_Image = raw;
    view->m_Config.m_Size = {320, 160};
    go->SetActive(true);
    views.push_back(view);
  }
  for (int i = 0; i < 3; ++i) {
    // Places are handed out in the order the views wake: x 100, 200 and 300. The spacing keeps one
    // camera's model out of its neighbour's picture.
    EXPECT_EQ(cameras[static_cast<size_t>(i)]->transform()->localPosition().x, 100.0f * (i + 1));
    EXPECT_EQ(cameras[static_cast<size_t>(i)]->layer(), ModelShow3DMgr::kModelLayer);
    const auto& texture = views[static_cast<size_t>(i)]->renderTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 320);
    EXPECT_EQ(views[static_cast<size_t>(i)]->m_Image->texture(), texture);
    EXPECT_FLOAT_EQ(cameras[static_cast<size_t>(i)]->GetComponent<engine::Camera>()->aspect(), 2);
  }
  // The Ref turns empty when its object is destroyed, whereas a raw pointer could not be tested
  // afterwards. The camera is not a child of the view, so it goes only if the view destroys it.
  engine::Ref<GameObject> firstCamera = cameras[0];
  engine::Destroy(views[0]->gameObject());
  Frame();
  EXPECT_FALSE(firstCamera);  // the view takes its camera along
}

// --- captures ----------------------------------------------------------------------------------

class CaptureTest : public TesselFramework::testing::ResourceFixture {
 protected:
  // The scene is blue with one red box of 40 x 20 whose centre is 50 right of the screen's middle.
  // On the 200 x 100 screen it covers x 130 to 170 and y 40 to 60, which the pixel checks below
  // rely on.
  CaptureTest() {
    engine::Screen::SetSize(200, 100);
    device = engine::SdlRenderDevice::CreateOffscreen(200, 100);
    engine_->SetRenderDevice(device.get());
    engine_->set_clearColor({0, 0, 1, 1});
    GameObject* root = GameObject::CreateUI("Canvas");
    root->AddComponent<engine::Canvas>();
    GameObject* box = GameObject::CreateUI("Box", root->transform());
    box->rectTransform()->set_sizeDelta({40, 20});
    box->rectTransform()->set_anchoredPosition({50, 0});
    box->AddComponent<engine::Image>()->set_color({1, 0, 0, 1});
    element = box->rectTransform();
    GameObject* cam = GameObject::Create("ShotCamera");
    camera = cam->AddComponent<engine::Camera>();
    runner = cam;
  }
  ~CaptureTest() override {
    // The engine holds a plain pointer to the device, so it is cleared before the member is
    // destroyed. The screen size is global and is put back for the tests that follow.
    engine_->SetRenderDevice(nullptr);
    engine::Screen::SetSize(1080, 1920);
  }
  // Rows are stepped by the surface's pitch, which may be larger than width * 4. Each pixel is
  // read as four bytes in the order r, g, b, a.
  static engine::Color32 Pixel(const Texture& t, int x, int yFromTop) {
    const auto* p =
        static_cast<const uint8_t*>(t.surface()->pixels) + yFromTop * t.surface()->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

  struct Result {
    // Set on any call, so a listener that was called with a null texture can be told from one
    // never called.
    bool called = false;
    std::shared_ptr<Texture> texture;
    std::optional<std::string> path;
  };
  // The listener keeps a reference to r, so the Result has to outlive the routine that calls it.
  CaptureHelper::Listener Into(Result& r) {
    return [&r](std::shared_ptr<Texture> t, std::optional<std::string> p) {
      r.called = true;
      r.texture = std::move(t);
      r.path = std::move(p);
    };
  }

  std::unique_ptr<engine::SdlRenderDevice> device;
  engine::RectTransform* element = nullptr;
  engine::Camera* camera = nullptr;
  GameObject* runner = nullptr;
};

// Any behaviour runs the routines; the camera's object has one.
engine::Behaviour* RunnerOf(GameObject* go) {
  return go->GetComponent<engine::Camera>();
}

TEST_F(CaptureTest, AFrameCaptureGivesAScreenSizedPictureAndSavesItOnRequest) {
  Result shot;
  RunnerOf(runner)->StartCoroutine(CaptureHelper::Capture(camera, false, Into(shot)));
  Frame();
  ASSERT_TRUE(shot.called);
  ASSERT_TRUE(shot.texture);
  EXPECT_EQ(shot.texture->width(), 200);
  EXPECT_EQ(shot.texture->height(), 100);
  EXPECT_FALSE(shot.path);
  EXPECT_EQ(Pixel(*shot.texture, 150, 50), (engine::Color32{255, 0, 0, 255}));
  EXPECT_EQ(Pixel(*shot.texture, 10, 10), (engine::Color32{0, 0, 255, 255}));

  Result saved;
  base::ScopedLogCapture log;
  RunnerOf(runner)->StartCoroutine(CaptureHelper::Capture(camera, true, Into(saved)));
  Frame();
  ASSERT_TRUE(saved.path);
  // rfind with start 0 can match only at the beginning, so this checks that the path starts with
  // the capture folder.
  EXPECT_EQ(saved.path->rfind(CaptureHelper::persistentDataPath4Capture(), 0), 0u);
  EXPECT_TRUE(saved.path->ends_with(".jpg"));
  EXPECT_TRUE(std::filesystem::exists(*saved.path));
  // Reading the file back shows that it holds a real picture. JPEG does not keep exact colours, so
  // only the width is compared.
  EXPECT_EQ(Texture::Load(*saved.path)->width(), 200);
  EXPECT_TRUE(log.Contains("Success Save Capture to:" + *saved.path)) << log.Text();
  Frame();  // another frame, another file
  EXPECT_NE(CaptureHelper::GetTextureSavePath(runner), *saved.path);
}

TEST_F(CaptureTest, ACaptureWithoutListenerOrCameraDoesNothing) {
  Result shot;
  RunnerOf(runner)->StartCoroutine(CaptureHelper::Capture(nullptr, true, Into(shot)));
  RunnerOf(runner)->StartCoroutine(CaptureHelper::Capture(camera, true, nullptr));
  Frame();
  EXPECT_FALSE(shot.called);
  // The folder may not exist at all, and is_empty throws on a missing path, so exists has to come
  // first.
  EXPECT_FALSE(std::filesystem::exists(CaptureHelper::persistentDataPath4Capture()) &&
               !std::filesystem::is_empty(CaptureHelper::persistentDataPath4Capture()));
}

TEST_F(CaptureTest, AnElementCaptureCutsOutTheElement) {
  Result shot;
  RunnerOf(runner)->StartCoroutine(CaptureHelper::CaptureElement(element, nullptr, Into(shot)));
  Frame();
  ASSERT_TRUE(shot.texture);
  EXPECT_EQ(shot.texture->width(), 40);
  EXPECT_EQ(shot.texture->height(), 20);
  EXPECT_EQ(Pixel(*shot.texture, 0, 0), (engine::Color32{255, 0, 0, 255}));
  // The first and last pixels are both red, so the cut matches the box exactly; shifted by one
  // pixel, a corner would be blue.
  EXPECT_EQ(Pixel(*shot.texture, 39, 19), (engine::Color32{255, 0, 0, 255}));
  ASSERT_TRUE(shot.path);
  EXPECT_TRUE(std::filesystem::exists(*shot.path));
}

// --- badges ------------------------------------------------------------------------------------

using BadgeMgrTest = TesselFramework::testing::GameContentFixture;

TEST_F(BadgeMgrTest, BadgesComeFromTheBadgeAtlasByName) {
  // The atlas has to be loaded before sprites are asked for by name.
  BadgeMgr::S().LoadThemeAtlas();
  ASSERT_TRUE(BadgeMgr::S().loaded());
  auto badge = BadgeMgr::S().GetSprite("Pumpkin_2");
  ASSERT_TRUE(badge);
  EXPECT_EQ(badge->rect().width, 160);
  EXPECT_EQ(BadgeMgr::S().GetSprite("NoSuchBadge"), nullptr);
  EXPECT_EQ(BadgeMgr::S().GetSprite("panel_day"), nullptr);  // a sprite, but of another atlas
}

}  // namespace
}  // namespace presentationtest
