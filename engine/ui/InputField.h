#pragma once

#include "engine/core/Color.h"
#include "engine/core/HandlerList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

namespace zv {

// A text box: pressing it gives it the keyboard focus; typed text (any script, Cyrillic
// included: the system's text input events) goes in at the caret, Backspace/Delete, arrows,
// Home and End edit, Enter (single line) or Escape ends the edit, as does pressing elsewhere.
// The placeholder shows while the text is empty. onValueChanged follows every change,
// onEndEdit gets the text when the edit ends. The character limit counts characters, not bytes.
class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };
    enum class LineType { SingleLine, MultiLineNewline };

    HandlerList<const std::string&> onValueChanged;
    HandlerList<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to the character limit; raises onValueChanged on a change.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    Text* textComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* text) { textComponent_ = text; }
    Graphic* placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder) { placeholder_ = placeholder; }
    int characterLimit() const { return characterLimit_; }
    // 0 means no limit.
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType t) { contentType_ = t; }
    LineType lineType() const { return lineType_; }
    void SetLineType(LineType t) { lineType_ = t; }
    Color caretColor() const { return caretColor_; }
    void SetCaretColor(Color c) { caretColor_ = c; }

    bool isFocused() const { return focused_; }
    // Caret position in characters from the start.
    size_t caretPosition() const;
    void SetCaretPosition(size_t characters);
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnUpdateSelected() override;
    void Update() override;
    void OnDisable() override;

private:
    bool Accepts(char32_t c) const;
    bool Insert(std::string_view utf8);
    bool Erase(bool before);
    void MoveCaret(int direction);
    std::string DisplayText() const;
    size_t DisplayOffset() const;
    void RefreshVisuals();
    void PlaceCaret(Text& text);

    std::string text_;
    size_t caret_ = 0;  // byte offset in text_
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    Ref<Image> caretImage_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    Color caretColor_ = Color(0.2f, 0.2f, 0.25f, 1.0f);
    float caretWidth_ = 4.0f;  // reference pixels
    float scrollX_ = 0.0f;     // single line: how far the text is shifted left to show the caret
    double blinkStart_ = 0.0;
    bool focused_ = false;
};

}  // namespace zv
