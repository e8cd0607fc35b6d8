// The shop, the skins and the pass: their frames with the balances they show.
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/scenes/MenuBuilders.h"

namespace game::menu {
namespace {

constexpr float kPillWidth = 250.0f;
constexpr float kPillGap = 60.0f;

// The balances along the top of a panel's body.
void Balances(const MenuContext& c, const PanelFrame& frame,
              std::initializer_list<std::pair<zv::Ref<zv::Text>*, const char*>> counters,
              std::initializer_list<std::shared_ptr<zv::Sprite>> icons) {
    float x = 70.0f;
    auto icon = icons.begin();
    for (const auto& [field, name] : counters) {
        *field = CounterPill(c, frame.body, name, *icon++, x, 40.0f, kPillWidth);
        x += kPillWidth + kPillGap;
    }
}

}  // namespace

void BuildShopPanels(const MenuContext& c, zv::Transform* canvas) {
    AllScript& hub = c.hub;
    const PanelFrame shop =
        MakePanelFrame(c, canvas, "shop", "Магазин", "ClosedShop", &AllScript::ClosedShop);
    Balances(c, shop,
             {{&hub.gemsMenuShop, "gemsMenuShop"},
              {&hub.coinsMenuShop, "coinsMenuShop"},
              {&hub.noAdsTicketsShop, "noAdsTicketsShop"}},
             {c.kit.Gem(), c.kit.Coin(), c.kit.Ticket()});
    hub.shop = shop.root;
    const PanelFrame skins =
        MakePanelFrame(c, canvas, "skins", "Скины", "BackToMainMenu", &AllScript::BackToMainMenu);
    Balances(c, skins, {{&hub.gemsMenuSkins, "gemsMenuSkins"}, {&hub.coinsMenuSkins, "coinsMenuSkins"}},
             {c.kit.Gem(), c.kit.Coin()});
    hub.skins = skins.root;
    hub.brawlPass =
        MakePanelFrame(c, canvas, "brawlPass", "Зорб Пасс", "ClosedZorbPass", &AllScript::ClosedZorbPass)
            .root;
}

}  // namespace game::menu
