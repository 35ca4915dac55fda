/*
 * Drives a slider with pointer events and direct calls, then checks its value and where its handle
 * lands. SetUp builds the track, slide area and handle and adds a listener that records the values
 * it is told of. The tests compare that record with the slider's own state, so a missing or extra
 * notification shows up.
 */
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {

// A 400-wide slider at (100, 100) whose handle moves inside a slide area that fills it.
class SliderTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        Image* track = Panel("Slider", nullptr, 100, 100, 400, 40);
        slider = track->GetGameObject().AddComponent<Slider>();
        auto* area =
            GameObject::Create("Handle Slide Area", &track->GetTransform())->AddComponent<RectTransform>();
        area->Stretch();
        handle = GameObject::Create("Handle", &area->GetTransform())->AddComponent<RectTransform>();
        handle->SetSizeDelta({20, 0});
        // Both anchors sit on the area's left edge and span its height, so the size delta gives a
        // width of 20 and a height equal to the area's.
        handle->SetAnchors({0, 0}, {0, 1});
        slider->SetHandleRect(handle);
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
    }

    Slider* slider = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> values;
};

} // namespace

TEST_F(SliderTest, PressAndDragSetTheValueAlongTheTrack) {
    // (200 - 100) / 400 = 0.25: the press alone sets the value, before any move.
    Send({InputEvent::PointerDown({200, 120})});
    EXPECT_FLOAT_EQ(0.25f, slider->Value());
    Send({InputEvent::PointerMove({203, 120})}); // no threshold for a slider
    EXPECT_NEAR(0.2575f, slider->Value(), 1e-4f);
    // x = 900 is past the track's end at 500, so the value stops at 1. The release at the same
    // point adds no fourth notification.
    Send({InputEvent::PointerMove({900, 500}), InputEvent::PointerUp({900, 500})});
    EXPECT_FLOAT_EQ(1, slider->Value());
    ExpectRect({490, 100, 20, 40}, handle->ScreenRect()); // the handle follows the value
    EXPECT_EQ(3u, values.size());
}

TEST_F(SliderTest, RangeAndWholeNumbersShapeTheValue) {
    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    // (262 - 100) / 400 * 10 = 4.05, which whole numbers turn into 4.
    Tap({262, 120}); // 40.5 % of the way
    EXPECT_FLOAT_EQ(4, slider->Value());
    slider->SetValue(42);
    EXPECT_FLOAT_EQ(10, slider->Value());
    slider->SetValueWithoutNotify(3);
    EXPECT_FLOAT_EQ(0.3f, slider->NormalizedValue());
    // The listener gets the shaped values, 10 rather than 42, and hears nothing of the silent 3.
    EXPECT_EQ((std::vector<float>{4, 10}), values);
}
