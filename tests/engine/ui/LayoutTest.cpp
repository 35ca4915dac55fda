/*
 * Checks where UI elements end up on screen, from the scale of the canvas down to the rows and
 * cells that layout groups place. The earlier tests set anchors, pivots and scales by hand; the
 * later ones leave placement to the groups, which act when LayoutRebuilder is called or a frame
 * runs, so a rebuild must come between a change and its check. Sizes and offsets are in canvas
 * units with y up, screen rectangles in pixels with y down from the top. Without a scaler one unit
 * is one pixel.
 */
#include <cmath>

#include "engine/render/Texture.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {
// Makes an opaque white sprite covering its whole texture, four bytes a pixel. A higher
// pixelsPerUnit gives a smaller native size: 280 x 140 at 256 comes out as 140 x 70 units.
SpritePtr SolidSprite(int width, int height, float pixelsPerUnit = 128) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 255);
    return std::make_shared<Sprite>(Texture::FromRgba(width, height, rgba),
                                    Rect{0, 0, float(width), float(height)}, pixelsPerUnit);
}
} // namespace

TEST(CanvasScalerTest, ScaleFactorBlendsWidthAndHeightByTheirLogarithms) {
    Scene scene;
    auto* scaler = GameObject::Create("Canvas")->AddComponent<CanvasScaler>();
    struct Case {
        float width, height, match, expected;
    };
    // The expected values rest on a reference of 720 x 1280. At 1080 x 1920 both ratios are 1.5,
    // so the match makes no difference. At 1200 x 1920 they are 1.667 and 1.5, and a match of 0.5
    // gives their geometric mean 1.5811; the plain average, 1.5833, would miss the tolerance of
    // 1e-4.
    const Case cases[] = {
        {1080, 1920, 0, 1.5f},    {1080, 1920, 1, 1.5f},
        {1080, 1920, 0.5f, 1.5f}, {1200, 1920, 0, 1200 / 720.f},
        {1200, 1920, 1, 1.5f},    {1200, 1920, 0.5f, std::sqrt(1200 / 720.f * 1.5f)},
        {720, 1280, 0.3f, 1},
    };
    for (const Case& c : cases) {
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(c.expected, scaler->ScaleFactorFor(c.width, c.height), 1e-4f)
            << c.width << "x" << c.height << " match " << c.match;
    }
    EXPECT_FLOAT_EQ(1, scaler->ScaleFactorFor(0, 1920)); // a degenerate screen keeps one pixel a unit
}

TEST_F(UIFixture, ScalerSizesTheCanvasAreaAndTheScreenRects) {
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({360, 640}); // the default screen is twice that
    EXPECT_FLOAT_EQ(2, canvas->ScaleFactor());
    ExpectRect({0, 0, 360, 640}, canvas->RootRect());
    RectTransform* box = Element("Box", nullptr, 10, 20, 30, 40);
    ExpectRect({20, 40, 60, 80}, box->ScreenRect());
}

TEST_F(UIFixture, AnchorsPivotAndOffsetsPlaceElementsInTheirParent) {
    RectTransform* parent = Element("Parent", nullptr, 100, 200, 400, 300);
    // Stretched over the parent, 10 in from every edge.
    auto* inset = GameObject::Create("Inset", &parent->GetTransform())->AddComponent<RectTransform>();
    inset->Stretch();
    inset->SetOffsetMin({10, 10});
    inset->SetOffsetMax({-10, -10});
    ExpectRect({110, 210, 380, 280}, inset->ScreenRect());
    // Centred, pivot in the middle, moved up 50 units (y is up in canvas units).
    auto* centred = GameObject::Create("Centred", &parent->GetTransform())->AddComponent<RectTransform>();
    // The parent's centre is at (300, 350) on screen; 50 up gives (300, 300), and taking off half
    // of 100 x 60 gives the corner (250, 270).
    centred->SetSizeDelta({100, 60});
    centred->SetAnchoredPosition({0, 50});
    ExpectRect({250, 270, 100, 60}, centred->ScreenRect());
    // Offsets and anchored position / size delta are two views of one placement.
    centred->SetOffsetMax({100, 100});
    // Moving the upper right corner leaves the lower left one where it was, at (0 - 50, 50 - 30) =
    // (-50, 20), so the size becomes 150 x 80 and the pivot shifts to (25, 60).
    EXPECT_EQ((Vector2{-50, 20}), centred->OffsetMin());
    EXPECT_EQ((Vector2{150, 80}), centred->SizeDelta());
    // Scale works about the pivot, for the element and its children.
    auto* child = GameObject::Create("Child", &centred->GetTransform())->AddComponent<RectTransform>();
    child->Stretch();
    // The pivot is now at (325, 290) on screen, and 150 x 80 halved is 75 x 40 around it, hence
    // the corner (287.5, 270).
    centred->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    ExpectRect({287.5f, 270, 75, 40}, child->ScreenRect());
}

TEST_F(UIFixture, ThumbnailFitsItsPictureIntoTheSquareByNativeSize) {
    // The item picture sits centred in a 70-unit square and is scaled down only when larger than it.
    RectTransform* square = Element("Square", nullptr, 0, 0, 70, 70);
    struct Case {
        int width, height;
        float pixelsPerUnit;
        float expectedScale;
        Rect expected;
    };
    const Case cases[] = {
        {140, 70, 128, 0.5f, {0, 17.5f, 70, 35}},
        {60, 40, 128, 1, {5, 15, 60, 40}},
        {280, 140, 256, 0.5f, {0, 17.5f, 70, 35}}, // rasterised at twice the scale: same native size
    };
    for (const Case& c : cases) {
        auto* go = GameObject::Create("Picture", &square->GetTransform());
        go->AddComponent<RectTransform>(); // centred in the square
        auto* image = go->AddComponent<Image>();
        image->SetSprite(SolidSprite(c.width, c.height, c.pixelsPerUnit));
        // Needs the sprite in place first: the size comes from it and goes to the RectTransform,
        // where SizeDelta is read next.
        image->SetNativeSize();
        Vector2 size = go->GetComponent<RectTransform>()->SizeDelta();
        float largest = std::max(size.x, size.y);
        float scale = largest <= 70 ? 1 : 70 / largest;
        EXPECT_FLOAT_EQ(c.expectedScale, scale) << c.width << "x" << c.height;
        go->GetTransform().SetLocalScale({scale, scale, scale});
        ExpectRect(c.expected, go->GetComponent<RectTransform>()->ScreenRect());
        DestroyImmediate(go);
    }
}

TEST_F(UIFixture, VerticalGroupStacksChildrenAndTheFitterGrowsTheContent) {
    RectTransform* content = Element("Content", nullptr, 0, 0, 300, 10);
    auto* group = content->GetGameObject().AddComponent<VerticalLayoutGroup>();
    group->SetPadding({5, 5, 10, 20});
    group->SetSpacing(4);
    group->SetChildAlignment(TextAnchor::UpperCenter);
    content->GetGameObject().AddComponent<ContentSizeFitter>()->SetFit(
        ContentSizeFitter::FitMode::Unconstrained, ContentSizeFitter::FitMode::PreferredSize);
    std::vector<RectTransform*> rows;
    // Widths of 100, 150 and 200 in a content 300 wide make the centring visible: (300 - 150) / 2
    // = 75 for the second row. The tops start at the padding of 10 and go up by 30 + 4.
    for (int i = 0; i < 3; ++i)
        rows.push_back(Element("Row" + std::to_string(i), &content->GetTransform(), 0, 0, 100 + 50 * i, 30));
    Element("Hidden", &content->GetTransform(), 0, 0, 100, 30)->GetGameObject().SetActive(false);

    LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    EXPECT_FLOAT_EQ(10 + 3 * 30 + 2 * 4 + 20, content->Size().y); // inactive children take no room
    ExpectRect({100, 10, 100, 30}, rows[0]->ScreenRect());
    ExpectRect({75, 44, 150, 30}, rows[1]->ScreenRect());
    ExpectRect({50, 78, 200, 30}, rows[2]->ScreenRect());
}

TEST_F(UIFixture, GridFillsRowsWithAsManyColumnsAsFit) {
    RectTransform* grid = Element("Grid", nullptr, 0, 0, 330, 500);
    auto* layout = grid->GetGameObject().AddComponent<GridLayoutGroup>();
    layout->SetCellSize({100, 80});
    layout->SetSpacing({15, 10});
    std::vector<RectTransform*> cells;
    // The cells start at 1 x 1, so the 100 x 80 checked below can come from the group alone.
    for (int i = 0; i < 7; ++i)
        cells.push_back(Element("Item" + std::to_string(i), &grid->GetTransform(), 0, 0, 1, 1));
    LayoutRebuilder::ForceRebuildLayoutImmediate(*grid);
    EXPECT_EQ(3, layout->Columns()); // 3 x 100 + 2 x 15 = 330: an exact fit keeps its column
    EXPECT_EQ(3, layout->Rows());
    ExpectRect({115, 0, 100, 80}, cells[1]->ScreenRect());
    ExpectRect({0, 180, 100, 80}, cells[6]->ScreenRect());
    // Two fixed columns leave the third unused though it would fit. Item 5 is then second in the
    // third row, at 2 x (80 + 10) = 180 down, and seven items take four rows.
    layout->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 2);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*grid);
    ExpectRect({115, 180, 100, 80}, cells[5]->ScreenRect());
    EXPECT_FLOAT_EQ(4 * 80 + 3 * 10, layout->PreferredSize().y);
}

// Layouts follow the frame, not the drawing: a list filled during a frame is laid out by the end of that
// frame with no draw and no input, and drawing it changes nothing.
TEST_F(UIFixture, LayoutIsRebuiltEveryFrameWhetherDrawnOrNot) {
    UISystem::Install(scene->Loop());
    RectTransform* content = Element("Content", nullptr, 0, 0, 300, 0);
    content->GetGameObject().AddComponent<VerticalLayoutGroup>();
    content->GetGameObject().AddComponent<ContentSizeFitter>()->SetFit(
        ContentSizeFitter::FitMode::Unconstrained, ContentSizeFitter::FitMode::PreferredSize);
    // This frame runs with the list still empty, so the rows come in after a layout has already
    // been done and the next frame must pick them up.
    scene->Loop().RunFrame();
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 4; ++i)
        rows.push_back(Element("Row" + std::to_string(i), &content->GetTransform(), 0, 0, 300, 50));
    scene->Loop().RunFrame();
    EXPECT_FLOAT_EQ(200, content->Size().y);
    ExpectRect({0, 150, 300, 50}, rows[3]->ScreenRect());
    UISystem::Uninstall(scene->Loop());
}

// What a rebuild works on is kept between rebuilds: every change of the tree since is taken in by the
// next one, and a group's enabled flag is read as it runs.
TEST_F(UIFixture, RebuildAllTakesInEveryChangeOfTheTreeSinceTheLast) {
    RectTransform* content = Element("Content", nullptr, 0, 0, 300, 0);
    auto* group = content->GetGameObject().AddComponent<VerticalLayoutGroup>();
    content->GetGameObject().AddComponent<ContentSizeFitter>()->SetFit(
        ContentSizeFitter::FitMode::Unconstrained, ContentSizeFitter::FitMode::PreferredSize);
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i)
        rows.push_back(Element("Row" + std::to_string(i), &content->GetTransform(), 0, 0, 300, 50));
    RectTransform* elsewhere = Element("Elsewhere", nullptr, 0, 600, 300, 50);
    LayoutRebuilder::RebuildAll();
    EXPECT_FLOAT_EQ(150, content->Size().y);

    struct Step {
        const char* change;
        std::function<void()> make;
        float height; // of the content, once rebuilt
        int row;      // a row whose place is checked
        float rowTop; // its top on screen, once rebuilt
    };
    RectTransform* added = nullptr;
    // The steps build on one another and must run in this order: the last uses the row that an
    // earlier one stored in added, and the heights count on the rows left so far. Once row 2 is
    // first and row 0 is out, the list is row 2, row 1: height 100, with row 1 at 50.
    const Step steps[] = {
        {"a row hidden", [&] { rows[1]->GetGameObject().SetActive(false); }, 100, 2, 50},
        {"shown again", [&] { rows[1]->GetGameObject().SetActive(true); }, 150, 2, 100},
        {"a row put first", [&] { rows[2]->GetTransform().SetAsFirstSibling(); }, 150, 2, 0},
        {"a row moved out", [&] { rows[0]->GetTransform().SetParent(&elsewhere->GetTransform(), false); },
         100, 1, 50},
        {"a row added", [&] { added = Element("Added", &content->GetTransform(), 0, 0, 300, 20); }, 120, 1,
         50},
        {"the group disabled, a row resized",
         [&] {
             // With the group off the larger row changes nothing: the content stays at 120 and row
             // 1 at 50. The next step catches up, 80 + 50 + 20 = 150.
             group->SetEnabled(false);
             rows[2]->SetSizeDelta({300, 80});
         },
         120, 1, 50},
        {"enabled again", [&] { group->SetEnabled(true); }, 150, 1, 80},
        {"a nested list with its own fitter",
         [&] {
             // The inner list must be sized before the outer one adds it up, within a single
             // rebuild: the added row grows from 20 to 70, and 80 + 50 + 70 = 200.
             auto* nested = added->GetGameObject().AddComponent<VerticalLayoutGroup>();
             nested->SetControlChildSize(false, false);
             added->GetGameObject().AddComponent<ContentSizeFitter>()->SetFit(
                 ContentSizeFitter::FitMode::Unconstrained, ContentSizeFitter::FitMode::PreferredSize);
             Element("Inner", &added->GetTransform(), 0, 0, 300, 70);
         },
         200, 1, 80},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        step.make();
        LayoutRebuilder::RebuildAll();
        EXPECT_FLOAT_EQ(step.height, content->Size().y);
        // The height is taken from the row itself, so this checks the row's place and width, not
        // its height.
        ExpectRect({0, step.rowTop, 300, rows[step.row]->Size().y}, rows[step.row]->ScreenRect());
    }
}
