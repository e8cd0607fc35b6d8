/*
 * Builds what every mini-game scene has in common and returns handles to it for the game's own
 * playfield builder. The death menu object comes first, because the screen builders that follow
 * bind their buttons to it and store what they make in its fields. The screens then go onto one
 * canvas from the back to the front, ending with the loading screen. The returned MiniGameScene
 * holds plain pointers to these objects.
 */
#include "game/scenes/MiniGameFrameBuilder.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/art/Palette.h"
#include "game/art/SoundKit.h"
#include "game/cases/BrawlerCatalogue.h"
#include "game/cases/BrawlersSpritesInfo.h"
#include "game/minigames/frame/DeathMenuController.h"
#include "game/minigames/MiniGameInfo.h"
#include "game/scenes/MiniGameFrameParts.h"
#include "game/scenes/widgets/ScreenKit.h"

namespace game {
namespace {

using Assets::Scripts::Games::DeathMenuController;
using Assets::Scripts::Games::MiniGameType;

// Play-on-awake is turned off before a clip is set, so a source stays silent until something plays
// it. A null clip is accepted for a source that gets its clip later.
zv::AudioSource* Source(zv::GameObject* owner, std::shared_ptr<zv::AudioClip> clip) {
    auto* source = owner->AddComponent<zv::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(std::move(clip));
    return source;
}

DeathMenuController* MakeDeathMenu(MiniGameType type) {
    // The sources come first: they are awake when the menu starts its music.
    zv::GameObject* object = zv::GameObject::Create("DeathMenuController");
    art::SoundKit& sounds = art::SoundKit::Shared();
    // Starts without a clip: the tune goes into the menu's own field for this game type instead.
    zv::AudioSource* music = Source(object, nullptr);
    zv::AudioSource* click = Source(object, sounds.Clip(art::Sound::UiClick));
    auto* menu = object->AddComponent<DeathMenuController>();
    menu->_miniGameType = type;
    // Only the scene's own tune is made.
    menu->*DeathMenuController::MusicField(type) = sounds.GameTune(minigames::MenuIndexOf(type));
    menu->_backgroundMusicAudioSource = music;
    menu->_audioSourceClick = click;
    return menu;
}

// The brawlers' whole figures, for a game's player to wear the current one.
Assets::Scripts::BrawlersSpritesInfo* MakeBrawlers() {
    using Assets::Scripts::BrawlerPictures;
    auto* brawlers =
        zv::GameObject::Create("_brawlers")->AddComponent<Assets::Scripts::BrawlersSpritesInfo>();
    brawlers->_brawlersSpritesCollection = BrawlerPictures(
        Assets::Scripts::BrawlerCatalogue::Get(), art::ArtKit::Shared(), BrawlerPictures::Look::Figure);
    return brawlers;
}

}  // namespace

MiniGameScene BuildMiniGameFrame(MiniGameType type) {
    zv::GameObject* cameraObject = zv::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<zv::Camera>();
    camera->SetBackgroundColor(art::Palette::Navy);
    zv::GameObject* world = zv::GameObject::Create("World");

    DeathMenuController* menu = MakeDeathMenu(type);
    // The menu's operations make their click themselves.
    widgets::ScreenContext c = widgets::ScreenContext::Standard(nullptr);
    zv::Transform* canvas = c.ui.CreateCanvas("Canvas")->transform();
    zv::GameObject* hud = widgets::Layer(ZV_FIELD(*menu, _miniGameCanvasScore), canvas);
    // The button hangs on the canvas rather than in the HUD layer, so hiding the score overlay
    // does not hide it.
    frame::BuildPauseButton(c, canvas, *menu);
    zv::Button* start = frame::BuildInfoPanel(c, canvas, *menu, type);
    frame::BuildPauseMenu(c, canvas, *menu);
    // A source of its own for effects, beside the menu's music and click sources on the same
    // object.
    auto* effects = menu->gameObject()->AddComponent<zv::AudioSource>();
    effects->SetPlayOnAwake(false);
    // The values follow the field order of MiniGameScene; the empty last one is filled by
    // BuildDeathMenu just below.
    MiniGameScene scene{type,  c, menu, MakeBrawlers(), effects, camera, world->transform(), hud->transform(),
                        start, {}};
    scene.continueButtons = frame::BuildDeathMenu(c, canvas, *menu, type);
    frame::BuildLoadingScreen(c, canvas, *menu);
    return scene;
}

}  // namespace game
