/*
 * Plays a case opening as one timed sequence and tells the attached screen when to show its prize
 * and when to turn its button on. Enabling the component puts it back in the closed state;
 * AnimOpen then starts the sequence, once until the next enabling. The sequence's callbacks run
 * Next, OpenCaseUI, FlashEnd and but, in that order, and the last two pass the word on to the
 * screen.
 */
#include "game/cases/AnimationCase.h"

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTween.h"
#include "game/cases/FirstCaseOpen.h"
#include "game/cases/OlderCaseScreen.h"
#include "game/menu/side/JokeBox.h"

namespace {

using zv::Ease;
using zv::Tween;

}  // namespace

void AnimationCase::Awake() {
    if (firstORnot && obj2 && !next1) next1 = obj2->GetComponent<FirstCaseOpen>();
    if (!firstORnot && obj2 && !next2) next2 = obj2->GetComponent<OlderCaseScreen>();
    _caseOpen = false;
}

void AnimationCase::OnEnable() {
    _caseOpen = false;
    CloseCaseUI();
    if (flash) flash->SetActive(false);
    if (!Case) return;
    zv::Transform* box = Case->transform();
    // A tween still running on the case would fight the pop-in, and a shake cut short would leave
    // it tilted, so both are cleared first.
    zv::Tween::Kill(box);
    box->SetLocalEulerAngles(zv::Vector3::Zero());
    box->SetLocalScale({0.2f, 0.2f, 1.0f});
    Tween::Scale(box, zv::Vector3{1.0f, 1.0f, 1.0f}, 0.6f).SetEase(Ease::OutBack).SetLink(gameObject());
}

void AnimationCase::AnimOpen() {
    if (_caseOpen) return;
    _caseOpen = true;
    PlayOpening();
}

void AnimationCase::PlayOpening() {
    zv::Sequence timeline = zv::Sequence::Create();
    if (Case) {
        zv::Transform* box = Case->transform();
        timeline.Append(Tween::PunchRotation(box, {0.0f, 0.0f, 14.0f}, shakeSeconds, 14, 0.6f))
            .Join(Tween::PunchScale(box, {0.18f, 0.18f, 0.0f}, shakeSeconds, 8, 0.5f));
    } else {
        // Without a case picture the same time passes, so the later steps keep their moments.
        timeline.AppendInterval(shakeSeconds);
    }
    timeline.AppendCallback([this] { Next(); });
    zv::Image* light = flash ? flash->GetComponent<zv::Image>() : nullptr;
    if (light != nullptr) {
        // Runs while the timeline is being built, so the flash is already clear when Next switches
        // it on. The sprite changes between the two fades, at full alpha, where the flash hides
        // it. With the default times Next runs at 0.7 s, the change at 0.85 s, FlashEnd at 1.45 s
        // and but at 1.75 s.
        light->SetColor(zv::Color::White().WithAlpha(0.0f));
        timeline.Append(zv::UiTween::Fade(light, 1.0f, flashInSeconds));
        timeline.AppendCallback([this] { OpenCaseUI(); });
        timeline.Append(zv::UiTween::Fade(light, 0.0f, flashOutSeconds).SetEase(Ease::InQuad));
    } else {
        timeline.AppendCallback([this] { OpenCaseUI(); });
    }
    timeline.AppendCallback([this] { FlashEnd(); });
    timeline.AppendInterval(settleSeconds);
    timeline.AppendCallback([this] { but(); });
    timeline.SetLink(gameObject());
}

void AnimationCase::SetCaseSprites(std::shared_ptr<zv::Sprite> opened, std::shared_ptr<zv::Sprite> closed) {
    openCaseUI = std::move(opened);
    closeCaseUI = std::move(closed);
    CloseCaseUI();
}

void AnimationCase::OpenCaseUI() {
    if (Case) Case->SetSprite(openCaseUI);
}

void AnimationCase::CloseCaseUI() {
    if (Case) Case->SetSprite(closeCaseUI);
}

void AnimationCase::Next() {
    if (flash) flash->SetActive(true);
}

void AnimationCase::FlashEnd() {
    if (flash) flash->SetActive(false);
    if (videoMeme) return;
    if (firstORnot) {
        if (next1) next1->pop();
    } else if (joke) {
        if (next3) next3->pop();
    } else if (next2) {
        next2->pop();
    }
}

void AnimationCase::but() {
    if (videoMeme) return;
    if (firstORnot && next1) next1->OnButton();
    if (!firstORnot && next2) next2->OnButton();
}
