#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/FrameDrawer.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/SpriteCopies.h"
#include "platform/resources/Resources.h"
#include "platform/resources/TablePictures.h"
#include "render/PictureFolder.h"

namespace felt {
namespace {

constexpr Color kRed = Color::FromBytes(220, 30, 30);
constexpr Color kBlue = Color::FromBytes(20, 40, 200);
constexpr Color kBlack{0, 0, 0, 1};

class OffscreenFrameTest : public ::testing::Test {
  protected:
    OffscreenFrameTest()
        : pictures("felt-offscreen"), resources(pictures.Root()), renderer(resources, 320, 160) {}
    void SetUp() override {
        pictures.Add("Cards/Test/red", kRed);
        pictures.Add("Cards/Test/blue", kBlue);
        pictures.Add("Cards/Test/white", Color::White());
        camera.fieldOfView = 60;
        camera.pixelWidth = 320;
        camera.pixelHeight = 160;
        camera.transform.localPosition = {0, 0, -10};
    }
    SpriteRenderer& Add(const char* path, Vec3 position, Vec2 size, int order = 0) {
        sprites.push_back(std::make_unique<SpriteRenderer>());
        SpriteRenderer& s = *sprites.back();
        s.texturePath = path;
        s.transform.localPosition = position;
        s.size = size;
        s.sortingOrder = order;
        return s;
    }
    void Draw(DrawOptions options = {}) {
        options.clearColor = kBlack;
        std::vector<const SpriteRenderer*> list;
        for (const auto& s : sprites) list.push_back(s.get());
        drawer.Draw(renderer, camera, list, options);
        renderer.Present();
    }
    // The pixel under a world point.
    Color PixelOf(Vec3 world) const {
        const Vec3 screen = camera.WorldToScreenPoint(world);
        return renderer.PixelAt(int(std::floor(screen.x)), int(std::floor(160 - screen.y)));
    }
    static void ExpectColor(Color actual, Color expected, int tolerance = 3) {
        EXPECT_NEAR(actual.R8(), expected.R8(), tolerance);
        EXPECT_NEAR(actual.G8(), expected.G8(), tolerance);
        EXPECT_NEAR(actual.B8(), expected.B8(), tolerance);
    }
    struct Difference {
        int covered = 0;    // pixels the triangles drew
        int differing = 0;  // pixels more than 64 apart in some channel
    };
    // The last queue's triangles drawn by the renderer's own rasteriser onto black, against the
    // `frame` drawn (a whole 320 x 160 picture, row by row).
    Difference AgainstTriangles(const std::vector<Color>& frame, const char* path) {
        OffscreenRenderer triangles(resources, 320, 160);
        triangles.Clear(kBlack);
        std::vector<SDL_Vertex> vertices;
        for (const DrawVertex& v : drawer.LastQueue().Vertices())
            vertices.push_back({{v.position.x * 320, v.position.y * 160}, {255, 255, 255, 255}, {v.uv.x, v.uv.y}});
        SDL_Texture* texture = triangles.Texture(path).texture;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(triangles.Native(), texture, vertices.data(), int(vertices.size()), nullptr, 0);
        triangles.Present();
        Difference difference;
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 320; ++x) {
                const Color a = frame[std::size_t(y * 320 + x)], b = triangles.PixelAt(x, y);
                if (b != kBlack) ++difference.covered;
                const int d = std::max({std::abs(a.R8() - b.R8()), std::abs(a.G8() - b.G8()), std::abs(a.B8() - b.B8())});
                if (d > 64) ++difference.differing;
            }
        return difference;
    }
    std::vector<Color> Frame() const {
        std::vector<Color> frame;
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 320; ++x) frame.push_back(renderer.PixelAt(x, y));
        return frame;
    }

    // The order of these members matters: resources need the folder's root and the renderer needs
    // resources, and members are built in this order and destroyed in the reverse one.
    test::PictureFolder pictures;
    Resources resources;
    OffscreenRenderer renderer;
    FrameDrawer drawer;
    Camera camera;
    std::vector<std::unique_ptr<SpriteRenderer>> sprites;
};

TEST_F(OffscreenFrameTest, PicturesLandWhereTheCameraProjectsThem) {
    Add("Cards/Test/red", {-2, 1, 0}, {2, 2.8f});
    Add("Cards/Test/blue", {-1, 1, -0.5f}, {2, 2.8f}, 1);  // above the red one, overlapping its right half
    SpriteRenderer& tinted = Add("Cards/Test/white", {3, -1, 0}, {1.5f, 1.5f});
    tinted.color = Color{0, 1, 0, 1};
    Add("Cards/Test/none", {-4, -2, 0}, {1, 1}).color = Color{1, 1, 0, 1};  // no such picture: plain colour
    Draw();
    ExpectColor(PixelOf({-2.7f, 1, 0}), kRed);
    // The red picture covers x from -3 to -1 and the blue one from about -2 to 0, so this point
    // lies in both and the higher order must win. The point before it lies in red alone.
    ExpectColor(PixelOf({-1.6f, 2.2f, 0}), kBlue);
    ExpectColor(PixelOf({-1, 1, -0.5f}), kBlue);
    ExpectColor(PixelOf({-3.2f, 1, 0}), kBlack);  // just left of the red one
    ExpectColor(PixelOf({3, -1, 0}), Color{0, 1, 0, 1});
    ExpectColor(PixelOf({-4, -2, 0}), Color{1, 1, 0, 1});
    ExpectColor(PixelOf({0, -2.5f, 0}), kBlack);
}

TEST_F(OffscreenFrameTest, TheBackgroundLayerIsBlurredOnlyWhenAsked) {
    SpriteRenderer& background = Add("Cards/Test/white", {-2, 0, 0}, {3, 3});
    background.layer = 8;
    Add("Cards/Test/white", {2.5f, 0, 0}, {3, 3});
    // The background's right edge is at -2 + 1.5 = -0.5 and the sharp picture's at 2.5 + 1.5 = 4,
    // so each pair sits 0.08 to either side of an edge.
    const Vec3 edgeInside{-0.58f, 0, 0}, edgeOutside{-0.42f, 0, 0};
    const Vec3 sharpInside{3.92f, 0, 0}, sharpOutside{4.08f, 0, 0};
    Draw();
    ExpectColor(PixelOf(edgeInside), Color::White());
    ExpectColor(PixelOf(edgeOutside), kBlack);
    DrawOptions blurred;
    blurred.blurBackground = true;
    Draw(blurred);
    // Both sides of the blurred edge are grey; the sharp layer keeps its edge.
    for (const Vec3& p : {edgeInside, edgeOutside}) {
        EXPECT_GT(PixelOf(p).R8(), 20) << p.x;
        EXPECT_LT(PixelOf(p).R8(), 235) << p.x;
    }
    ExpectColor(PixelOf(sharpInside), Color::White());
    ExpectColor(PixelOf(sharpOutside), kBlack);
}

TEST_F(OffscreenFrameTest, ResourcesLoadOnlyWhatIsDrawnAndOnce) {
    EXPECT_EQ(resources.LoadedPictureCount(), 0u);
    Add("Cards/Test/red", {0, 0, 0}, {2, 2});
    Draw();
    Draw();
    // This counts loads, not pictures held: two frames still give 1, while a picture let go and
    // read again would raise it.
    EXPECT_EQ(resources.LoadedPictureCount(), 1u);
    SDL_Surface* red = resources.GetPicture("Cards/Test/red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(resources.GetPicture("Cards/Test/red"), red);
    EXPECT_EQ(red->w, 50);
    EXPECT_EQ(resources.GetPicture("Cards/Test/missing"), nullptr);
    // The table's own shapes need no file.
    EXPECT_NE(resources.GetPicture(TablePictures::kCardOutline), nullptr);
    EXPECT_NE(resources.GetPicture(TablePictures::kCardShadow), nullptr);
    EXPECT_EQ(resources.GetFont("Fonts/Missing", 20), nullptr);
}

TEST_F(OffscreenFrameTest, PicturesOfAFoundFolderShowOnceTheFolderIsThere) {
    // Where the finder sends "Own/deck": a folder beside the assets, there only once it has come.
    pictures.Add("Elsewhere/deck/Cards/face", kBlue);
    pictures.Add("Elsewhere/deck/Cards@0.5x/face", kRed);
    bool arrived = false;
    resources.SetFolderFinder("Own", [&](const std::string& name) -> std::optional<std::filesystem::path> {
        if (!arrived || name != "deck") return std::nullopt;
        return pictures.Root() / "Elsewhere" / name;
    });
    Add("Cards/Own/deck/face", {0, 0, 0}, {2, 2});
    Draw();
    ExpectColor(PixelOf({0, 0, 0}), Color::White());  // a sprite without its picture is drawn plain
    EXPECT_TRUE(resources.MayComeLater("Cards/Own/deck/face"));
    EXPECT_FALSE(resources.MayComeLater("Cards/Test/missing"));
    arrived = true;
    Draw();
    ExpectColor(PixelOf({0, 0, 0}), kBlue);
    EXPECT_FALSE(resources.MayComeLater("Cards/Own/deck/face"));
    // The blurred roots take the sharp copies; a name or picture that climbs is no found path.
    ASSERT_NE(resources.GetPicture("BlurCards@0.5x/Own/deck/face"), nullptr);
    EXPECT_EQ(resources.GetPicture("BlurCards@0.5x/Own/deck/face")->w, 50);
    EXPECT_EQ(resources.GetPicture("Cards/Own/../deck/face"), nullptr);
    EXPECT_EQ(resources.GetPicture("Cards/Own/deck/../../Test/red"), nullptr);
}

TEST_F(OffscreenFrameTest, FontsComeFromTheAssetsFolder) {
    const std::filesystem::path system = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!std::filesystem::exists(system)) GTEST_SKIP() << "no DejaVu font on this machine";
    std::filesystem::create_directories(pictures.Root() / "Fonts");
    std::filesystem::copy_file(system, pictures.Root() / "Fonts/DejaVuSans.ttf");
    _TTF_Font* font = resources.GetFont("Fonts/DejaVuSans", 24);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(resources.GetFont("Fonts/DejaVuSans", 24), font);
    // Fonts are kept by path and size, so another size is another font.
    EXPECT_NE(resources.GetFont("Fonts/DejaVuSans", 40), font);
}

TEST_F(OffscreenFrameTest, AFrameIsSavedAsPng) {
    Add("Cards/Test/red", {0, 0, 0}, {20, 20});
    Draw();
    const std::filesystem::path file = pictures.Root() / "frame.png";
    ASSERT_TRUE(renderer.SavePng(file.string()));
    SDL_Surface* saved = IMG_Load(file.c_str());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->w, 320);
    EXPECT_EQ(saved->h, 160);
    // RGBA32 fixes the byte order as red, green, blue, alpha on any machine, at four bytes a
    // pixel, so row 80 and column 160 lie at 80 * pitch + 4 * 160. Rows are stepped by the pitch
    // because a row may be longer than its pixels.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(saved, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + 80 * rgba->pitch + 4 * 160;
    EXPECT_EQ(p[0], kRed.R8());
    EXPECT_EQ(p[2], kRed.B8());
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(saved);
}

// A renderer told to use the double copies draws a card from "Cards@2x/..." where that copy
// exists and from the base picture where it does not; other folders have no copies.
TEST_F(OffscreenFrameTest, CardPicturesComeFromTheChosenCopyOrElseTheBase) {
    // The copies have another colour than their base, so a pixel tells which file was read. The
    // one in UI@2x is there to be passed over.
    pictures.Add("Cards@2x/Test/red", kBlue, 100, 140);
    pictures.Add("UI/Test/red", kRed);
    pictures.Add("UI@2x/Test/red", kBlue);
    Add("Cards/Test/red", {-2, 0, 0}, {2, 2.8f});
    Add("Cards/Test/white", {1, 0, 0}, {2, 2.8f});
    Add("UI/Test/red", {4, 0, 0}, {1, 1});
    Draw();
    ExpectColor(PixelOf({-2, 0, 0}), kRed);
    renderer.UsePictureCopies("@2x");
    Draw();
    ExpectColor(PixelOf({-2, 0, 0}), kBlue);
    ExpectColor(PixelOf({1, 0, 0}), Color::White());
    ExpectColor(PixelOf({4, 0, 0}), kRed);
}

// A picture not drawn for some seconds is let go, and read again when it shows again.
TEST_F(OffscreenFrameTest, PicturesNotDrawnForAWhileAreReadAgain) {
    SpriteRenderer& red = Add("Cards/Test/red", {-2, 0, 0}, {2, 2.8f});
    Add("Cards/Test/blue", {2, 0, 0}, {2, 2.8f});
    Draw();
    EXPECT_EQ(resources.LoadedPictureCount(), 2u);
    red.enabled = false;
    // 700 frames are about 11.7 seconds at 60 frames a second. The count staying at 2 shows that
    // blue, drawn in each of them, was not read again; red's return then makes it 3.
    for (int i = 0; i < 700; ++i) Draw();
    EXPECT_EQ(resources.LoadedPictureCount(), 2u);  // the blue one stayed
    red.enabled = true;
    Draw();
    EXPECT_EQ(resources.LoadedPictureCount(), 3u);
    ExpectColor(PixelOf({-2, 0, 0}), kRed);
    ExpectColor(PixelOf({2, 0, 0}), kBlue);
}

// A surface at rest keeps only the pictures of its last frame; the others are read again.
TEST_F(OffscreenFrameTest, AtRestOnlyThePicturesOfTheLastFrameStay) {
    SpriteRenderer& red = Add("Cards/Test/red", {-2, 0, 0}, {2, 2.8f});
    Add("Cards/Test/blue", {2, 0, 0}, {2, 2.8f});
    Draw();
    red.enabled = false;
    Draw();
    renderer.LetGoOfUndrawn();
    Draw();
    EXPECT_EQ(resources.LoadedPictureCount(), 2u);  // the blue one, drawn in the last frame, stayed
    red.enabled = true;
    Draw();
    EXPECT_EQ(resources.LoadedPictureCount(), 3u);
    ExpectColor(PixelOf({-2, 0, 0}), kRed);
    ExpectColor(PixelOf({2, 0, 0}), kBlue);
}

TEST_F(OffscreenFrameTest, BlurredPicturesGoInTheFrameAfterTheShuffle) {
    pictures.Add("BlurCards/Test/red", kRed);
    SpriteRenderer& blurred = Add("BlurCards/Test/red", {-2, 0, 0}, {2, 2.8f});
    Add("Cards/Test/blue", {2, 0, 0}, {2, 2.8f});
    Draw();
    blurred.enabled = false;
    // Three frames without it are enough for a picture from BlurCards to be let go, where the test
    // above lets 700 pass for one from Cards.
    for (int i = 0; i < 3; ++i) Draw();
    blurred.enabled = true;
    Draw();
    EXPECT_EQ(resources.LoadedPictureCount(), 3u);  // the blurred one was read again, the blue one not
    ExpectColor(PixelOf({-2, 0, 0}), kRed);
}

// A picture that moves in every frame (a shuffle moves every card of the deck) is drawn without
// a copy of its own; one that stays still over it gets its copy in its second frame. Upright flat
// pictures need none: the picture scaled to their size is copied as it is. Once nothing moves,
// the kept layer shows them all and no scaled picture is held.
TEST_F(OffscreenFrameTest, OnlyPicturesThatStayStillKeepACopy) {
    SpriteRenderer& moving = Add("Cards/Test/red", {-2, 0, 0}, {2, 2.8f});
    SpriteRenderer& still = Add("Cards/Test/blue", {2, 0, 0}, {2, 2.8f}, 1);
    Add("Cards/Test/white", {0, -2, 0}, {1, 1}, 2);
    moving.transform.localRotation = still.transform.localRotation = Quat::Euler(0, 0, 30);
    Draw();
    EXPECT_EQ(renderer.Copies()->Count(), 0u);
    for (int i = 1; i <= 5; ++i) {
        moving.transform.localPosition = {-2 + 0.1f * float(i), 0, 0};
        Draw();
        EXPECT_EQ(renderer.Copies()->Count(), 1u) << "frame " << i;
        ExpectColor(PixelOf(moving.transform.localPosition), kRed);
    }
    Draw();
    EXPECT_EQ(renderer.Copies()->ScaledCount(), 0u);
    ExpectColor(PixelOf(still.transform.localPosition), kBlue);
    ExpectColor(PixelOf(moving.transform.localPosition), kRed);
}

// A stack of one picture at sizes a pixel or so apart (a deck seen in perspective) shares one
// scaled picture per few pixels of size while it moves; once it rests in the kept layer, no
// scaled picture is held for it at all.
TEST_F(OffscreenFrameTest, AStackSharesItsScaledPicturesAndTheLayerHoldsNone) {
    constexpr int kCards = 12;
    std::vector<SpriteRenderer*> stack;
    for (int i = 0; i < kCards; ++i)
        stack.push_back(&Add("Cards/Test/red", {0, 0, 0}, {2 + 0.01f * float(i), 2.8f + 0.014f * float(i)}));
    for (int frame = 0; frame < 3; ++frame) {
        for (SpriteRenderer* card : stack) card->transform.localPosition = {0.05f * float(frame), 0, 0};
        Draw();
        EXPECT_GT(renderer.Copies()->ScaledCount(), 0u);
        EXPECT_LE(renderer.Copies()->ScaledCount(), std::size_t(kCards) / 2) << "frame " << frame;
        ExpectColor(PixelOf(stack.front()->transform.localPosition), kRed);
    }
    Draw();
    Draw();
    EXPECT_EQ(renderer.Copies()->ScaledCount(), 0u);
    EXPECT_EQ(renderer.Copies()->HeldBytes().Total(), 0u);
    ExpectColor(PixelOf(stack.front()->transform.localPosition), kRed);
}

// A flat picture drawn as one turned copy of its texture covers the pixels its triangles cover,
// quarter by quarter, at every turn and distance: only pixels along the edges differ.
TEST_F(OffscreenFrameTest, AFlatPictureAsACopyMatchesItsTriangles) {
    const Color quarters[4] = {kRed, kBlue, Color::White(), Color::FromBytes(30, 200, 60)};
    pictures.AddQuarters("Cards/Test/quarters", quarters);
    SpriteRenderer& card = Add("Cards/Test/quarters", {0.5f, -0.3f, 0}, {3, 4});
    struct Case {
        float turn;
        float distance;
    };
    for (const Case c : {Case{0, 10}, Case{17, 10}, Case{45, 6}, Case{90, 10}, Case{133, 14}, Case{-70, 20}}) {
        card.transform.localRotation = Quat::Euler(0, 0, c.turn);
        camera.transform.localPosition = {0, 0, -c.distance};
        Draw();
        const DrawQueue& queue = drawer.LastQueue();
        ASSERT_EQ(queue.Items().size(), 1u);
        ASSERT_TRUE(queue.Items()[0].flat) << c.turn;
        // The same triangles through the renderer's rasteriser, onto black.
        const auto [covered, differing] = AgainstTriangles(Frame(), "Cards/Test/quarters");
        const FlatPlace& place = queue.Items()[0].place;
        // Two pixels along the outline and the lines between the quarters.
        const float edges = 3 * (place.size.x + place.size.y);
        EXPECT_GT(covered, 200) << c.turn;
        EXPECT_LE(float(differing), 2 * edges) << "turn " << c.turn << ", distance " << c.distance;
    }
}

// A picture seen in perspective (lying back from the camera, turned on its plane) is filled in
// the frame where its triangles would be rasterised, quarter by quarter: only pixels along the
// edges differ. Moving (drawn straight into the frame) and at rest (through its kept copy and
// the kept layer) it looks exactly the same.
TEST_F(OffscreenFrameTest, APictureInPerspectiveLandsAsItsTrianglesMovingOrAtRest) {
    const Color quarters[4] = {kRed, kBlue, Color::White(), Color::FromBytes(30, 200, 60)};
    pictures.AddQuarters("Cards/Test/quarters", quarters);
    SpriteRenderer& card = Add("Cards/Test/quarters", {0.5f, -0.3f, 0}, {3, 4});
    struct Case {
        float tilt;
        float turn;
        float distance;
    };
    for (const Case c : {Case{50, 0, 10}, Case{35, 25, 10}, Case{-60, 140, 8}, Case{70, 10, 6}, Case{20, -80, 14}}) {
        card.transform.localRotation = Quat::Euler(c.tilt, 0, c.turn);
        camera.transform.localPosition = {0, 0, -c.distance};
        Draw();
        const DrawQueue& queue = drawer.LastQueue();
        ASSERT_EQ(queue.Items().size(), 1u);
        const DrawItem& item = queue.Items()[0];
        ASSERT_FALSE(item.flat) << c.tilt;
        ASSERT_TRUE(item.whole) << c.tilt;
        const std::vector<Color> moving = Frame();
        // The same triangles through the renderer's rasteriser, onto black.
        const auto [covered, differing] = AgainstTriangles(moving, "Cards/Test/quarters");
        // Two pixels along the outline and the lines between the quarters.
        Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
        for (const DrawVertex& v : item.corners) {
            low = {std::min(low.x, v.position.x * 320), std::min(low.y, v.position.y * 160)};
            high = {std::max(high.x, v.position.x * 320), std::max(high.y, v.position.y * 160)};
        }
        const float edges = 3 * ((high.x - low.x) + (high.y - low.y));
        EXPECT_GT(covered, 200) << c.tilt;
        EXPECT_LE(float(differing), 2 * edges) << "tilt " << c.tilt << ", turn " << c.turn;
        // At rest: a kept copy, then the kept layer.
        for (int rest = 0; rest < 2; ++rest) {
            Draw();
            int changed = 0;
            for (int y = 0; y < 160; ++y)
                for (int x = 0; x < 320; ++x) changed += renderer.PixelAt(x, y) != moving[std::size_t(y * 320 + x)];
            EXPECT_EQ(changed, 0) << "tilt " << c.tilt << ", turn " << c.turn << ", frame at rest " << rest;
        }
    }
}

// A flat picture that grows as it comes towards the camera is filled rather than scaled anew in
// each frame: frame by frame it covers what a frame drawn afresh covers, but along its edges.
TEST_F(OffscreenFrameTest, AFlatPictureGrowingAsItMovesLandsAsDrawnAfresh) {
    const Color quarters[4] = {kRed, kBlue, Color::White(), Color::FromBytes(30, 200, 60)};
    pictures.AddQuarters("Cards/Test/quarters", quarters);
    SpriteRenderer& card = Add("Cards/Test/quarters", {0.5f, -0.3f, 0}, {3, 4});
    Add(std::string(TablePictures::kCardShadow).c_str(), {0.7f, -0.5f, 0.01f}, {3, 4}, -1).color =
        Color{0, 0, 0, 0.45f};
    for (int frame = 0; frame < 8; ++frame) {
        card.transform.localPosition = {0.5f, -0.3f, -0.15f * float(frame)};
        Draw();
        ASSERT_TRUE(drawer.LastQueue().Items().back().flat) << frame;
        OffscreenRenderer other(resources, 320, 160);
        FrameDrawer fresh;
        std::vector<const SpriteRenderer*> list;
        for (const auto& s : sprites) list.push_back(s.get());
        DrawOptions options;
        options.clearColor = kBlack;
        fresh.Draw(other, camera, list, options);
        other.Present();
        int differing = 0;
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 320; ++x) {
                const Color a = renderer.PixelAt(x, y), b = other.PixelAt(x, y);
                differing += std::max({std::abs(a.R8() - b.R8()), std::abs(a.G8() - b.G8()), std::abs(a.B8() - b.B8())}) > 64;
            }
        const FlatPlace& place = drawer.LastQueue().Items().back().place;
        EXPECT_LE(float(differing), 2 * 3 * (place.size.x + place.size.y)) << "frame " << frame;
        ExpectColor(PixelOf(card.transform.localPosition + Vec3{-0.7f, 1, 0}), kRed);
    }
}

// Frames drawn from kept copies and from the kept bottom layer look exactly as frames drawn
// afresh, also after a sprite moved, changed colour or went away.
TEST_F(OffscreenFrameTest, FramesFromKeptCopiesMatchFramesDrawnAfresh) {
    Add("Cards/Test/blue", {0, 0, 1}, {30, 20}, -1);  // a board under everything
    SpriteRenderer& red = Add("Cards/Test/red", {-2, 1, 0}, {2, 2.8f});
    red.transform.localRotation = Quat::Euler(0, 0, 20);
    SpriteRenderer& shadow = Add(std::string(TablePictures::kCardShadow).c_str(), {1, 0, 0}, {2, 2.8f}, 1);
    shadow.color = Color{0, 0, 0, 0.45f};
    SpriteRenderer& top = Add("Cards/Test/white", {2, -1, -0.2f}, {1.5f, 1.5f}, 2);
    const auto frame = [&] {
        // Every third pixel each way gives 54 rows of 107 samples, 5778 in all. The fresh frame
        // must be sampled with the same steps, or the two lists would not line up.
        std::vector<Color> pixels;
        for (int y = 0; y < 160; y += 3)
            for (int x = 0; x < 320; x += 3) pixels.push_back(renderer.PixelAt(x, y));
        return pixels;
    };
    const auto afresh = [&] {
        // A renderer and a drawer made anew for each call hold nothing from earlier frames; only
        // the loaded pictures are shared with the fixture.
        OffscreenRenderer other(resources, 320, 160);
        FrameDrawer fresh;
        std::vector<const SpriteRenderer*> list;
        for (const auto& s : sprites) list.push_back(s.get());
        DrawOptions options;
        options.clearColor = kBlack;
        fresh.Draw(other, camera, list, options);
        other.Present();
        std::vector<Color> pixels;
        for (int y = 0; y < 160; y += 3)
            for (int x = 0; x < 320; x += 3) pixels.push_back(other.PixelAt(x, y));
        return pixels;
    };
    // The first two frames change nothing, which lets still pictures get their copies, as they do
    // in their second frame. The changes then build on each other: top stays where it was moved
    // until it is switched off. The last frame is still again.
    const std::function<void()> changes[] = {
        [] {},
        [] {},
        [&] { top.transform.localPosition = {-3, -2, -0.2f}; },
        [&] { red.transform.localRotation = Quat::Euler(0, 0, -35); },
        [&] { shadow.color = Color{0, 0, 0, 0.2f}; },
        [&] { top.enabled = false; },
        [] {},
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        changes[i]();
        Draw();
        EXPECT_EQ(frame(), afresh()) << "frame " << i;
    }
}

// Drawn straight, as on a graphics card, a frame keeps no picture of its own, moving or at rest,
// and shows what a frame drawn through copies shows but for pixels along the pictures' edges.
TEST_F(OffscreenFrameTest, DrawnStraightAFrameKeepsNoPictureAndLooksTheSame) {
    Add("Cards/Test/blue", {0, 0, 1}, {30, 20}, -1);  // a board under everything
    SpriteRenderer& red = Add("Cards/Test/red", {-2, 1, 0}, {2, 2.8f});
    red.transform.localRotation = Quat::Euler(0, 0, 20);
    SpriteRenderer& shadow = Add(std::string(TablePictures::kCardShadow).c_str(), {1, 0, 0}, {2, 2.8f}, 1);
    shadow.color = Color{0, 0, 0, 0.45f};
    SpriteRenderer& tilted = Add("Cards/Test/white", {2, -1, -0.2f}, {1.5f, 1.5f}, 2);
    tilted.transform.localRotation = Quat::Euler(50, 0, 0);  // in perspective: drawn as triangles
    OffscreenRenderer straight(resources, 320, 160, SpriteDrawing::Straight);
    FrameDrawer straightDrawer;
    const std::function<void()> changes[] = {
        [] {},
        [&] { red.transform.localPosition = {-1, 0.5f, 0}; },
        [&] { red.transform.localRotation = Quat::Euler(0, 0, -35); },
        [&] { shadow.color = Color{0, 0, 0, 0.2f}; },
        [&] { tilted.transform.localPosition = {-3, -2, -0.2f}; },
        [] {},
        [] {},
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        changes[i]();
        Draw();
        std::vector<const SpriteRenderer*> list;
        for (const auto& s : sprites) list.push_back(s.get());
        DrawOptions options;
        options.clearColor = kBlack;
        straightDrawer.Draw(straight, camera, list, options);
        straight.Present();
        EXPECT_EQ(straight.Copies()->Count(), 0u) << "frame " << i;
        EXPECT_EQ(straight.Copies()->HeldBytes().Total(), 0u) << "frame " << i;
        int differing = 0;
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 320; ++x) {
                const Color a = renderer.PixelAt(x, y), b = straight.PixelAt(x, y);
                differing += std::max({std::abs(a.R8() - b.R8()), std::abs(a.G8() - b.G8()), std::abs(a.B8() - b.B8())}) > 64;
            }
        // The three pictures' outlines are some 330 pixels long.
        EXPECT_LE(differing, 330) << "frame " << i;
    }
}

// A surface drawn as a graphics card draws: sprites straight, its pixels not at hand, and, when
// it `keeps` them, still showing its last frame, as a graphics card's window may.
class CardLikeOffscreen : public OffscreenRenderer {
  public:
    CardLikeOffscreen(Resources& resources, bool keeps)
        : OffscreenRenderer(resources, 320, 160, SpriteDrawing::Straight), keeps_(keeps) {}
    bool KeepsLastFrame() const override { return keeps_; }
    SDL_Surface* FrameSurface() const override { return nullptr; }

  private:
    bool keeps_;
};

// While only the sprites carried over a still table move, a frame is drawn where they were and
// are and nowhere else, and shows what the same frames drawn whole show; once the table changes,
// the whole frame is drawn again.
TEST_F(OffscreenFrameTest, AFrameMovingOnlyWhatIsCarriedIsDrawnWhereItWasAndIs) {
    Add("Cards/Test/blue", {0, 0, 1}, {30, 20}, -1);  // a board under everything
    SpriteRenderer& red = Add("Cards/Test/red", {-2, 1, 0}, {2, 2.8f});
    SpriteRenderer carried;
    carried.texturePath = "Cards/Test/white";
    carried.size = {2, 2.8f};
    const std::vector<const SpriteRenderer*> over{&carried};
    const auto list = [&] {
        std::vector<const SpriteRenderer*> all;
        for (const auto& s : sprites) all.push_back(s.get());
        return all;
    };
    DrawOptions options;
    options.clearColor = kBlack;
    constexpr Color kMark = Color::FromBytes(0, 255, 0);
    carried.transform.localPosition = {3, 0, -0.5f};
    carried.transform.localRotation = Quat::Euler(0, 0, 15);
    CardLikeOffscreen kept(resources, true);
    CardLikeOffscreen whole(resources, false);
    FrameDrawer table, carriedDrawer, wholeTable, wholeCarried;
    const auto frame = [&] {
        const SDL_Rect reach = carriedDrawer.Reach(kept, camera, over);
        table.Draw(kept, camera, list(), options, nullptr, &reach);
        carriedDrawer.DrawOver(kept, camera, over);
        kept.Unclip();
        kept.Present();
        wholeTable.Draw(whole, camera, list(), options);
        wholeCarried.DrawOver(whole, camera, over);
        whole.Present();
    };
    frame();
    frame();
    struct Step {
        std::function<void()> change;
        bool whole;
    };
    const Step steps[] = {
        {[&] { carried.transform.localPosition = {2, -0.5f, -0.5f}; }, false},
        {[&] { carried.transform.localRotation = Quat::Euler(0, 0, -40); }, false},
        {[&] { red.transform.localPosition = {-3, 0, 0}; }, true},
        {[&] { carried.transform.localPosition = {-1, 0.5f, -0.5f}; }, false},  // with the layer made again
        {[&] { carried.transform.localPosition = {0, 0, -0.5f}; }, false},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        // A mark in a corner, far from what is carried, tells whether the frame was drawn whole.
        SDL_SetRenderDrawColor(kept.Native(), kMark.R8(), kMark.G8(), kMark.B8(), 255);
        SDL_RenderDrawPoint(kept.Native(), 2, 2);
        kept.Present();
        steps[i].change();
        frame();
        EXPECT_EQ(kept.PixelAt(2, 2) != kMark, steps[i].whole) << "step " << i;
        int differing = 0;
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 320; ++x) differing += (x > 2 || y > 2) && kept.PixelAt(x, y) != whole.PixelAt(x, y);
        EXPECT_EQ(differing, 0) << "step " << i;
    }
}

}  // namespace
}  // namespace felt
