// The hair palette and the custom colour dialog.
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/ColorPicker.h"
#include "game/core/ItemColor.h"
#include "game/dressup/DashboardColor.h"
#include "tests/game/dressup/DressUpFixture.h"

namespace {

using dressuptest::DressUpTest;
using engine::Color;
using Vestiary::DashboardColor;
using Vestiary::ItemColor;

constexpr Color Pink{1, 0.6f, 0.8f, 1};
constexpr Color Black{0.1f, 0.1f, 0.1f, 1};

// Fixture for the palette and the dialog together. Both act on the same doll through the shared
// picker, so a swatch click, a slider move or a dialog button shows up in the tint of the one worn
// hair piece.
class ColorTest : public DressUpTest {
protected:
    ColorTest() {
        // The hair goes on before anything else because HairTint reads the front hair model
        // without a null check, and the palette and dialog tests need a piece to tint.
        doll->UpdateItem(hair);
        content = engine::GameObject::Create("Content");
        // Three colours give three swatches. The last one, white here, becomes the custom swatch
        // with rgbPicture on it, so a colour appended to this list would move that role to index 3
        // and the tests' indexes with it.
        Picker().SetPalette({.colors = {Pink, Black, Color::White()},
                             .templateItemColor = engine::Template(
                                 "Swatch",
                                 [](engine::GameObject& root) {
                                     root.AddComponent<engine::RectTransform>();
                                     auto* swatch = root.AddComponent<ItemColor>();
                                     swatch->_image =
                                         root.AddComponent<engine::Image>()->AsRef<engine::Image>();
                                 }),
                             .spriteRGB = rgbPicture,
                             .content = content->GetTransform().AsRef(),
                             .model = doll->AsRef<Vestiary::ModelController>(),
                             .openCustomColor = [this] { ++dialogsOpened; }});
        dialog = MakeDialog();
    }

    // Wires the dialog by hand, with each part on a child object of its own. That separation
    // matters for image, the plain swatch, since tests read its active flag without the rest of
    // the dialog affecting it.
    DashboardColor* MakeDialog() {
        engine::GameObject* root = engine::GameObject::Create("DashboardColor");
        root->AddComponent<engine::RectTransform>();
        auto* popup = root->AddComponent<DashboardColor>();
        auto child = [root](const char* name) {
            auto* go = engine::GameObject::Create(name, &root->GetTransform());
            go->AddComponent<engine::RectTransform>();
            return go;
        };
        popup->_rectTransform = root->GetComponent<engine::RectTransform>()->AsRef<engine::RectTransform>();
        popup->_mask = child("Mask")->AddComponent<engine::Image>()->AsRef<engine::Image>();
        popup->_panel = child("Panel")->AddComponent<engine::CanvasGroup>()->AsRef<engine::CanvasGroup>();
        popup->slider_R = child("R")->AddComponent<engine::Slider>()->AsRef<engine::Slider>();
        popup->slider_G = child("G")->AddComponent<engine::Slider>()->AsRef<engine::Slider>();
        popup->slider_B = child("B")->AddComponent<engine::Slider>()->AsRef<engine::Slider>();
        popup->image = child("image")->AddComponent<engine::Image>()->AsRef<engine::Image>();
        popup->_imgPreview = child("_imgPreview")->AddComponent<engine::Image>()->AsRef<engine::Image>();
        return popup;
    }
    Color HairTint() const { return At(*doll, Vestiary::SLOT_ID::HAIR_FRONT)->GetColor(); }
    Vestiary::ItemModel* Hair() const { return At(*doll, Vestiary::SLOT_ID::HAIR_FRONT); }
    // OnValueChange is called by hand after all three values are in place, so the last colour the
    // dialog works out is the complete one and not a mix of old and new channels.
    void Sliders(float r, float g, float b) {
        dialog->slider_R->SetValue(r);
        dialog->slider_G->SetValue(g);
        dialog->slider_B->SetValue(b);
        dialog->OnValueChange();
    }
    std::vector<float> SliderValues() const {
        return {dialog->slider_R->Value(), dialog->slider_G->Value(), dialog->slider_B->Value()};
    }

    // The sprite has no texture behind it. The tests compare the pointer, so being a distinct
    // object is enough.
    engine::SpritePtr rgbPicture = std::make_shared<engine::Sprite>(nullptr, engine::Rect{0, 0, 1, 1}, 1.f);
    engine::GameObject* content = nullptr;
    DashboardColor* dialog = nullptr;
    // Counts calls of the palette's openCustomColor callback; the callback opens nothing, which
    // lets a test see the request apart from the dialog itself.
    int dialogsOpened = 0;
};

} // namespace

TEST_F(ColorTest, ThePaletteMakesASwatchPerColourAndTheLastOneOpensTheDialog) {
    const auto& swatches = Picker().ItemColors();
    ASSERT_EQ(3u, swatches.size());
    EXPECT_EQ(&content->GetTransform(), swatches[0]->GetTransform().Parent());
    EXPECT_FALSE(swatches[0]->_isColorGPR);
    EXPECT_TRUE(swatches[2]->_isColorGPR);
    EXPECT_EQ(rgbPicture, swatches[2]->_image->GetSprite());
    EXPECT_EQ(Pink, swatches[0]->_image->GetColor());

    swatches[0]->OnclickColor();
    EXPECT_EQ(Pink, Picker().SelectedColor());
    EXPECT_EQ(Pink, HairTint());
    EXPECT_FALSE(Picker().isRGB);
    EXPECT_EQ(0, dialogsOpened);

    // Pink is still selected from the click above, so an unchanged tint shows that the custom
    // swatch did not apply its own white.
    swatches[2]->OnclickColor();
    EXPECT_TRUE(Picker().isRGB);
    EXPECT_EQ(1, dialogsOpened);
    EXPECT_EQ(Pink, HairTint()) << "the custom swatch only opens the dialog";
}

TEST_F(ColorTest, FirstOpeningShowsWhiteAndConfirmingKeepsTheSliderColour) {
    dialog->SetData(Hair(), Picker().CustomColor()); // nothing custom yet this run
    EXPECT_EQ(Color::White(), HairTint());
    EXPECT_EQ((std::vector<float>{1, 1, 1}), SliderValues());
    // The plain swatch stands in for the hair in the preview, so it is hidden when SetData is
    // given a model.
    EXPECT_FALSE(dialog->image->GetGameObject().ActiveSelf());

    Sliders(0.2f, 0.4f, 0.6f);
    EXPECT_EQ((Color{0.2f, 0.4f, 0.6f, 1}), HairTint()) << "previewed live";
    dialog->OnclickBtnYes();
    EXPECT_EQ((Color{0.2f, 0.4f, 0.6f, 1}), Picker().CustomColor());
    EXPECT_EQ((Color{0.2f, 0.4f, 0.6f, 1}), Picker().SelectedColor());
}

// SetData gets no model here although the doll wears hair, which separates the preview target from
// what confirming recolours. The sliders are expected at 1, 1, 1 and not at the 1, 0.6, 0.8 of the
// Pink passed in.
TEST_F(ColorTest, WithoutHairOnlyThePlainSwatchIsTintedUntilConfirmed) {
    Picker().SetGameColor(Black);
    dialog->SetData(nullptr, Pink);
    EXPECT_TRUE(dialog->image->GetGameObject().ActiveSelf());
    EXPECT_EQ((std::vector<float>{1, 1, 1}), SliderValues());
    Sliders(0.5f, 1, 1);
    EXPECT_EQ((Color{0.5f, 1, 1, 1}), dialog->image->GetColor());
    // Black was applied through the picker before the dialog opened, so it proves that the slider
    // move did not reach the doll.
    EXPECT_EQ(Black, HairTint());
    dialog->OnclickBtnYes();
    EXPECT_EQ((Color{0.5f, 1, 1, 1}), HairTint()) << "confirming recolours the visible hair";
}

// Two colours compete here: Black is the selected one and Pink the custom one handed to the
// dialog. Cancelling after a preview of 0.9, 0.1, 0.1 has to bring back Black, and Black also
// replaces the custom colour.
TEST_F(ColorTest, CancellingPutsTheSelectedColourBackAndMakesItTheCustomOne) {
    Picker().SetGameColor(Black);
    dialog->SetData(Hair(), Pink);
    Sliders(0.9f, 0.1f, 0.1f);
    dialog->OnclickBtnNo();
    EXPECT_EQ(Black, HairTint());
    EXPECT_EQ(Black, Picker().CustomColor());
}
