/*
 * Follows one toast from ShowToast until it destroys itself, reading its scale, height and alpha
 * at chosen moments. Shown for 2 s, it is still opaque at 1 s, invisible just past 1.5 s and
 * destroyed just past 2 s.
 */
#include "game/widgets/Toast.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/game/widgets/WidgetFixture.h"

namespace {

class ToastTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        rect = Element("Toast");
        rect->SetAnchoredPosition({0, 40});
        toast = rect->GetGameObject().AddComponent<Toast>();
        group = rect->GetGameObject().AddComponent<engine::CanvasGroup>();
        text = Element("Text", &rect->GetTransform())->GetGameObject().AddComponent<engine::Text>();
        toast->_canvasGroup = group->AsRef<engine::CanvasGroup>();
        toast->_text = text->AsRef<engine::Text>();
        // Turns false once the object is destroyed. The raw pointers beside it do not, so after
        // the end only this may be asked.
        object = rect->GetGameObject().AsRef();
    }

    float Scale() const { return rect->GetTransform().LocalScale().x; }

    engine::RectTransform* rect = nullptr;
    Toast* toast = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Text* text = nullptr;
    engine::Ref<engine::GameObject> object;
};

} // namespace

TEST_F(ToastTest, PopsRisesFadesAndIsGoneAfterItsTimeEvenWithGameTimeStopped) {
    engine::Time::SetTimeScale(0); // toasts run on real time, over a paused game too
    toast->ShowToast("Saved!", 300, 2);
    EXPECT_EQ("Saved!", text->GetText());
    EXPECT_FLOAT_EQ(2, toast->_duration);

    Run(0.25);
    // The pop overshoots to about 1.3 before it settles at 1.
    EXPECT_NEAR(1.3f, Scale(), 0.01f);
    Run(0.75); // 1 s
    EXPECT_FLOAT_EQ(1, group->Alpha()) << "fading starts 1 s before the end";
    // The toast starts at 40, so it must have climbed more than half of the 300 passed in.
    EXPECT_GT(rect->AnchoredPosition().y, 40 + 150);
    Run(0.25);
    EXPECT_GT(group->Alpha(), 0);
    EXPECT_LT(group->Alpha(), 1);
    Run(0.27); // just past 1.5 s
    EXPECT_FLOAT_EQ(0, group->Alpha());
    EXPECT_NEAR(1, Scale(), 0.01f);
    ASSERT_TRUE(object);
    Run(0.5); // just past 2 s
    EXPECT_FALSE(object) << "the toast removes itself";
}

TEST_F(ToastTest, ATimeUnderASecondFadesAtOnceAndStillEndsOnTime) {
    toast->ShowToast("Hi", 100, 0.5f);
    // One second before the end of a 0.5 s toast lies before its start, so the fade is already
    // under way here.
    Run(0.25);
    EXPECT_LT(group->Alpha(), 1);
    Run(0.27);
    EXPECT_FALSE(object);
    EXPECT_TRUE(problems.empty());
}
