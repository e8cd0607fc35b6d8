#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Gradient.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cases/BrawlerRarityType.h"

#include <memory>
#include <string>

class AllScript;

namespace Assets::Scripts::Case {

// Plays the case screen of an opening: the case pops into view, bursts open with a flash and drops
// its coin, then reveals gems or a brawler whose backdrop, fanfare and effects follow its rarity.
// It owns the screen's only button and keeps it off while a step plays, so each press of the
// opener comes after the step before has finished. Every tween is bound to this component's
// object, so none outlives the screen. Fields are scene data.
class AnimateCase : public zv::Component {
public:
    std::shared_ptr<zv::AudioClip> _instantiateCaseSound, _openCaseSound, _moneySound, _gemSound,
        _flipBrawlerSound;
    // Rarity fanfares.
    std::shared_ptr<zv::AudioClip> _defaultDrop, _epicDrop, _legendaryDrop, _monochromaticDrop;
    // Plays the one-shot sounds.
    zv::Ref<AllScript> _allScript;
    zv::Ref<zv::Image> _caseImage;
    zv::Ref<zv::Button> _buyButton;
    // Full-screen white flash, clear at rest.
    zv::Ref<zv::Image> _flashImage;
    zv::Ref<zv::GameObject> _coinParent;
    zv::Ref<zv::Image> _coin;
    zv::Ref<zv::GameObject> _gemsParent;
    zv::Ref<zv::Image> _gem;
    // The won brawler's picture; its colour (black for the silhouette, white when revealed) is
    // given to the pictures inside it too.
    zv::Ref<zv::Image> _brawlerImageParent;
    // Name, rarity and description of the won brawler.
    zv::Ref<zv::Image> _brawlerInfo;
    // The screen's ground behind the prize.
    zv::Ref<zv::Image> _background;
    // Colour cycle of the monochromatic ground.
    zv::Gradient _gradient;
    std::shared_ptr<zv::Sprite> _defaultBG, _epicBG, _legendaryBG, _monochromaticBG;
    // Running endless cycles, or empty.
    zv::TweenHandle _monochromaticGradientSequence;
    zv::TweenHandle _rotationSequence;

    // What the screen invites the player to do while the button is on; empty texts hide it.
    zv::Ref<zv::Text> _tapHint;
    // A burst of rays behind the prize at the reveal, clear at rest.
    zv::Ref<zv::Image> _revealBurst;
    // The closed case's wobble while it waits for the first press, or empty.
    zv::TweenHandle _idleWobble;

    // Resets the screen and shows the closed case; the button stays off until the case is in.
    void InitializeCase(const std::shared_ptr<zv::Sprite>& closedCase);
    // The case pops into view (0.6 s); then the button comes on.
    void CaseIdleAnimation();
    // First press: the case squashes and bursts open behind a flash, then drops its coin.
    void AnimateFirstPressClick(const std::shared_ptr<zv::Sprite>& openedCase);
    // Second press without a brawler: the gems drop in.
    void AnimateDropGems();
    // Second press with a brawler: its silhouette spins in, slides aside and takes its colours.
    void AnimateDropBrawler(BrawlerRarityType rarityType);
    void SetButtonInteractable(bool interactable);

    // Scales: the case pops to this size and squashes to kCaseSquash on the first press; the
    // prizes grow from kPrizeStart to 1.
    static constexpr float kCaseShown = 20.0f;
    static constexpr float kCaseSquash = 15.0f;
    static constexpr float kPrizeStart = 0.1f;
    // Reference pixels the revealed brawler moves left to make room for its card.
    static constexpr float kBrawlerSlide = -160.0f;
    static constexpr float kFlashAlpha = 0.78431374f;

    static constexpr const char* kHintOpen = "Нажми, чтобы открыть";
    static constexpr const char* kHintReveal = "Нажми, чтобы узнать приз";
    static constexpr const char* kHintCollect = "Нажми, чтобы забрать";

private:
    void RefreshAnimations();
    void CoinDrop();
    void TransformBrawlerUIPosition(BrawlerRarityType rarityType);
    void DoActionAfterTransformUi(BrawlerRarityType rarityType);
    void PlayBurst();
    void Wobble();
    void StopWobble();
    void SetBrawlerColor(zv::Color color);
    void PlaySound(const std::shared_ptr<zv::AudioClip>& clip, float volume);
    // Binds a tween to this object's life.
    zv::TweenHandle Owned(zv::TweenHandle tween);
    // The button comes on and the hint says what the next press does.
    void ButtonOnWithHint(const char* hint);
};

}  // namespace Assets::Scripts::Case
