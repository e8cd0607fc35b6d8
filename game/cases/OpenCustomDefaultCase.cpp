/*
 * Opens the player's own ten-slot case at a fixed price. The open button's handler checks that the
 * case is complete and the gems suffice, then swaps the case menu for this screen. The first press
 * charges, draws a slot and passes it to the chooser before saving; the second dresses the prize
 * view with that slot's picture, name and rarity; the third closes and refreshes the menu. The
 * drawn slot in idDropBrawler links the first two presses, and the button is off while each step
 * plays.
 */
#include "game/cases/OpenCustomDefaultCase.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/cases/AnimationCase.h"
#include "game/cases/ChooseCustomBrawler.h"
#include "game/cases/CustomBrawlerData.h"
#include "game/cases/CustomDefaultBox.h"
#include "game/core/DataService.h"
#include "game/core/GameServices.h"
#include "game/core/SceneRefs.h"
#include "game/menu/AllScript.h"

namespace Events = Assets::Scripts::Services::AnalyticsEvents;
using Assets::Scripts::Custom::ChooseCustomBrawler;
using Assets::Scripts::Custom::CustomBrawlerData;
using Assets::Scripts::Services::DataService;
using game::Show;

// Taken from the hub on first use and then kept. The result is null while neither reference is
// set, so callers must test it.
ChooseCustomBrawler* OpenCustomDefaultCase::Chooser() {
    if (!_chooseCustomBrawler && _allScript) _chooseCustomBrawler = _allScript->_chooseCustomBrawler;
    return _chooseCustomBrawler.Get();
}

void OpenCustomDefaultCase::oooopen() {
    if (but) but->SetInteractable(false);
    // Every slot has to be filled because the draw can land on any of the ten; a case with nine
    // complete ends here with a notice.
    if (!customDefaultBox || customDefaultBox->complete != CustomDefaultBox::kSlots) {
        if (_allScript) _allScript->CompleteNotice();
        return;
    }
    const DataService* data = game::Profile("OpenCustomDefaultCase::oooopen");
    if (data == nullptr) return;
    // A player with 98 gems is turned away and one with exactly 99 may open. Nothing is charged
    // yet.
    if (data->Gems() < kPrice) {
        if (_allScript) _allScript->ShopNotice();
        SendEvent(Events::kNotEnoughGems);
        return;
    }
    Duck(_allScript, true);
    firstPress = false;
    secondPress = false;
    gameObject()->SetActive(true);
    Show(emergenceCase, true);
    Show(dropBrawler, false);
    Show(customCaseMenu, false);
    Show(shop, true);
    ShowGems();
    // The view revealed by the previous opening is still active inside the holder, so all of them
    // are cleared before a new prize can show.
    for (const zv::Ref<zv::GameObject>& view : massBrawler) Show(view, false);
    OnButton();
}

void OpenCustomDefaultCase::ShowGems() {
    const DataService* data = DataService::Instance();
    if (_shopGems && data != nullptr) _shopGems->SetText(std::to_string(data->Gems()));
}

void OpenCustomDefaultCase::Open() {
    if (!gameObject()->activeInHierarchy()) return;
    if (!firstPress) {
        // The flag is set inside FirstPress, only once the payment goes ahead, so a press that
        // fails on a missing profile or too few gems does not count.
        FirstPress();
    } else if (!secondPress) {
        secondPress = true;
        Reveal();
    } else {
        if (but) but->SetInteractable(false);
        Show(audio, false);
        gameObject()->SetActive(false);
        Show(customCaseMenu, true);
        Show(shop, false);
        // The menu's figures are brought up to date only at closing, apart from the gems, which
        // FirstPress has already refreshed once.
        if (_allScript) {
            _allScript->RenewalStatistics();
            _allScript->RenewalCoins();
            _allScript->RenewalGems();
            _allScript->ZorbPass();
        }
        Duck(_allScript, false);
    }
}

void OpenCustomDefaultCase::FirstPress() {
    DataService* data = game::Profile("OpenCustomDefaultCase::Open");
    if (data == nullptr) return;
    if (data->Gems() < kPrice) {
        // Spent elsewhere since the screen opened.
        if (_allScript) _allScript->ShopNotice();
        // Closes the screen again before firstPress is set, so nothing has been charged or drawn.
        zorbPassOn();
        return;
    }
    firstPress = true;
    if (but) but->SetInteractable(false);
    if (anim) anim->AnimOpen();
    data->RemoveGems(kPrice);
    data->AddTotalNumberOfOpenCases(1);
    coin = Reward(minCoin, maxCoin);
    ShowAmount(amountCoin, coin);
    data->AddCoins(coin);
    data->AddTotalNumberOfCoins(coin);
    // The brawler comes with the price, drawn right after the coins as it always was.
    const View drawn = DrawView(chanceLegendary, chanceEpic);
    chance = drawn.roll;
    idDropBrawler = drawn.view;
    if (ChooseCustomBrawler* chooser = Chooser()) {
        // Runs before SaveNow so that the granted slot is already handed over when the price and
        // the coins are saved.
        chooser->SaveCustomBrawler(idDropBrawler, false);
    } else {
        zv::Log::Error("[OpenCustomDefaultCase::Open] No chooser to keep custom brawler {}", idDropBrawler);
    }
    data->SaveNow();
    // The price has just left the profile, so the counter over the screen is rewritten; it does
    // not follow the gems by itself.
    ShowGems();
    if (_allScript) _allScript->RenewalGems();
    // The coins and the button wait for calls from the animation's timeline; with no animation
    // they are made at once.
    if (!anim) {
        pop();
        OnButton();
    }
}

// Presentation only: it reads the slot stored by FirstPress and changes nothing in the profile.
// Every scene reference it uses may be unset, and then just that part of the reveal is left out.
void OpenCustomDefaultCase::Reveal() {
    const auto rarity = ChooseCustomBrawler::RarityOf(idDropBrawler);
    // The clip is set before the sound object is shown, so the object comes up already holding the
    // fanfare for this rarity.
    if (audio)
        if (auto* sound = audio->GetComponent<zv::AudioSource>())
            sound->SetClip(_fanfares[static_cast<size_t>(rarity)]);
    Show(audio, true);
    // Indexed by rarity value, as _fanfares is. Both have five entries, so a new rarity value
    // needs an entry in each.
    static constexpr const char* kRarityNames[] = {"", "Обычный", "Эпический", "Легендарный", ""};
    if (_prizeName && Chooser() != nullptr) _prizeName->SetText(Chooser()->GetName(idDropBrawler));
    if (_prizeRarity) _prizeRarity->SetText(kRarityNames[static_cast<size_t>(rarity)]);
    Show(dropCoin, false);
    Show(dropBrawler, true);
    if (but) but->SetInteractable(false);
    const zv::Ref<zv::GameObject>& view = massBrawler[static_cast<size_t>(idDropBrawler)];
    if (view) {
        if (auto* picture = view->GetComponent<zv::Image>()) {
            const std::shared_ptr<zv::Sprite> starter =
                _allScript ? _allScript->GetBrawlerSprite(Assets::Scripts::BrawlerIds::kStartingBrawler)
                           : nullptr;
            picture->SetSprite(
                CustomBrawlerData::PictureOr(idDropBrawler, starter, "OpenCustomDefaultCase::Open"));
        }
        if (auto* rect = view->GetComponent<zv::RectTransform>()) {
            // Height and width get the same value, so the view is square, 250 by 250 by default,
            // whatever size it had in the scene.
            CustomBrawlerData::ChangeHeight(*rect, _prizeSize);
            CustomBrawlerData::ChangeWidth(*rect, _prizeSize);
        }
        view->SetActive(true);
    }
    // The button went off above and returns after the delay, so a quick double press cannot close
    // the screen before the prize has been seen.
    Invoke([this] { OnButton(); }, kRevealSeconds);
}

void OpenCustomDefaultCase::OnButton() {
    if (but) but->SetInteractable(true);
}

void OpenCustomDefaultCase::pop() {
    Show(dropCoin, true);
    Show(emergenceCase, false);
}

// Undoes what oooopen showed and hid, without the menu refresh that the third press makes.
// FirstPress also uses it to back out when the gems no longer suffice.
void OpenCustomDefaultCase::zorbPassOn() {
    Duck(_allScript, false);
    gameObject()->SetActive(false);
    Show(customCaseMenu, true);
    Show(shop, false);
}
