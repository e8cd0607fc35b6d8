/*
 * Drives a text field, a slider and a toggle with fed pointer, key and text input, then checks the
 * resulting value, what is shown and what the listeners heard. The two fixtures build one control
 * in the middle of the canvas and append its notifications to vectors, so a test can compare the
 * whole sequence, including changes that must stay silent. Type and Key queue their input and run
 * a frame before the test reads the outcome. Those vectors build up over a test, so the expected
 * lists cover its earlier steps too.
 */
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace zv {
namespace {

using test::UiTest;

class InputFieldTest : public UiTest {
protected:
    // The listeners capture this and are added in the body, when the vectors declared after field
    // already exist.
    InputFieldTest() : field(ui.CreateInputField(canvas->transform(), "Name", "Имя")) {
        UiFactory::Place(field->gameObject(), {0.5f, 0.5f}, {0, 0}, {600, 110});
        field->onValueChanged.Add([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.Add([this](const std::string& t) { ended.push_back(t); });
    }
    // A field still focused ends its edit when the engine shuts down: before the lists go.
    ~InputFieldTest() override { engine.Shutdown(); }
    // The string is fed in one piece, so one call gives one entry in changes, however many letters
    // it has.
    void Type(const std::string& text) {
        Input::Get().FeedText(text);
        Frame();
    }
    // Down and up go into the same frame, so no key stays held for the next step.
    void Key(KeyCode key) {
        Input::Get().FeedKeyDown(key);
        Input::Get().FeedKeyUp(key);
        Frame();
    }

    InputField* field;
    // The whole text after a change, not the piece that was typed.
    std::vector<std::string> changes;
    // The text at the end of an edit, with an entry even if that edit changed nothing.
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TypingCyrillicAfterATapFiresValueChangedWithTheExactText) {
    // Nothing has focus yet, so this text must be dropped and not kept for the later tap.
    Type("не в фокусе");
    EXPECT_TRUE(changes.empty());
    Tap(Centre(field->gameObject()));
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(Input::Get().TextInputWanted());
    Type("Привет, ");
    Type("мир");
    EXPECT_EQ(field->text(), "Привет, мир");
    EXPECT_EQ(changes, (std::vector<std::string>{"Привет, ", "Привет, мир"}));
    EXPECT_EQ(field->textComponent()->text(), "Привет, мир");
    EXPECT_FALSE(field->placeholder()->enabled());
    Key(KeyCode::Backspace);  // one letter, two bytes
    EXPECT_EQ(field->text(), "Привет, ми");
    // Home and Delete remove the П, the right arrow steps past р, and Ё goes in there. The caret
    // is then at 2, counted in letters; in UTF-8 bytes it would be 4.
    Key(KeyCode::Home);
    Key(KeyCode::Delete);
    Key(KeyCode::RightArrow);
    Type("Ё");
    EXPECT_EQ(field->text(), "рЁивет, ми");
    EXPECT_EQ(field->caretPosition(), 2u);
    Key(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"рЁивет, ми"}));
}

TEST_F(InputFieldTest, LimitAndContentTypeFilterWhatIsTyped) {
    field->SetCharacterLimit(5);
    field->SetContentType(InputField::ContentType::IntegerNumber);
    Tap(Centre(field->gameObject()));
    // The letter and the second minus are dropped, which leaves -123456; the limit of 5 counts the
    // leading minus and cuts that to -1234.
    Type("-12a-3456");
    EXPECT_EQ(field->text(), "-1234");
    Key(KeyCode::Home);
    Type("-");  // a second minus, and at the start already taken
    EXPECT_EQ(field->text(), "-1234");
    // One bullet stands for one character of -1234, and only the shown text is masked.
    field->SetContentType(InputField::ContentType::Password);
    Frame();
    EXPECT_EQ(field->textComponent()->text(), "•••••");
    field->SetText("Очень длинный текст");
    EXPECT_EQ(field->text(), "Очень");  // the limit counts letters, not bytes
}

TEST_F(InputFieldTest, PressingElsewhereEndsTheEditAndEscapeToo) {
    Tap(Centre(field->gameObject()));
    Type("Зорб");
    Tap({50, 50});
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(Input::Get().TextInputWanted());
    // This second edit types nothing, yet Escape keeps the text and reports it again, hence the
    // two equal entries in ended.
    Tap(Centre(field->gameObject()));
    Key(KeyCode::Escape);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Зорб", "Зорб"}));
    field->SetInteractable(false);
    Tap(Centre(field->gameObject()));
    EXPECT_FALSE(field->isFocused());
}

class SliderTest : public UiTest {
protected:
    SliderTest() : slider(ui.CreateSlider(canvas->transform(), "Volume", 0, 100, 50)) {
        // 656 wide: the handle area is 600 pixels from x = 240 to 840.
        UiFactory::Place(slider->gameObject(), {0.5f, 0.5f}, {0, 0}, {656, 72});
        // Added after the slider got its starting 50, so that value is not among the recorded
        // ones.
        slider->onValueChanged.Add([this](float v) { values.push_back(v); });
    }
    Slider* slider;
    std::vector<float> values;
};

TEST_F(SliderTest, ValuesAreClampedRoundedAndReportedOnlyWhenTheyChange) {
    slider->SetValue(150);
    EXPECT_EQ(slider->value(), 100);
    // The value is already 100, so nothing is reported; nor does switching to whole numbers change
    // it.
    slider->SetValue(100);
    slider->SetWholeNumbers(true);
    slider->SetValue(33.6f);
    EXPECT_EQ(slider->value(), 34);
    // The silent 10 is missing from values, but the new range then lifts it to 20, and that
    // correction is reported.
    slider->SetValueWithoutNotify(10);
    slider->SetRange(20, 40);
    EXPECT_EQ(slider->value(), 20);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.0f);
    EXPECT_EQ(values, (std::vector<float>{100, 34, 20}));
    // 30 is halfway from 20 to 40, so the anchors stand at 0.5.
    slider->SetValue(30);
    EXPECT_EQ(slider->fillRect()->anchorMax().x, 0.5f);  // the fill ends at the value
    EXPECT_EQ(slider->handleRect()->anchorMin().x, 0.5f);
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueUnderThePointer) {
    // 150 of the 600 pixels is a quarter, so the press sets 25 before any movement.
    Press({240 + 150, 960});
    EXPECT_FLOAT_EQ(slider->value(), 25);
    Move({240 + 300, 960});
    Move({240 + 450, 960});
    // Far beyond the slider's right end the drag still holds it, and the value stops at 100.
    Move({2000, 960});
    Release({2000, 960});
    EXPECT_FLOAT_EQ(slider->value(), 100);
    slider->SetInteractable(false);
    Tap({240 + 150, 960});
    EXPECT_FLOAT_EQ(slider->value(), 100);
    EXPECT_FLOAT_EQ(values.front(), 25);
}

TEST_F(UiTest, ToggleFlipsOnClickAndReportsTheNewValue) {
    Toggle* toggle = ui.CreateToggle(canvas->transform(), "Music", "Музыка", true);
    UiFactory::Place(toggle->gameObject(), {0.5f, 0.5f}, {0, 0}, {600, 100});
    std::vector<bool> seen;
    toggle->onValueChanged.Add([&seen](bool on) { seen.push_back(on); });
    const Vector2 at = Centre(toggle->gameObject());
    Tap(at);
    EXPECT_FALSE(toggle->isOn());
    Tap(at);
    // Turns the toggle off without a report, so seen ends with the true of the second tap; the tap
    // that follows finds it not interactable.
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetInteractable(false);
    Tap(at);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    // The switch's knob rests at the end of its value.
    EXPECT_EQ(UiFactory::Rect(toggle->transform()->Find("Background/Handle")->gameObject())->anchorMin().x,
              0.0f);
}

}  // namespace
}  // namespace zv
