/*
 * Plays the opening of a case as a chain of steps: the closed case pops up, the first press opens
 * it and drops the coins, and later calls bring gems or a brawler. A step started by a press locks
 * the button, and completion callbacks run the next step or unlock the button with a hint, so a
 * press does not land in mid-animation. InitializeCase puts the parts back to their starting state
 * and belongs before the idle animation of a new case. From the first press on, a missing picture
 * shortens the chain but does not stop it.
 */
#include "game/cases/AnimateCase.h"

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTween.h"
#include "game/core/SceneRefs.h"
#include "game/menu/AllScript.h"

namespace Assets::Scripts::Case {
namespace {

using zv::Color;
using zv::Ease;
using zv::LoopType;
using zv::Tween;
using zv::Vector3;

// The interface is flat: z stays 1 so that no element's transform loses its inverse.
Vector3 Flat(float x, float y) {
    return {x, y, 1.0f};
}

using game::Show;

template <typename T>
void Show(const zv::Ref<T>& part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

// One way through the gradient; the yoyo loop makes a full cycle 10 s. The spin time below is for
// half a turn, so a whole turn also takes 10 s.
constexpr float kGradientSeconds = 5.0f;
constexpr float kSpinSeconds = 5.0f;
constexpr Vector3 kLegendaryGroundScale{2.0f, 3.5f, 1.0f};

}  // namespace

// Callbacks on these tweens capture this, so the tweens are linked to the component's game object
// to tie their life to it.
zv::TweenHandle AnimateCase::Owned(zv::TweenHandle tween) {
    tween.SetLink(gameObject());
    return tween;
}

void AnimateCase::PlaySound(const std::shared_ptr<zv::AudioClip>& clip, float volume) {
    if (_allScript) _allScript->SetSoundOneShot(clip, volume);
}

// Locking also hides the hint, but unlocking does not bring it back; ButtonOnWithHint does both.
void AnimateCase::SetButtonInteractable(bool interactable) {
    if (_buyButton) _buyButton->SetInteractable(interactable);
    if (!interactable) Show(_tapHint, false);
}

void AnimateCase::ButtonOnWithHint(const char* hint) {
    SetButtonInteractable(true);
    if (!_tapHint) return;
    _tapHint->SetText(hint);
    Show(_tapHint, true);
}

void AnimateCase::InitializeCase(const std::shared_ptr<zv::Sprite>& closedCase) {
    SetButtonInteractable(false);
    RefreshAnimations();
    if (_caseImage) _caseImage->SetSprite(closedCase);
}

void AnimateCase::RefreshAnimations() {
    StopWobble();
    // The endless spin is killed before the background is reset, since a running tween would write
    // over the values. Scale and rotation are restored inside this test because the legendary
    // reveal, which changes them, is also what starts the sequence.
    if (_rotationSequence.IsActive()) {
        _rotationSequence.Kill();
        if (_background) {
            _background->transform()->SetLocalScale(Flat(1.0f, 1.0f));
            _background->transform()->SetLocalEulerAngles(Vector3::Zero());
        }
    }
    _rotationSequence = {};
    if (_monochromaticGradientSequence.IsActive()) {
        _monochromaticGradientSequence.Kill();
        if (_background) _background->SetColor(Color::White());
    }
    _monochromaticGradientSequence = {};
    if (_background) _background->SetSprite(_defaultBG);
    Show(_brawlerImageParent, false);
    Show(_brawlerInfo, false);
    Show(_gemsParent, false);
    Show(_coinParent, false);
    if (_caseImage) {
        Show(_caseImage, true);
        // A scale tween still running on the case would overwrite the scale set next.
        zv::Tween::Kill(_caseImage->transform());
        _caseImage->transform()->SetLocalScale(Flat(1.0f, 1.0f));
    }
    for (const zv::Ref<zv::Image>& prize : {_coin, _gem})
        if (prize) prize->transform()->SetLocalScale(Flat(kPrizeStart, kPrizeStart));
    if (_brawlerImageParent) {
        zv::Transform* brawler = _brawlerImageParent->transform();
        zv::Tween::Kill(brawler);
        brawler->SetLocalPosition(Vector3::Zero());
        brawler->SetLocalEulerAngles(Vector3::Zero());
        brawler->SetLocalScale(Flat(kPrizeStart, kPrizeStart));
        // The brawler starts as a black silhouette; DoActionAfterTransformUi turns it white, which
        // shows the picture's own colours.
        SetBrawlerColor(Color::Black());
    }
    if (_flashImage) _flashImage->SetColor(Color::White().WithAlpha(0.0f));
    if (_revealBurst) _revealBurst->SetColor(Color::White().WithAlpha(0.0f));
}

void AnimateCase::CaseIdleAnimation() {
    if (!_caseImage) return;
    // Scales from the 1.0 left by RefreshAnimations to kCaseShown. The button is unlocked and the
    // shaking starts once the bounce is over.
    Owned(Tween::Scale(_caseImage->transform(), Flat(kCaseShown, kCaseShown), 0.6f))
        .SetEase(Ease::OutBounce)
        .OnStart([this] { PlaySound(_instantiateCaseSound, 0.2f); })
        .OnComplete([this] {
            ButtonOnWithHint(kHintOpen);
            Wobble();
        });
}

// A shake now and then, as if something inside wanted out.
void AnimateCase::Wobble() {
    zv::Sequence wobble = zv::Sequence::Create();
    // Rest of 0.9 s and shaking of 0.5 s make a 1.4 s cycle that repeats until StopWobble kills
    // it.
    wobble.AppendInterval(0.9f).Append(
        Tween::PunchRotation(_caseImage->transform(), {0.0f, 0.0f, 9.0f}, 0.5f, 7, 0.5f));
    wobble.SetLoops(-1).SetLink(gameObject());
    _idleWobble = wobble;
}

void AnimateCase::StopWobble() {
    if (!_idleWobble.IsActive()) return;
    _idleWobble.Kill();
    _idleWobble = {};
    // The shake can be killed at any angle, so the case is set upright again.
    if (_caseImage) _caseImage->transform()->SetLocalEulerAngles(Vector3::Zero());
}

// Squash and flash run side by side. The squash takes 2 × 0.2 = 0.4 s and then swaps in the opened
// sprite; the flash takes 2 × 0.3 = 0.6 s, so the swap happens while it is still fading, and
// CoinDrop follows at its end.
void AnimateCase::AnimateFirstPressClick(const std::shared_ptr<zv::Sprite>& openedCase) {
    SetButtonInteractable(false);
    StopWobble();
    if (_caseImage) {
        Owned(Tween::Scale(_caseImage->transform(), Flat(kCaseSquash, kCaseSquash), 0.2f))
            .SetLoops(2, LoopType::Yoyo)
            .OnStart([this] { PlaySound(_openCaseSound, 0.2f); })
            .OnComplete([this, openedCase] {
                if (_caseImage) _caseImage->SetSprite(openedCase);
            });
    }
    if (_flashImage) {
        Owned(zv::UiTween::Color(_flashImage.Get(), Color::White().WithAlpha(kFlashAlpha), 0.3f))
            .SetLoops(2, LoopType::Yoyo)
            .OnComplete([this] { CoinDrop(); });
    } else {
        CoinDrop();
    }
}

void AnimateCase::CoinDrop() {
    Show(_coinParent, true);
    PlaySound(_moneySound, 0.45f);
    // Without a coin there is no tween to finish, so the button has to be unlocked here or the
    // player would be stuck.
    if (!_coin) {
        ButtonOnWithHint(kHintReveal);
        return;
    }
    Owned(Tween::Scale(_coin->transform(), Flat(1.0f, 1.0f), 0.2f))
        .SetEase(Ease::InExpo)
        .OnStart([this] { Show(_caseImage, false); })
        .OnComplete([this] { ButtonOnWithHint(kHintReveal); });
}

void AnimateCase::AnimateDropGems() {
    SetButtonInteractable(false);
    Show(_coinParent, false);
    Show(_gemsParent, true);
    if (!_gem) {
        ButtonOnWithHint(kHintCollect);
        return;
    }
    // Grows from kPrizeStart, the size RefreshAnimations gives the gem before a new case.
    Owned(Tween::Scale(_gem->transform(), Flat(1.0f, 1.0f), 0.2f))
        .SetEase(Ease::InExpo)
        .OnStart([this] { PlaySound(_gemSound, 0.35f); })
        .OnComplete([this] { ButtonOnWithHint(kHintCollect); });
}

void AnimateCase::AnimateDropBrawler(BrawlerRarityType rarityType) {
    SetButtonInteractable(false);
    Show(_caseImage, false);
    Show(_coinParent, false);
    Show(_brawlerImageParent, true);
    // With no picture to spin, go straight to the reveal so that the button still gets unlocked.
    if (!_brawlerImageParent) {
        DoActionAfterTransformUi(rarityType);
        return;
    }
    zv::Transform* brawler = _brawlerImageParent->transform();
    // The 0.9 s growth below ends just before this 1 s punch, whose completion moves the chain on,
    // so the brawler slides at full size.
    Owned(Tween::PunchRotation(brawler, {60.0f, 360.0f, 60.0f}, 1.0f, 10, 1.0f))
        .OnStart([this] { PlaySound(_flipBrawlerSound, 0.2f); })
        .OnComplete([this, rarityType] { TransformBrawlerUIPosition(rarityType); });
    Owned(Tween::Scale(brawler, Flat(1.0f, 1.0f), 0.9f)).SetEase(Ease::InOutQuad);
}

// Needs _brawlerImageParent to be set, which AnimateDropBrawler checks before it starts the chain.
void AnimateCase::TransformBrawlerUIPosition(BrawlerRarityType rarityType) {
    Owned(Tween::LocalMoveX(_brawlerImageParent->transform(), kBrawlerSlide, 0.2f))
        .OnComplete([this, rarityType] { DoActionAfterTransformUi(rarityType); });
}

void AnimateCase::DoActionAfterTransformUi(BrawlerRarityType rarityType) {
    switch (rarityType) {
        case BrawlerRarityType::Monochromatic:
            if (_background) {
                zv::Image* ground = _background.Get();
                // The handle is kept so that RefreshAnimations can stop the endless loop and turn
                // the background white again.
                _monochromaticGradientSequence =
                    Owned(Tween::Value<float>(
                              0.0f, 1.0f, kGradientSeconds,
                              [this, ground](float t) { ground->SetColor(_gradient.Evaluate(t)); }))
                        .SetTarget(ground)
                        .SetEase(Ease::Linear)
                        .SetLoops(-1, LoopType::Yoyo);
                ground->SetSprite(_monochromaticBG);
            }
            PlaySound(_monochromaticDrop, 0.2f);
            break;
        case BrawlerRarityType::Legendary:
            PlaySound(_legendaryDrop, 0.2f);
            if (_background) {
                _background->transform()->SetLocalScale(kLegendaryGroundScale);
                _background->SetSprite(_legendaryBG);
                // An incremental loop carries on from where the last one ended, so 0 to 180 is
                // followed by 180 to 360 and the background turns one way without jumping back.
                _rotationSequence =
                    Owned(Tween::LocalRotate(_background->transform(), {0.0f, 0.0f, 180.0f}, kSpinSeconds))
                        .SetEase(Ease::Linear)
                        .SetLoops(-1, LoopType::Incremental);
            }
            break;
        case BrawlerRarityType::Epic:
            PlaySound(_epicDrop, 0.2f);
            if (_background) _background->SetSprite(_epicBG);
            break;
        default:
            PlaySound(_defaultDrop, 0.2f);
            if (_background) _background->SetSprite(_defaultBG);
            break;
    }
    SetBrawlerColor(Color::White());
    Show(_brawlerInfo, true);
    PlayBurst();
    ButtonOnWithHint(kHintCollect);
}

void AnimateCase::PlayBurst() {
    if (!_revealBurst) return;
    zv::Image* burst = _revealBurst.Get();
    // Full opacity and small size are set first, because an earlier burst ended transparent and
    // enlarged.
    burst->SetColor(Color::White());
    burst->transform()->SetLocalScale(Flat(0.6f, 0.6f));
    Owned(Tween::Scale(burst->transform(), Flat(1.6f, 1.6f), 0.7f)).SetEase(Ease::OutCubic);
    Owned(zv::UiTween::Fade(burst, 0.0f, 0.7f)).SetEase(Ease::InQuad);
}

void AnimateCase::SetBrawlerColor(Color color) {
    if (!_brawlerImageParent) return;
    _brawlerImageParent->SetColor(color);
    // The child pictures are tinted as well, so that the silhouette and its reveal cover the whole
    // brawler.
    for (zv::Image* picture : _brawlerImageParent->gameObject()->GetComponentsInChildren<zv::Image>(true))
        picture->SetColor(color);
}

}  // namespace Assets::Scripts::Case
