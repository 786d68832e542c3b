/*
 * Draws small scenes into a picture in memory and compares single pixels with colours worked out
 * by hand. The fixture writes plain sprites to a temporary folder, then builds a renderer on that
 * folder and on the software target. A test puts up a camera, adds objects, canvases or overlays,
 * draws, and reads pixels counted from the lower left; a change to the scene shows after the next
 * draw. The sums rest on a screen of 540 by 960 pixels. The last tests need no scene: they check
 * sprite names and the search for font files.
 */
#include "platform/render/sdl/SceneRenderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/ads/SimulatedAdOverlay.h"
#include "platform/input/BackKey.h"
#include "platform/links/RecordingLinks.h"
#include "platform/render/Camera.h"
#include "platform/render/OverlayStack.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/sdl/SoftwareTarget.h"
#include "platform/share/InGameShareSheet.h"
#include "platform/share/ShareSheetOverlay.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"
#include "support/UIFixture.h"

namespace {

using Platform::Color;
using Platform::Rect;
using Platform::Vec2;
using Platform::Sdl::SceneRenderer;
using Platform::Sdl::SoftwareTarget;
namespace UI = Platform::UI;

// Pure blue, so a pixel that nothing covers reads (0, 0, 255) and can't be taken for the red or
// green sprite.
constexpr Color kSky{0.0f, 0.0f, 1.0f, 1.0f};

// Writes a sprite of one colour, `size` pixels square.
void WriteSprite(const std::filesystem::path& file, SDL_Color color, int size = 8) {
    Platform::Sdl::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
    // A failed assertion leaves this function but not its caller, so SetUp would still go on to
    // the next sprite.
    ASSERT_EQ(IMG_SavePNG(surface.get(), file.c_str()), 0);
}

// A scene drawn into a picture in memory, with sprites of plain colours:
// "red", "green" and a half-transparent "ghost".
class SceneRendererTest : public Support::UITest {
protected:
    void SetUp() override {
        // The override replaces the base fixture's SetUp, which runs only because it is called
        // here.
        Support::UITest::SetUp();
        WriteSprite(sprites.Path() / "red.png", {255, 0, 0, 255});
        WriteSprite(sprites.Path() / "green.png", {0, 255, 0, 255});
        WriteSprite(sprites.Path() / "ghost.png", {255, 255, 255, 128});
        // The file exists under a proper name but can't be decoded, which is a different failure
        // from a missing file.
        sprites.Write("broken.png", "not a picture");
        renderer = std::make_unique<SceneRenderer>(
            target.renderer(), Platform::Sdl::RendererAssets{sprites.Path(), Platform::FindDejaVuSans()});
    }

    // Uncovered pixels are compared with kSky, so the tests call this before they draw. The camera
    // comes back by reference for a test that wants another size.
    Platform::Camera& MakeCamera() {
        auto& camera = scene().CreateObject("Main Camera").AddComponent<Platform::Camera>();
        camera.SetBackgroundColor(kSky);
        return camera;
    }

    // Steps one frame (so canvases lay out) and draws it.
    void Draw(const Platform::OverlayStack* overlays = nullptr) {
        Step();
        renderer->Draw(scene(), overlays);
    }

    // The colour at a screen pixel, counted from the lower left as the screen counts.
    SDL_Color At(int x, int y) const { return target.PixelAt(x, UI::Screen::height() - 1 - y); }

    // Members are destroyed in reverse order: the renderer goes before the target it draws into
    // and the folder it was given.
    Testing::TempDirectory sprites;
    SoftwareTarget target{UI::Screen::kDefaultWidth, UI::Screen::kDefaultHeight};
    std::unique_ptr<SceneRenderer> renderer;
};

::testing::AssertionResult Is(SDL_Color actual, int r, int g, int b, int tolerance = 3) {
    // The channels are promoted to int before the subtraction, so a difference may be negative.
    // Alpha is not compared.
    if (std::abs(actual.r - r) <= tolerance && std::abs(actual.g - g) <= tolerance &&
        std::abs(actual.b - b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    // The channels are bytes and would be printed as characters without the casts.
    return ::testing::AssertionFailure() << "the pixel is (" << int(actual.r) << ", " << int(actual.g) << ", "
                                         << int(actual.b) << "), not (" << r << ", " << g << ", " << b << ")";
}

TEST_F(SceneRendererTest, ClearsToTheMainCameraBackground) {
    MakeCamera();
    Draw();
    EXPECT_TRUE(Is(At(0, 0), 0, 0, 255));
    // The corner opposite to (0, 0): the clear has to reach the whole 540 by 960 picture.
    EXPECT_TRUE(Is(At(539, 959), 0, 0, 255));
}

TEST_F(SceneRendererTest, DrawsSpritesInTheWorldThroughTheMainCamera) {
    // The orthographic size is half the visible height: 960 / (2 * 5) = 96.
    MakeCamera().SetOrthographicSize(5.0f);  // 96 pixels a unit
    auto& object = scene().CreateObject("Block");
    object.transform().SetPosition({1.0f, 0.0f, 0.0f});
    auto& sprite = object.AddComponent<Platform::SpriteRenderer>();
    sprite.SetSprite("red");
    // The size is in world units, so the 8-pixel picture is stretched to 96 pixels.
    sprite.SetSize({1.0f, 1.0f});
    Draw();
    // The block spans pixels 318..414 across and 432..528 up.
    EXPECT_TRUE(Is(At(366, 480), 255, 0, 0));
    // Two pixels inside the lower left corner, which the turned block has to uncover further down.
    EXPECT_TRUE(Is(At(320, 434), 255, 0, 0));
    EXPECT_TRUE(Is(At(300, 480), 0, 0, 255));
    EXPECT_TRUE(Is(At(366, 540), 0, 0, 255));

    // Turned by 45 degrees, its corner reaches past the upright square's edge.
    object.transform().SetLocalRotation(45.0f);
    Draw();
    // Half the diagonal is 48 * 1.414, about 68 pixels, so 60 above the centre is now inside; the
    // upright block ended at 48.
    EXPECT_TRUE(Is(At(366, 480 + 60), 255, 0, 0));
    // This pixel is 46 left of and 46 below the centre. Together that is 92, past the 68 the
    // turned square reaches, so the sky shows.
    EXPECT_TRUE(Is(At(320, 434), 0, 0, 255));
}

TEST_F(SceneRendererTest, TintsSpritesAndBlendsTheirAlphaOverWhatIsBelow) {
    MakeCamera();
    auto& object = scene().CreateObject("Ghost");
    auto& sprite = object.AddComponent<Platform::SpriteRenderer>();
    sprite.SetSprite("ghost");
    // The tint multiplies the sprite: white at alpha 128 becomes red at alpha 128. Blended over
    // the sky, red is 255 * 128 / 255 = 128 and blue is 255 * 127 / 255 = 127.
    sprite.SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    Draw();
    // Half-transparent red over blue.
    EXPECT_TRUE(Is(At(270, 480), 128, 0, 127, 4));
}

TEST_F(SceneRendererTest, DrawsCanvasesOverTheWorldInTheirOrder) {
    MakeCamera();
    scene().CreateObject("Block").AddComponent<Platform::SpriteRenderer>().SetSprite("red");
    auto& back = MakeCanvas("Back", 0);
    MakeWidget<UI::Image>("Left", back.gameObject(), {0, 0, 300, 960}).SetSprite("green");
    auto& front = MakeCanvas("Front", 1);
    // The strip spans 250..290 and the green image 0..300, so at x = 260 the two overlap and the
    // canvas order decides. No sprite is set, so the image is filled with its plain colour.
    MakeWidget<UI::Image>("Strip", front.gameObject(), {250, 0, 40, 960}).SetColor({1, 1, 1, 1});
    Draw();
    EXPECT_TRUE(Is(At(100, 480), 0, 255, 0));      // the back canvas hides the world's block
    EXPECT_TRUE(Is(At(260, 480), 255, 255, 255));  // the front canvas is over the back one
    EXPECT_TRUE(Is(At(400, 480), 0, 0, 255));
}

TEST_F(SceneRendererTest, AnImageIsDrawnTurnedAndSquashedAsItsTransformsSay) {
    MakeCamera();
    auto& canvas = MakeCanvas();
    // A square of 200 pixels about the screen's centre.
    auto& square = MakeWidget<UI::Image>("Square", canvas.gameObject(), {170, 380, 200, 200});
    square.SetSprite("red");
    // Turning and scaling happen about the pivot, so it is moved to the middle. The anchored
    // position says where the pivot lies, hence 170 + 100 and 380 + 100 below.
    square.rectTransform()->SetPivot({0.5f, 0.5f});
    square.rectTransform()->SetAnchoredPosition({270, 480});
    Draw();
    EXPECT_TRUE(Is(At(270 + 90, 480 + 90), 255, 0, 0));  // near a corner
    EXPECT_TRUE(Is(At(270 + 120, 480), 0, 0, 255));

    // Turned by 45 degrees: the corners swing out onto the axes, the old corner is sky.
    square.transform().SetLocalRotation(45.0f);
    Draw();
    // The corners are now 100 * 1.414, about 141 pixels from the centre along the axes, so 130 is
    // inside. Upright, the edge was at 100.
    EXPECT_TRUE(Is(At(270 + 130, 480), 255, 0, 0));
    EXPECT_TRUE(Is(At(270, 480 + 130), 255, 0, 0));
    // 90 across plus 90 up is 180, beyond the 141 that the turned square reaches.
    EXPECT_TRUE(Is(At(270 + 90, 480 + 90), 0, 0, 255));

    // Upright and at a quarter of its width: a narrow strip, as tall as before.
    square.transform().SetLocalRotation(0.0f);
    square.transform().SetLocalScale({0.25f, 1.0f, 1.0f});
    Draw();
    // A quarter of 200 is 50 pixels, 25 to each side of the pivot: 20 is inside and 30 is outside.
    // The height is unscaled, so 90 up is still covered.
    EXPECT_TRUE(Is(At(270 + 20, 480 + 90), 255, 0, 0));
    EXPECT_TRUE(Is(At(270 + 30, 480), 0, 0, 255));
    EXPECT_TRUE(Is(At(270 - 30, 480), 0, 0, 255));
}

TEST_F(SceneRendererTest, AFilledImageShowsOnlyItsFilledPart) {
    MakeCamera();
    auto& canvas = MakeCanvas();
    auto& bar = MakeWidget<UI::Image>("Bar", canvas.gameObject(), {0, 0, 540, 960});
    bar.SetSprite("red");
    bar.SetType(UI::ImageType::Filled);
    bar.SetFillMethod(UI::FillMethod::Horizontal);
    // Half of 540 is 270, filled from the left: x = 100 is covered and x = 440 is not.
    bar.SetFillAmount(0.5f);
    Draw();
    EXPECT_TRUE(Is(At(100, 480), 255, 0, 0));
    EXPECT_TRUE(Is(At(440, 480), 0, 0, 255));

    bar.SetFillMethod(UI::FillMethod::Radial360);
    bar.SetFillOrigin(2);  // from the top, clockwise: a quarter is the top-right quarter
    bar.SetFillAmount(0.25f);
    Draw();
    // Right of 270 and above 480 lies the filled quarter. The next two pixels are its neighbours:
    // the top left would be filled if the sweep ran the other way, the bottom right if it went on
    // too far.
    EXPECT_TRUE(Is(At(400, 800), 255, 0, 0));
    EXPECT_TRUE(Is(At(140, 800), 0, 0, 255));
    EXPECT_TRUE(Is(At(400, 160), 0, 0, 255));
}

TEST_F(SceneRendererTest, DrawsTextInTheLabelsColourInsideItsRectangle) {
    MakeCamera();
    auto& canvas = MakeCanvas();
    auto& label = MakeRect("Label", canvas.gameObject(), {100, 400, 200, 100});
    auto& text = label.AddComponent<UI::Text>();
    // The text is given as UTF-8 bytes, three to a character. A solid glyph has no gaps, so a
    // pixel inside it has the full text colour.
    text.SetText("\xE2\x96\x88\xE2\x96\x88\xE2\x96\x88");  // full blocks: solid glyphs
    text.SetFontSize(40.0f);
    text.SetColor({1, 1, 0, 1});
    Draw();
    // Top-left alignment: the blocks start at the rectangle's top-left corner.
    EXPECT_TRUE(Is(At(110, 480), 255, 255, 0));
    EXPECT_TRUE(Is(At(90, 480), 0, 0, 255));
    // One line of 40 pixels hangs from the top at 500, so 10 pixels above the rectangle's bottom
    // stays empty.
    EXPECT_TRUE(Is(At(110, 410), 0, 0, 255));
}

TEST_F(SceneRendererTest, DrawsTheInlineSpritesOfRichText) {
    MakeCamera();
    auto& canvas = MakeCanvas();
    auto& label = MakeRect("Label", canvas.gameObject(), {0, 500, 300, 60});
    auto& text = label.AddComponent<UI::RichText>();
    // The sprites take their size from the font: 40-pixel squares, the first at 520..560 up, so
    // the row at 540 crosses its middle.
    text.SetFontSize(40.0f);
    text.SetText("<sprite name=red> 10 <sprite name=green>");
    Draw();
    // The first square spans 0..40 across, at the top of the 60-pixel frame.
    EXPECT_TRUE(Is(At(20, 540), 255, 0, 0));
    // The second comes after " 10 ", on the same line.
    int greenColumns = 0;
    // The width of " 10 " depends on the font, so the second square is found by counting green
    // columns. The count starts past the first square.
    for (int x = 41; x < 300; ++x) {
        greenColumns += Is(At(x, 540), 0, 255, 0) ? 1 : 0;
    }
    // The square is 40 columns wide; two may be lost where an edge falls between pixels and
    // blends.
    EXPECT_GE(greenColumns, 38);
}

TEST_F(SceneRendererTest, AMissingOrUnreadableOrStrayingSpriteDrawsThePlaceholderAndWarnsOnce) {
    MakeCamera();
    // The capture starts before the drawing, so that the warnings land in it.
    Testing::LogCapture log;
    auto& canvas = MakeCanvas();
    MakeWidget<UI::Image>("Missing", canvas.gameObject(), {0, 0, 100, 100}).SetSprite("nowhere");
    MakeWidget<UI::Image>("Broken", canvas.gameObject(), {100, 0, 100, 100}).SetSprite("broken");
    // A red.png does exist inside the folder; this name steps out of the folder and is refused for
    // its form.
    MakeWidget<UI::Image>("Straying", canvas.gameObject(), {200, 0, 100, 100}).SetSprite("../red");
    Draw();
    // The second frame asks for the same three names again. Without a memory of what failed, there
    // would be six warnings.
    Draw();
    for (const int x : {0, 100, 200}) {
        // The checkerboard's first check (bottom-left) is black, its neighbour magenta.
        const bool magentaOrBlack = Is(At(x + 12, 12), 255, 0, 255) || Is(At(x + 12, 12), 0, 0, 0);
        EXPECT_TRUE(magentaOrBlack) << "at " << x;
    }
    // More severe messages count as well, so an error beside the warnings would fail the test.
    const auto warnings = log.AtLeast(Platform::LogLevel::Warning);
    EXPECT_EQ(warnings.size(), 3u);
    EXPECT_TRUE(log.AnyContains("nowhere.png"));
    EXPECT_TRUE(log.AnyContains("'../red' does not name a file"));
}

TEST_F(SceneRendererTest, DrawsTheParticlesOfAnEffectWhereTheyAre) {
    MakeCamera();
    auto& object = scene().CreateObject("Burst");
    object.transform().SetPosition({-1.0f, 0.0f, 0.0f});
    auto& effect = object.AddComponent<Platform::ParticleEffect>();
    Platform::ParticleBurst burst;
    burst.count = 3;
    // With neither speed nor gravity the particles stay at the object's position, where the test
    // looks for them.
    burst.speed = 0.0f;
    burst.gravity = {0.0f, 0.0f};
    burst.size = 0.5f;
    // Long enough for the particles to outlive the one frame that Draw steps.
    burst.lifetime = 10.0f;
    burst.sprite = "green";
    effect.SetBurst(burst);
    effect.Play();
    Draw();
    // One unit left of the centre, taking the camera's default size as 96 pixels a unit. A
    // particle of 0.5 units covers 48 pixels, 150..198, which leaves x = 270 clear.
    EXPECT_TRUE(Is(At(270 - 96, 480), 0, 255, 0, 8));
    EXPECT_TRUE(Is(At(270, 480), 0, 0, 255));
}

TEST_F(SceneRendererTest, PaintsTheAdvertsOverEverythingAndTheyTakePressesOnThem) {
    MakeCamera();
    auto network = std::make_shared<Platform::SimulatedAdNetwork>(engine);
    network->Initialize("test-key", Platform::AdTypeFlags::Banner | Platform::AdTypeFlags::Interstitial);
    // Time is moved on by hand, before the first advert is shown, instead of waiting for it.
    network->Advance(5.0);
    Platform::OverlayStack overlays;
    auto overlay = std::make_shared<Platform::SimulatedAdOverlay>(network);
    // Held in a named local to last for the whole test, and declared after the stack so that it is
    // destroyed before it.
    const Platform::Registration shown = overlays.Add(overlay);

    network->Show(Platform::ShowStyle::BannerBottom);
    Draw(&overlays);
    // In a negative check a wide tolerance is the stricter one: some channel must differ from the
    // sky by more than 40.
    EXPECT_FALSE(Is(At(10, 10), 0, 0, 255, 40));  // the strip covers the bottom edge
    EXPECT_TRUE(Is(At(10, 480), 0, 0, 255));
    EXPECT_TRUE(overlays.PointerDown({270, 20}));
    // False means that no overlay took the press, so it is left for what lies below.
    EXPECT_FALSE(overlays.PointerDown({270, 480}));

    network->Show(Platform::ShowStyle::Interstitial);
    Draw(&overlays);
    EXPECT_FALSE(Is(At(10, 480), 0, 0, 255, 40));   // dimmed
    // The same press went past the banner. It must leave the advert open, since the press on the
    // close button has to be taken too.
    EXPECT_TRUE(overlays.PointerDown({270, 480}));  // a full-screen advert takes every press
    // The close button sits at the top right.
    EXPECT_TRUE(overlays.PointerDown({500, 890}));
    // An empty optional: the press on the button ended the full-screen advert.
    EXPECT_FALSE(network->FullScreen().has_value());
}

TEST_F(SceneRendererTest, PaintsAnOpenShareSheetOverTheDimmedScreenWithItsTargetsAtTheBottom) {
    MakeCamera();
    // Declared before the sheet that is given it, and so destroyed after it.
    Platform::BackKey back;
    auto sheet = std::make_shared<Platform::InGameShareSheet>(
        engine.queue(), std::make_shared<Platform::RecordingLinks>(), [](const std::string&) { return true; },
        back);
    Platform::OverlayStack overlays;
    // Added while the sheet is still closed: one registration serves both states, and the overlay
    // follows the sheet.
    const Platform::Registration shown = overlays.Add(std::make_shared<Platform::ShareSheetOverlay>(sheet));
    Draw(&overlays);
    EXPECT_TRUE(Is(At(270, 480), 0, 0, 255)) << "a closed sheet draws nothing";

    Platform::ShareRequest request;
    request.SetSubject("Zindara").SetText("Join us").SetLink("https://example.com/app");
    sheet->Show(request);
    Draw(&overlays);
    EXPECT_FALSE(Is(At(270, 800), 0, 0, 255, 40));   // dimmed above the panel
    EXPECT_TRUE(Is(At(30, 300), 245, 245, 250, 4));  // the panel's edge
    // The two targets share a row and a colour; "Cancel" lies 100 pixels lower in its own grey.
    EXPECT_TRUE(Is(At(60, 180), 41, 120, 217, 4));   // "Copy link", left
    EXPECT_TRUE(Is(At(490, 180), 41, 120, 217, 4));  // "E-mail", right
    EXPECT_TRUE(Is(At(60, 80), 204, 204, 214, 4));   // "Cancel", under them
}

TEST_F(SceneRendererTest, SavesTheDrawnFrameAsAPicture) {
    MakeCamera();
    Draw();
    Testing::TempDirectory folder;
    const std::filesystem::path file = folder / "frame.png";
    // Reads the frame back from the target's renderer, so it has to follow a Draw.
    Platform::Sdl::SaveScreenshot(target.renderer(), file.string());
    Platform::Sdl::SurfacePtr loaded(IMG_Load(file.c_str()));
    // IMG_Load gives null on failure, and the test must stop before it reads the size.
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->w, 540);
    EXPECT_EQ(loaded->h, 960);
}

TEST(SpriteNames, OnlyNamesOfFilesInsideTheFolderAreLoaded) {
    using Platform::Sdl::IsSafeSpriteName;
    EXPECT_TRUE(IsSafeSpriteName("coin"));
    EXPECT_TRUE(IsSafeSpriteName("icons/coin-2_big"));
    EXPECT_FALSE(IsSafeSpriteName(""));
    EXPECT_FALSE(IsSafeSpriteName("/etc/passwd"));
    EXPECT_FALSE(IsSafeSpriteName("../secret"));
    // It starts inside the folder and climbs out later, so a look at the first part alone would
    // not do.
    EXPECT_FALSE(IsSafeSpriteName("icons/../../secret"));
    // An empty part between slashes is refused, as is the one after a closing slash below.
    EXPECT_FALSE(IsSafeSpriteName("icons//coin"));
    EXPECT_FALSE(IsSafeSpriteName("icons/"));
    EXPECT_FALSE(IsSafeSpriteName("./coin"));
    // The backslash separates folders on Windows, so it is refused too.
    EXPECT_FALSE(IsSafeSpriteName("..\\secret"));
    // The length keeps the bytes after the NUL in the view. Without it the view would end at
    // "coin", an accepted name.
    EXPECT_FALSE(IsSafeSpriteName(std::string_view("coin\0.txt", 9)));
}

TEST(FontFiles, FindsDejaVuSansInTheFirstFolderThatHoldsItAndItsStyles) {
    Testing::TempDirectory empty;
    Testing::TempDirectory fonts;
    // The files are empty: the search goes by their presence and does not read them as fonts.
    fonts.Write("DejaVuSans.ttf", "");
    fonts.Write("DejaVuSans-Bold.ttf", "");
    const Platform::FontFiles files = Platform::FindDejaVuSans({empty.Path(), fonts.Path()});
    EXPECT_EQ(files.regular, fonts / "DejaVuSans.ttf");
    EXPECT_EQ(files.bold, fonts / "DejaVuSans-Bold.ttf");
    // A style without a file is no error; its path stays empty.
    EXPECT_TRUE(files.italic.empty());
    EXPECT_TRUE(files.boldItalic.empty());
}

TEST(FontFiles, AMissingFontNamesTheFoldersSearchedAndThePackageToInstall) {
    Testing::TempDirectory empty;
    try {
        Platform::FindDejaVuSans({empty.Path()});
        // FAIL records the failure and returns without throwing, so the handler below is not
        // involved.
        FAIL() << "found a font in an empty folder";
    } catch (const Platform::FontNotFoundError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(empty.Path().string()), std::string::npos) << message;
        EXPECT_NE(message.find("fonts-dejavu-core"), std::string::npos) << message;
    }
}

}  // namespace
