// The shop's offers: coins exchanged for gems and tickets, the four ads-for-gems offers with their
// progress, and the way to the promo codes. Prices carry their currency's picture.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/art/Palette.h"
#include "game/menu/GemOffers.h"
#include "game/menu/RewardedForGemsButton.h"
#include "game/scenes/MenuBuilders.h"

#include <fmt/format.h>

namespace game::menu {
namespace {

using namespace widgets;
using art::ButtonColor;
using art::Palette;

// Two cards and the gap take 450 + 20 + 450 = 920, which with the 40 margin in Column ends at x =
// 960.
constexpr float kCardWidth = 450.0f;
constexpr float kCardGap = 20.0f;
// All the vertical positions here are measured from the top of the shop's body and must be moved
// together: the exchange cards end at 230 + 370 = 600, just above the ladder's heading at 625.
constexpr float kExchangeTop = 230.0f;
constexpr float kExchangeHeight = 370.0f;
constexpr float kLadderHeading = 625.0f;
constexpr float kLadderTop = 705.0f;
constexpr float kLadderHeight = 370.0f;
// The ladder's second row ends at 705 + 2 * 370 + 20 = 1465, which leaves 35 before this card. A
// third row would start at 1485 and run into it.
constexpr float kCodeTop = 1500.0f;

// Left edge of a card in a two-column row: 40 for column 0 and 40 + 470 = 510 for column 1.
float Column(size_t i) {
    return 40.0f + static_cast<float>(i) * (kCardWidth + kCardGap);
}

zv::Image* OfferCard(const MenuContext& c, zv::Transform* parent, const std::string& name, float x, float y,
                     float height) {
    zv::Image* card = Card(c, parent, name);
    TopLeft(card->gameObject(), x, y, {kCardWidth, height});
    return card;
}

void Heading(const MenuContext& c, zv::Transform* body, const char* name, const char* text, float y) {
    zv::Text* heading = Label(c, body, name, text, 50, zv::TextAnchor::MiddleLeft, Palette::Yellow);
    TopLeft(heading->gameObject(), 50.0f, y, {600.0f, 70.0f});
}

// An amount with its currency picture in front: "[gem] 30".
void Amount(const MenuContext& c, zv::Transform* card, std::shared_ptr<zv::Sprite> icon,
            const std::string& text, float y) {
    // The icon spans 110 to 190 and the text starts at 200, ending 20 short of the card's right
    // edge.
    zv::Image* picture = Picture(c, card, "AmountIcon", std::move(icon));
    TopLeft(picture->gameObject(), 110.0f, y, {80.0f, 80.0f});
    zv::Text* amount = Label(c, card, "Amount", text, 64, zv::TextAnchor::MiddleLeft);
    TopLeft(amount->gameObject(), 200.0f, y, {kCardWidth - 220.0f, 80.0f});
}

// A green button whose label follows a picture at its left: the price's currency, or what the
// press will spend.
zv::Button* PriceButton(const MenuContext& c, zv::Transform* card, const Name& name, const std::string& label,
                        float y, std::shared_ptr<zv::Sprite> icon) {
    // The name parameter also takes a named method, so an exchange button is named after the
    // method it calls.
    zv::Button* button = ChunkyButton(c, card, name, label, ButtonColor::Green, 48);
    TopLeft(button->gameObject(), 40.0f, y, {kCardWidth - 80.0f, 84.0f});
    // The label begins at 104 because the picture below takes 30 to 102. The text is looked up as
    // a child of the button, so this relies on ChunkyButton having made one.
    zv::UiFactory::Rect(button->GetComponentInChildren<zv::Text>(true)->gameObject())
        ->Stretch(104.0f, 10.0f, 30.0f, 10.0f);
    // Null means the caller puts its own pictures in that space, as the ad offers do.
    if (icon) {
        zv::Image* picture = Picture(c, button->transform(), "PriceIcon", std::move(icon));
        zv::UiFactory::Place(picture->gameObject(), {0.0f, 0.5f}, {30.0f, 4.0f}, {72.0f, 72.0f});
    }
    return button;
}

// Builds one card for each row of a small table; a new exchange needs a row there, and a third one
// would need a new place, since Column puts it at x = 980.
void Exchange(const MenuContext& c, const PanelFrame& shop) {
    struct Offer {
        // Serves twice: its name goes into the object names and its method is what the button
        // calls.
        Named<AllScript, void()> buy;
        std::shared_ptr<zv::Sprite> picture;
        std::shared_ptr<zv::Sprite> currency;
        const char* amount;
    };
    // The amounts, like the 200 on the button below, are display text only. The bound method gets
    // no arguments, so changing a number here does not change what is exchanged.
    const Offer offers[] = {
        {ZV_NAMED(AllScript, BuyGems), c.art.GemPile(2), c.art.Gem(), "30"},
        {ZV_NAMED(AllScript, BuyNoAdsTickets), c.art.Ticket(), c.art.Ticket(), "30"},
    };
    Heading(c, shop.body, "ExchangeHeading", "Обмен монет", 150.0f);
    for (size_t i = 0; i < std::size(offers); ++i) {
        const Offer& offer = offers[i];
        zv::Image* card = OfferCard(c, shop.body, fmt::format("{}Offer", offer.buy.name), Column(i),
                                    kExchangeTop, kExchangeHeight);
        zv::Image* picture = Picture(c, card->transform(), "OfferPicture", offer.picture);
        TopCentre(picture->gameObject(), 16.0f, {220.0f, 160.0f});
        Amount(c, card->transform(), offer.currency, offer.amount, 178.0f);
        zv::Button* buy = PriceButton(c, card->transform(), offer.buy, "200", 266.0f, c.art.Coin());
        Bind(c, buy, &c.hub, offer.buy);
    }
}

// The progress of offer k (1 to 3) towards its payment, as a bar and "watched/needed".
void Progress(const MenuContext& c, zv::Transform* card, size_t counter) {
    // The counter is zero-based while the offers that have progress start at 1, so offer 1 uses
    // slot 0 and offer 3 uses slot 2.
    AllScript& hub = c.hub;
    zv::Slider* bar =
        ProgressBar(c, card, fmt::format("_viewedAdsBars[{}]", counter), {-50.0f, 98.0f}, 260.0f);
    // Written by index, not appended, so the hub must already have this slot when the shop is
    // built.
    hub._viewedAdsBars[counter] = bar;
    // The "0/0" is only a placeholder; the hub's own slot is passed with the name so the text can
    // be reached later.
    zv::Text* text = Label(c, card, Name(fmt::format("viewedAds[{}]", counter), hub.viewedAds[counter]),
                           "0/0", 40, zv::TextAnchor::MiddleLeft);
    TopLeft(text->gameObject(), 320.0f, 200.0f, {110.0f, 72.0f});
}

// Lays the offers out two to a row and gives each button a component that knows its offer's id and
// both of its icons.
void AdLadder(const MenuContext& c, const PanelFrame& shop) {
    AllScript& hub = c.hub;
    Heading(c, shop.body, "AdLadderHeading", "Гемы за рекламу", kLadderHeading);
    zv::Text* level = Label(c, shop.body, "AdLevelCaption", "Уровень рекламы", 36,
                            zv::TextAnchor::MiddleRight, Palette::Cream);
    // This rectangle overlaps the heading's, which runs from 50 to 650, but the heading is
    // left-aligned and the caption right-aligned, so they grow from opposite ends.
    TopLeft(level->gameObject(), 560.0f, kLadderHeading, {320.0f, 70.0f});
    zv::Text* levelValue =
        Label(c, shop.body, ZV_FIELD(hub, textLvl2), "0", 50, zv::TextAnchor::MiddleCenter, Palette::Yellow);
    TopLeft(levelValue->gameObject(), 890.0f, kLadderHeading, {80.0f, 70.0f});
    for (std::int32_t id = 0; id < GemOffers::kCount; ++id) {
        // The same number as an index: the signed id goes to the offer and its names, the unsigned
        // one to the arrays and the layout.
        const auto i = static_cast<size_t>(id);
        // Integer division gives the row and the remainder the column. Offer 3 lands in row 1,
        // column 1: y = 705 + 1 * 390 = 1095, x = 510.
        const float y = kLadderTop + static_cast<float>(i / 2) * (kLadderHeight + kCardGap);
        zv::Image* card =
            OfferCard(c, shop.body, fmt::format("AdOffer({})", id), Column(i % 2), y, kLadderHeight);
        zv::Image* picture = Picture(c, card->transform(), "OfferPicture", c.art.GemPile(id));
        TopCentre(picture->gameObject(), 12.0f, {160.0f, 120.0f});
        Amount(c, card->transform(), c.art.Gem(), std::to_string(GemOffers::kQuantityGems[i]), 130.0f);
        // The first offer is paid after a single view, so it shows a fixed line and has no
        // counter. It must not reach Progress either, because i - 1 on an unsigned zero would wrap
        // to a huge index.
        if (id == 0) {
            zv::Text* once = Label(c, card->transform(), "OfferNeeds", "за 1 просмотр", 36,
                                   zv::TextAnchor::MiddleCenter, Palette::Cream);
            TopCentre(once->gameObject(), 200.0f, {kCardWidth - 60.0f, 72.0f});
        } else {
            Progress(c, card->transform(), i - 1);
        }
        // No picture is passed because the button gets two of its own below.
        zv::Button* watch = PriceButton(c, card->transform(), fmt::format("RewardedForGemsButton({})", id),
                                        "Получить", 280.0f, nullptr);
        auto* offer = watch->gameObject()->AddComponent<RewardedForGemsButton>();
        // Tells the component which offer it stands for; the click below carries no argument, so
        // the id has to come from here.
        offer->id = id;
        zv::Image* ad = Picture(c, watch->transform(), "adsIcon", c.art.IconSprite(art::Icon::Play));
        zv::UiFactory::Place(ad->gameObject(), {0.0f, 0.5f}, {30.0f, 4.0f}, {72.0f, 72.0f});
        offer->adsIcon = ad->gameObject();
        // Both icons share one spot: 30 + 72 / 2 and 20 + 92 / 2 both give a centre at 66. Neither
        // is hidden here; the component holds both objects and can switch between them.
        zv::Image* ticket = Picture(c, watch->transform(), "ticketsIcon", c.art.Ticket());
        zv::UiFactory::Place(ticket->gameObject(), {0.0f, 0.5f}, {20.0f, 4.0f}, {92.0f, 72.0f});
        offer->ticketsIcon = ticket->gameObject();
        Bind(c, watch, offer, &RewardedForGemsButton::OnClick);
    }
}

void CodeEntry(const MenuContext& c, const PanelFrame& shop) {
    zv::Image* card = Card(c, shop.body, "CodeEntry");
    // The card leaves 40 at each side of the body, and the button's position below repeats the
    // same width.
    TopLeft(card->gameObject(), 40.0f, kCodeTop, {shop.bodySize.x - 80.0f, 130.0f});
    zv::Text* ask =
        Label(c, card->transform(), "CodeQuestion", "Есть промокод?", 46, zv::TextAnchor::MiddleLeft);
    TopLeft(ask->gameObject(), 40.0f, 20.0f, {440.0f, 90.0f});
    // One constant gives both the button's name and its handler, so the two cannot drift apart.
    constexpr auto kOpen = ZV_NAMED(AllScript, OpenCodeMenu);
    zv::Button* open = ChunkyButton(c, card->transform(), kOpen, "Ввести код", ButtonColor::Purple, 44);
    // Starting 400 before the card's right edge with a width of 370 leaves a margin of 30.
    TopLeft(open->gameObject(), shop.bodySize.x - 80.0f - 400.0f, 20.0f, {370.0f, 90.0f});
    Bind(c, open, &c.hub, kOpen);
}

}  // namespace

// The three parts stand at fixed heights and do not read each other's results, so they can be
// changed separately as long as the positions at the top still fit.
void BuildShopOffers(const MenuContext& c, const PanelFrame& shop) {
    Exchange(c, shop);
    AdLadder(c, shop);
    CodeEntry(c, shop);
}

}  // namespace game::menu
