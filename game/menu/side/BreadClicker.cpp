/*
 * Keeps the number of taps in preferences and looks each new number up in a fixed table, whose row
 * names a change to the scene and a message for the info window. The number outlives the session,
 * while what the rows have shown or hidden is not stored here. The last row sets the number back
 * to zero, so the whole sequence can play again.
 */
#include "game/core/SceneRefs.h"
#include "game/menu/side/BreadClicker.h"

#include "engine/platform/Prefs.h"
#include "game/menu/side/CrumbBurst.h"

namespace {

using Effect = BreadClicker::Effect;

// Rows are matched by exact count, and the first match wins. The effects build on one another: 50
// shows the closed box, 51 swaps it for the opened one, 55 hides the bread and 60 undoes both.
// Moving one row means checking the others.
constexpr BreadClicker::Step kSteps[] = {
    {1, Effect::None, "Мы же говорили, что это просто картинка, ничего не будет, если на нее нажать. Хотя…"},
    {3, Effect::None, "Ты вообще в курсе правил интернета, чушпан?"},
    {5, Effect::None, "Напоминаем, правило номер №6 - Анонимус может быть ужасным бездушным монстром."},
    {10, Effect::None,
     "В секунду ты можешь сделать 2-3 клика, если постараешься, то есть на 100к кликов нужно потратить 555 "
     "минут, "
     "то есть 9 часов непрерывного кликанья. Так что продолжай свое бессмысленное действо!"},
    {15, Effect::None, "Да ты упорный!"},
    {20, Effect::None, "…"},
    {25, Effect::None,
     "Пожалуйста, уходи. Поиграй в игру. Если надоело, то выйди на улицу и потрогай траву."},
    {30, Effect::None, "Нажимая на эту булку, ты ее крошишь."},
    {35, Effect::None,
     "Ты понимаешь, что если постоянно крошить хлеб, то рано или поздно от него ничего не останется?"},
    {40, Effect::None, "Еще немного и эта буханка пропадет!"},
    {45, Effect::None, "Если ты продолжишь, мы примем меры!"},
    {50, Effect::ShowBox, "Все, теперь хлеб под надежной защитой!"},
    {51, Effect::OpenBox, ""},
    {52, Effect::None, "Ааааа! Ты уничтожил нашу сверх-надежную защиту хлеба!"},
    {55, Effect::HideBread, "Все, из-за тебя хлеб закончился"},
    {60, Effect::RestoreBread,
     "Ладно, ты нас раскрыл, это нарисованный хлеб, он не может пропасть из-за кликанья"},
    {65, Effect::StartOver, "Это было последнее оригинальное сообщение, дальше они будут повторяться."},
};

using game::Show;

}  // namespace

std::span<const BreadClicker::Step> BreadClicker::Steps() {
    return kSteps;
}

void BreadClicker::OnBreadClicked() {
    // The burst starts again with every tap.
    Show(breadCrumbs, false);
    // Showing an object that is already active would not enable it again, so the hide just before
    // is what replays the burst.
    Show(breadCrumbs, true);
    const std::int32_t count = zv::Prefs::GetInt(kClicksKey) + 1;
    // Stored before the row is applied, because StartOver writes 0 under the same key. Storing
    // afterwards would put 65 back, and from 66 on no row would match.
    zv::Prefs::SetInt(kClicksKey, count);
    for (const Step& step : kSteps) {
        if (step.count != count) continue;
        Apply(step.effect);
        // Reads the first character, so a row's message may be empty but never null. An empty one
        // leaves the window as it was.
        if (*step.message != '\0') {
            if (_infoWindowText) _infoWindowText->SetText(step.message);
            Show(_infoWindow, true);
        }
        return;
    }
}

void BreadClicker::HideBreadBox() {
    Show(breadBox, false);
}

void BreadClicker::Apply(Effect effect) {
    const zv::Ref<zv::GameObject> bread = breadImage ? breadImage->gameObject() : nullptr;
    switch (effect) {
        case Effect::None:
            break;
        case Effect::ShowBox:
            Show(breadBox, true);
            break;
        case Effect::OpenBox:
            Show(breadBox, false);
            Show(breadBoxOpen, true);
            Show(breadBoxHandle, true);
            break;
        case Effect::HideBread:
            Show(bread, false);
            break;
        case Effect::RestoreBread:
            // The opened box and its lid have stayed on screen since count 51 and go away together
            // with the bread's return.
            Show(breadBoxOpen, false);
            Show(breadBoxHandle, false);
            Show(bread, true);
            break;
        case Effect::StartOver:
            zv::Prefs::SetInt(kClicksKey, 0);
            break;
    }
}
