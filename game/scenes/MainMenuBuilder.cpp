/*
 * Builds the main menu around one hub, the AllScript component on the camera's object. MakeHub
 * comes first and fills the hub with sounds, brawler lists and picture arrays; the panel builders
 * then receive it through a MenuContext that also carries the screen kit. MenuPanel gives a panel
 * its frame, with the name and close action taken from the route found for a member of the hub.
 * Some builders depend on earlier ones: the side menu needs the button BuildMainScreen returns,
 * and the first start needs the result of BuildCases.
 */
#include "game/scenes/MainMenuBuilder.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/art/ArtKit.h"
#include "game/art/ArtPreparer.h"
#include "game/art/AvatarArt.h"
#include "game/art/BackgroundArt.h"
#include "game/art/NewsArt.h"
#include "game/art/Palette.h"
#include "game/art/SoundKit.h"
#include "game/art/RarityColor.h"
#include "game/cases/BrawlerCatalogue.h"
#include "game/cases/ChooseCustomBrawler.h"
#include "game/cases/CustomDefaultBox.h"
#include "game/menu/AllScript.h"
#include "game/menu/PanelRoutes.h"
#include "game/menu/ProfilePrices.h"
#include "game/scenes/MenuBuilders.h"
#include "game/scenes/RewardBuilders.h"

namespace game {
namespace {

// The menu and the art each hold their own count of backgrounds; a change to only one of them
// stops the build here.
static_assert(art::BackgroundArt::kCount == menu::kBackgrounds, "a picture for every background on sale");

// `clip` may be null, as for the hub's extra source, which starts without one.
zv::AudioSource* Source(zv::GameObject* owner, std::shared_ptr<zv::AudioClip> clip, bool loop, float volume) {
    auto* source = owner->AddComponent<zv::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(std::move(clip));
    source->SetLoop(loop);
    source->SetVolume(volume);
    return source;
}

// The portraits the start-up screen has not finished, painted a few at a time on the workers, so
// that the profile's file reads never queue behind them.
void PaintPortraitsAhead(const Assets::Scripts::BrawlerPictures& pictures) {
    std::vector<art::ArtKit::PortraitRequest> missing;
    // An id indexes the pictures and their requests alike, so the request at `id` paints the
    // picture found missing.
    for (std::int32_t id = 0; id < pictures.size(); ++id)
        if (!pictures.IfReady(id)) missing.push_back(pictures.Requests()[static_cast<size_t>(id)]);
    if (missing.empty()) return;
    zv::GameObject::Create("ArtPreparer")->AddComponent<art::ArtPreparer>()->portraits = std::move(missing);
}

// The chooser of the custom brawlers on the hub's object, and the custom case's editor.
void AddCustomBrawlers(zv::GameObject& camera, AllScript& hub) {
    auto* chooser = camera.AddComponent<Assets::Scripts::Custom::ChooseCustomBrawler>();
    chooser->_allScript = &hub;
    chooser->_legendaryOpenColor = art::RarityColor(art::Rarity::Legendary).WithAlpha(0.55f);
    chooser->_epicOpenColor = art::RarityColor(art::Rarity::Epic).WithAlpha(0.55f);
    chooser->_defaultOpenColor = art::RarityColor(art::Rarity::Default).WithAlpha(0.55f);
    // The links run both ways: the chooser and the case editor point at the hub, and the hub at
    // them.
    hub._chooseCustomBrawler = chooser;
    auto* box = zv::GameObject::Create("CustomDefaultBox")->AddComponent<CustomDefaultBox>();
    box->_allScript = &hub;
    hub.customDefaultBox = box;
}

// The hub on the camera's object, with its sound and its catalogue.
AllScript* MakeHub(art::ArtKit& kit) {
    zv::GameObject* camera = zv::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<zv::Camera>()->SetBackgroundColor(art::Palette::Navy);
    auto* hub = camera->AddComponent<AllScript>();
    art::SoundKit& sounds = art::SoundKit::Shared();
    // Three sources on one object, so that the looping tune, the effects and the extra sounds do
    // not share a clip, loop flag or volume. BuildMainMenu passes the extra one on as the buttons'
    // click source.
    hub->musicFx = Source(camera, sounds.Clip(art::Sound::MenuTune), true, AllScript::kMenuMusicVolume);
    hub->myFx = Source(camera, sounds.Clip(art::Sound::StupidVoice), false, 1.0f);
    hub->_extraAudioSource = Source(camera, nullptr, false, 1.0f);

    const Assets::Scripts::BrawlerCatalogue& catalogue = Assets::Scripts::BrawlerCatalogue::Get();
    // Both lists grow together, so one index gives a brawler's name and description.
    for (const Assets::Scripts::BrawlerEntry& e : catalogue.Entries()) {
        hub->listBrawler.push_back(e.name);
        hub->listBrawlerText.push_back(e.description);
    }
    hub->brawlerUI = Assets::Scripts::BrawlerPictures(catalogue, kit);
    // Needs brawlerUI assigned first, since it asks those pictures which of them are ready.
    PaintPortraitsAhead(hub->brawlerUI);
    hub->avatars = SpriteArray(art::AvatarArt::kCount, [&kit](int i) { return kit.Avatar(i); });
    hub->backGroundArray =
        SpriteArray(art::BackgroundArt::kCount, [&kit](int i) { return kit.Background(i); });
    hub->newsImgArr = SpriteArray(art::NewsArt::kCount, [&kit](int i) { return kit.News(i); });
    AddCustomBrawlers(*camera, *hub);
    // One glow per rarity, indexed by the enum's value; the + 1 makes room for Monochromatic
    // itself. A rarity added after it would need this count changed.
    hub->_rarityGlows = SpriteArray(static_cast<int>(art::Rarity::Monochromatic) + 1,
                                    [&kit](int r) { return kit.RarityGlow(static_cast<art::Rarity>(r)); });
    return hub;
}

}  // namespace

namespace menu {

widgets::PanelFrame MenuPanel(const MenuContext& c, zv::Transform* canvas,
                              zv::Ref<zv::GameObject> AllScript::*panel, const std::string& title) {
    // RouteOf must find an entry for `panel`, since the result is dereferenced at once: a new
    // panel needs its route first.
    const PanelRoute& route = *RouteOf(panel);
    const widgets::PanelFrame frame =
        widgets::MakePanelFrame(c, canvas, widgets::Name(route.panel.name, c.hub.*panel), title, route.close);
    widgets::Bind(c, frame.back, &c.hub, route.close);
    return frame;
}

}  // namespace menu

AllScript* BuildMainMenu() {
    AllScript* hub = MakeHub(art::ArtKit::Shared());
    // Every button clicks on the hub's effect source.
    const menu::MenuContext c{widgets::ScreenContext::Standard(hub->_extraAudioSource), *hub};
    zv::Transform* canvas = c.ui.CreateCanvas("Canvas")->transform();
    menu::BuildBackdrop(c, canvas);
    zv::Button* sideMenu = menu::BuildMainScreen(c, canvas);
    menu::BuildCollection(c, canvas);
    menu::BuildProfile(c, canvas);
    menu::BuildCustomisation(c, canvas);
    menu::BuildMiniGameChooser(c, canvas);
    menu::BuildShopPanels(c, canvas);
    menu::BuildSkins(c, canvas);
    menu::BuildInfoPanels(c, canvas);
    menu::BuildProfileModals(c, canvas);
    menu::BuildDailyRewards(c);
    FirstCaseOpen* firstCase = menu::BuildCases(c, canvas);
    menu::BuildCustomCase(c, canvas);
    // GiftCases is an argument here, so it runs to its end before BuildNewYear starts.
    menu::BuildNewYear(c, canvas, menu::GiftCases(c));
    menu::BuildPassDrops(c, canvas);
    menu::BuildCodeMenu(c, canvas);
    menu::BuildSideMenu(c, canvas, sideMenu);
    menu::BuildNotices(c, canvas);
    menu::BuildFirstStart(c, canvas, firstCase);
    return hub;
}

}  // namespace game
