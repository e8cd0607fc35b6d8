/*
 * Runs the tabs of the chat. SwitchChat shows one tab and remembers its content object;
 * SendChatMessage puts the player's line there, lets Reply add the answer, trims old messages and
 * schedules a scroll. These steps all work through _contentParent, so a tab must be chosen before
 * anything can be sent, which Start does.
 */
#include "game/menu/chat/InAPPChat.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/DataService.h"
#include "game/core/GameServices.h"
#include "game/menu/AllScript.h"

namespace Assets::Scripts::Chat {
namespace {

// The ids double as positions in _chatTypes and _chatButtonImages, so the scene must list its tabs
// in this order.
constexpr std::int32_t kTyan = 0;
constexpr std::int32_t kKun = 1;
constexpr std::int32_t kPictures = 2;

// Needs a non-empty list, since there is no element to return otherwise; Reply tests the pictures
// before it calls this.
template <typename T>
const T& Pick(const std::vector<T>& list) {
    return list[static_cast<size_t>(zv::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

void InAPPChat::Awake() {
    // Without a profile the name stays empty and messages are still sent under it.
    if (const auto* data = game::Profile("InAPPChat::Awake")) _playerName = data->Nickname();
}

void InAPPChat::Start() {
    if (_tinkoffSprites.empty())
        zv::Log::Error("[InAPPChat::Start] No pictures: the picture partner cannot answer");
    SwitchChat(kPictures);
}

void InAPPChat::Voice() {
    if (_allScript) _allScript->audioStupidMarrow();
}

void InAPPChat::SwitchChat(std::int32_t id) {
    Voice();
    _currentChatId = id;
    // Cleared first, so an id without a view does not keep the previous tab's content.
    // SendChatMessage then logs and stops instead of writing into the wrong chat.
    _contentParent = nullptr;
    _contentRect = nullptr;
    for (size_t i = 0; i < _chatTypes.size(); ++i) {
        const bool chosen = static_cast<std::int32_t>(i) == id;
        if (zv::GameObject* view = _chatTypes[i].Get()) {
            view->SetActive(chosen);
            if (chosen) {
                _contentParent = view->GetComponentInChildren<ChatContent>(true);
                if (_contentParent) _contentRect = _contentParent->GetComponent<zv::RectTransform>();
            }
        }
        // The button list is bounds-checked separately because it may be shorter than the list of
        // views.
        if (i < _chatButtonImages.size() && _chatButtonImages[i])
            _chatButtonImages[i]->SetColor(chosen ? _enabledColor : _disabledColor);
    }
}

void InAPPChat::SendChatMessage() {
    // Empty input is ignored silently, before the sound and the error check.
    if (!_playerChatInputField || _playerChatInputField->text().empty()) return;
    if (!_contentParent || !_playerMessage) {
        zv::Log::Error("[InAPPChat::SendChatMessage] Chat {} has nowhere to put messages", _currentChatId);
        return;
    }
    Voice();
    if (ChatMessage* mine = _playerMessage(_contentParent->transform()))
        mine->SetMessage(_playerName, _playerChatInputField->text() + "\n");
    // The field is cleared only after its text has gone into the message above.
    _playerChatInputField->SetText("");
    Reply();
    // Runs once both the message and the reply are in, so both count towards the limit.
    TrimHistory();
    Invoke([this] { ShowBottom(); }, kScrollDelaySeconds);
}

void InAPPChat::Reply() {
    zv::Transform* content = _contentParent->transform();
    if (_currentChatId == kTyan || _currentChatId == kKun) {
        if (!_friendMessage) return;
        const bool tyan = _currentChatId == kTyan;
        const auto& lines = tyan ? _tyanMessages : _kunMessages;
        // No test for emptiness is needed here: both line lists are arrays of fixed size 5.
        const char* line = lines[static_cast<size_t>(zv::Random::Range(0, static_cast<int>(lines.size())))];
        if (ChatMessage* reply = _friendMessage(content)) reply->SetMessage(tyan ? "Тяночка" : "Кун", line);
    } else if (_currentChatId == kPictures) {
        if (_tinkoffSprites.empty() || !_tinkoffMessage) {
            zv::Log::Error("[InAPPChat::SendChatMessage] No pictures to answer with");
            return;
        }
        if (ChatMessage* reply = _tinkoffMessage(content)) reply->SetTinkoffMeme(Pick(_tinkoffSprites));
    }
}

void InAPPChat::TrimHistory() {
    std::vector<zv::GameObject*> kept;
    // Children already being destroyed do not count towards the limit.
    for (const auto& child : _contentParent->gameObject()->Children())
        if (!child->IsDestroying()) kept.push_back(child.get());
    // Destroys from the front, which is the oldest end as long as the makers append. With 42
    // messages and a limit of 40, i takes 0 and 1. Adding to i, instead of subtracting from the
    // size, keeps the unsigned arithmetic from wrapping when there are fewer than 40.
    for (size_t i = 0; i + kKeptMessages < kept.size(); ++i) zv::Object::Destroy(kept[i]);
}

void InAPPChat::ShowBottom() {
    // The newest messages at the foot of the view (the view itself keeps the content in bounds).
    if (!_contentRect) return;
    if (auto* view = _contentRect->gameObject()->GetComponentInParent<zv::ScrollRect>()) {
        // Stops any leftover scrolling first, so that it does not carry the view away from the
        // position set next.
        view->StopMovement();
        view->SetVerticalNormalizedPosition(0.0f);
    }
}

}  // namespace Assets::Scripts::Chat
