// The hub's skins: buying them in the skin shop and putting one on from a brawler's description.
#include "game/core/SceneRefs.h"
#include "game/menu/AllScript.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "game/core/DataService.h"
#include "game/core/GameServices.h"
#include "game/menu/Payment.h"
#include "game/menu/SkinOffers.h"

using Assets::Scripts::Services::DataService;
using game::menu::Currency;

namespace {

using game::Show;

bool IsBought(const SkinOffer& offer) {
    return zv::Prefs::GetInt(offer.key) == 1;
}

bool Owns(std::int32_t brawler, const char* caller) {
    const DataService* data = game::Profile(caller);
    if (data == nullptr) return false;
    const std::vector<bool>& owned = data->BrawlersArray();
    return brawler >= 0 && static_cast<size_t>(brawler) < owned.size() && owned[static_cast<size_t>(brawler)];
}

// The price and sold marks of one skin, as its key says.
void ShowMarks(const zv::Ref<zv::GameObject>& price, const zv::Ref<zv::GameObject>& sold, bool bought) {
    Show(price, !bought);
    Show(sold, bought);
}

// The purchase of a skin for `brawler` (who must be owned): its notice when it is refused,
// else the key set, the price paid and the gems shown. True when sold.
bool Sell(AllScript& hub, const SkinOffer& offer, bool bought, std::int32_t brawler, const char* caller) {
    if (bought) {
        Show(hub.skinNotice, true);
        return false;
    }
    if (!Owns(brawler, caller)) {
        Show(hub.haventBrawler, true);
        return false;
    }
    if (!game::menu::CanPay(Currency::Gems, offer.price, caller)) {
        hub.ShopNoticeSkins();
        return false;
    }
    // The mark goes to the store before the payment reaches the profile file.
    zv::Prefs::SetInt(offer.key, 1);
    game::menu::Pay(Currency::Gems, offer.price, caller);
    hub.RenewalGems();
    return true;
}

zv::Ref<zv::GameObject> At(const std::vector<zv::Ref<zv::GameObject>>& marks, size_t i) {
    return i < marks.size() ? marks[i] : zv::Ref<zv::GameObject>();
}

}  // namespace

void AllScript::CheckSkinButtonAvailable(std::int32_t idPressBrawler) {
    if (!buttonSkin) return;
    const SkinOffer* offer = SkinOfferOf(idPressBrawler);
    buttonSkin->SetInteractable(offer != nullptr && offer->brawler == idPressBrawler && IsBought(*offer));
}

void AllScript::changeTextureChooseSkin() {
    const SkinOffer* offer = SkinOfferOf(idBrawler);
    if (offer == nullptr) return;
    if (!IsBought(*offer)) {
        if (buttonSkinMenu) buttonSkinMenu->SetInteractable(false);
        return;
    }
    if (buttonSkinMenu) buttonSkinMenu->SetInteractable(true);
    // The other look: the skin on the brawler, the brawler on the skin.
    const std::int32_t other = idBrawler == offer->brawler ? offer->skin() : offer->brawler;
    if (nameChooseSkin) nameChooseSkin->SetText(GetBrawlerName(other));
    if (textureSkinChoose) textureSkinChoose->SetSprite(GetBrawlerSprite(other));
}

void AllScript::chooseSkin() {
    if (const SkinOffer* offer = SkinOfferOf(idBrawler))
        idBrawler = idBrawler == offer->brawler ? offer->skin() : offer->brawler;
    choiceBrawler();
    // The description and the chooser follow the look now worn.
    if (brawlerUIBrawlerDescription && brawlerUI.Contains(idBrawler))
        brawlerUIBrawlerDescription->SetSprite(brawlerUI[idBrawler]);
    changeTextureChooseSkin();
}

void AllScript::LearnNumberBrawler(std::int32_t id) {
    numberBrawler = id;
}

void AllScript::BuySkins(std::int32_t id) {
    if (id < 0 || static_cast<size_t>(id) >= kIndexedSkinOffers.size()) {
        zv::Log::Error("[AllScript::BuySkins] No skin {} on sale", id);
        return;
    }
    const SkinOffer& offer = kIndexedSkinOffers[static_cast<size_t>(id)];
    if (Sell(*this, offer, IsBought(offer), numberBrawler, "AllScript::BuySkins"))
        ShowMarks(At(priceSkins, static_cast<size_t>(id)), At(soldSkins, static_cast<size_t>(id)), true);
}

void AllScript::BuyRedMoscow() {
    const SkinOffer& offer = kRedMoscowOffer;
    // Any stored value but 0 counts as bought here, so an odd value never charges again.
    if (Sell(*this, offer, zv::Prefs::GetInt(offer.key) != 0, offer.brawler, "AllScript::BuyRedMoscow"))
        ShowMarks(priceSkin, soldSkin, true);
}

void AllScript::RenewalSkin() {
    for (size_t i = 0; i < kIndexedSkinOffers.size(); ++i)
        ShowMarks(At(priceSkins, i), At(soldSkins, i), IsBought(kIndexedSkinOffers[i]));
    ShowMarks(priceSkin, soldSkin, IsBought(kRedMoscowOffer));
}

void AllScript::ShopNoticeSkins() {
    Show(shopNoticeSkins, true);
}
