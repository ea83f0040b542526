/*
 * Drives a text field through the event system with made-up frames of touches, text and keys. A
 * tap gives the field focus and places the caret, typed frames then edit at the caret, and Return
 * or a press elsewhere ends the edit. The fixture records value changes, ended edits and soft
 * keyboard requests, and the tests compare these records with the field's text and caret.
 */
#include "platform/ui/InputField.h"

#include <gtest/gtest.h>

#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TextShaper.h"

namespace felt {
namespace {

// A field of 200 x 30 units at (100, 100) on a canvas at scale 1, with a button beside it.
class InputFieldTest : public ::testing::Test {
  protected:
    InputFieldTest() : canvas(set.Add("Menu", 0, {{800, 600}, 0})), events(set) {
        set.SetScreenSize(800, 600);
        events.softKeyboard = [this](bool shown) { keyboard.push_back(shown); };
        RectTransform& e = canvas.Root().AddChild("name");
        e.Place({0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 30});
        field = &e.Add<InputField>();
        field->characterLimit = 6;
        field->onValueChanged = [this](const std::string& t) { changes.push_back(t); };
        field->onEndEdit = [this](const std::string& t) { ended.push_back(t); };
        RectTransform& b = canvas.Root().AddChild("ok");
        b.Place({0, 0}, {0, 0}, {0, 0}, {400, 100}, {50, 30});
        b.Add<Button>();
    }
    // Press and release come in separate frames, as a real tap would.
    void Tap(Vec2 at) {
        InputFrame down;
        down.touches.push_back({0, TouchPhase::Began, at, {}, 0, false});
        events.Process(down, 0);
        InputFrame up;
        up.touches.push_back({0, TouchPhase::Ended, at, {}, 0, false});
        events.Process(up, 0);
    }
    void Type(std::string text, std::vector<Key> keys = {}) {
        InputFrame frame;
        frame.text = std::move(text);
        frame.keys = std::move(keys);
        events.Process(frame, 0);
    }

    // Members are built in this order: the set takes the shaper's address, and the canvas and
    // event system are made from the set, so each must come after what it uses.
    TextShaper shaper{Resources::DefaultRoot()};
    CanvasSet set{&shaper};
    Canvas& canvas;
    EventSystem events;
    InputField* field;
    std::vector<bool> keyboard;
    std::vector<std::string> changes, ended;
};

// The limit of 6 counts characters, not bytes: three letters, the card and the space make 5,
// though they take 9 bytes, so just the F of the last text fits.
TEST_F(InputFieldTest, TypedUtf8GoesInAtTheCaretUpToTheLimit) {
    Type("ignored");  // no focus yet
    EXPECT_EQ(field->Text(), "");
    Tap({150, 115});
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(keyboard, (std::vector<bool>{true}));
    Type("Zoé");
    Type("\xF0\x9F\x82\xA1\x01 ");  // a playing card, a control character and a space
    EXPECT_EQ(field->Text(), "Zoé\xF0\x9F\x82\xA1 ");
    Type("François");  // only one more character fits
    EXPECT_EQ(field->Text(), "Zoé\xF0\x9F\x82\xA1 F");
    // One change for each frame that altered the text; what was typed without focus is not
    // reported.
    EXPECT_EQ(changes.size(), 3u);
    Type("", {Key::Home, Key::Right, Key::Right, Key::Backspace});  // the o
    EXPECT_EQ(field->Text(), "Zé\xF0\x9F\x82\xA1 F");
    Type("", {Key::Delete});
    EXPECT_EQ(field->Text(), "Z\xF0\x9F\x82\xA1 F");
    // Four of six characters are in use here, so it is not the limit that keeps this byte out.
    Type("\xC3", {});  // half a character is dropped
    EXPECT_EQ(field->Text(), "Z\xF0\x9F\x82\xA1 F");
    // Removes the F, the space and the card, whose four bytes go with a single Backspace.
    Type("", {Key::End, Key::Backspace, Key::Backspace, Key::Backspace});
    EXPECT_EQ(field->Text(), "Z");
}

TEST_F(InputFieldTest, ReturnOrAPressElsewhereEndsTheEdit) {
    Tap({150, 115});
    // Text is applied before the keys of the same frame, so the ended edit already holds "Ann".
    Type("Ann", {Key::Return});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Ann"}));
    EXPECT_EQ(keyboard, (std::vector<bool>{true, false}));
    Type("x");
    EXPECT_EQ(field->Text(), "Ann");

    Tap({150, 115});
    EXPECT_EQ(field->Caret(), 3u);
    Tap({420, 115});  // the button
    EXPECT_FALSE(field->IsFocused());
    // The second edit is reported as well, though nothing was typed in it.
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_EQ(keyboard, (std::vector<bool>{true, false, true, false}));
}

TEST_F(InputFieldTest, APressPutsTheCaretAtTheNearestCharacter) {
    field->SetText("abcdef");
    Tap({104.5f, 115});  // just inside the padding: before the first character
    EXPECT_EQ(field->Caret(), 0u);
    // Measured with the field's own style at scale 1, so the test holds whatever the font's
    // widths. Text starts at 104, the field's left edge plus 4 of padding, and half a unit past
    // "ab" is nearest to the caret place after the b.
    const float ab = shaper.Width("ab", field->style, 1);
    Tap({104 + ab + 0.5f, 115});
    EXPECT_EQ(field->Caret(), 2u);
    field->SetText("toolongtext");  // cut at the limit, not reported as typed
    EXPECT_EQ(field->Text(), "toolon");
    EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace felt
