/*
 * Edits a UTF-8 string at a caret and mirrors it into a text component. Selection drives the
 * focus: OnSelect starts the edit and OnDeselect ends it. While focused, OnUpdateSelected applies
 * the pending edits from Input through Insert, Erase and MoveCaret, which step caret_, a byte
 * offset, by whole characters. RefreshVisuals then updates the placeholder, the shown text and the
 * caret image. Password masking happens only in the displayed copy; text_ and the events carry the
 * real text.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

// Three bytes long, which DisplayOffset counts on when it converts the caret position.
constexpr std::string_view kMask = "\xE2\x80\xA2";  // •
// About 1.18 seconds, so the caret is shown for about 0.59 of them.
constexpr double kBlinkPeriod = 1.0 / 0.85;         // seconds, caret visible for the first half

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool IsLetter(char32_t c) {
    // Besides the Latin letters without accents, only the Cyrillic block 0x400 to 0x4FF counts as
    // letters.
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0x400 && c <= 0x4FF);
}

}  // namespace

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    // Setting the current text again cuts it to the new limit, and raises onValueChanged only if
    // something was cut.
    SetText(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
    // The limit is turned into a byte offset before cutting: with a limit of 3, four Cyrillic
    // letters of two bytes each go from 8 bytes to 6.
    if (characterLimit_ > 0) text.resize(utf8::OffsetOf(text, static_cast<size_t>(characterLimit_)));
    text_ = std::move(text);
    // The caret must not lie past the end, since Insert and Erase index the string with it.
    caret_ = std::min(caret_, text_.size());
    RefreshVisuals();
}

void InputField::SetText(std::string text) {
    const std::string before = text_;
    SetTextWithoutNotify(std::move(text));
    // Compared after the cut: with a limit of 3 and the text "abc", setting "abcd" raises nothing.
    if (text_ != before) onValueChanged.Raise(text_);
}

size_t InputField::caretPosition() const {
    return utf8::Count(std::string_view(text_).substr(0, caret_));
}

void InputField::SetCaretPosition(size_t characters) {
    caret_ = utf8::OffsetOf(text_, characters);
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    caret_ = text_.size();
    blinkStart_ = Time::unscaledTime();
    Input::Get().SetTextInputWanted(true);
    RefreshVisuals();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the selection is, because losing the selection can come back here through
    // OnDeselect; the check above then stops the second call, so onEndEdit is raised once for an
    // edit.
    focused_ = false;
    Input::Get().SetTextInputWanted(false);
    RefreshVisuals();
    if (EventSystem::Get().currentSelectedGameObject() == gameObject())
        EventSystem::Get().SetSelectedGameObject(nullptr);
    // Raised last, so handlers find the field already unfocused and text input released.
    onEndEdit.Raise(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    if (!focused_) Select();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::OnDisable() {
    // Disabling a field in the middle of an edit ends it in the normal way, including onEndEdit.
    DeactivateInputField();
    Selectable::OnDisable();
}

bool InputField::Accepts(char32_t c) const {
    // Has to come before the control character check, which would turn the newline away.
    if (c == U'\n') return lineType_ == LineType::MultiLineNewline && contentType_ == ContentType::Standard;
    // 0xFFFD is the Unicode replacement character, which stands for text that could not be
    // decoded.
    if (c < 0x20 || c == 0x7F || c == 0xFFFD) return false;
    const bool atStart = caret_ == 0;
    switch (contentType_) {
        case ContentType::IntegerNumber:
            // A minus needs the caret at the very start and no other minus in the text, so a
            // second one typed before "-5" is refused.
            return IsDigit(c) || (c == U'-' && atStart && text_.find('-') == std::string::npos);
        case ContentType::DecimalNumber:
            return IsDigit(c) || (c == U'-' && atStart && text_.find('-') == std::string::npos) ||
                   (c == U'.' && text_.find('.') == std::string::npos);
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsLetter(c);
        case ContentType::Standard:
        case ContentType::Password:
            return true;
    }
    return true;
}

// Takes the text one character at a time and skips those refused, so "1a2" goes into an integer
// field as "12". Each check sees what was inserted before it: "1.2.3" in an empty decimal field
// becomes "1.23". Returns whether anything went in.
bool InputField::Insert(std::string_view utf8) {
    bool changed = false;
    for (size_t i = 0; i < utf8.size(); i = utf8::Next(utf8, i)) {
        if (characterLimit_ > 0 && utf8::Count(text_) >= static_cast<size_t>(characterLimit_)) break;
        char32_t c = utf8::Decode(utf8, i);
        const bool comma = contentType_ == ContentType::DecimalNumber && c == U',';  // typed as a point
        if (comma) c = U'.';
        // The bytes are what gets inserted, so the comma has to be replaced here as well as in c:
        // "1,5" becomes "1.5".
        const std::string_view piece =
            comma ? std::string_view(".") : utf8.substr(i, utf8::Next(utf8, i) - i);
        if (!Accepts(c)) continue;
        text_.insert(caret_, piece.data(), piece.size());
        caret_ += piece.size();
        changed = true;
    }
    return changed;
}

bool InputField::Erase(bool before) {
    if (before ? caret_ == 0 : caret_ >= text_.size()) return false;
    const size_t from = before ? utf8::Previous(text_, caret_) : caret_;
    const size_t to = before ? caret_ : utf8::Next(text_, caret_);
    text_.erase(from, to - from);
    // Backspace moves the caret to the start of the removed character, while Delete leaves it in
    // place. With the caret at byte 3, after "a" and a two-byte letter, Backspace erases two bytes
    // and leaves it at 1.
    caret_ = from;
    return true;
}

void InputField::MoveCaret(int direction) {
    caret_ = direction < 0 ? utf8::Previous(text_, caret_) : utf8::Next(text_, caret_);
}

void InputField::OnUpdateSelected() {
    if (!focused_) return;
    for (const TextEdit& e : Input::Get().TextEdits()) {
        // Return, Escape or a handler may end the edit inside this loop; the edits left over are
        // then dropped.
        if (!focused_) break;
        bool changed = false;
        if (!e.text.empty()) {
            changed = Insert(e.text);
        } else {
            switch (e.key) {
                case KeyCode::Backspace:
                    changed = Erase(true);
                    break;
                case KeyCode::Delete:
                    changed = Erase(false);
                    break;
                case KeyCode::LeftArrow:
                    MoveCaret(-1);
                    break;
                case KeyCode::RightArrow:
                    MoveCaret(1);
                    break;
                case KeyCode::Home:
                    caret_ = 0;
                    break;
                case KeyCode::End:
                    caret_ = text_.size();
                    break;
                case KeyCode::Return:
                    if (lineType_ == LineType::MultiLineNewline) {
                        // Goes through Insert, so the character limit holds for newlines and
                        // content types other than Standard refuse them.
                        changed = Insert("\n");
                    } else {
                        DeactivateInputField();
                    }
                    break;
                case KeyCode::Escape:
                    DeactivateInputField();
                    break;
                default:
                    break;
            }
        }
        blinkStart_ = Time::unscaledTime();  // the caret shows while typing
        if (changed) {
            // The visuals are brought up to date before handlers run.
            RefreshVisuals();
            onValueChanged.Raise(text_);
        }
    }
    // Caret moves leave changed false, so this call is what shows them.
    RefreshVisuals();
}

std::string InputField::DisplayText() const {
    if (contentType_ != ContentType::Password) return text_;
    std::string masked;
    for (size_t i = 0, n = utf8::Count(text_); i < n; ++i) masked += kMask;
    return masked;
}

size_t InputField::DisplayOffset() const {
    if (contentType_ != ContentType::Password) return caret_;
    // The caret's byte offset does not fit the masked text: after two Cyrillic letters caret_ is
    // 4, but two mask characters take 6 bytes.
    return caretPosition() * kMask.size();
}

void InputField::Update() {
    Selectable::Update();
    // Repeated on each update, because the blinking depends on the time and not on edits.
    RefreshVisuals();
}

void InputField::RefreshVisuals() {
    if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
    Text* t = textComponent_.Get();
    if (t == nullptr) return;
    // The text goes in first, as PlaceCaret measures the caret from it.
    t->SetText(DisplayText());
    PlaceCaret(*t);
}

void InputField::PlaceCaret(Text& text) {
    // Made on first focus as a child of the text, so it moves along when the text is scrolled.
    if (!caretImage_ && focused_) {
        GameObject* go = GameObject::Create<RectTransform>("Caret", text.transform());
        caretImage_ = go->AddComponent<Image>();
        // Keeps the caret from catching pointer events meant for the field.
        caretImage_->SetRaycastTarget(false);
    }
    auto* textRect = dynamic_cast<RectTransform*>(text.transform());
    if (!focused_) {
        // At rest the field shows the start of its text.
        if (Image* caret = caretImage_.Get()) caret->SetEnabled(false);
        if (scrollX_ != 0.0f && textRect != nullptr) {
            scrollX_ = 0.0f;
            textRect->SetAnchoredPosition({0.0f, textRect->anchoredPosition().y});
        }
        return;
    }
    Image* caret = caretImage_.Get();
    if (caret == nullptr) return;
    // Counted from the last edit: 0.3 seconds after it the caret is visible, at 0.8 it is hidden.
    const bool blinkOn = std::fmod(Time::unscaledTime() - blinkStart_, kBlinkPeriod) < kBlinkPeriod * 0.5;
    caret->SetColor(caretColor_);
    caret->SetEnabled(blinkOn);
    auto* caretRect = dynamic_cast<RectTransform*>(caret->transform());
    if (textRect == nullptr || caretRect == nullptr) return;
    float lineHeight = 0.0f;
    const Vector2 at = text.CaretLocalPosition(DisplayOffset(), lineHeight);
    const Rect r = textRect->rect();
    if (lineType_ == LineType::SingleLine) {
        // Shift the line left so the caret stays inside the visible area.
        const auto* area = dynamic_cast<const RectTransform*>(textRect->parent());
        const float visible = area != nullptr ? area->size().x : r.width;
        const float x = at.x - r.xMin();
        const float width = text.preferredWidth();
        // With 200 visible, a caret 4 wide and x at 250, the scroll becomes 54, which puts the
        // caret at 196 to 200. If x then drops to 40, the next line scrolls back to 40.
        if (x > scrollX_ + visible - caretWidth_) scrollX_ = x - visible + caretWidth_;
        if (x < scrollX_) scrollX_ = x;
        // Stops the scroll at the end of the text, so deleting pulls the text back to the right,
        // and text that fits with its caret stays at 0.
        scrollX_ = std::clamp(scrollX_, 0.0f, std::max(0.0f, width - visible + caretWidth_));
        textRect->SetAnchoredPosition({-scrollX_, textRect->anchoredPosition().y});
    }
    caretRect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    caretRect->SetPivot({0.0f, 1.0f});
    caretRect->SetSizeDelta({caretWidth_, lineHeight});
    // Anchors and pivot are at the top left, so the position is an offset from that corner and y
    // is negative below the top edge.
    caretRect->SetAnchoredPosition({at.x - r.xMin(), at.y - r.yMax()});
}

}  // namespace zv
