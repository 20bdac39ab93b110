#include "Comparison.h"
#include "Floors.h"

namespace flushpoint {

namespace {

/// Rows of agents and toilets, each a neighbour of the other side about 5 apart, on a field that holds them all.
std::string Battle(int rows, int columns) {
    const int width = columns * 10 + 20;
    const int depth = rows * 5 + 20;
    return Concat(R"(
children:
  Sounds: {components: {ClipHolder: {_clips: "*"}}}
  Surface: {components: {NavMeshSurface: }}
  Floor: {shape: block, size: [)",
                  width, ", 1, ", depth, R"(], position: [0, -0.5, 0], solid: true, static: true, layer: Map}
  Agent: {extends: open_world/characters/agent, position: [)",
                  -columns * 5, ", 0, ", -rows * 5 / 2, "], repeat: {grid: [", columns, ", 1, ", rows,
                  R"(], step: [10, 1, 5]}}
  Toilet: {extends: open_world/characters/toilet, position: [)",
                  -columns * 5 + 5, ", 0, ", -rows * 5 / 2, "], repeat: {grid: [", columns, ", 1, ", rows,
                  "], step: [10, 1, 5]}}\n");
}

/// The shipped characters, fighting.
class Battlefield {
public:
    Battlefield(int rows, int columns) {
        _content.AddFile("scenes/Battle", Battle(rows, columns));
        _stage.Load("Battle");
        // Past the first frames, in which every character starts and plans its first path.
        for (int i = 0; i < 10; ++i) _stage.Step();
    }

    World& GetWorld() { return _stage.GetWorld(); }
    void Step() { _stage.Step(); }

private:
    Content _content{ProgramFolder() + "/content"};
    Stage _stage{_content, {}};
};

/// What a frame of those characters cannot do without: each one contact test of its scan sphere, and one update
/// of a plain Detour crowd in which each walks toward its neighbour of the other side.
class BareFrame {
public:
    explicit BareFrame(World& world)
        : _places(PlacesOf(world)),
          _contacts(_places, 10, 0.45f),
          _crowd(
              world, [](Vec3 place) { return place + Vec3(5, 0, 0); }, 2.4f) {}

    void Step() {
        for (const Vec3& place : _places) _contacts.Query(place);
        _crowd.Step();
    }

private:
    static std::vector<Vec3> PlacesOf(World& world) {
        std::vector<Vec3> places;
        for (const NavMeshAgent* agent : world.FindAll<NavMeshAgent>()) places.push_back(agent->Position());
        return places;
    }

    std::vector<Vec3> _places;
    BareCapsules _contacts;
    BareCrowd _crowd;
};

constexpr int kFrames = 120;

/// A hundred characters in a fight, against their floor.
void FrameOf100FightingCharacters(benchmark::State& state) {
    Battlefield battle(10, 5);
    BareFrame bare(battle.GetWorld());
    Compare(
        state, 3, [&] { battle.Step(); }, [&] { bare.Step(); });
}
BENCHMARK(FrameOf100FightingCharacters)->Iterations(kFrames);

/// A thousand, against theirs.
void FrameOf1000FightingCharacters(benchmark::State& state) {
    Battlefield battle(25, 20);
    BareFrame bare(battle.GetWorld());
    Compare(
        state, 3, [&] { battle.Step(); }, [&] { bare.Step(); });
}
BENCHMARK(FrameOf1000FightingCharacters)->Iterations(kFrames);

/// Ten times the characters may cost at most thirteen times as much.
void ThousandFightingCharactersAgainstAHundred(benchmark::State& state) {
    Battlefield thousand(25, 20);
    Battlefield hundred(10, 5);
    Compare(
        state, 13, [&] { thousand.Step(); }, [&] { hundred.Step(); });
}
BENCHMARK(ThousandFightingCharactersAgainstAHundred)->Iterations(kFrames);

}  // namespace

}  // namespace flushpoint
