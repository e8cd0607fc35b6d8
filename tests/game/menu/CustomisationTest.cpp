// The profile's looks, pressed as a finger would: the nickname colour, the avatars, the
// backgrounds with their prices, and the custom avatar and background behind their seam.
#include "engine/core/LogCapture.h"
#include "game/cases/CustomDefaultBoxSeam.h"
#include "tests/game/menu/ProfileFixture.h"

namespace menu_test {
namespace {

using Assets::Scripts::CustomDefaultBoxSeam;
using Assets::Scripts::ICustomDefaultBox;

// Counts what the hub asks of the custom case editor.
struct FakeCustomBox : ICustomDefaultBox {
    int setAvatar = 0, setBackground = 0, showAvatar = 0, showBackground = 0;
    // The counter is raised before the comparison, so the answer is true from the first call on
    // and the hub sees a picture that was accepted.
    bool RenewalCustomAvatar() override { return ++setAvatar > 0; }
    bool RenewalCustomBG() override { return ++setBackground > 0; }
    // Showing a stored picture again has its own counter, so a restart of the menu can be told
    // from a purchase.
    void RenewalStartCustomAvatar() override { ++showAvatar; }
    void RenewalStartCustomBG() override { ++showBackground; }
};

class CustomisationTest : public ProfileTest {
protected:
    // The seam and the test share the box, which lets the test read the counters after the hub has
    // used it.
    std::shared_ptr<FakeCustomBox> InstallBox() {
        auto box = std::make_shared<FakeCustomBox>();
        CustomDefaultBoxSeam::Get().Install(box);
        return box;
    }
};

TEST_F(CustomisationTest, AColourSampleColoursTheNicknameAndIsRemembered) {
    OpenWith(0);
    ASSERT_TRUE(Tap("OpenProfileMenu"));
    ASSERT_TRUE(Tap("OpenSelectorColor"));
    EXPECT_EQ(TextOf(hub->selectorNicknameColorArray[4]), "Вимо");
    ASSERT_TRUE(Tap("NicknameChangeColor(4)"));
    // The expected colour is read from the sample itself, so the test holds for whatever palette
    // the menu has.
    const zv::Color chosen = hub->selectorNicknameColorArray[4]->color();
    EXPECT_EQ(zv::Prefs::GetInt("NicknameColorButtonID"), 4);
    EXPECT_FLOAT_EQ(zv::Prefs::GetFloat("NicknameColorR"), chosen.r);
    EXPECT_FLOAT_EQ(zv::Prefs::GetFloat("NicknameColorG"), chosen.g);
    EXPECT_FLOAT_EQ(zv::Prefs::GetFloat("NicknameColorB"), chosen.b);
    EXPECT_EQ(hub->menuNickname->color(), chosen);
    EXPECT_EQ(hub->profileName->color(), chosen);
    // Looks at all the buttons, because the one chosen before must also go back to the standard
    // picture.
    for (size_t i = 0; i < hub->selectorNicknameColorButtonArray.size(); ++i)
        EXPECT_EQ(hub->selectorNicknameColorButtonArray[i]->sprite(),
                  i == 4 ? hub->orangeButtonTex : hub->standartButtonTex)
            << i;
}

TEST_F(CustomisationTest, AChosenAvatarShowsInBothPlacesAndAStrayStoredOneShowsTheFirst) {
    OpenWith(0);
    ASSERT_TRUE(Tap("OpenProfileMenu"));
    ASSERT_TRUE(Tap("OpenSelectorIcon"));
    ASSERT_TRUE(Tap("SelectedAvatar(7)"));
    EXPECT_EQ(data->SelectedAvatar(), 7);
    EXPECT_EQ(hub->avatarMainMenu->sprite(), hub->avatars[7]);
    EXPECT_EQ(hub->avatarMenuProfile->sprite(), hub->avatars[7]);
    EXPECT_TRUE(hub->_avatarSelectedMarks[7]->activeSelf());

    // One index just past the end and one below zero. The data service stores both as given, and
    // the hub replaces them only when it picks a picture to show.
    for (const std::int32_t stray : {hub->avatars.size(), -2}) {
        zv::LogCapture log;
        data->SelectAvatar(stray);
        hub->RenewalSelectedAvatar();
        EXPECT_EQ(hub->avatarMainMenu->sprite(), hub->avatars[0]) << stray;
        EXPECT_TRUE(log.Contains(zv::LogLevel::Error, "is not in the list")) << stray;
        // Falling back to the first picture must not overwrite the stored choice.
        EXPECT_EQ(data->SelectedAvatar(), stray);
    }
}

// Price by id: the first and last for coins, the first and last for gems.
TEST(Backgrounds, EachCostsItsPriceOnceAndExactlyThePriceIsEnough) {
    // Ids 4 to 15 cost 520 coins and 16 to 31 cost 50 gems; each row starts with just that much,
    // so a correct purchase leaves both balances at 0.
    const struct {
        int id;
        std::int32_t gems, coins;  // exactly the price
    } kRows[] = {{4, 0, 520}, {15, 0, 520}, {16, 50, 0}, {31, 50, 0}};
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.id);
        // A fresh world for each row keeps balances and bought marks from carrying over to the
        // next.
        ProfileWorld world;
        world.OpenWith(row.gems, row.coins);
        world.hub->BuyBG(row.id);
        EXPECT_TRUE(world.BackgroundBought(row.id));
        EXPECT_EQ(world.data->Gems(), 0);
        EXPECT_EQ(world.data->Coins(), 0);
        EXPECT_EQ(zv::Prefs::GetInt("IdBG"), row.id);
        EXPECT_EQ(world.Ground(), world.hub->backGroundArray[row.id]);
        EXPECT_FALSE(world.PriceShown(row.id));
        EXPECT_FALSE(world.hub->bgIconAnim->activeSelf());
        EXPECT_FALSE(Shown("shopNotice"));
        EXPECT_EQ(world.SavedGems(), 0) << "the payment reaches the file at once";
        // Bought: choosing it again is free.
        world.hub->ChangeBG(0);
        // Both balances now cover a second payment, so a wrong charge would show as 50 gems or 480
        // coins.
        world.data->AddGems(100);
        world.data->AddCoins(1000);
        world.hub->BuyBG(row.id);
        EXPECT_EQ(world.data->Gems(), 100);
        EXPECT_EQ(world.data->Coins(), 1000);
        EXPECT_EQ(zv::Prefs::GetInt("IdBG"), row.id);
    }
}

TEST(Backgrounds, OneShortOfThePriceSpendsNothingAndShowsTheNotice) {
    // Each row is one short in the currency that counts (49 of 50 gems, 519 of 520 coins) and rich
    // in the other, which must not be taken instead.
    for (const auto& [id, gems, coins] : {std::tuple{16, 49, 10000}, std::tuple{15, 10000, 519}}) {
        SCOPED_TRACE(id);
        ProfileWorld world;
        world.OpenWith(gems, coins);
        world.hub->BuyBG(id);
        EXPECT_FALSE(world.BackgroundBought(id));
        EXPECT_EQ(world.data->Gems(), gems);
        EXPECT_EQ(world.data->Coins(), coins);
        EXPECT_TRUE(world.PriceShown(id));
        EXPECT_TRUE(Shown("shopNotice"));
        EXPECT_EQ(zv::Prefs::GetInt("IdBG"), 0);
        EXPECT_EQ(world.SavedGems(), gems);
    }
}

TEST_F(CustomisationTest, AFreeBackgroundNeverCostsAndALockedOneCannotBeChosen) {
    OpenWith(500, 5000);
    ASSERT_TRUE(Tap("OpenProfileMenu"));
    ASSERT_TRUE(Tap("OpenBackGround"));
    ASSERT_TRUE(Tap("ChangeBG(2)"));
    EXPECT_EQ(zv::Prefs::GetInt("IdBG"), 2);
    EXPECT_TRUE(hub->bgIconAnim->activeSelf());
    EXPECT_FALSE(Shown("backGround")) << "choosing closes the panel";
    // BuyBG on a free one is the same choice, never a purchase.
    hub->BuyBG(3);
    EXPECT_EQ(zv::Prefs::GetInt("IdBG"), 3);
    EXPECT_EQ(data->Coins(), 5000);
    // The bought mark is stored under id + 1, so BuyBG4 belongs to background 3.
    EXPECT_FALSE(zv::Prefs::HasKey("BuyBG4"));

    // Background 20 costs 50 gems and 500 are at hand, yet ChangeBG refuses it: it chooses among
    // what is free or bought and never pays.
    hub->ChangeBG(20);
    EXPECT_EQ(zv::Prefs::GetInt("IdBG"), 3);
    EXPECT_EQ(Ground(), hub->backGroundArray[3]);
    EXPECT_EQ(data->Gems(), 500);
}

TEST_F(CustomisationTest, TheStoredBackgroundAndItsPriceMarksShowAtTheNextStart) {
    // Stored before the menu opens, because the hub reads these values as it starts.
    zv::Prefs::SetInt("IdBG", 17);
    zv::Prefs::SetInt("BuyBG18", 1);
    // This key is background 5, bought but not chosen, so its price must go even though another
    // one is worn.
    zv::Prefs::SetInt("BuyBG6", 1);
    OpenWith(0);
    EXPECT_EQ(Ground(), hub->backGroundArray[17]);
    EXPECT_FALSE(hub->bgIconAnim->activeSelf());
    for (int id = 4; id < 32; ++id) EXPECT_EQ(PriceShown(id), id != 17 && id != 5) << id;
}

TEST_F(CustomisationTest, AStrayStoredBackgroundShowsTheFirstAndKeepsTheValue) {
    zv::Prefs::SetInt("IdBG", 40);
    // Captures from before the opening, since the error is logged while the menu starts.
    zv::LogCapture log;
    OpenWith(0);
    EXPECT_EQ(Ground(), hub->backGroundArray[0]);
    EXPECT_TRUE(hub->bgIconAnim->activeSelf());
    EXPECT_TRUE(log.Contains(zv::LogLevel::Error, "Background 40 is not in the list"));
    EXPECT_EQ(zv::Prefs::GetInt("IdBG"), 40);
}

TEST_F(CustomisationTest, WithoutAPreviewedPictureTheCustomButtonsLogAndTakeNothing) {
    // With 500 gems at hand, a refusal here cannot be for lack of money.
    OpenWith(500);
    zv::LogCapture log;
    // The profile's buttons open the popups, whose buy stays off until a picture was previewed.
    ASSERT_TRUE(Tap("OpenProfileMenu"));
    ASSERT_TRUE(Tap("OpenSelectorIcon"));
    ASSERT_TRUE(Tap("OpenSettingAvatar"));
    // Tap returns false because the button is off.
    EXPECT_FALSE(Tap("BuyCustomAvatar"));
    ASSERT_TRUE(Tap("CloseSettingAvatar"));
    ASSERT_TRUE(Tap("ClosedSelectorIcon"));
    ASSERT_TRUE(Tap("OpenBackGround"));
    ASSERT_TRUE(Tap("OpenSettingBg"));
    EXPECT_FALSE(Tap("BuyCustomBg"));
    // Called directly, past the buttons that are off, to check that the methods themselves also
    // refuse. Each logs once, which gives the count of 2.
    hub->BuyCustomAvatar();
    hub->BuyCustomBg();
    EXPECT_EQ(data->Gems(), 500);
    EXPECT_EQ(data->SelectedAvatar(), 0);
    EXPECT_EQ(zv::Prefs::GetInt("IdBG"), 0);
    EXPECT_EQ(log.Count("No picture was previewed from the address"), 2);
}

TEST_F(CustomisationTest, WithTheEditorTheCustomPicturesArePaidEachTimeAndShownAgainAtTheNextStart) {
    // 150 gems pay for exactly one custom avatar and one custom background together, so the next
    // attempt finds a balance of 0.
    OpenWith(150);
    const auto box = InstallBox();  // in place of the menu's own editor
    hub->BuyCustomAvatar();
    hub->BuyCustomBg();
    EXPECT_EQ(box->setAvatar, 1);
    EXPECT_EQ(box->setBackground, 1);
    EXPECT_EQ(data->Gems(), 0);
    EXPECT_EQ(data->SelectedAvatar(), AllScript::kCustomPicture);
    EXPECT_EQ(zv::Prefs::GetInt("IdBG"), AllScript::kCustomPicture);
    EXPECT_EQ(SavedGems(), 0);
    // Too poor now: the notice, and nothing asked of the editor.
    hub->BuyCustomAvatar();
    EXPECT_TRUE(Shown("shopNotice"));
    // Still 1: the price is checked before the editor is asked for a picture.
    EXPECT_EQ(box->setAvatar, 1);

    // Both stored choices are the custom picture by now, so a start asks the editor to show each
    // of them once.
    hub->InitializeStart();  // as the menu does when it starts again
    EXPECT_EQ(box->showAvatar, 1);
    EXPECT_EQ(box->showBackground, 1);
}

TEST_F(CustomisationTest, AStoredCustomChoiceWithoutAStoredAddressShowsTheFirstPicturesAndIsKept) {
    zv::Prefs::SetInt("IdBG", AllScript::kCustomPicture);
    // The avatar is selected in the preparation step, so the choice is already stored when the hub
    // starts and looks for its picture.
    Open([](DataService& d) {
        Registered(d);
        d.SelectAvatar(AllScript::kCustomPicture);
    });
    EXPECT_EQ(hub->avatarMainMenu->sprite(), hub->avatars[0]);
    EXPECT_EQ(Ground(), hub->backGroundArray[0]);
    // As with a stray index, only the display falls back to the first picture; the stored choice
    // stays as it was.
    EXPECT_EQ(data->SelectedAvatar(), AllScript::kCustomPicture);
    EXPECT_EQ(zv::Prefs::GetInt("IdBG"), AllScript::kCustomPicture);
}

}  // namespace
}  // namespace menu_test
