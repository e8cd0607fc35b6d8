#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace Assets::Scripts::Chat {

// One message of the pretend chat: who wrote it, and its text or its picture. Scene data.
class ChatMessage : public zv::Component {
public:
    zv::Ref<zv::Text> _friendName;
    zv::Ref<zv::Text> _messageField;
    zv::Ref<zv::Image> _tinkoffMeme;

    void SetMessage(const std::string& name, const std::string& message) {
        if (_friendName) _friendName->SetText(name);
        if (_messageField) _messageField->SetText(message);
    }
    void SetTinkoffMeme(std::shared_ptr<zv::Sprite> sprite) {
        if (_tinkoffMeme) _tinkoffMeme->SetSprite(std::move(sprite));
    }
};

// Marks the content object of a chat tab, where its messages go.
class ChatContent : public zv::Component {};

}  // namespace Assets::Scripts::Chat
