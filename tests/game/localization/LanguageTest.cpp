#include "game/localization/Language.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "LocalizationFixture.h"
#include "engine/ui/Text.h"

namespace {

using namespace localizationtest;
using Vestiary::UserData;

class LanguageLabelTest : public LocalizationTest {
protected:
    void SetUp() override {
        LocalizationTest::SetUp();
        AddRegistry();
        AddLocalization(WriteTable("Small.json", SmallTable));
    }
    // A label object with its text element, showing text id.
    engine::Text* Label(int id, engine::GameObject* parent = nullptr) {
        engine::GameObject* go =
            engine::GameObject::Create("Label", parent ? &parent->GetTransform() : nullptr);
        engine::Text* text = go->AddComponent<engine::Text>();
        text->SetText("authored");
        go->AddComponent<Language>(id);
        return text;
    }
    // Switches the stored language and tells the labels, as a new language decision would.
    void Switch(bool russian) {
        UserData::IS_RUSIAN(russian);
        Localization::Instance()->ChangeLanguage(russian);
    }
};

TEST_F(LanguageLabelTest, LabelsFollowTheLanguageChangeInRegistrationOrder) {
    UserData::IS_RUSIAN(false);
    engine::Text* hello = Label(0);
    engine::Text* bye = nullptr;
    std::vector<std::string> seen; // what the labels show when a listener between them runs
    LanguageEvent::StartListening("change_lang", [&] { seen = {hello->GetText(), bye->GetText()}; });
    bye = Label(2);
    EXPECT_EQ(hello->GetText(), "Hello");
    EXPECT_EQ(bye->GetText(), "Bye");

    Switch(true);
    EXPECT_EQ(hello->GetText(), "Привет");
    EXPECT_EQ(bye->GetText(), "Пока");
    // The first label had been refreshed, the second not yet.
    EXPECT_EQ(seen, (std::vector<std::string>{"Привет", "Bye"}));
}

TEST_F(LanguageLabelTest, ALabelThatMissedABroadcastCatchesUpWhenShown) {
    UserData::IS_RUSIAN(false);
    engine::GameObject* panel = engine::GameObject::Create("Panel");
    engine::Text* text = Label(2, panel);
    panel->SetActive(false);
    Switch(true);
    EXPECT_EQ(text->GetText(), "Пока"); // an inactive label still listens
    UserData::IS_RUSIAN(false);         // stored without a broadcast
    panel->SetActive(true);
    EXPECT_EQ(text->GetText(), "Bye");
}

TEST_F(LanguageLabelTest, AnIdPastTheTableEmptiesTheLabel) {
    engine::Text* text = Label(3);
    EXPECT_EQ(text->GetText(), "");
}

TEST_F(LanguageLabelTest, ALabelWithoutItsTextsKeepsWhatItShows) {
    engine::Text* text = Label(0);
    EXPECT_EQ(text->GetText(), "Hello");
    // The text element is missing on this one: the broadcast passes it by.
    engine::GameObject::Create("Bare")->AddComponent<Language>(0);
    // Without the text table the label keeps its last text.
    engine::DestroyImmediate(engine::GameObject::Find("Localization"));
    UserData::IS_RUSIAN(true);
    LanguageEvent::TriggerEvent("change_lang");
    EXPECT_EQ(text->GetText(), "Hello");
}

TEST_F(LanguageLabelTest, DestroyedLabelsAreNotRefreshed) {
    UserData::IS_RUSIAN(false);
    engine::Text* survivor = Label(0);
    engine::Text* gone = Label(2);
    engine::DestroyImmediate(&gone->GetGameObject());
    // One destroyed by an earlier listener of the same broadcast.
    engine::Text* doomed = nullptr;
    LanguageEvent::StartListening("change_lang", [&] {
        if (doomed) engine::DestroyImmediate(&doomed->GetGameObject());
    });
    doomed = Label(2);
    Switch(true);
    EXPECT_EQ(survivor->GetText(), "Привет");
    EXPECT_TRUE(doomed->IsDestroyed());
    EXPECT_EQ(doomed->GetText(), "Bye");
}

} // namespace
