// The custom avatar and background: previewed from a typed address, stored when bought, shown
// again at every start from the network or, when it is down, from the last good picture; a
// failed download never changes what the player bought.
#include "engine/core/LogCapture.h"
#include "engine/platform/Caching.h"
#include "engine/ui/Image.h"
#include "game/menu/ProfilePrices.h"
#include "tests/game/cases/CustomCaseFixture.h"

#include <optional>

namespace cases_test {
namespace {

class CustomLooksTest : public CustomCaseTest {
protected:
    template <typename T>
    static T* Make(const char* name) {
        return zv::GameObject::Create(name)->AddComponent<T>();
    }
    // The editor's avatar and background fields on images and fields of the test's own (the
    // profile screens own them in the game).
    void Wire() {
        box->avatarMenu = Make<zv::Image>("avatarMenu");
        box->avatarProfile = Make<zv::Image>("avatarProfile");
        box->avatarEditeCustomAvatar = Make<zv::Image>("avatarEditeCustomAvatar");
        box->bg = Make<zv::Image>("bg");
        box->bgSetting = Make<zv::Image>("bgSetting");
        box->linkAvatar = Make<zv::InputField>("linkAvatar");
        box->linkBg = Make<zv::InputField>("linkBg");
        box->loadCustomAvatar = Make<zv::Button>("loadCustomAvatar");
        box->buyCustomAvatar = Make<zv::Button>("buyCustomAvatar");
        box->loadCustomBg = Make<zv::Button>("loadCustomBg");
        box->buyCustomBg = Make<zv::Button>("buyCustomBg");
        box->errorTextAvatar = Make<zv::Text>("errorTextAvatar");
        box->errorTextBg = Make<zv::Text>("errorTextBg");
        for (const auto& b : {box->loadCustomAvatar, box->buyCustomAvatar, box->loadCustomBg, box->buyCustomBg})
            b->SetInteractable(false);
    }
    void OpenWired(const std::function<void(DataService&)>& profile = {}) {
        OpenMenu(profile);
        Wire();
    }
    // Types and previews an avatar address as the avatar setting screen does.
    void PreviewAvatar(const std::string& url) {
        box->linkAvatar->SetText(url);
        box->CheakedAvatarUrl();
        box->LoadAvatar();
        Land();
    }
    void PreviewBackground(const std::string& url) {
        box->linkBg->SetText(url);
        box->CheakedBgUrl();
        box->LoadBG();
        Land();
    }
    static int Width(const zv::Ref<zv::Image>& image) {
        return image && image->sprite() && image->sprite()->texture ? image->sprite()->texture->width() : 0;
    }
};

TEST_F(CustomLooksTest, APreviewOnlyShowsAndABuyNeedsAPreviewedPicture) {
    OpenWired();
    PreviewAvatar(server.Url("/page.html"));
    EXPECT_EQ(box->errorTextAvatar->text(), "По адресу не картинка PNG или JPEG");
    EXPECT_EQ(box->linkAvatar->text(), "");
    EXPECT_FALSE(box->buyCustomAvatar->interactable());
    zv::LogCapture log;
    EXPECT_FALSE(box->RenewalCustomAvatar());  // nothing was previewed: nothing is bought
    EXPECT_TRUE(log.Contains(zv::LogLevel::Error, "No picture was previewed"));
    EXPECT_EQ(zv::Prefs::GetString("urlAvatar"), "");

    PreviewAvatar(server.Url("/avatar.png"));
    EXPECT_EQ(box->errorTextAvatar->text(), "");
    EXPECT_TRUE(box->buyCustomAvatar->interactable());
    EXPECT_EQ(Width(box->avatarEditeCustomAvatar), 48);
    EXPECT_EQ(Width(box->avatarMenu), 0);  // a preview is not yet the player's avatar
    EXPECT_EQ(zv::Prefs::GetString("urlAvatar"), "");

    // An empty field turns loading and buying off.
    box->linkAvatar->SetText("");
    box->CheakedAvatarUrl();
    EXPECT_FALSE(box->loadCustomAvatar->interactable());
    EXPECT_FALSE(box->buyCustomAvatar->interactable());
}

TEST_F(CustomLooksTest, ABoughtLookIsStoredShownEverywhereAndComesAgainAtTheNextStart) {
    OpenWired();
    PreviewAvatar(server.Url("/avatar.png"));
    ASSERT_TRUE(box->RenewalCustomAvatar());
    EXPECT_EQ(zv::Prefs::GetString("urlAvatar"), server.Url("/avatar.png"));
    for (const auto& image : {box->avatarMenu, box->avatarProfile, box->avatarEditeCustomAvatar})
        EXPECT_EQ(Width(image), 48);
    PreviewBackground(server.Url("/background.png"));
    ASSERT_TRUE(box->RenewalCustomBG());
    EXPECT_EQ(zv::Prefs::GetString("urlBg"), server.Url("/background.png"));
    EXPECT_EQ(Width(box->bg), 54);
    Settle();

    Restart();
    OpenWired();
    box->RenewalStartCustomAvatar();
    box->RenewalStartCustomBG();
    Land();
    Settle();
    Land();
    EXPECT_EQ(Width(box->avatarMenu), 48);
    EXPECT_EQ(Width(box->bg), 54);
    EXPECT_EQ(box->errorTextAvatar->text(), "");
}

TEST_F(CustomLooksTest, WithTheServerDownTheLastGoodPictureShowsAndTheChoiceStays) {
    std::optional<zv::test::PictureServer> looks;
    looks.emplace();
    const std::string avatar = looks->Url("/avatar.png");
    const std::string background = looks->Url("/background.png");
    OpenWired([](DataService& d) {
        d.SelectAvatar(-5);
        d.SaveNow();
    });
    zv::Prefs::SetInt("IdBG", -5);
    PreviewAvatar(avatar);
    ASSERT_TRUE(box->RenewalCustomAvatar());
    PreviewBackground(background);
    ASSERT_TRUE(box->RenewalCustomBG());
    Land();
    Settle();

    looks.reset();  // the network is down from here on
    Restart();
    OpenWired();
    box->RenewalStartCustomAvatar();
    box->RenewalStartCustomBG();
    for (int i = 0; i < 3; ++i) {
        Settle();
        Land();
    }
    EXPECT_EQ(Width(box->avatarMenu), 48);
    EXPECT_EQ(Width(box->bg), 54);
    EXPECT_EQ(box->errorTextAvatar->text(), "Не удалось связаться с сайтом");
    // What the player bought is untouched.
    EXPECT_EQ(data->SelectedAvatar(), -5);
    EXPECT_EQ(zv::Prefs::GetInt("IdBG"), -5);
    EXPECT_EQ(zv::Prefs::GetString("urlAvatar"), avatar);
    EXPECT_EQ(zv::Prefs::GetString("urlBg"), background);

    // Without a last good picture the standard ones show, for this run only.
    std::filesystem::remove_all(zv::Caching::CachePath());
    Restart();
    OpenWired();
    box->RenewalStartCustomAvatar();
    box->RenewalStartCustomBG();
    for (int i = 0; i < 3; ++i) {
        Settle();
        Land();
    }
    EXPECT_EQ(box->avatarMenu->sprite(), hub->avatars[0]);
    EXPECT_EQ(box->bg->sprite(), hub->backGroundArray[0]);
    EXPECT_EQ(data->SelectedAvatar(), -5);
    EXPECT_EQ(zv::Prefs::GetInt("IdBG"), -5);
}

TEST_F(CustomLooksTest, TheProfilesBuyPaysOnlyForAPreviewedPictureAndShowsItOnTheProfilesPictures) {
    OpenMenu();  // the menu's own editor, behind the profile's seam
    box->linkAvatar = Make<zv::InputField>("linkAvatar");
    box->errorTextAvatar = Make<zv::Text>("errorTextAvatar");
    const std::int32_t gems = data->Gems();
    zv::LogCapture log;
    hub->BuyCustomAvatar();
    EXPECT_EQ(data->Gems(), gems);
    EXPECT_EQ(data->SelectedAvatar(), 0);
    EXPECT_TRUE(log.Contains(zv::LogLevel::Error, "No picture was previewed"));

    PreviewAvatar(server.Url("/avatar.png"));
    hub->BuyCustomAvatar();
    EXPECT_EQ(data->Gems(), gems - game::menu::kCustomAvatarPrice.amount);
    EXPECT_EQ(data->SelectedAvatar(), AllScript::kCustomPicture);
    EXPECT_EQ(Width(hub->avatarMainMenu), 48);
    EXPECT_EQ(Width(hub->avatarMenuProfile), 48);
    Land();
    EXPECT_EQ(Width(hub->avatarMainMenu), 48);  // the loader's own download agrees
}

}  // namespace
}  // namespace cases_test
