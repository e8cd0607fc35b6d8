// The custom avatar and background: previewed from a typed address, stored when bought, shown
// again at every start from the network or, when it is down, from the last good picture; a
// failed download never changes what the player bought.
#include "engine/core/LogCapture.h"
#include "engine/platform/Caching.h"
#include "engine/ui/Image.h"
#include "game/menu/ProfilePrices.h"
#include "tests/game/cases/CustomCaseFixture.h"

#include <optional>
#include <vector>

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
        for (const auto& b :
             {box->loadCustomAvatar, box->buyCustomAvatar, box->loadCustomBg, box->buyCustomBg})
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

// The popups the profile opens, driven by taps: one row per custom look.
struct LookCase {
    const char* selector;  // the profile's panel with the button
    const char* open;
    const char* popup;
    const char* link;
    const char* load;
    const char* buy;
    const char* error;
    const char* path;  // the good picture on the server
    int width;         // its width
    std::int32_t price;
};

const LookCase kLooks[] = {
    {"OpenSelectorIcon", "OpenSettingAvatar", "settingAvatar", "linkAvatar", "LoadAvatar", "BuyCustomAvatar",
     "errorTextAvatar", "/avatar.png", 48, game::menu::kCustomAvatarPrice.amount},
    {"OpenBackGround", "OpenSettingBg", "settingBg", "linkBg", "LoadBG", "BuyCustomBg", "errorTextBg",
     "/background.png", 54, game::menu::kCustomBackgroundPrice.amount},
};

class CustomLookPopupsTest : public CustomLooksTest {
protected:
    // The look's popup, from the main menu through the profile.
    void OpenPopup(const LookCase& look) {
        ASSERT_TRUE(Tap("OpenProfileMenu"));
        ASSERT_TRUE(Tap(look.selector));
        ASSERT_TRUE(Tap(look.open));
        ASSERT_TRUE(Shown(look.popup));
    }
    void TypeAndLoad(const LookCase& look, const std::string& url) {
        Find(look.link)->GetComponent<zv::InputField>()->SetText("");  // the finger erases first
        ASSERT_TRUE(Type(look.link, url));
        ASSERT_TRUE(Tap(look.load));
        Land();
    }
    // Previews the look's good picture in its popup, buys it, and finds it chosen and shown, also
    // at the next start.
    void BuyAndRestart(const LookCase& look) {
        OpenMenu();
        const std::int32_t gems = data->Gems();
        OpenPopup(look);
        EXPECT_FALSE(Tap(look.buy));  // nothing previewed yet
        TypeAndLoad(look, server.Url(look.path));
        EXPECT_EQ(TextOf(look.error), "");
        ASSERT_TRUE(Tap(look.buy));
        EXPECT_FALSE(Shown(look.popup));
        EXPECT_EQ(data->Gems(), gems - look.price);
        EXPECT_EQ(Chosen(look), AllScript::kCustomPicture);
        EXPECT_EQ(ShownWidth(look), look.width);
        Land();
        Settle();

        Restart();
        Open();  // the player as stored
        for (int i = 0; i < 3; ++i) {
            Settle();
            Land();
        }
        EXPECT_EQ(data->Gems(), gems - look.price);
        EXPECT_EQ(Chosen(look), AllScript::kCustomPicture);
        EXPECT_EQ(ShownWidth(look), look.width);
    }
    struct Refusal {
        std::string url;
        const char* text;
    };
    // Each refused address after a good preview: its error, the field cleared, the buy off, and
    // nothing paid or chosen even when the hub is asked directly.
    void Refuse(const LookCase& look, const std::vector<Refusal>& refusals) {
        OpenMenu();
        const std::int32_t gems = data->Gems();
        OpenPopup(look);
        for (const Refusal& refusal : refusals) {
            SCOPED_TRACE(refusal.url);
            TypeAndLoad(look, server.Url(look.path));
            ASSERT_TRUE(On(look.buy));
            TypeAndLoad(look, refusal.url);
            EXPECT_EQ(TextOf(look.error), refusal.text);
            EXPECT_EQ(FieldText(look.link), "");
            EXPECT_FALSE(On(look.buy));
            look.price == game::menu::kCustomAvatarPrice.amount ? hub->BuyCustomAvatar() : hub->BuyCustomBg();
            EXPECT_EQ(data->Gems(), gems);
            EXPECT_EQ(Chosen(look), 0);
        }
    }
    static bool On(const std::string& button) {
        const zv::GameObject* o = Find(button);
        const auto* b = o != nullptr ? o->GetComponent<zv::Button>() : nullptr;
        return b != nullptr && b->interactable();
    }
    // The custom look's stored choice: the selected avatar, or the stored background.
    std::int32_t Chosen(const LookCase& look) const {
        return look.price == game::menu::kCustomAvatarPrice.amount ? data->SelectedAvatar()
                                                                   : zv::Prefs::GetInt("IdBG");
    }
    int ShownWidth(const LookCase& look) const {
        return Width(look.price == game::menu::kCustomAvatarPrice.amount ? hub->avatarMainMenu
                                                                         : hub->backGroundImage);
    }
};

TEST_F(CustomLookPopupsTest, APreviewedAvatarIsBoughtFromThePopupShownAndKeptOverARestart) {
    BuyAndRestart(kLooks[0]);
}

TEST_F(CustomLookPopupsTest, APreviewedBackgroundIsBoughtFromThePopupShownAndKeptOverARestart) {
    BuyAndRestart(kLooks[1]);
}

TEST_F(CustomLookPopupsTest, ARefusedAvatarShowsItsErrorTurnsTheBuyOffAndTakesNothing) {
    Refuse(kLooks[0], {{"file:///etc/hostname", "Адрес должен начинаться с http:// или https://"},
                       {server.Url("/claims-4097.png"), "Картинка больше 4096 × 4096 точек"}});
    EXPECT_EQ(zv::Prefs::GetString("urlAvatar"), "");
}

TEST_F(CustomLookPopupsTest, ARefusedBackgroundShowsItsErrorTurnsTheBuyOffAndTakesNothing) {
    Refuse(kLooks[1], {{server.Url("/wide.png"), "Картинка больше 4096 × 4096 точек"},
                       {server.Url("/huge-chunked"), "Файл больше 16 МБ"}});
    EXPECT_EQ(zv::Prefs::GetString("urlBg"), "");
}

TEST_F(CustomLookPopupsTest, EscClosesThePopupAndTheProfilePanelStays) {
    OpenMenu();
    OpenPopup(kLooks[0]);
    zv::test::Key(engine(), zv::KeyCode::Escape);
    EXPECT_FALSE(Shown("settingAvatar"));
    EXPECT_TRUE(Shown("selectorIcon"));
}

}  // namespace
}  // namespace cases_test
