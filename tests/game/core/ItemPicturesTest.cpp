#include "game/core/ItemPictures.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ProcessState.h"
#include "engine/render/Texture.h"

namespace {

engine::SpritePtr Picture() {
    std::vector<std::uint8_t> rgba(4 * 4 * 4, 255);
    return std::make_shared<engine::Sprite>(engine::Texture::FromRgba(4, 4, rgba), engine::Rect{0, 0, 4, 4},
                                            128.f);
}

// A picture is found again by its path for as long as something holds it, and only then: once let go, or
// in a new run, it is asked of the loader again; a load that failed is not remembered.
TEST(ItemPicturesTest, APictureIsFoundAgainOnlyWhileSomethingHoldsIt) {
    engine::ProcessState::ResetRun();
    int loads = 0;
    engine::SpritePtr next;
    auto load = [&] {
        ++loads;
        return next;
    };
    next = Picture();
    engine::SpritePtr held = Vestiary::HeldOrLoadedPicture("Pictures/Hat.svg", load);
    next.reset();
    EXPECT_EQ(Vestiary::HeldOrLoadedPicture("Pictures/Hat.svg", load), held);
    EXPECT_EQ(loads, 1);

    EXPECT_EQ(Vestiary::HeldOrLoadedPicture("Pictures/Other.svg", load), nullptr) << "a load that failed";
    next = Picture();
    EXPECT_EQ(Vestiary::HeldOrLoadedPicture("Pictures/Other.svg", load), next) << "asked again";
    EXPECT_EQ(loads, 3);

    held.reset();
    next = Picture();
    EXPECT_EQ(Vestiary::HeldOrLoadedPicture("Pictures/Hat.svg", load), next) << "let go";
    EXPECT_EQ(loads, 4);

    engine::SpritePtr kept = Vestiary::HeldOrLoadedPicture("Pictures/Hat.svg", load);
    engine::ProcessState::ResetRun();
    next = Picture();
    EXPECT_EQ(Vestiary::HeldOrLoadedPicture("Pictures/Hat.svg", load), next) << "a new run";
    EXPECT_EQ(loads, 5);
}

} // namespace
