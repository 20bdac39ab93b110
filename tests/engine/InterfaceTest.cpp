/*
 * Plays one screen of controls by finger, key, wheel and typed text, and checks what they report
 * back. The fixture loads the screen before each test; input goes in through the shared hands,
 * frames are run, and the outcome is read from the controls or from the journal that the probes
 * and callbacks write to. Taking the journal empties it, so a later expectation covers just what
 * has happened since. Points are pixels counted from the bottom left corner, on a 1280x720 screen
 * unless a test resizes it.
 */
#include "engine/StepProbe.h"
#include "engine/input/Input.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"

namespace flushpoint {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Cover has the higher canvas order and blocks, but starts inactive, so a test can lay it over the
// Hud by switching it on. The five rows make 500 units of content in a window of 200, which leaves
// 300 to scroll.
constexpr const char* kScreen = R"(
children:
  Cover: {active: false, components: {Canvas: {order: 1}, Image: {blocks: true}}}
  Hud:
    components: {Canvas: , CanvasGroup: }
    children:
      Fire:
        anchor: bottom-right
        size: 100
        components:
          StepProbe:
          Button: {keys: Space, onPress: Note(pressed), onRelease: Note(released), onClick: Note(clicked)}
      Stick:
        anchor: bottom-left
        size: 200
        components: {Joystick: {handle: Handle, reach: 50}}
        children: {Handle: }
      Sound:
        anchor: top-right
        size: 50
        components: {Toggle: {mark: Tick, onChanged: "/Lamp:SetShown"}}
        children: {Tick: }
      Lamp: {components: {CanvasGroup: {opacity: 0}}}
      Name:
        anchor: top-left
        size: [300, 50]
        components: {TextField: {label: ., maxLength: 6}, Label: {rich: false}}
      Note: {size: [200, 100], anchor: top, components: {Label: {key: greeting}}}
      List:
        size: 200
        components: {ScrollView: {content: Rows}}
        children:
          Rows:
            anchor: fill-top
            size: [0, 500]
            components: {ListLayout: }
            children:
              Row: {size: [200, 100], repeat: {count: 5}, components: {StepProbe: , Button: {onClick: Note(clicked)}}}
)";

class EngineInterface : public ProbeSandbox {
protected:
    // Begin, unlike Play, leaves no created or started lines in the journal; the exact lists below
    // rely on that.
    void SetUp() override { Begin(kScreen); }

    // No frame runs between press and release, so the first frame afterwards has to cope with the
    // whole gesture at once.
    void Drag(Vec2 from, Vec2 to) {
        hands.Down(0, from);
        for (const float share : {0.1f, 0.5f, 1.0f}) hands.Move(0, glm::mix(from, to, share));
        hands.Up(0, to);
        Run(0.1f);
    }

    Hands& hands = GetHands();
    // The middle of Fire, which is 100 wide in the bottom right corner: 1280 - 50 across and 50
    // up.
    const Vec2 fire{1230, 50};
};

TEST_F(EngineInterface, AClickNeedsItsReleaseOnTheButtonHoweverQuick) {
    Drag(fire, fire);
    EXPECT_THAT(TakeJournal(), ElementsAre("Fire pressed", "Fire released", "Fire clicked"));
    Drag(fire, {900, 50});
    EXPECT_THAT(TakeJournal(), ElementsAre("Fire pressed", "Fire released"));
    Drag({900, 50}, fire);
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

// Each obstacle is laid, tried with both key and finger, and lifted again before the next, so none
// can hide behind another.
TEST_F(EngineInterface, NeitherFingerNorKeyWorksAControlThatIsHiddenOffOrCovered) {
    const std::function<void(bool)> obstacles[] = {
        [&](bool on) { At("Cover").SetActive(on); },
        [&](bool on) { At("Hud").SetActive(!on); },
        [&](bool on) { Get<Control>("Fire").interactable = !on; },
        [&](bool on) { Get<CanvasGroup>("Hud").interactable = !on; },
        [&](bool on) { Get<CanvasGroup>("Hud").blocks = !on; },
    };
    for (const auto& obstruct : obstacles) {
        obstruct(true);
        // Switching the Hud off or on makes its probes write lines of their own; they are dropped
        // here so that only the input counts.
        TakeJournal();
        hands.PressKey("Space");
        Drag(fire, fire);
        EXPECT_THAT(TakeJournal(), IsEmpty());
        obstruct(false);
    }
    // With the last obstacle gone, the same key works again. A key clicks before its release, a
    // finger after it.
    hands.PressKey("Space");
    Run(0.1f);
    EXPECT_THAT(TakeJournal(), ElementsAre("Fire pressed", "Fire clicked", "Fire released"));
}

TEST_F(EngineInterface, ControlsKeepToTheirCornersOnAnyScreen) {
    for (const Vec2 size : {Vec2(1024, 768), Vec2(2560, 1080), Vec2(1, 1)}) {
        GetWorld().GetDisplay().size = size;
        // The tighter side decides the scale. 1024x768 gives min(0.8, 1.07) = 0.8, so the middle
        // of Fire lies 40 pixels from both edges, at (984, 40).
        const float scale = std::min(size.x / 1280, size.y / 720);
        const std::optional<Vec2> pixel = GetWorld().GetInterface().ReachablePoint(Get<Control>("Fire"));
        ASSERT_TRUE(pixel);
        EXPECT_LT(glm::distance(*pixel, Vec2(size.x - 50 * scale, 50 * scale)), 0.01f);
    }
}

TEST_F(EngineInterface, TwoFingersWorkTwoControlsUntilTheWindowLosesFocus) {
    const auto& stick = Get<Joystick>("Stick");
    hands.Down(0, {100, 100});
    // The finger goes 500 up where the stick reaches 50, yet the direction keeps length one, and
    // the D held below does not bend it.
    hands.Move(0, {100, 600});
    hands.Hold("Hud/Fire", true);
    hands.HoldKey("D", true);
    Step();
    EXPECT_EQ(stick.Direction(), Vec2(0, 1));

    GetWorld().GetInput().Push({InputEvent::Kind::FocusLost});
    Run(0.1f);
    EXPECT_EQ(stick.Direction(), Vec2(0));
    EXPECT_THAT(GetWorld().GetInput().Touches(), IsEmpty());
    // Losing focus releases the button but does not click it.
    EXPECT_THAT(TakeJournal(), ElementsAre("Fire pressed", "Fire released"));
}

TEST_F(EngineInterface, HeldKeysLetGoWhenAnOverlayComesUp) {
    for (const char* key : {"W", "Left", "Space"}) hands.HoldKey(key, true);
    Step();
    EXPECT_LT(glm::distance(Get<Joystick>("Stick").Direction(), glm::normalize(Vec2(-1, 1))), 1e-5f);
    At("Cover").SetActive(true);
    Step();
    EXPECT_EQ(Get<Joystick>("Stick").Direction(), Vec2(0));
    EXPECT_FALSE(Get<Control>("Fire").IsPressed());
}

// Finger and key both still hold the button when it is removed, so letting go must cope with a
// target that no longer exists. Sound then has to work as usual and light the Lamp.
TEST_F(EngineInterface, AButtonMayGoWhileItIsHeld) {
    hands.Hold("Fire", true);
    hands.HoldKey("Space", true);
    Step();
    At("Fire").Destroy();
    Step();
    hands.ReleaseAll();
    Step();
    EXPECT_TRUE(Tap("Sound"));
    EXPECT_EQ(Get<CanvasGroup>("Lamp").opacity, 1);
}

TEST_F(EngineInterface, AScrollViewClipsItsRowsAndADragClicksNone) {
    EXPECT_FALSE(hands.CanReach("Row4"));
    // The drag starts on a row's button and goes 400 up, but the content stops at 500 - 200 = 300.
    // The journal below holds no click from it.
    Drag({640, 300}, {640, 700});
    EXPECT_EQ(At("Rows").LocalPosition().y, 300);
    EXPECT_FALSE(hands.CanReach("Row1"));
    EXPECT_TRUE(Tap("Row5"));
    EXPECT_THAT(TakeJournal(), ElementsAre("Row5 clicked"));

    hands.Scroll({640, 360}, 100);
    Step();
    EXPECT_EQ(At("Rows").LocalPosition().y, 0);
}

TEST_F(EngineInterface, ATextFieldTakesTheKeyboardAndShrugsOffBadText) {
    const auto& field = Get<TextField>("Name");
    // Typed before the field has the focus, so it is lost.
    hands.Type("early");
    Tap("Name");
    // Dropped are a stray byte, a lead byte without its follower, a line break and an encoded
    // surrogate. Backspace then takes the whole two-byte ё, and Space neither presses Fire nor
    // adds to the text.
    hands.Type("a\xff\xc3\n\xed\xa0\x80яё");
    hands.PressKey("Backspace");
    hands.PressKey("Space");
    Step();
    EXPECT_EQ(field.Text(), "aя");
    EXPECT_THAT(TakeJournal(), IsEmpty());

    // The limit of 6 counts characters, not bytes: two are there already, so four of the million
    // fit.
    hands.Type(std::string(1'000'000, 'x'));
    hands.PressKey("Return");
    Step();
    EXPECT_EQ(field.Text(), "aяxxxx");
    EXPECT_FALSE(GetWorld().GetInterface().Focus());
}

TEST_F(EngineInterface, ALabelFollowsTheLanguageAndKeepsLongTextInItsBox) {
    auto& label = Get<Label>("Note");
    GetWorld().GetLocalization().SetLanguage("Russian");
    EXPECT_EQ(label.Text(), "Привет");
    // A second Localization made from fresh Prefs finds the language, so the choice was stored.
    EXPECT_EQ(Localization(content, Prefs()).Language(), "Russian");

    label.SetText(
        "<color=red>A</color> text that is far too long for one line of so small a box, and unbreakableeeeee");
    // Tags yield no letters: 0 is the red A, 1 the space and 2 the uncoloured t.
    const std::vector<Label::Letter>& letters = label.Arrange({200, 100}).letters;
    EXPECT_EQ(letters[0].color, content.FindColor("red"));
    EXPECT_FALSE(letters[2].color);
    EXPECT_LT(letters.back().pen.y, letters.front().pen.y);
    // Pens are measured from the middle of the box, hence 100 and 50 for a box of 200 by 100. The
    // long last word must fit too; only spaces may stick out.
    for (const Label::Letter& letter : letters) {
        EXPECT_TRUE(letter.character == ' ' || (std::abs(letter.pen.x) <= 100 && std::abs(letter.pen.y) <= 50));
    }
}

}  // namespace

}  // namespace flushpoint
