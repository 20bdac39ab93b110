/*
 * Tests checks that collect their failures as results, each with a category, an object, a severity
 * and possible fixes. The fixture keeps a second world that claims to be inside the editor,
 * because a checker made for a world outside it records nothing. Most tests run checks against
 * that editor world and compare the collected failures as lines of text. The others look at field
 * attributes, single results, prefabs, reminders and profiles.
 */
#include <nlohmann/json.hpp>

#include "engine/assembly/Engine.h"
#include "engine/content/Assembler.h"
#include "quillet/verification/Attributes.h"
#include "quillet/verification/Reminder.h"
#include "quillet/verification/VerifyProfile.h"
#include "support/Sandbox.h"

namespace Quillet::Verification {

namespace {

using namespace flushpoint;
using testing::ElementsAre;

// Overrides the texts and severity that a result takes from its checker, so that the tests can
// tell them from the defaults.
class DoorCheck : public VerifyCheckBase {
public:
    explicit DoorCheck(const World& world) : VerifyCheckBase(world) { m_Severity = Severity::Error; }

    std::string description() const override { return "Doors"; }
    std::string longDescription() const override { return "Every door leads somewhere."; }
    std::string wikiLink() const override { return "wiki/doors"; }
};

struct Door : Component {
    // The order of these calls is the order of the fields in Type<Door>::Info(): width is 0 and
    // sign is 1.
    static void Describe(Type<Door>& type) {
        type.Field("width", &Door::width).With(VRequiredAttribute()).With(VRangeAttribute(0.5f, std::nullopt));
        type.Field("sign", &Door::sign)
            .With(VStringCheckAttribute(StringCheck::URL | StringCheck::MaxLength, "x+", 2, 9));
    }

    float width = 1;
    std::string sign;
};

Surroundings InsideEditor(Surroundings surroundings) {
    surroundings.insideEditor = true;
    return surroundings;
}

// One line for each failure, such as "Keys: Lost(Object: NULL)", in the order they were recorded.
std::vector<std::string> Failures(const VerifyCheckBase& checker) {
    std::vector<std::string> lines;
    for (const VerifyResult& result : checker.failedChecks) lines.push_back(result.category + ": " + result.toString());
    return lines;
}

class Verification : public Sandbox {
protected:
    // The editor has to be declared first, since the checker and the gate are built from it.
    Engine editor{InsideEditor(GetWorld().GetSurroundings())};
    CheckVerifyInterface checker{editor};
    Object& gate = editor.CreateObject("Gate");
};

TEST_F(Verification, AttributesAreReadBackFromTheFieldTheyWereAttachedTo) {
    const std::vector<FieldInfo>& fields = Type<Door>::Info().fields;
    EXPECT_TRUE(FindAttribute<VRequiredAttribute>(fields[0]));
    EXPECT_FALSE(FindAttribute<VRequiredAttribute>(fields[1]));

    const auto* range = FindAttribute<VRangeAttribute>(fields[0]);
    const auto* text = FindAttribute<VStringCheckAttribute>(fields[1]);
    ASSERT_TRUE(range && text);
    EXPECT_EQ(range->MinValue(), 0.5f);
    // An end given as nullopt stays open, so width has a lower limit and no upper one.
    EXPECT_FALSE(range->MaxValue());
    EXPECT_TRUE(Includes(text->checks, StringCheck::MaxLength));
    EXPECT_FALSE(Includes(text->checks, StringCheck::MinLength));
    EXPECT_EQ(std::tie(text->DisallowedPattern, text->minLength, text->maxLength), std::tuple("x+", 2, 9));
}

TEST_F(Verification, ChecksRecordFailuresOnlyInsideTheEditor) {
    CheckVerifyInterface inGame(GetWorld());
    for (CheckVerifyInterface* each : {&inGame, &checker}) {
        each->Check(true, "Fine", gate);
        each->Check(false, "Stuck", gate);
        // There is no object here, and the last argument replaces the default category.
        each->Check(false, "Lost", nullptr, {}, "Keys");
    }
    EXPECT_EQ(inGame.NumberOfErrors(), 0);
    EXPECT_THAT(Failures(checker), ElementsAre("Verify check: Stuck(Object: Gate)", "Keys: Lost(Object: NULL)"));
}

TEST_F(Verification, DestroyedObjectsCountAsMissing) {
    const Ref<Object> gone = editor.CreateObject("Gone");
    gone->Destroy();
    // Lets the destruction take effect, after which the Ref reads as null.
    editor.Advance(0.02f);
    checker.CheckNotNull(Ref<Object>(gate), "gate", gate);
    checker.CheckNotNull(gone, "key", gone, {}, "Links");
    // Two of the three elements are missing, the destroyed one and the null one, and each gets a
    // failure of its own.
    checker.CheckElementsNotNull(std::vector<Ref<Object>>{gone, gate, nullptr}, "hinges", gate, {}, "Lists");
    const std::string element = "Lists: IEnumerable NullRef: hinges contains a null element(Object: Gate)";
    EXPECT_THAT(Failures(checker),
                ElementsAre("Links: NullRef: Object key is not assigned(Object: NULL)", element, element));
}

TEST_F(Verification, StringChecksTellEmptyFromBlank) {
    const struct {
        std::optional<std::string> text;
        // How many of the two checks fail: both for null or empty text, and the whitespace check
        // alone for blank text, which includes the no-break and the ideographic space.
        int failures;
    } cases[] = {{std::nullopt, 2}, {"", 2}, {" \t\r\n", 1}, {"\u00a0\u3000", 1}, {" я ", 0}};
    for (const auto& each : cases) {
        // An empty check with a reset clears the failures of the case before.
        checker.PerformCheckWrapper({}, CheckType::All, "", /*reset=*/true);
        checker.CheckStringNotWhitespace(each.text, "sign", gate);
        // Counted before the second check runs, because both write the same message and could not
        // be told apart afterwards.
        EXPECT_EQ(checker.NumberOfErrors(), each.failures > 0);
        checker.CheckStringNotEmpty(each.text, "sign", gate);
        EXPECT_EQ(Failures(checker),
                  std::vector<std::string>(each.failures, "Verify check: String sign is empty or null(Object: Gate)"));
    }
}

TEST_F(Verification, AFixMayRemoveItsOwnResultAndLeavesItsTwin) {
    const VerifyResult& twin = checker.AddFailedCheck("Stuck", gate);
    EXPECT_TRUE(twin.fixActions.empty());
    VerifyResult& result = checker.AddFailedCheck("Stuck", gate);
    // The fix removes the result that owns it while it is still running. Removal goes by identity,
    // as the twin has the same text and object.
    result.AddFix([&] { checker.RemoveCheck(result); });
    result.fixActions.at(0).Fix(result);
    // A fix without an action leaves everything as it was.
    VerifyFix().Fix(twin);
    // Without a reset, the empty check hands back what was collected so far. Comparing by
    // reference shows that the twin has not moved.
    EXPECT_THAT(checker.PerformCheckWrapper({}, CheckType::All, "", /*reset=*/false), ElementsAre(testing::Ref(twin)));
}

TEST_F(Verification, AResultTakesAfterItsCheckerAndOutlivesIt) {
    // Held in an optional so that the checker can be destroyed before its result.
    std::optional<DoorCheck> doors(std::in_place, editor);
    const Asset picture("gate.svg");
    const VerifyResult result = doors->AddFailedCheck("Bad \"\xff\"", picture, [] {});
    EXPECT_EQ(result.tooltip(), "Every door leads somewhere.");
    EXPECT_EQ(result.wikiLink(), "wiki/doors");
    doors.reset();
    // These two texts are asked of the checker each time, so they are empty once it is gone.
    // Category and severity were copied into the result, as the JSON below shows.
    EXPECT_EQ(result.tooltip() + result.wikiLink(), "");

    EXPECT_THAT(result.ToJson(), testing::StartsWith("{\n  "));
    // Parsed before comparing, so the order of the keys does not matter. The stray byte ff has
    // become the replacement character.
    EXPECT_EQ(nlohmann::json::parse(result.ToJson()), nlohmann::json::parse(R"({
        "category": "Doors", "description": "Bad \"\ufffd\"", "objName": "gate.svg", "severity": "Error",
        "fixActions": [{"priority": 100, "description": "Fix now"}], "checkType": "Selection", "checkSource": ""})"));
}

TEST_F(Verification, AResultNamesItsSceneOrItsKindOfRun) {
    const struct {
        CheckType type;
        const char *source, *name;
    } cases[] = {{CheckType::Scenes, "scenes/levels/Harbour.yaml", "Harbour.yaml"},
                 {CheckType::CurrentScene, "Harbour.yaml", "Harbour.yaml"},
                 {CheckType::Assets, "icons/gate.svg", "Assets"},
                 {CheckType::Project, "", "Project"}};
    for (const auto& each : cases) {
        // For scenes the name is the last part of the source path; for other kinds of run it is
        // the kind, whatever the source.
        EXPECT_EQ(VerifyResult(nullptr).WithCheckType(each.type).WithCheckSource(each.source).sceneName(), each.name);
    }
    EXPECT_EQ(VerifyResult(nullptr).WithDescription("Stuck").toString(), "Stuck");
}

TEST_F(Verification, OnlyObjectsOutsideTheSceneArePrefabs) {
    const std::string yaml = "children: {Shed: {children: {Roof: {}}}}";
    Play(yaml);
    content.AddFile("templates/yard", yaml);
    // Assembled from the same yaml but never placed, so being in the scene is the one difference
    // between the two roofs.
    const auto unplaced = Assembler::Assemble(GetWorld(), content.Template("yard"));
    EXPECT_FALSE(VerifyCheckBase::IsPrefab(At("Roof")));
    EXPECT_TRUE(VerifyCheckBase::IsPrefab(*unplaced->Find("Roof")));
}

TEST_F(Verification, AReminderReportsUntilItsFixRemovesIt) {
    Play("children: {Shed: {components: {Reminder: {m_Message: Paint me}, VerifyThis: {}}}}");
    // The Shed lives in the sandbox's world, yet its failure is recorded because the checker
    // belongs to the editor.
    Get<Reminder>("Shed").Verify(checker);
    const VerifyResult& result = checker.failedChecks.front();
    EXPECT_EQ(result.severity, Severity::Info);

    result.fixActions.at(0).Fix(result);
    // Adds no second failure, even before a frame has passed since the fix.
    Get<Reminder>("Shed").Verify(checker);
    Step();
    EXPECT_FALSE(Find<Reminder>());
    EXPECT_EQ(At("Shed").Components().size(), 1u);
    // Fixing again with the reminder gone changes nothing, and the result itself stays in the
    // list.
    result.fixActions.at(0).Fix(result);
    EXPECT_THAT(Failures(checker), ElementsAre("Reminders: Reminder: Paint me(Object: Shed)"));
}

TEST_F(Verification, AProfileIsReadFromContentOverItsDefaults) {
    // The quotes make jsonData a string, not an empty map. m_ fields left out here keep their
    // defaults, which the caption and autoFailBuild show.
    const Node node = Node::Parse(
        "{m_ScanType: Assets, m_RunOnBuild: true, m_SerializedChecks: [{typeName: DoorCheck, jsonData: '{}'}]}",
        "profile");
    VerifyProfile profile("Nightly");
    Read(Source(node, content), profile);
    EXPECT_EQ(profile.checkType(), CheckType::Assets);
    EXPECT_TRUE(profile.autoCheckBuild());
    EXPECT_FALSE(profile.autoFailBuild());
    EXPECT_EQ(profile.caption(), "New Verify Profile");
    EXPECT_THAT(profile.serializedChecks(), ElementsAre(testing::FieldsAre("DoorCheck", "{}")));
}

}  // namespace

}  // namespace Quillet::Verification
