// The first start: the nickname panel for a new player, the first-start defaults, the rules of the
// three Authorization values, and the steps that must wait for the profile to load.
#include "engine/core/LogCapture.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/core/AddNickname.h"
#include "game/core/GameCore.h"
#include "game/core/GameServices.h"
#include "game/core/PreferenceArrays.h"
#include "game/menu/PromoCodeList.h"
#include "tests/game/menu/ProfileFixture.h"

namespace menu_test {
namespace {

namespace Events = Assets::Scripts::Services::AnalyticsEvents;

class FirstStartTest : public ProfileTest {
protected:
    AddNickname& First() { return *Find("AddNickname")->GetComponent<AddNickname>(); }
    void TypeName(const std::string& name) { First().inputName->SetText(name); }
};

TEST_F(FirstStartTest, ANewPlayerNamesHimselfAndStartsWithTheDefaults) {
    // What an earlier life of the installation left behind, which the defaults write over.
    zv::Prefs::SetInt("BuyBG17", 1);
    zv::Prefs::SetInt("BuyAmogus", 1);
    zv::Prefs::SetInt("MiniGame2BestScore", 40);
    zv::Prefs::SetInt("infoMiniGame4", 1);
    zv::Prefs::SetString("url3", "http://example.invalid/a.png");
    // Promo codes used in that earlier life: the first start lets each of them pay once more.
    const std::vector<std::string> usedCodes = PromoCodeList::Get().FirstStartKeys();
    ASSERT_EQ(usedCodes.size(), 7u);
    for (const std::string& key : usedCodes) zv::Prefs::SetInt(key, 1);
    Open();
    EXPECT_TRUE(Shown("addNickname"));
    EXPECT_FALSE(Shown("mainMenu"));
    EXPECT_EQ(Sent(Events::kFirstStart), 1);
    EXPECT_FALSE(Tap("SetName")) << "nothing typed: the button is off";

    TypeName("Зорбик");
    ASSERT_TRUE(Tap("SetName"));
    EXPECT_EQ(Sent(Events::kEnteringName), 1);
    EXPECT_FALSE(Shown("addNickname"));
    EXPECT_TRUE(Shown("firstCase"));
    EXPECT_EQ(data->Nickname(), "Зорбик");
    EXPECT_EQ(data->Authorization(), AddNickname::kRegistered);
    EXPECT_EQ(data->Gems(), 50);
    EXPECT_EQ(data->TotalNumberOfGems(), 50);
    EXPECT_EQ(data->Coins(), 0);
    EXPECT_TRUE(data->BrawlersArray()[9]);
    EXPECT_EQ(data->CurrentBrawler(), 9);
    EXPECT_EQ(data->TotalNumberOfFighters(), 1);
    EXPECT_EQ(data->ZorbPassLevel(), 0);
    for (const char* key : {"zorbPassPriseMassTake", "zorbPass2PriseMassTake"})
        EXPECT_EQ(PreferenceArrays::GetBoolArray(key), std::vector<bool>(20, false)) << key;
    for (const char* key :
         {"BuyBG17", "BuyAmogus", "MiniGame2BestScore", "infoMiniGame4", "IdBG", "Birthday"})
        EXPECT_EQ(zv::Prefs::GetInt(key, -1), 0) << key;
    for (const std::string& key : usedCodes) EXPECT_EQ(zv::Prefs::GetInt(key, -1), 0) << key;
    EXPECT_EQ(zv::Prefs::GetString("url3", "unset"), "");
    EXPECT_EQ(zv::Prefs::GetString("Music"), "true");
    EXPECT_FLOAT_EQ(zv::Prefs::GetFloat("NicknameColorR"), 255.0f);
    // The menu behind is filled with the new name.
    EXPECT_EQ(TextOf(hub->menuNickname), "Зорбик");
    EXPECT_EQ(TextOf(hub->selectorNicknameColorArray[0]), "Зорбик");
    EXPECT_EQ(TextOf(hub->gemsMainMenu), "50");
    // Written at once, registration included.
    const auto saved = Saved();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->Authorization, AddNickname::kRegistered);
    EXPECT_EQ(saved->Gems, 50);
    EXPECT_EQ(saved->Nickname, "Зорбик");
}

TEST_F(FirstStartTest, ASecondConfirmationPaysNothing) {
    Open();
    TypeName("Вимо");
    First().SetName();
    First().SetName();  // a double tap, or a stray call once registered
    EXPECT_EQ(data->Gems(), 50);
    EXPECT_EQ(data->TotalNumberOfGems(), 50);
    EXPECT_EQ(Sent(Events::kEnteringName), 1);
}

TEST_F(FirstStartTest, ANameOfSpacesIsANameButAnEmptyOneIsNot) {
    Open();
    TypeName("   ");
    EXPECT_TRUE(First().button->interactable());
    TypeName("");
    EXPECT_FALSE(First().button->interactable());
    First().SetName();
    EXPECT_EQ(data->Authorization(), 0);
    EXPECT_EQ(data->Gems(), 0);
}

// The older intermediate state goes through the nickname again, and the defaults are written anew.
TEST_F(FirstStartTest, AuthorizationOneIsTurnedIntoANewPlayerAndEverythingIsResetOnConfirming) {
    zv::Prefs::SetInt("BuyBG17", 1);
    Open([](DataService& d) {
        d.SetNickname("Старый");
        d.SetAuthorization(1);
        d.AddGems(30);
    });
    EXPECT_TRUE(Shown("addNickname"));
    EXPECT_EQ(Sent(Events::kFirstStart), 0);
    EXPECT_EQ(data->Authorization(), 0);
    TypeName("Новый");
    ASSERT_TRUE(Tap("SetName"));
    EXPECT_EQ(data->Gems(), 80);
    EXPECT_EQ(zv::Prefs::GetInt("BuyBG17"), 0);
    EXPECT_EQ(data->Authorization(), 2);
}

// Whatever the value, the services' initialisation is announced; only 0, 1 and 2 change the screen.
TEST(FirstStart, EveryStartAnnouncesTheServicesAndOnlyKnownValuesChangeTheScreen) {
    const struct {
        std::int32_t authorization;
        bool panel, menu;
    } kRows[] = {{0, true, false}, {1, true, false}, {2, false, true}, {7, false, true}};
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.authorization);
        ProfileWorld world;
        int raised = 0;
        GameCore::Instance()->OnServicesInitializationHandler.Add([&raised] { ++raised; });
        world.Open([&row](DataService& d) {
            Registered(d);
            d.SetAuthorization(row.authorization);
        });
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(Shown("addNickname"), row.panel);
        EXPECT_EQ(Shown("mainMenu"), row.menu);
        EXPECT_EQ(world.data->Authorization(), row.authorization == 1 ? 0 : row.authorization);
        EXPECT_EQ(zv::Prefs::HasKey("ShowFirstCase"), row.authorization == 2);
    }
}

// The main scene started on its own: the profile is read from its file on a worker while the
// menu is already built. A registered player never sees the panel, and is never reset.
TEST(FirstStart, AReturningPlayerNeverSeesThePanelWhileTheProfileIsRead) {
    game::test::TestWorld world;
    {
        game::EnsureServices();
        DataService* data = DataService::Instance();
        ASSERT_TRUE(world.engine().RunUntil([data] { return data->IsLoaded(); }, 60));
        Registered(*data);
        data->AddGems(70);
        data->SaveNow();
        world.Settle();
    }
    world.StartEngine();
    game::EnsureServices();
    AllScript* hub = game::BuildMainMenu();
    const DataService* data = DataService::Instance();
    bool panelSeen = false;
    for (int frame = 0; frame < 600 && !data->IsLoaded(); ++frame) {
        world.engine().RunFrames(1);
        const zv::GameObject* panel = zv::ObjectFinder::Find("addNickname", true);
        panelSeen = panelSeen || (panel != nullptr && panel->activeInHierarchy());
    }
    ASSERT_TRUE(data->IsLoaded());
    for (int frame = 0; frame < 5; ++frame) {
        world.engine().RunFrames(1);
        const zv::GameObject* panel = zv::ObjectFinder::Find("addNickname", true);
        panelSeen = panelSeen || (panel != nullptr && panel->activeInHierarchy());
    }
    EXPECT_FALSE(panelSeen);
    EXPECT_TRUE(hub->mainMenu->activeInHierarchy());
    EXPECT_EQ(data->Gems(), 70);
    EXPECT_EQ(data->Authorization(), 2);
}

// The older profile is taken over from its keys first; only then are the older account keys
// cleared, and the player is not a new one.
TEST(FirstStart, ALegacyPlayerIsTakenOverBeforeTheOlderKeysAreCleared) {
    game::test::TestWorld world;
    for (const auto& [key, value] : {std::pair{"Autorization", 2}, {"Age", 2}, {"Gems", 120}})
        zv::Prefs::SetInt(key, value);
    zv::Prefs::SetString("Nickname", "Старожил");
    zv::Prefs::SetString("email", "old@example.invalid");
    game::EnsureServices();
    AllScript* hub = game::BuildMainMenu();
    const DataService* data = DataService::Instance();
    ASSERT_TRUE(world.engine().RunUntil([data] { return data->IsLoaded(); }, 60));
    world.engine().RunFrames(2);
    EXPECT_EQ(data->Nickname(), "Старожил");
    EXPECT_EQ(data->Age(), 2);
    EXPECT_EQ(data->Gems(), 120);
    EXPECT_TRUE(hub->mainMenu->activeInHierarchy());
    EXPECT_FALSE(zv::ObjectFinder::Find("addNickname", true)->activeSelf());
    for (const char* gone : {"Nickname", "email", "password", "Autorization"})
        EXPECT_FALSE(zv::Prefs::HasKey(gone)) << gone;
    EXPECT_EQ(zv::Prefs::GetInt("Age", -1), 0);
}

// Without a profile (it never loads) the menu stays as built and nothing is reset or cleared.
TEST(FirstStart, AProfileThatNeverLoadsLeavesEverythingAlone) {
    game::test::TestWorld world;
    zv::Prefs::SetString("email", "old@example.invalid");
    zv::GameObject::Create("GameCore")->AddComponent<GameCore>();
    zv::LogCapture log;
    AllScript* hub = game::BuildMainMenu();
    world.engine().RunSeconds(game::kProfileWaitSeconds + 1.0);
    EXPECT_TRUE(hub->mainMenu->activeInHierarchy());
    EXPECT_FALSE(zv::ObjectFinder::Find("addNickname", true)->activeSelf());
    EXPECT_TRUE(zv::Prefs::HasKey("email"));
    EXPECT_TRUE(log.Contains(zv::LogLevel::Error, "[AddNickname::Start] The profile has not loaded"));
}

}  // namespace
}  // namespace menu_test
