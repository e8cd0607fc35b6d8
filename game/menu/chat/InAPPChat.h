#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/chat/ChatMessage.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class AllScript;

namespace Assets::Scripts::Chat {

// The pretend chat: three partners who always answer kindly. Partner 0 ("Тяночка") and partner 1
// ("Кун") reply with a line of their list, partner 2 with a picture. Fields are scene data; the
// message templates are makers that build a message under the content they are given.
class InAPPChat : public zv::Component {
public:
    using MessageMaker = std::function<ChatMessage*(zv::Transform* content)>;

    // One scroll view and one tab button image per partner.
    std::vector<zv::Ref<zv::GameObject>> _chatTypes;
    std::vector<zv::Ref<zv::Image>> _chatButtonImages;
    zv::Ref<zv::InputField> _playerChatInputField;
    std::vector<std::shared_ptr<zv::Sprite>> _tinkoffSprites;
    MessageMaker _friendMessage, _playerMessage, _tinkoffMessage;
    zv::Color _disabledColor = zv::Color::Gray();
    zv::Color _enabledColor = zv::Color::White();
    std::array<const char*, 5> _tyanMessages = {
        "Ты такой интересный!", "Расскажи что-нибудь еще!", "Восхищаюсь тобой!",
        "Мне кажется, что из-за таких сообщений я начинаю в тебя влюбляться", "<3"};
    std::array<const char*, 5> _kunMessages = {
        "Ты такая интересная!", "Расскажи что-нибудь еще!", "Восхищаюсь тобой!",
        "Мне кажется, что из-за таких сообщений я начинаю в тебя влюбляться", "<3"};
    zv::Ref<AllScript> _allScript;
    zv::Ref<ChatContent> _contentParent;
    zv::Ref<zv::RectTransform> _contentRect;
    // The nickname, taken once when the chat is first opened.
    std::string _playerName;
    std::int32_t _currentChatId = 0;

    // Seconds after a message before the view scrolls to its bottom.
    static constexpr float kScrollDelaySeconds = 0.1f;
    // Messages a tab keeps; older ones go, so a long chat costs no more each frame than a short one.
    static constexpr size_t kKeptMessages = 40;

    void SwitchChat(std::int32_t id);
    void SendChatMessage();

    void Awake() override;
    void Start() override;

private:
    void Reply();
    void TrimHistory();
    void ShowBottom();
    void Voice();
};

}  // namespace Assets::Scripts::Chat
