/*
 * Registers scene text written in a test as content under numbered names, Sandbox1 first.
 */
#include "support/Sandbox.h"

namespace flushpoint {

std::string Sandbox::AddScene(const std::string& yaml) {
    std::string name = Concat("Sandbox", ++_scenesAdded);
    content.AddFile("scenes/" + name, yaml);
    return name;
}

}  // namespace flushpoint
