// The hub's profile looks: the nickname colour, the avatar and the menu background, free or bought.
#include "game/core/SceneRefs.h"
#include "game/menu/AllScript.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "game/cases/CustomDefaultBoxSeam.h"
#include "game/core/DataService.h"
#include "game/core/GameServices.h"
#include "game/menu/ProfilePrices.h"

#include <functional>
#include <string>

using Assets::Scripts::CustomDefaultBoxSeam;
using Assets::Scripts::ICustomDefaultBox;
using Assets::Scripts::Services::DataService;
using game::menu::kFreeBackgrounds;

namespace {

// These keys name values already stored on the player's device; renaming one would make the saved
// choice unreachable.
constexpr const char* kColorButtonKey = "NicknameColorButtonID";
// The order is red, green, blue: NicknameChangeColor writes the components by position.
constexpr const char* kColorKeys[] = {"NicknameColorR", "NicknameColorG", "NicknameColorB"};
constexpr const char* kBackgroundKey = "IdBG";

// A custom picture, set up by the custom case editor from the address the player entered and
// paid each time: false, with nothing paid, without the editor (logged), without the gems (the
// notice) or without a previewed picture (the editor logs it).
// `choose` stores the choice before the payment is written.
bool BuyCustomPicture(AllScript& hub, bool (ICustomDefaultBox::*setUp)(), game::menu::Price price,
                      const std::function<void()>& choose, const char* caller) {
    // The steps run from the cheapest refusal to the payment. The funds are tested before setUp,
    // so a player who cannot pay does not get the picture set up, and setUp runs before Pay, so a
    // failed picture costs nothing. The avatar and the background differ only in the setUp method,
    // the price and `choose`.
    ICustomDefaultBox* box = CustomDefaultBoxSeam::Get().Box(caller);
    if (box == nullptr) return false;
    if (!game::menu::CanPay(price, caller)) {
        hub.ShopNotice();
        return false;
    }
    if (!(box->*setUp)()) return false;  // no picture to buy: nothing is paid
    choose();
    game::menu::Pay(price, caller);
    hub.RenewalGems();
    return true;
}

using game::Show;

// Only the value 1, which BuyBG writes, counts as bought. Free backgrounds have no need of a mark,
// so callers compare the id with kFreeBackgrounds first.
bool IsBought(std::int32_t background) {
    return zv::Prefs::GetInt(game::menu::BackgroundBoughtKey(background)) == 1;
}

// Shows the mark of the tile `selected` (none for -1) and hides the others.
void MarkSelected(const std::vector<zv::Ref<zv::GameObject>>& marks, std::int32_t selected) {
    // Positions start at 0, so a selected value of -1 equals none of them and every mark is
    // hidden.
    for (size_t i = 0; i < marks.size(); ++i) Show(marks[i], static_cast<std::int32_t>(i) == selected);
}

}  // namespace

// ---- nickname colour ----

void AllScript::NicknameChangeColor(std::int32_t id) {
    // The id must be inside the sample list and the sample itself must be present, since its
    // colour is read below.
    if (id < 0 || static_cast<size_t>(id) >= selectorNicknameColorArray.size() ||
        !selectorNicknameColorArray[static_cast<size_t>(id)]) {
        zv::Log::Error("[AllScript::NicknameChangeColor] No colour sample {}", id);
        return;
    }
    // Opacity is forced to full, so a translucent sample still gives solid text. Only the three
    // colour components are stored, not the alpha.
    color = selectorNicknameColorArray[static_cast<size_t>(id)]->color().WithAlpha(1.0f);
    // Must be stored before the next call, which reads the selected button back from the
    // preferences.
    zv::Prefs::SetInt(kColorButtonKey, id);
    RenewalSelectColorNickname();
    zv::Prefs::SetFloat(kColorKeys[0], color.r);
    zv::Prefs::SetFloat(kColorKeys[1], color.g);
    zv::Prefs::SetFloat(kColorKeys[2], color.b);
    for (const zv::Ref<zv::Text>& text : {profileName, menuNickname})
        if (text) text->SetColor(color);
}

void AllScript::RenewalSelectColorNickname() {
    const std::int32_t selected = zv::Prefs::GetInt(kColorButtonKey);
    for (size_t i = 0; i < selectorNicknameColorButtonArray.size(); ++i)
        if (zv::Image* button = selectorNicknameColorButtonArray[i].Get())
            button->SetSprite(static_cast<std::int32_t>(i) == selected ? orangeButtonTex : standartButtonTex);
}

// ---- avatar ----

void AllScript::SelectedAvatar(std::int32_t id) {
    // The choice goes to the profile first, because RenewalSelectedAvatar takes what it draws from
    // there.
    DataService* data = game::Profile("AllScript::SelectedAvatar");
    if (data == nullptr) return;
    data->SelectAvatar(id);
    RenewalSelectedAvatar();
}

void AllScript::RenewalSelectedAvatar() {
    const DataService* data = game::Profile("AllScript::RenewalSelectedAvatar");
    // An empty list ends the method here, which is what makes falling back to avatar 0 possible
    // further down.
    if (data == nullptr || avatars.empty()) return;
    std::int32_t shown = data->SelectedAvatar();
    if (shown == kCustomPicture) {
        // With the editor present the custom picture is left to it and no tile is marked. Without
        // it the code goes on to draw avatar 0.
        if (auto* box = CustomDefaultBoxSeam::Get().Box("AllScript::RenewalSelectedAvatar")) {
            MarkSelected(_avatarSelectedMarks, -1);
            box->RenewalStartCustomAvatar();
            return;
        }
        shown = 0;  // for this run only: the stored choice stays
    } else if (shown < 0 || shown >= avatars.size()) {
        zv::Log::Error("[AllScript::RenewalSelectedAvatar] Avatar {} is not in the list: avatar 0 is shown",
                       shown);
        shown = 0;
    }
    for (const zv::Ref<zv::Image>& image : {avatarMainMenu, avatarMenuProfile})
        if (image) image->SetSprite(avatars[shown]);
    MarkSelected(_avatarSelectedMarks, shown);
}

void AllScript::BuyCustomAvatar() {
    const auto choose = [] {
        // The stored kCustomPicture takes the place of a tile number; RenewalSelectedAvatar
        // recognises it and asks the editor for the picture instead of indexing the list.
        if (DataService* data = game::Profile("AllScript::BuyCustomAvatar"))
            data->SelectAvatar(kCustomPicture);
    };
    if (BuyCustomPicture(*this, &ICustomDefaultBox::RenewalCustomAvatar, game::menu::kCustomAvatarPrice,
                         choose, "AllScript::BuyCustomAvatar"))
        MarkSelected(_avatarSelectedMarks, -1);
}

// ---- background ----

void AllScript::ChangeBG(std::int32_t id) {
    if (id < 0 || id >= backGroundArray.size()) {
        zv::Log::Error("[AllScript::ChangeBG] Background {} is not in the list", id);
        return;
    }
    // A background that is not bought is refused silently, without a notice or a log entry. Buying
    // goes through BuyBG, which returns here once the mark is stored.
    if (id >= kFreeBackgrounds && !IsBought(id)) return;
    // The animated icon accompanies the free backgrounds only; RenewalBG applies the same rule, so
    // the two must change together.
    Show(bgIconAnim, id < kFreeBackgrounds);
    zv::Prefs::SetInt(kBackgroundKey, id);
    if (backGroundImage) backGroundImage->SetSprite(backGroundArray[id]);
    MarkSelected(_bgSelectedMarks, id);
    ClosedBackGround();
}

void AllScript::BuyBG(std::int32_t id) {
    if (id < 0 || id >= backGroundArray.size()) {
        zv::Log::Error("[AllScript::BuyBG] Background {} is not in the list", id);
        return;
    }
    // A tile that is free or already bought is simply selected, so pressing it again never costs
    // anything.
    if (id < kFreeBackgrounds || IsBought(id)) {
        ChangeBG(id);
        return;
    }
    const game::menu::Price price = game::menu::BackgroundPrice(id);
    if (!game::menu::CanPay(price, "AllScript::BuyBG")) {
        ShopNotice();
        return;
    }
    // The mark goes to the store before the payment reaches the profile file.
    zv::Prefs::SetInt(game::menu::BackgroundBoughtKey(id), 1);
    game::menu::Pay(price, "AllScript::BuyBG");
    if (static_cast<size_t>(id) < priceBG.size()) Show(priceBG[static_cast<size_t>(id)], false);
    // Works only after the bought mark has been written, because ChangeBG tests IsBought and would
    // otherwise turn back without selecting the background just paid for.
    ChangeBG(id);
    RenewalCoins();
    RenewalGems();
}

// Restores the stored background and the price labels without writing to the preferences. The
// stored value is either kCustomPicture or a position in backGroundArray; anything else falls back
// to 0.
void AllScript::RenewalBG() {
    std::int32_t id = zv::Prefs::GetInt(kBackgroundKey);
    if (id == kCustomPicture) {
        if (auto* box = CustomDefaultBoxSeam::Get().Box("AllScript::RenewalBG")) {
            MarkSelected(_bgSelectedMarks, -1);
            box->RenewalStartCustomBG();
        } else {
            // Replacing the id also lets the condition further down pass, so background 0 is drawn
            // in place of the custom picture.
            id = 0;  // for this run only: the stored choice stays
        }
    } else if (id < 0 || id >= backGroundArray.size()) {
        zv::Log::Error("[AllScript::RenewalBG] Background {} is not in the list: background 0 is shown", id);
        id = 0;
    }
    // If id is still kCustomPicture here, the editor has been asked to draw it and the list must
    // not be indexed. The test for an empty list protects the fallback to 0.
    if (id != kCustomPicture && !backGroundArray.empty()) {
        if (backGroundImage) backGroundImage->SetSprite(backGroundArray[id]);
        Show(bgIconAnim, id < kFreeBackgrounds);
        MarkSelected(_bgSelectedMarks, id);
    }
    // Starts at the first paid background, so labels at the free positions are not touched. A
    // label disappears once its background's bought mark is stored.
    for (size_t j = kFreeBackgrounds; j < priceBG.size(); ++j)
        Show(priceBG[j], !IsBought(static_cast<std::int32_t>(j)));
}

void AllScript::BuyCustomBg() {
    // Unlike the avatar, which is kept in the profile, the background choice lives in the
    // preferences, under the key that ChangeBG writes and RenewalBG reads.
    const auto choose = [] { zv::Prefs::SetInt(kBackgroundKey, kCustomPicture); };
    if (BuyCustomPicture(*this, &ICustomDefaultBox::RenewalCustomBG, game::menu::kCustomBackgroundPrice,
                         choose, "AllScript::BuyCustomBg"))
        MarkSelected(_bgSelectedMarks, -1);
}
