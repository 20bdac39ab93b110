// Any text as a scene beside the shipped content: it loads and plays a few frames, or its mistakes are reported.
#include <cstdint>
#include <string>

#include "engine/adverts/HouseAdverts.h"
#include "engine/assembly/Engine.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"

using namespace flushpoint;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Mistakes are the expected answer here, and printing each would only slow the search.
    Log::RedirectErrors([](std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Read once: each input comes in as a scene of its own name, which nothing else can name.
    static Content content;
    static int inputs = 0;
    const std::string scene = Concat("Fuzzed", ++inputs);
    content.AddFile("scenes/" + scene, std::string(reinterpret_cast<const char*>(data), size));
    Preferences preferences;
    HouseAdverts adverts;
    Engine world({content, preferences, adverts, [] { return false; }, Endpoint{"127.0.0.1", 1}, 1});
    world.LoadScene(scene);
    for (int frame = 0; frame < 3; ++frame) world.Advance(1.0f / 60);
    return 0;
}
