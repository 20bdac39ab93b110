/*
 * Asks the voice service for lines by key and reads the subtitle card to see what became of them:
 * typed out, dropped or replaced. A plain request is refused while a line is up or its cooldown
 * runs, while a forced one takes over the card. A test that expects a plain request to be heard
 * after an earlier line therefore waits for the panel to go and then for the pause.
 */
#include "engine/audio/Audio.h"
#include "engine/content/Content.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Utf8.h"
#include "game/services/voice/SubtitleVisual.h"
#include "game/services/voice/VoiceActPlayer.h"
#include "support/RouteLevel.h"

namespace flushpoint {

namespace {

class Voice : public RouteLevel {
protected:
    // Russian letters take two bytes each in UTF-8, which the typing test needs to tell bytes from
    // characters.
    Voice() : RouteLevel("MainMenu", {{"Language", "Russian"}, {"FirstBoot", 1}}) {}

    std::string Line() {
        const Ref<SubtitleVisual> panel = Find<SubtitleVisual>();
        // An empty result means either no panel or a panel with nothing typed yet, so tests of
        // absence look for the panel itself.
        return panel ? panel->Self().Find("Card/Line")->Get<Label>()->Text() : "";
    }
    std::string Text(const std::string& key) { return GetWorld().GetLocalization().Text(key); }
};

TEST_F(Voice, ALineIsTypedOutByWholeCharacters) {
    const std::string full = Text("voice.summoner");
    ASSERT_NE(full.size(), DecodeUtf8(full).size()) << "the line must have letters of more than one byte";
    VoiceActPlayer::Instance->Play("voice_summoner");
    Step();
    EXPECT_EQ(Find<SubtitleVisual>()->Self().Find("Card/Name")->Get<Label>()->Text(), Text("voice.dispatcher"));

    std::size_t shown = 0;
    std::set<std::size_t> lengths;
    ASSERT_TRUE(RunUntil(
        [&] {
            const std::string line = Line();
            EXPECT_EQ(full.compare(0, line.size(), line), 0) << line;
            // A character's further bytes all look like 10xxxxxx.
            if (line.size() < full.size()) {
                // For example, a two-byte letter D0 B4 cut after D0 leaves B4 next, and B4 & C0 is
                // 80. The size check above leaves out the finished line, which has no next byte.
                EXPECT_NE(static_cast<unsigned char>(full[line.size()]) & 0xC0, 0x80) << "cut inside a character";
            }
            EXPECT_GE(line.size(), shown);
            shown = line.size();
            lengths.insert(shown);
            return line == full;
        },
        4));
    // A line of 60 characters needs at least 31 different lengths, so some frames may add two
    // letters, but a jump straight to the end fails.
    EXPECT_GT(lengths.size(), DecodeUtf8(full).size() / 2) << "typed out, not shown at once";
}

TEST_F(Voice, OneLineAtATimeWithAPauseBetweenAndForcedLinesCutIn) {
    VoiceActPlayer& voice = *VoiceActPlayer::Instance;
    voice.Play("voice_summoner");
    Run(1);
    voice.Play("voice_harbour");
    Run(3);
    EXPECT_EQ(Line(), Text("voice.summoner")) << "the second line was dropped, not queued";

    ASSERT_TRUE(RunUntil([&] { return !Find<SubtitleVisual>(); }, 3));
    voice.Play("voice_harbour");
    Run(0.1f);
    EXPECT_FALSE(Find<SubtitleVisual>()) << "still cooling down";
    Run(2);
    voice.Play("voice_harbour");
    Run(3);
    EXPECT_EQ(Line(), Text("voice.harbour"));

    voice.ForcePlay("voice_factory");
    Run(3);
    EXPECT_EQ(Line(), Text("voice.factory"));
    EXPECT_EQ(GetWorld().FindAll<SubtitleVisual>().size(), 1u);
}

// A recorded line is heard only in the languages its recordings are in, English here; elsewhere it is read.
TEST(VoiceLanguages, ARecordedLineIsHeardOnlyInTheLanguageOfItsRecording) {
    for (const auto& [language, heard] : {std::pair{"English", true}, {"Spanish", false}, {"Russian", false}}) {
        SCOPED_TRACE(language);
        HeadlessGame game({.scene = "MainMenu", .prefs = {{"Language", language}, {"FirstBoot", 1}}});
        VoiceActPlayer::Instance->Play("voice_harbour");
        game.Step();
        EXPECT_TRUE(game.Find<SubtitleVisual>());
        const auto& sounds = game.GetWorld().GetAudio().Sounds();
        EXPECT_EQ(std::ranges::any_of(
                      sounds, [](const auto& sound) { return sound->IsPlaying() && sound->Clip() == "voice_harbour"; }),
                  heard);
    }
}

TEST_F(Voice, AnUnknownLineIsReportedAndDropped) {
    {
        const ExpectedErrors errors("no track");
        VoiceActPlayer::Instance->Play("voice_nobody");
    }
    Step();
    EXPECT_FALSE(Find<SubtitleVisual>());
    // Asked one frame later, a known line must show, so the dropped one may not have started a
    // cooldown.
    VoiceActPlayer::Instance->Play("voice_summoner");
    Step();
    EXPECT_TRUE(Find<SubtitleVisual>());
}

// The load stops the voice, so its line goes with the scene, and the next scene's first line is not refused.
TEST_F(Voice, ASceneChangeEndsTheLineAndTheNewSceneSpeaksAtOnce) {
    VoiceActPlayer::Instance->Play("voice_harbour");
    Run(1);
    GetWorld().LoadScene("Level1");
    ASSERT_TRUE(LoadsScene("Level1"));
    EXPECT_TRUE(RunUntil([&] { return Line() == Text("voice.city"); }, 4)) << "the level's briefing plays";
    EXPECT_EQ(GetWorld().FindAll<SubtitleVisual>().size(), 1u);

    // A retry soon after the hero's death: the death line must not hold back the briefing.
    ASSERT_TRUE(RunUntil([&] { return !Find<SubtitleVisual>(); }, 10));
    // Waits out the 2 s pause after the briefing; otherwise the death line could be refused and
    // never reach the card.
    Run(3);
    HeroHealth().Kill();
    ASSERT_TRUE(RunUntil([&] { return Line() == Text("voice.hero_down"); }, 8));
    GetWorld().LoadScene("Level1");
    ASSERT_TRUE(LoadsScene("Level1"));
    EXPECT_TRUE(RunUntil([&] { return Line() == Text("voice.city"); }, 4)) << "the briefing plays after a retry";
    EXPECT_EQ(GetWorld().FindAll<SubtitleVisual>().size(), 1u);
}

TEST_F(Voice, TheRobotPartLiftingOffCutsInWithItsLine) {
    VoiceActPlayer::Instance->Play("voice_summoner");
    Run(1);
    // Nothing here asks for the car_home line: it comes with the spawned object. The first line
    // began only a second ago, so a plain request would be dropped.
    GetWorld().Spawn({&GetWorld().GetContent().Template("open_world/effects/pick_up")}, {});
    Run(2);
    EXPECT_EQ(Line(), Text("voice.car_home"));
    EXPECT_EQ(GetWorld().FindAll<SubtitleVisual>().size(), 1u);
}

TEST_F(Voice, ALineTooLongForTheCardStartsANewPageOneCharacterPastItsCount) {
    // The shipped card holds 110 characters and one more before it clears for the next page.
    std::string text;
    // The repeating alphabet shows up a page that starts one character off: the second must start
    // at index 111, and 111 % 26 = 7 gives h, where 110 would give g.
    for (int letter = 0; letter < 250; ++letter) text += static_cast<char>('a' + letter % 26);
    GetWorld().Spawn({&GetWorld().GetContent().Template("ui/subtitle")}, {});
    const Ref<SubtitleVisual> panel = Find<SubtitleVisual>();
    panel->Initialize({}, "", text, 60);
    std::vector<std::string> pages{""};
    RunUntil(
        [&] {
            const std::string line = Line();
            // Text only grows within a page, so a line shorter than the last frame's marks a
            // cleared card. Until then each frame overwrites the entry, which ends up holding the
            // page's last state.
            if (line.size() < pages.back().size()) pages.push_back("");
            pages.back() = line;
            return pages.size() == 3 && line.size() == 250 - 2 * 111;
        },
        10);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0], text.substr(0, 111));
    EXPECT_EQ(pages[1], text.substr(111, 111));
    EXPECT_EQ(pages[2], text.substr(222));
}

TEST_F(Voice, TheCooldownAfterALineLastsItsWholeLengthAndAForcedLineStartsItAfresh) {
    VoiceActPlayer& voice = *VoiceActPlayer::Instance;
    const auto endOfLine = [&] {
        EXPECT_TRUE(RunUntil([&] { return !Find<SubtitleVisual>(); }, 10));
        return GetWorld().GetTime().real;
    };
    // The service waits 2 s of real time after each line.
    voice.Play("voice_city");
    double ended = endOfLine();
    RunUntil([&] { return GetWorld().GetTime().real >= ended + 1.5; }, 2);
    voice.Play("voice_harbour");
    Step();
    EXPECT_FALSE(Find<SubtitleVisual>()) << "a line asked for 1.5 s into the cooldown is dropped";

    // A forced line cuts in on the cooldown; the one that ran before it must not end the forced line's own.
    voice.ForcePlay("voice_harbour");
    ended = endOfLine();
    // The first line's pause had about 0.5 s left when the forced line cut in. It has run out by
    // now and must not let this request through.
    RunUntil([&] { return GetWorld().GetTime().real >= ended + 1.5; }, 2);
    voice.Play("voice_factory");
    Step();
    EXPECT_FALSE(Find<SubtitleVisual>()) << "the forced line's cooldown was cut short";
    // That makes 1.5 + 1 = 2.5 s, past the 2 s pause. The request refused a second ago must not
    // have restarted it, or only 1 s would have passed.
    Run(1);
    voice.Play("voice_factory");
    Step();
    EXPECT_TRUE(Find<SubtitleVisual>());
}

}  // namespace

}  // namespace flushpoint
