#include "game/scenes/LoadingSceneParts.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/art/ArtKit.h"
#include "game/art/LoadingBackgroundArt.h"
#include "game/art/Palette.h"

namespace game::loading {
namespace {

using art::Palette;
using zv::UiFactory;
using zv::Vector2;

constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kBottom{0.5f, 0.0f};
constexpr float kTipPanelY = 260.0f;  // bottom edge of the tip panel above the screen's
constexpr Vector2 kTipPanelSize{960.0f, 300.0f};

// An ink outline, for light text over a busy ground.
void Inked(zv::Text* text, float width) {
    auto* outline = text->gameObject()->AddComponent<zv::Outline>();
    outline->SetEffectColor(Palette::Ink);
    outline->SetEffectDistance({width, -width});
}

void Title(const UiFactory& ui, zv::Transform* canvas) {
    zv::Text* title = ui.CreateText(canvas, "Title", "ZORB VIMO", 150);
    title->SetBold(true);
    Inked(title, 6.0f);
    UiFactory::Place(title->gameObject(), kTop, {0.0f, -190.0f}, {1000.0f, 190.0f});
    zv::Text* subtitle = ui.CreateText(canvas, "Subtitle", "симулятор кейсов", 56);
    subtitle->SetBold(true);
    subtitle->SetColor(Palette::Yellow);
    Inked(subtitle, 4.0f);
    UiFactory::Place(subtitle->gameObject(), kTop, {0.0f, -380.0f}, {1000.0f, 80.0f});
}

// A golden case on the ground's sunburst, the promise of the game.
void Hero(const UiFactory& ui, zv::Transform* canvas) {
    zv::Image* hero = ui.CreateImage(canvas, "HeroCase", zv::Color::White());
    hero->SetSprite(art::ArtKit::Shared().Case(art::CaseColor::Gold, false));
    hero->SetRaycastTarget(false);
    const float y =
        static_cast<float>(zv::Screen::kReferenceHeight) * (0.5f - art::LoadingBackgroundArt::kHaloHeight);
    UiFactory::Place(hero->gameObject(), kCentre, {0.0f, y}, {600.0f, 600.0f});
}

zv::Text* TipPanel(const UiFactory& ui, zv::Transform* canvas) {
    zv::Image* panel = ui.CreatePanel(canvas, "TipPanel");
    panel->SetRaycastTarget(false);
    UiFactory::Place(panel->gameObject(), kBottom, {0.0f, kTipPanelY}, kTipPanelSize);
    zv::Text* header = ui.CreateText(panel->transform(), "TipHeader", "Совет", 44);
    header->SetBold(true);
    header->SetColor(Palette::Yellow);
    UiFactory::Place(header->gameObject(), kTop, {0.0f, -34.0f}, {860.0f, 56.0f});
    zv::Text* tip = ui.CreateText(panel->transform(), "recommendationsText", "", 44);
    tip->SetColor(Palette::Cream);
    tip->SetLineSpacing(1.1f);
    tip->SetBestFit(true, 30, 44);
    UiFactory::Place(tip->gameObject(), kBottom, {0.0f, 34.0f}, {860.0f, 170.0f});
    return tip;
}

}  // namespace

zv::UiStyle Style() {
    art::ArtKit& kit = art::ArtKit::Shared();
    zv::UiStyle s;
    s.panelSprite = kit.Panel(art::PanelStyle::Dark);
    s.trackSprite = kit.SliderTrack();
    s.fillSprite = kit.SliderFill(art::ButtonColor::Yellow);
    s.panel = s.track = zv::Color::White();
    s.text = Palette::White;
    return s;
}

void Camera() {
    zv::GameObject* o = zv::GameObject::Create("Main Camera");
    o->SetTag("MainCamera");
    o->AddComponent<zv::Camera>()->SetBackgroundColor(Palette::Ink);
}

Backdrop BuildBackdrop(const UiFactory& ui, const std::string& canvasName,
                       const std::string& backgroundName) {
    Backdrop b;
    b.backgrounds = art::LoadingBackgroundArt::Grounds(LoadingContent::Backgrounds());
    art::ArtKit::Shared().Prepare(b.backgrounds);
    b.tips = LoadingContent::Tips();
    zv::Transform* canvas = ui.CreateCanvas(canvasName)->transform();
    b.background = ui.CreateImage(canvas, backgroundName, zv::Color::White());
    if (!b.backgrounds.empty()) b.background->SetSprite(b.backgrounds.front());
    UiFactory::Rect(b.background->gameObject())->Stretch();
    Title(ui, canvas);
    Hero(ui, canvas);
    b.tip = TipPanel(ui, canvas);
    return b;
}

zv::GameObject* BuildNotice(const UiFactory& ui, const std::string& name, int sortingOrder) {
    zv::GameObject* notice = ui.CreateCanvas(name, sortingOrder);
    // The dimmed screen also takes presses, so nothing behind it reacts.
    zv::Image* dim = ui.CreateImage(notice->transform(), "Dim", Palette::Ink.WithAlpha(0.72f));
    UiFactory::Rect(dim->gameObject())->Stretch();
    const Disclaimer disclaimer = LoadingContent::ReadDisclaimer();
    zv::Image* panel = ui.CreatePanel(notice->transform(), "NoticePanel");
    UiFactory::Place(panel->gameObject(), kCentre, {0.0f, 40.0f}, {940.0f, 740.0f});
    // A round badge with the sign sits on the panel's top edge.
    art::ArtKit& kit = art::ArtKit::Shared();
    zv::Image* badge = ui.CreateImage(panel->transform(), "NoticeBadge", zv::Color::White());
    badge->SetSprite(kit.RoundButton(art::ButtonColor::Orange));
    UiFactory::Place(badge->gameObject(), kTop, {0.0f, 80.0f}, {170.0f, 170.0f});
    zv::Image* sign = ui.CreateImage(badge->transform(), "NoticeSign", zv::Color::White());
    sign->SetSprite(kit.IconSprite(art::Icon::Info));
    UiFactory::Place(sign->gameObject(), kCentre, {0.0f, 6.0f}, {110.0f, 110.0f});
    zv::Text* title = ui.CreateText(panel->transform(), "NoticeTitle", disclaimer.title, 72);
    title->SetBold(true);
    title->SetColor(Palette::Yellow);
    UiFactory::Place(title->gameObject(), kTop, {0.0f, -110.0f}, {860.0f, 96.0f});
    zv::Text* text =
        ui.CreateText(panel->transform(), "NoticeText", disclaimer.text, 44, zv::TextAnchor::UpperCenter);
    text->SetColor(Palette::Cream);
    text->SetLineSpacing(1.15f);
    text->SetBestFit(true, 30, 44);
    UiFactory::Place(text->gameObject(), kTop, {0.0f, -230.0f}, {840.0f, 460.0f});
    return notice;
}

zv::Slider* BuildProgressBar(const UiFactory& ui, zv::Transform* parent, const std::string& name,
                             Vector2 position, float width) {
    zv::Slider* bar = ui.CreateSlider(parent, name, 0.0f, 1.0f, 0.0f);
    bar->SetInteractable(false);
    bar->SetTransition(zv::Selectable::Transition::None);
    // A progress bar has no handle to drag.
    if (zv::Transform* handle = bar->handleRect(); handle != nullptr)
        handle->gameObject()->Parent()->SetActive(false);
    UiFactory::Place(bar->gameObject(), kBottom, position, {width, 72.0f});
    return bar;
}

zv::AudioSource* BuildSound(const std::string& name, art::Sound sound) {
    auto* source = zv::GameObject::Create(name)->AddComponent<zv::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(art::SoundKit::Shared().Clip(sound));
    return source;
}

}  // namespace game::loading
