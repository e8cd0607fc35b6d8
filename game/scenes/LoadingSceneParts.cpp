/*
 * Assembles the camera, backdrop, notice and sound as ready objects and returns pointers into
 * them, leaving choice and timing to the caller. BuildBackdrop reads the recipes and tips through
 * LoadingContent, has the sprites made and prepared, and then puts background, title, case and tip
 * panel on one canvas. It returns the image and the label together with the candidate lists, so
 * that a later pick can go straight into them. BuildNotice reads the disclaimer as it builds and
 * uses a separate canvas.
 */
#include "game/scenes/LoadingSceneParts.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/ArtKit.h"
#include "game/art/LoadingBackgroundArt.h"
#include "game/art/Palette.h"
#include "game/scenes/widgets/Widgets.h"

namespace game::loading {
namespace {

using art::Palette;
using widgets::ScreenContext;
using zv::UiFactory;
using zv::Vector2;

// Points given to UiFactory::Place as fractions of the parent, with y growing upwards: offsets
// from kTop are negative to go down, those from kBottom positive to go up.
constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kBottom{0.5f, 0.0f};
constexpr float kTipPanelY = 260.0f;  // bottom edge of the tip panel above the screen's
constexpr Vector2 kTipPanelSize{960.0f, 300.0f};

void Title(const ScreenContext& c, zv::Transform* canvas) {
    zv::Text* title = widgets::Label(c, canvas, "Title", "ZORB VIMO", 150);
    UiFactory::Place(title->gameObject(), kTop, {0.0f, -190.0f}, {1000.0f, 190.0f});
    zv::Text* subtitle = widgets::Label(c, canvas, "Subtitle", "симулятор кейсов", 56,
                                        zv::TextAnchor::MiddleCenter, Palette::Yellow);
    UiFactory::Place(subtitle->gameObject(), kTop, {0.0f, -380.0f}, {1000.0f, 80.0f});
}

// A golden case on the ground's sunburst, the promise of the game.
void Hero(const ScreenContext& c, zv::Transform* canvas) {
    zv::Image* hero = widgets::Picture(c, canvas, "HeroCase", c.art.Case(art::CaseColor::Gold, false));
    // kHaloHeight is a share of the height counted from the top, while the offset counts up from
    // the centre, hence 0.5 minus it: a share of 0.4 would lift the case by a tenth of the height.
    // Using the constant keeps the case on the painted halo if that moves.
    const float y =
        static_cast<float>(zv::Screen::kReferenceHeight) * (0.5f - art::LoadingBackgroundArt::kHaloHeight);
    UiFactory::Place(hero->gameObject(), kCentre, {0.0f, y}, {600.0f, 600.0f});
}

// A heading in the panel's yellow, without outline: the panel behind it is calm.
zv::Text* Heading(const ScreenContext& c, zv::Transform* panel, const std::string& name,
                  const std::string& text, int fontSize) {
    zv::Text* heading = c.ui.CreateText(panel, name, text, fontSize);
    heading->SetBold(true);
    heading->SetColor(Palette::Yellow);
    return heading;
}

// Returns the tip's label, which stays empty until a pick is written to it.
zv::Text* TipPanel(const ScreenContext& c, zv::Transform* canvas) {
    zv::Image* panel = c.ui.CreatePanel(canvas, "TipPanel");
    panel->SetRaycastTarget(false);
    UiFactory::Place(panel->gameObject(), kBottom, {0.0f, kTipPanelY}, kTipPanelSize);
    zv::Text* header = Heading(c, panel->transform(), "TipHeader", "Совет", 44);
    UiFactory::Place(header->gameObject(), kTop, {0.0f, -34.0f}, {860.0f, 56.0f});
    zv::Text* tip = c.ui.CreateText(panel->transform(), "recommendationsText", "", 44);
    tip->SetColor(Palette::Cream);
    tip->SetLineSpacing(1.1f);
    // A long tip shrinks from 44 to no less than 30 to fit its box of 860 by 170.
    tip->SetBestFit(true, 30, 44);
    // The tip reaches from 34 to 204 above the panel's bottom; the header's lower edge is at 300 -
    // 34 - 56 = 210, so 6 stay free between them.
    UiFactory::Place(tip->gameObject(), kBottom, {0.0f, 34.0f}, {860.0f, 170.0f});
    return tip;
}

}  // namespace

void Camera() {
    zv::GameObject* o = zv::GameObject::Create("Main Camera");
    o->SetTag("MainCamera");
    o->AddComponent<zv::Camera>()->SetBackgroundColor(Palette::Ink);
}

Backdrop BuildBackdrop(const ScreenContext& c, const std::string& canvasName,
                       const std::string& backgroundName) {
    Backdrop b;
    b.backgrounds = art::LoadingBackgroundArt::Grounds(LoadingContent::Backgrounds());
    art::ArtKit::Shared().Prepare(b.backgrounds);
    b.tips = LoadingContent::Tips();
    zv::Transform* canvas = c.ui.CreateCanvas(canvasName)->transform();
    b.background = c.ui.CreateImage(canvas, backgroundName, zv::Color::White());
    // front() on an empty list would be undefined; without a candidate the image stays plain
    // white.
    if (!b.backgrounds.empty()) b.background->SetSprite(b.backgrounds.front());
    UiFactory::Rect(b.background->gameObject())->Stretch();
    Title(c, canvas);
    Hero(c, canvas);
    b.tip = TipPanel(c, canvas);
    return b;
}

zv::GameObject* BuildNotice(const ScreenContext& c, const std::string& name, int sortingOrder) {
    zv::GameObject* notice = c.ui.CreateCanvas(name, sortingOrder);
    // The dimmed screen also takes presses, so nothing behind it reacts.
    zv::Image* dim = c.ui.CreateImage(notice->transform(), "Dim", Palette::Ink.WithAlpha(0.72f));
    UiFactory::Rect(dim->gameObject())->Stretch();
    // If the file cannot be read, both strings are empty and the panel is still built, without
    // words.
    const Disclaimer disclaimer = LoadingContent::ReadDisclaimer();
    zv::Image* panel = c.ui.CreatePanel(notice->transform(), "NoticePanel");
    UiFactory::Place(panel->gameObject(), kCentre, {0.0f, 40.0f}, {940.0f, 740.0f});
    // A round badge with the sign sits on the panel's top edge.
    zv::Image* badge =
        widgets::Picture(c, panel->transform(), "NoticeBadge", c.art.RoundButton(art::ButtonColor::Orange));
    // Of the badge's 170, 80 stand above the panel's edge and 90 overlap it; the title starts at
    // 110, 20 clear of the badge.
    UiFactory::Place(badge->gameObject(), kTop, {0.0f, 80.0f}, {170.0f, 170.0f});
    zv::Image* sign =
        widgets::Picture(c, badge->transform(), "NoticeSign", c.art.IconSprite(art::Icon::Info));
    UiFactory::Place(sign->gameObject(), kCentre, {0.0f, 6.0f}, {110.0f, 110.0f});
    zv::Text* title = Heading(c, panel->transform(), "NoticeTitle", disclaimer.title, 72);
    UiFactory::Place(title->gameObject(), kTop, {0.0f, -110.0f}, {860.0f, 96.0f});
    zv::Text* text =
        widgets::Paragraph(c, panel->transform(), "NoticeText", disclaimer.text, 44, Palette::Cream);
    text->SetAlignment(zv::TextAnchor::UpperCenter);
    text->SetBestFit(true, 30, 44);
    // Runs from 230 to 690 below the top of a panel 740 high, which leaves 50 at the bottom.
    UiFactory::Place(text->gameObject(), kTop, {0.0f, -230.0f}, {840.0f, 460.0f});
    return notice;
}

zv::AudioSource* BuildSound(const std::string& name, art::Sound sound) {
    auto* source = zv::GameObject::Create(name)->AddComponent<zv::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(art::SoundKit::Shared().Clip(sound));
    return source;
}

}  // namespace game::loading
