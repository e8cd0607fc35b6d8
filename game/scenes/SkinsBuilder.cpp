// The skin shop (a card per skin, with its price or its sold mark) and the skin chooser over a
// brawler's description.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/art/Palette.h"
#include "game/menu/SkinOffers.h"
#include "game/scenes/MenuBuilders.h"

namespace game::menu {
namespace {

using namespace widgets;
using art::ButtonColor;
using art::Palette;

// Holds the picture, the name and the owner's line, which ends at 516. The mark takes 532 to 612,
// leaving 28 at the foot.
constexpr float kCardHeight = 640.0f;
// Shared by the price and the sold mark; half of it is their corner radius, which makes the ends
// fully round.
constexpr float kMarkHeight = 80.0f;

// The price of a skin: a gem and the amount, on a pill at the card's foot.
zv::GameObject* PriceMark(const ScreenContext& c, zv::Transform* card, float width, std::int32_t price) {
    zv::Image* pill = Box(c, card, "Price", Palette::Ink.WithAlpha(0.8f), kMarkHeight / 2);
    zv::UiFactory::Place(pill->gameObject(), {0.5f, 0.0f}, {0.0f, 28.0f}, {width - 120.0f, kMarkHeight});
    zv::Image* gem = Picture(c, pill->transform(), "Icon", c.art.Gem());
    // At 92 the gem is taller than the pill of 80 and sticks out by 6 on both sides.
    TopLeft(gem->gameObject(), 10.0f, -6.0f, {92.0f, 92.0f});
    zv::Text* amount = Label(c, pill->transform(), "Amount", std::to_string(price), 46);
    // The pill is width - 120 wide, so the amount, from 90 to width - 160, keeps 40 free at its
    // right.
    TopLeft(amount->gameObject(), 90.0f, 0.0f, {width - 250.0f, kMarkHeight});
    return pill->gameObject();
}

// Has the same rectangle as the price, so one can replace the other without moving anything. It
// starts hidden, so a new card shows its price until the hub switches them.
zv::GameObject* SoldMark(const ScreenContext& c, zv::Transform* card, float width) {
    zv::Image* pill = Box(c, card, "Sold", Palette::Green.WithAlpha(0.9f), kMarkHeight / 2);
    pill->SetBorder(4.0f, Palette::Ink);
    zv::UiFactory::Place(pill->gameObject(), {0.5f, 0.0f}, {0.0f, 28.0f}, {width - 120.0f, kMarkHeight});
    zv::Text* text = Label(c, pill->transform(), "Text", "Куплено", 44);
    zv::UiFactory::Rect(text->gameObject())->Stretch();
    pill->gameObject()->SetActive(false);
    return pill->gameObject();
}

// What the caller needs from a finished card: the button to bind the purchase to, and the two
// marks to hand to the hub.
struct Card {
    zv::Button* button;
    zv::GameObject* price;
    zv::GameObject* sold;
};

// One skin's card, a button that buys it: the skin's picture and name, whose look it is, and its
// price or sold mark.
Card SkinCard(const MenuContext& c, zv::Transform* grid, const SkinOffer& offer, const std::string& name,
              float width) {
    AllScript& hub = c.hub;
    // Qualified because the struct Card above hides the widget function of the same name.
    zv::Image* card = widgets::Card(c, grid, name);
    zv::Button* button = MakePressable(card);
    // A skin is looked up just as a brawler is, by its own number. The owner, offer.brawler, is
    // used for the line below and for the click.
    zv::Image* picture = Picture(c, card->transform(), "Picture", hub.GetBrawlerSprite(offer.skin()));
    TopCentre(picture->gameObject(), 20.0f, {340.0f, 340.0f});
    zv::Text* title = Label(c, card->transform(), "Name", hub.GetBrawlerName(offer.skin()), 40,
                            zv::TextAnchor::MiddleCenter, Palette::Yellow);
    title->SetBestFit(true, 22, 40);
    TopCentre(title->gameObject(), 370.0f, {width - 40.0f, 100.0f});
    zv::Text* whose = Paragraph(c, card->transform(), "For",
                                "Облик для: " + hub.GetBrawlerName(offer.brawler), 30, Palette::Cream);
    whose->SetAlignment(zv::TextAnchor::UpperCenter);
    whose->SetBestFit(true, 18, 30);
    TopCentre(whose->gameObject(), 470.0f, {width - 40.0f, 46.0f});
    // The card tells the hub whose skin it sells before it buys.
    constexpr auto kLearn = ZV_NAMED(AllScript, LearnNumberBrawler);
    // Added here so that it comes before the purchase, which the caller binds after SkinCard
    // returns. Binding the purchase earlier would let it run with the brawler of the previous
    // press.
    button->onClick.Add(WeakCall<AllScript>(&hub, kLearn.member, offer.brawler));
    // A braced list is evaluated from left to right, so the price is created before the sold mark.
    return {button, PriceMark(c, card->transform(), width, offer.price),
            SoldMark(c, card->transform(), width)};
}

// Lists the indexed offers first and then the one that has its own method, and gives the hub the
// marks of each card.
void SkinShop(const MenuContext& c, const PanelFrame& frame) {
    AllScript& hub = c.hub;
    constexpr float kPillWidth = 250.0f;
    CounterPill(c, frame.body, ZV_FIELD(hub, gemsMenuSkins), c.art.Gem(), 70.0f, 40.0f, kPillWidth);
    CounterPill(c, frame.body, ZV_FIELD(hub, coinsMenuSkins), c.art.Coin(), 70.0f + kPillWidth + 60.0f, 40.0f,
                kPillWidth);
    constexpr int kColumns = 2;
    constexpr float kGap = 24.0f;
    const float width = frame.bodySize.x - 40.0f;
    // Takes off the padding on both sides and the gaps between columns. A body 1000 wide gives
    // width 960 and cards of (960 - 48 - 24) / 2 = 444.
    const float cardWidth = (width - 2 * kGap - (kColumns - 1) * kGap) / kColumns;
    zv::ScrollRect* grid = ScrollGrid(frame.body, "Skins", {cardWidth, kCardHeight}, kColumns, kGap, kGap);
    TopLeft(grid->gameObject(), 20.0f, 150.0f, {width, frame.bodySize.y - 170.0f});
    constexpr auto kBuy = ZV_NAMED(AllScript, BuySkins);
    // The loop index is at once the argument of BuySkins and the place in priceSkins and
    // soldSkins. The marks are appended, so they match only if both lists are empty before the
    // loop, and reordering the offers changes the ids.
    for (size_t i = 0; i < kIndexedSkinOffers.size(); ++i) {
        const auto id = static_cast<std::int32_t>(i);
        const Card card = SkinCard(c, grid->content(), kIndexedSkinOffers[i], CallName(kBuy, id), cardWidth);
        hub.priceSkins.emplace_back(card.price);
        hub.soldSkins.emplace_back(card.sold);
        Bind(c, card.button, &hub, kBuy, id);
    }
    constexpr auto kBuyRedMoscow = ZV_NAMED(AllScript, BuyRedMoscow);
    // This offer is outside the indexed list: its method takes no id, and its marks go to single
    // fields so that the numbering above is not disturbed.
    const Card card = SkinCard(c, grid->content(), kRedMoscowOffer, kBuyRedMoscow.name, cardWidth);
    hub.priceSkin = card.price;
    hub.soldSkin = card.sold;
    Bind(c, card.button, &hub, kBuyRedMoscow);
}

// Builds the panel with an empty picture and name; both are tied to hub fields, so one panel can
// show whichever skin is being chosen.
void SkinChooser(const MenuContext& c, zv::Transform* canvas) {
    AllScript& hub = c.hub;
    const PanelFrame frame = MenuPanel(c, canvas, &AllScript::_chooseSkinMenu, "Облик");
    const float w = frame.bodySize.x;
    zv::Image* glow = Picture(c, frame.body, "Glow", c.art.RarityGlow(art::Rarity::Legendary));
    glow->SetColor(zv::Color(1.0f, 1.0f, 1.0f, 0.6f));
    // The glow spans 40 to 840 and the picture 120 to 760, so both are centred on 440.
    TopCentre(glow->gameObject(), 40.0f, {800.0f, 800.0f});
    zv::Image* picture = Picture(c, frame.body, ZV_FIELD(hub, textureSkinChoose), nullptr);
    TopCentre(picture->gameObject(), 120.0f, {640.0f, 640.0f});
    zv::Text* name = Label(c, frame.body, ZV_FIELD(hub, nameChooseSkin), "", 60, zv::TextAnchor::MiddleCenter,
                           Palette::Yellow);
    // The name may shrink from 60 down to 28 to fit its rectangle.
    name->SetBestFit(true, 28, 60);
    TopCentre(name->gameObject(), 850.0f, {w - 80.0f, 200.0f});
    zv::Text* hint = Paragraph(c, frame.body, "ChooseSkinHint",
                               "Второй облик этого бойца. Надень его — и он выйдет в нём на главный экран.",
                               42, Palette::Cream);
    hint->SetAlignment(zv::TextAnchor::UpperCenter);
    hint->SetBestFit(true, 28, 42);
    TopCentre(hint->gameObject(), 1080.0f, {w - 140.0f, 160.0f});
    constexpr auto kChoose = ZV_NAMED(AllScript, chooseSkin);
    zv::Button* wear =
        ChunkyButton(c, frame.body, Name(kChoose.name, hub.buttonSkinMenu), "Надеть", ButtonColor::Green, 72);
    // Measured from the bottom: 300 up with a height of 190 leaves 110 under the button.
    TopCentre(wear->gameObject(), frame.bodySize.y - 300.0f, {600.0f, 190.0f});
    Bind(c, wear, &hub, kChoose);
}

}  // namespace

// The chooser is added to the canvas after the shop, so it is the later of the two panels there.
void BuildSkins(const MenuContext& c, zv::Transform* canvas) {
    SkinShop(c, MenuPanel(c, canvas, &AllScript::skins, "Скины"));
    SkinChooser(c, canvas);
}

}  // namespace game::menu
