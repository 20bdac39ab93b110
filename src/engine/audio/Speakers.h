#pragma once

struct Mix_Chunk;

#include <map>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace flushpoint {

/// Makes the sound manager's sounds heard. Without a sound device it does nothing.
class Speakers {
public:
    explicit Speakers(const Content& content);
    ~Speakers();
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;

    /// Starts and stops what has changed since the last frame. Sounds that the content has newly named, as a scene
    /// that has just loaded names its own, are read first, so that none is read from disk in the middle of play.
    void Follow(const Audio& audio);

private:
    Mix_Chunk* Load(const std::string& clip);

    const Content& _content;
    bool _open = false;
    std::map<std::string, Mix_Chunk*> _chunks;
    /// How many of the sounds that the content has named are ready.
    std::size_t _prepared = 0;
    /// The id of the sound on each channel.
    std::vector<int> _channels;
    int _lastStarted = 0;
};

}  // namespace flushpoint
