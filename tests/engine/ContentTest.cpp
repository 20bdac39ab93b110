/*
 * Feeds good and broken content to the engine and checks both the objects that come out and the
 * wording of the complaints. The fixture's tests load scenes into a live world, where ErrorFor
 * returns the first complaint about one object. The content check tests run CheckContent on a
 * scratch folder instead, which reports on a whole project without playing it. The last test reads
 * the field tables of the content guide and compares them with the type registry in both
 * directions.
 */
#include <fstream>
#include <regex>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/StepProbe.h"
#include "engine/animation/Animator.h"
#include "engine/effects/Renderer.h"
#include "playtest/ContentCheck.h"
#include "support/Child.h"
#include "support/ScratchFolder.h"

namespace flushpoint {

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// Declares one of each rule that loading holds a component's fields to.
class Bounded : public Component {
public:
    // The tests below quote the complaints that these rules give, so a changed bound or field name
    // must be changed there too.
    static void Describe(Type<Bounded>& type) {
        type.Field("delay", &Bounded::delay).Above(0);
        type.Field("share", &Bounded::share).Between(0, 1);
        type.Field("count", &Bounded::count).AtLeast(1);
        // Items limits how many there are, while Above holds for each one: [1, -2] has a fair
        // count but fails on -2.
        type.Field("steps", &Bounded::steps).Items(1, 3).Above(0);
        // On a vector the rule holds for each axis, so [1, 0] is refused for its second number.
        type.Field("spread", &Bounded::spread).Above(0);
        type.Field("animator", &Bounded::animator).Optional();
        // The value must name a parameter in the graph of the animator that the other field links
        // to.
        type.Parameter("flag", &Bounded::flag, &Bounded::animator);
        // Some clip of the linked animator must call Done. The "door" graph does so at the end of
        // Opening, and "stuck" never does.
        type.AwaitsEvent("Done", "animator", &Bounded::animator);
        type.Method("Done", &Bounded::Done);
    }

    // Does nothing, but must be there for the graph's event to have a method to call.
    void Done() {}

    float delay = 1;
    float share = 0;
    /// Out of range, so that content must give it.
    int count = 0;
    std::vector<float> steps{1};
    Vec2 spread{1};
    Ref<Animator> animator;
    // Both test graphs declare this parameter, so the "stuck" case can fail only over its event.
    std::string flag = "Open";
};

REGISTER_COMPONENT(Bounded);

// Adds small templates and graphs to the content before a test loads anything. Tests build on
// their exact names, positions and colours.
class EngineContent : public ProbeSandbox {
protected:
    EngineContent() {
        content.AddFile(
            "animators/door",
            "parameters: {Open: bool}\nstates: {Shut: {next: {Opening: Open}}, Opening: {events: {end: Done}}}");
        // The same graph as "door" but for the event.
        content.AddFile("animators/stuck",
                        "parameters: {Open: bool}\nstates: {Shut: {next: {Opening: Open}}, Opening: {}}");
        // The link "Hand" is found by name below the root, though Arm stands between, and "/"
        // leads back from Hand to the root.
        content.AddFile("templates/robot", R"(
vars: {paint: red}
layer: Enemy
components:
  StepProbe: {number: 1, link: Hand}
  SphereCollider:
children:
  Arm:
    position: [1, 0, 0]
    children:
      Hand: {shape: box, color: $paint, components: {StepProbe: {link: /}}}
  Hat: {shape: cone}
)");
        // Hen extends egg, and egg holds a hen, so expanding either would never end.
        content.AddFile("templates/hen", "extends: egg");
        content.AddFile("templates/egg", "children: {Inside: {extends: hen}}");
    }

    /// What loading says about a scene in which "Yard/Thing", on line 4, is written like this.
    std::string ErrorFor(const std::string& thing) {
        // Collects the errors from here on, so it must stand before the load. The step after the
        // load lets the scene run once before they are read. With no error the result is empty,
        // which fails a test that looks for a complaint.
        const ExpectedErrors errors;
        GetWorld().LoadScene(AddScene("children:\n  Yard:\n    children:\n      Thing: " + thing));
        Step();
        return errors.Messages().empty() ? "" : errors.Messages().front();
    }
};

TEST_F(EngineContent, AMistakeIsReportedWithItsFileLineAndObject) {
    // Pairs of what is written for the Thing and a part of the complaint. 3000000000 is whole but
    // beyond a 32-bit int, so it is refused like 1.5. Count starts out of range, so the Bounded
    // rows that test another rule give it as 1. The nested repeats of 1000 ask for a million
    // objects together.
    const std::pair<const char*, const char*> mistakes[] = {
        {"{components: {Nonsense: }}", "no component \"Nonsense\""},
        {"{components: {StepProbe: {numbr: 1}}}", "no such field"},
        {"{components: {StepProbe: {number: 1.5}}}", "whole number"},
        {"{components: {StepProbe: {number: 3000000000}}}", "whole number"},
        {"{components: {StepProbe: 7}}", "expected names with values"},
        {"{components: {StepProbe: {link: Nobody}}}", "leads nowhere"},
        {"{components: {StepProbe: {link: ../../../..}}}", "leads nowhere"},
        {"{components: {StepProbe: {collider: .}}}", "has no Collider"},
        {"{components: {StepProbe: {prefab: nothing}}}", "no template"},
        {"{components: {Slider: }}", "link is required"},
        {"{components: {Button: {onClick: Explode}}}", "no method \"Explode\""},
        {"{components: {AudioSource: {clip: hush}}}", "no sound"},
        {"{components: {Label: {key: farewell}}}", "no text"},
        {"{components: {Image: {picture: nothing}}}", "no picture"},
        {"{components: {Animator: {graph: nothing}}}", "nothing"},
        {"{components: {Bounded: {count: 1, delay: 0}}}", "delay: 0 is out of range: it must be above 0"},
        {"{components: {Bounded: {count: 1, share: 1.5}}}", "share: 1.5 is out of range: it must be from 0 to 1"},
        {"{components: {Bounded: }}", "count: 0 is out of range: it must be at least 1"},
        {"{components: {Bounded: {count: 1, steps: []}}}", "steps: 0 items, but the count must be from 1 to 3"},
        {"{components: {Bounded: {count: 1, steps: [1, 2, 3, 4]}}}", "steps: 4 items"},
        {"{components: {Bounded: {count: 1, steps: [1, -2]}}}", "steps: -2 is out of range: it must be above 0"},
        {"{components: {Bounded: {count: 1, spread: [1, 0]}}}", "spread: 0 is out of range: it must be above 0"},
        {"{components: {Bounded: {count: 1, animator: ., flag: Ajar}, Animator: {graph: door}}}",
         "no parameter \"Ajar\""},
        {"{components: {Bounded: {count: 1, animator: .}, Animator: {graph: stuck}}}",
         "no clip of the animator calls \"Done\""},
        {"{tag: Shiny}", "no tag \"Shiny\""},
        {"{postion: [1, 2, 3]}", "postion"},
        {"{position: [1, 2, 3, 4]}", "expected 3 numbers"},
        {"{position: [1, .nan, 3]}", "expected a number"},
        {"{layer: Sky}", "no layer"},
        {"{shape: blob}", "none of"},
        {"{shape: box, color: octarine}", "no colour"},
        {"{shape: box, color: $paint}", "no variable"},
        {"{shape: sphere, sides: 100000}", "sides"},
        {"{repeat: {count: 2000000000}}", "out of range"},
        {"{repeat: {grid: [1000, 1000, 1000]}}", "out of range"},
        {"{repeat: {count: 1000}, children: {X: {repeat: {count: 1000}}}}", "too many"},
        {"{scatter: {count: 1, area: 5, clear: 5}}", "no room"},
        {"{extends: nothing}", "no templates/nothing"},
        {"{extends: robot, vars: {pant: blue}}", "nothing uses $pant"},
        {"{extends: robot, parts: {Leg: {scale: 2}}}", "no part \"Leg\""},
        {"{extends: robot, children: {Leg: remove}}", "to remove"},
    };
    for (const auto& [thing, complaint] : mistakes) {
        // The file, the line and the object's path must stand in the same message as the
        // complaint.
        EXPECT_THAT(ErrorFor(thing), AllOf(HasSubstr(".yaml:4: "), HasSubstr("Yard/Thing"), HasSubstr(complaint)))
            << thing;
    }
}

TEST_F(EngineContent, DeclaredRulesLetThroughWhatKeepsTheGameWhole) {
    // The values sit on the edges that still count as inside: a count of 1, a share of 1 and three
    // steps.
    Play(
        "children: {Thing: {tag: Player, components: {Bounded: {count: 1, share: 1, steps: [0.5, 1, 2], "
        "animator: ., flag: Open}, Animator: {graph: door}}}}");
    // The default is 0, so a 1 can only have come from the scene.
    EXPECT_EQ(Get<Bounded>("Thing").count, 1);
}

TEST_F(EngineContent, MalformedAndEndlessFilesAreRefused) {
    std::string bomb = "{a0: &a0 [x, x, x, x]";
    // Each list names the one before it twice, so the size doubles: list n holds 4 * 2^n items,
    // and the last, a29, over two billion, from very little text.
    for (int i = 1; i < 30; ++i) bomb += Concat(", a", i, ": &a", i, " [*a", i - 1, ", *a", i - 1, "]");
    // The cases cover broken syntax, a repeated key, an alias inside its own anchor, 100,000 open
    // brackets, the doubling lists, and the templates that contain each other.
    const std::pair<std::string, const char*> mistakes[] = {
        {"{scale: [1, 2}", ".yaml:4: "},
        {"{scale: 1, scale: 2}", "given twice"},
        {"&self {children: {Again: *self}}", "too deeply"},
        {std::string(100'000, '['), ".yaml:"},
        {bomb + "}", "too large"},
        {"{extends: hen}", "templates/egg.yaml:1: "},
    };
    for (const auto& [thing, complaint] : mistakes) EXPECT_THAT(ErrorFor(thing), HasSubstr(complaint));
}

TEST_F(EngineContent, AMistakeInANamedTemplateOrAnimatorShowsWhenTheSceneLoads) {
    // Only the prefab field names this template, and the scene places no copy of it. The complaint
    // must still come at loading, with the template's own file and line.
    content.AddFile("templates/broken", "components:\n  StepProbe: {link: Nobody}");
    EXPECT_THAT(ErrorFor("{components: {StepProbe: {prefab: broken}}}"), HasSubstr("templates/broken.yaml:2: "));

    // Each entry is written as the state Idle, so "like: Idle" makes the state a copy of itself.
    const std::pair<const char*, const char*> states[] = {
        {"{next: {Idle: Jump}}", "no parameter \"Jump\""},
        {"{next: {Fly: end}}", "no state \"Fly\""},
        {"{like: Idle}", "circle"},
        {"{length: 0, loop: true}", "at least"},
        {"{events: {2: Note(x)}}", "outside the clip"},
        {"{events: {0.5: Explode}}", "no method"},
        {"{keys: {0: {Tail: [0, 0, 0]}}}", "leads nowhere"},
    };
    int number = 0;
    for (const auto& [state, complaint] : states) {
        const std::string name = Concat("broken", ++number);
        content.AddFile("animators/" + name, Concat("states:\n  Idle: ", state));
        EXPECT_THAT(ErrorFor("{components: {Animator: {graph: " + name + "}}}"),
                    AllOf(HasSubstr(name + ".yaml:2: "), HasSubstr(complaint)));
    }
}

TEST_F(EngineContent, AnExtensionChangesWhatItNamesAndInheritsTheRest) {
    // A second level of extension: brute changes the colour, a number and the scale of a nested
    // part, and takes away a component and a child.
    content.AddFile("templates/brute", R"(
extends: robot
vars: {paint: blue}
components: {StepProbe: {number: 2}, SphereCollider: remove}
parts: {Hand: {scale: 2}}
children: {Hat: remove}
)");
    Play("children: {Plain: {extends: robot}, Brute: {extends: brute, position: [0, 0, 5]}}");

    EXPECT_EQ(Probe("Brute").number, 2);
    // Only the number was overridden, so the link from robot must survive, and lead to this copy's
    // own Hand.
    EXPECT_EQ(Probe("Brute").link.Get(), &At("Brute/Hand"));
    EXPECT_EQ(Probe("Brute/Hand").link.Get(), &At("Brute")) << "a leading slash means the template's root";
    // Brute stands at z = 5 and its Arm at x = 1; Hand adds no offset.
    EXPECT_EQ(At("Brute/Hand").Position(), Vec3(1, 0, 5));
    EXPECT_EQ(At("Brute/Hand").LocalScale(), Vec3(2));
    // The layer is given at the robot's root and reaches down to its parts.
    EXPECT_EQ(At("Brute/Hand").Layer(), content.FindLayer("Enemy"));
    EXPECT_EQ(Get<MeshRenderer>("Brute/Hand").color, content.FindColor("blue"));
    EXPECT_FALSE(At("Brute").Find("Hat") || At("Brute").Get<Collider>());

    // The plain robot in the same scene shows that brute's changes did not leak into the template
    // it extends.
    EXPECT_EQ(Probe("Plain").number, 1);
    EXPECT_EQ(Get<MeshRenderer>("Plain/Hand").color, content.FindColor("red"));
}

TEST_F(EngineContent, RepeatAndMirrorLayOutNumberedCopies) {
    Play(R"(
children:
  Post: {extends: robot, position: [0, 1, 0], repeat: {count: 3, step: [2, 0, 0], vary: {paint: [gold, blue]}}}
  Spoke: {position: [0, 0, 1], repeat: {count: 4, orbit: [0, 90, 0]}}
  Tile: {repeat: {grid: [2, 1, 3], step: 10}}
  Ear: {position: [1, 2, 3], mirror: true}
)");
    // Copies count from 1 and the first stays in place, so the third is two steps on: 0 + 2 * 2 =
    // 4.
    EXPECT_EQ(At("Post3").Position(), Vec3(4, 1, 0));
    EXPECT_EQ(Get<MeshRenderer>("Post2/Hand").color, content.FindColor("blue"));
    // The list has two colours for three copies, so the third starts it again.
    EXPECT_EQ(Get<MeshRenderer>("Post3/Hand").color, content.FindColor("gold"));
    // A quarter turn about the y axis takes (0, 0, 1) to the right.
    EXPECT_THAT(At("Spoke2").Position(), IsNearPoint(kRight, 1e-5f));
    // A grid of 2 by 1 by 3 makes six tiles. The last has the indices (1, 0, 2), which at a step
    // of 10 gives (10, 0, 20).
    EXPECT_EQ(At("Tile6").Position(), Vec3(10, 0, 20));
    EXPECT_EQ(At("Ear2").Position(), Vec3(-1, 2, 3));
}

TEST_F(EngineContent, ScatterFollowsItsSeedAndKeepsItsClearing) {
    const auto scatter = [this](int seed) {
        Play(Concat("children: {Rock: {scatter: {count: 50, area: [20, 0, 20], clear: [12, 0, 12], seed: ", seed,
                    "}}}"));
        std::vector<Vec3> places;
        for (const Object* rock : GetWorld().Top().Children()) places.push_back(rock->Position());
        return places;
    };
    const std::vector<Vec3> places = scatter(1);
    ASSERT_EQ(places.size(), 50u);
    // Area and clearing are full widths about the centre, so the larger of |x| and |z| lies
    // between 12 / 2 = 6 and 20 / 2 = 10, which is 8 give or take 2.
    for (const Vec3 place : places) EXPECT_NEAR(std::max(std::abs(place.x), std::abs(place.z)), 8, 2);
    // The comparison is exact: the same seed must give the same places to the last bit.
    EXPECT_EQ(scatter(1), places);
    EXPECT_NE(scatter(2), places);
}

/// The engine's own content, with a scene that can be seen and left, which the check asks of every scene.
void CopyCheckableContent(const ScratchFolder& folder) {
    std::filesystem::copy(ProjectFolder() + "/tests/content", folder.Path(), std::filesystem::copy_options::recursive);
    folder.Write("scenes/Empty.yaml",
                 "children: {Eye: {components: {Camera: {}}}, Leave: {components: {Button: {keys: [Escape]}}}}");
}

TEST(EngineContentCheck, ReportsEveryBrokenFileAndWhatNothingUses) {
    const ScratchFolder folder;
    // The folder is still empty, and the lack of settings is the one thing reported.
    EXPECT_THAT(CheckContent(folder.Path()).errors, ElementsAre(HasSubstr("no game.yaml")));

    CopyCheckableContent(folder);
    folder.Write("scenes/Broken.yaml", "children: {A: {layer: Sky}}");
    folder.Write("templates/broken.yaml", "components: {Slider: }");
    folder.Write("animators/broken.yaml", "states: {}");
    const ContentReport report = CheckContent(folder.Path());
    // One error for each broken file, in the order of their paths.
    EXPECT_THAT(report.errors, ElementsAre(HasSubstr("animators/broken.yaml:1"), HasSubstr("scenes/Broken.yaml:1"),
                                           HasSubstr("templates/broken.yaml:1")));
    EXPECT_TRUE(report.unusedComponents.contains("Joystick"));
    // The template that names Slider is itself broken, but the mention still counts as a use.
    EXPECT_FALSE(report.unusedComponents.contains("Slider"));

    folder.Write("locale/more.yaml", "farewell: {en: Bye}");
    // The three broken files are still in the folder, yet only the text is reported: a mistake in
    // the locale comes back alone.
    EXPECT_THAT(CheckContent(folder.Path()).errors, ElementsAre(HasSubstr("missing in \"ru\"")));

    // The code tells the robot apart by its tag, so settings that drop it are refused.
    std::filesystem::remove(folder.Path() + "/locale/more.yaml");
    // The tags stand on the third line, which the expected message quotes.
    folder.Write("game.yaml", "firstScene: Empty\nlayers: [Default]\ntags: [Box, Danger]\nlanguages: {en: English}");
    EXPECT_THAT(CheckContent(folder.Path()).errors,
                ElementsAre(HasSubstr("game.yaml:3: tags: the code needs the tag \"Player\"")));
}

TEST(EngineContentCheck, AnEmptySceneOrAnIconThatCannotBeDrawnAtOnceIsAnErrorWithItsFile) {
    // Each rectangle is valid and tiny; only their number makes the icon too slow to draw.
    std::string huge = R"(<svg width="64" height="64">)";
    for (int i = 0; i < 100'000; ++i) huge += R"(<rect x="1" y="1" width="2" height="2"/>)";
    huge += "</svg>";
    // Each pair is a file and its whole contents. The PNG header has zero bytes inside, so its
    // length of 16 is given, or the string would end at the first. Some sounds are short on paper
    // only: 0.2 s repeated 100,000 times runs for more than five hours.
    const std::pair<const char*, std::string> broken[] = {
        {"scenes/Blank.yaml", ""},
        {"scenes/Blank.yaml", "# to be laid out\n"},
        {"scenes/Blank.yaml", "{}"},
        {"scenes/Blank.yaml", "position: [0, 0, 5]"},
        {"scenes/Blank.yaml", "children: {Eye: {components: {Camera: {}}}}"},
        {"icons/note.svg", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"icons/note.svg", "<html><body>a note</body></html>"},
        {"icons/note.svg", R"(<svg width="64" height="64"><path d="M0 0H9"/>)"},
        {"icons/note.svg", R"(<svg viewBox="0 0 64 64"></svg>)"},
        {"icons/note.svg", R"(<svg width="0" height="64"></svg>)"},
        {"icons/note.svg", huge},
        // Each dash is too short to see, and there are a hundred million of them.
        {"icons/note.svg",
         R"(<svg width="64" height="64" viewBox="0 0 64 64"><circle cx="32" cy="32" r="30" fill="none" )"
         R"(stroke="#000" stroke-width="2" stroke-dasharray="0.000002 0.000002"/></svg>)"},
        {"sounds/thud.sox", "synth -1 sine 100\n"},
        {"sounds/thud.sox", "synth 2:00 sine 100\n"},
        {"sounds/thud.sox", "synth 0.2 sine 100 repeat 100000\n"},
        {"sounds/thud.sox", "synth 0.2 sine 100 pad 100000\n"},
        {"sounds/thud.sox", "# a thud to come\n"},
        {"sounds/line.say", "voice -s 1\nsay Slowly\n"},
        {"sounds/line.say", "say " + std::string(5000, 'a') + "\n"},
        {"music/tune.abc", "%seconds 3\nX:1\nK:C\n" + std::string(100'000, 'C') + "\n"},
        {"music/tune.abc", "%seconds -3\nX:1\nK:C\nC4 |\n"},
        {"scenes/Long.yaml", "children: {}\n# " + std::string(2 << 20, 'x') + "\n"},
    };
    for (const auto& [file, bytes] : broken) {
        // A new folder for each case leaves exactly one broken file, so ElementsAre also proves
        // that nothing else is reported.
        const ScratchFolder folder;
        CopyCheckableContent(folder);
        folder.Write(file, bytes);
        EXPECT_THAT(CheckContent(folder.Path()).errors, ElementsAre(HasSubstr(Concat(file, ":1: "))))
            << bytes.substr(0, 60);
    }
}

TEST(EngineContentCheck, WhatIsNotARegularFileIsRefusedUnread) {
    // One file from each of several folders, and one at the root.
    for (const char* file : {"scenes/Pipe.yaml", "locale/pipe.yaml", "palette.yaml", "icons/pipe.svg"}) {
        SCOPED_TRACE(file);
        const ScratchFolder folder;
        CopyCheckableContent(folder);
        std::filesystem::create_directories(std::filesystem::path(folder.Path(file)).parent_path());
        // Some of these exist in the copied content, and mkfifo fails on a name that is taken.
        // Removing one that is not there does no harm.
        std::filesystem::remove(folder.Path(file));
        // Opening a pipe to read waits until somebody opens it to write, which nobody does here,
        // so a check that opened it would hang.
        ASSERT_EQ(mkfifo(folder.Path(file).c_str(), 0644), 0);
        // In a child, so that a hang shows as a failure and not as a test that never ends.
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const ContentReport report = CheckContent(folder.Path());
            const std::string said = report.errors.empty() ? "" : *report.errors.begin();
            // Leaves without running destructors, so the child does not delete the folder that the
            // parent still uses, nor go on to the other tests. The exit code is 0 unless the write
            // failed.
            _exit(write(ends[1], said.data(), said.size()) < 0);
        }
        // While the parent kept this end open, reading from a child that wrote nothing would wait
        // forever instead of meeting the end.
        close(ends[1]);
        const int status = WaitForChild(child);
        // A child that was ended by a signal fails here.
        EXPECT_TRUE(WIFEXITED(status)) << "status " << status;
        // Filled with zeros and read one byte short, so the text always ends with a zero.
        char said[512] = {};
        EXPECT_GT(read(ends[0], said, sizeof said - 1), 0);
        close(ends[0]);
        EXPECT_THAT(said, HasSubstr(Concat(file, ":1: this is not a regular file")));
    }
}

/// A row of a "| component | fields |" table in the content guide.
struct FieldRow {
    // Counted from 1, for the messages of failed checks.
    int line;
    /// None for a row of what several share, such as "every control".
    std::vector<std::string> components;
    std::vector<std::string> fields;
    std::vector<std::string> methods;
};

/// The rows of each field table, by table. Choices and examples in brackets are not fields; a name after "method" is
/// a method.
std::vector<std::vector<FieldRow>> FieldTables(const std::string& file) {
    // The word must stand right before the name it marks: "method `Play`" gives a method, a bare
    // `loop` a field.
    const std::regex quoted("(methods? )?`([A-Za-z]+)`");
    // Works in two ways: with a row it sorts the names into the row's fields and methods and
    // returns nothing, without one it returns them all.
    const auto names = [&](std::string text, FieldRow* row) {
        std::string outside;
        int depth = 0;
        for (const char letter : text) {
            // Keeps only what is outside brackets, however deeply they nest: "`ease` (`linear`)"
            // leaves just `ease`. The closing bracket brings the depth back to 0, so it has to be
            // left out by name.
            depth += letter == '(' ? 1 : letter == ')' ? -1 : 0;
            if (depth == 0 && letter != ')') outside += letter;
        }
        std::vector<std::string> found;
        for (std::sregex_iterator at(outside.begin(), outside.end(), quoted), end; at != end; ++at) {
            if (row)
                ((*at)[1].matched ? row->methods : row->fields).push_back((*at)[2]);
            else
                found.push_back((*at)[2]);
        }
        return found;
    };
    std::vector<std::vector<FieldRow>> tables;
    std::ifstream stream(file);
    bool inTable = false;
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        ++number;
        // The heading must match to the letter, or the table is passed over. A line that does not
        // start with a bar ends the table.
        if (line == "| component | fields |") {
            tables.emplace_back();
            inTable = true;
        } else if (!line.starts_with("|")) {
            inTable = false;
        } else if (inTable && !line.starts_with("|---")) {
            // The search starts behind the leading bar, so it finds the one between the two
            // columns.
            const std::size_t split = line.find('|', 1);
            FieldRow row{.line = number, .components = names(line.substr(1, split - 1), nullptr)};
            names(line.substr(split + 1), &row);
            tables.back().push_back(row);
        }
    }
    return tables;
}

// The guide's tables are how content writers learn the fields, so a renamed or new field must show there.
TEST(EngineContentGuide, EachFieldTableNamesEveryFieldOfItsComponentsAndNothingElse) {
    const std::string guide = ProjectFolder() + "/docs/content.md";
    const auto tables = FieldTables(guide);
    // Also catches a guide that could not be opened, which gives no tables at all.
    ASSERT_EQ(tables.size(), 3u);
    for (const std::vector<FieldRow>& table : tables) {
        // Gathered in a pass of its own, since a shared row may stand below the rows that rely on
        // it.
        std::set<std::string> shared;
        for (const FieldRow& row : table) {
            if (row.components.empty()) shared.insert(row.fields.begin(), row.fields.end());
        }
        std::set<std::string> sharedSeen;
        for (const FieldRow& row : table) {
            if (row.components.empty()) continue;
            const std::string where = Concat("content.md:", row.line, ": ");
            // Fields of all the row's components together, so a row may list a field that only one
            // of them has.
            std::set<std::string> described;
            std::set<std::string> callable;
            for (const std::string& name : row.components) {
                const auto type = TypeInfo::Registry().find(name);
                // Stops the test at an unknown name, because the loop below reads the entry that
                // was found.
                ASSERT_NE(type, TypeInfo::Registry().end()) << where << "no component " << name;
                for (const FieldInfo& field : type->second->fields) {
                    described.insert(field.name);
                    const bool listed = std::ranges::count(row.fields, field.name) > 0;
                    if (shared.contains(field.name)) sharedSeen.insert(field.name);
                    EXPECT_TRUE(listed || shared.contains(field.name)) << where << name << " leaves out " << field.name;
                }
                for (const MethodInfo& method : type->second->methods) callable.insert(method.name);
            }
            // The other direction: what the row lists must exist. Methods are compared only this
            // way, so the guide may leave one out.
            for (const std::string& field : row.fields) EXPECT_TRUE(described.contains(field)) << where << field;
            for (const std::string& method : row.methods) EXPECT_TRUE(callable.contains(method)) << where << method;
        }
        EXPECT_EQ(sharedSeen, shared) << "a field said to be shared that none of the table has";
    }
}

}  // namespace

}  // namespace flushpoint
