// The shop and the pass: their frames with the balances they show, and what each offers.
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/scenes/MenuBuilders.h"

namespace game::menu {
namespace {

using namespace widgets;

constexpr float kPillWidth = 250.0f;
constexpr float kPillGap = 60.0f;

// The balances along the top of a panel's body.
void Balances(const MenuContext& c, const PanelFrame& frame,
              std::initializer_list<std::pair<Name, std::shared_ptr<zv::Sprite>>> counters) {
    float x = 70.0f;
    for (const auto& [name, icon] : counters) {
        CounterPill(c, frame.body, name, icon, x, 40.0f, kPillWidth);
        x += kPillWidth + kPillGap;
    }
}

}  // namespace

void BuildShopPanels(const MenuContext& c, zv::Transform* canvas) {
    AllScript& hub = c.hub;
    const PanelFrame shop = MenuPanel(c, canvas, &AllScript::shop, "Магазин");
    Balances(c, shop,
             {{ZV_FIELD(hub, gemsMenuShop), c.art.Gem()},
              {ZV_FIELD(hub, coinsMenuShop), c.art.Coin()},
              {ZV_FIELD(hub, noAdsTicketsShop), c.art.Ticket()}});
    BuildShopOffers(c, shop);
    BuildPassLadder(c, MenuPanel(c, canvas, &AllScript::brawlPass, "Зорб Пасс"));
}

}  // namespace game::menu
