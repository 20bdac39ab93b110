#pragma once

struct sqlite3;

#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

namespace flushpoint {

/// The save: whole numbers and strings by key. Reads come from memory; a key of the other type reads as its default.
class Preferences {
public:
    using Value = std::variant<int, std::string>;

    /// Another copy of the game has the save open.
    struct InUse : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// The usual place, under the user's XDG data directory.
    static std::string DefaultFile();

    /// Keeps nothing beyond this run.
    Preferences() = default;
    /// A corrupt file, or one that fails its integrity check, is moved aside, and what could be read of it goes into a
    /// fresh save. One that cannot be read, or that is not a plain file or has side files that are not, is left alone,
    /// and this run goes unsaved. The file and its path are both locked, so a second copy is refused whatever path or
    /// link it comes by, and also after the file was deleted or replaced under this one.
    explicit Preferences(std::string file);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool Has(const std::string& key) const { return _values.contains(key); }
    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback) const;
    void Set(const std::string& key, Value value);
    /// Writes the value only if the key is missing.
    void SetDefault(const std::string& key, Value value);
    const std::map<std::string, Value>& All() const { return _values; }

    /// Stores what has been written since the last commit, all or nothing. A failure is reported and tried again.
    void Commit();
    /// Commits, and waits until the disk has it.
    void Flush();

    /// Where a corrupt save was moved this run, or nothing.
    const std::string& MovedAsideTo() const { return _movedAsideTo; }
    /// True while what the player does is not being kept: the save cannot be used at all, or its last write failed.
    bool IsLosingProgress() const { return _unsavable || _failing || _lostItsFile; }
    /// True once the save was deleted or replaced under this run: nothing it does from then on can be kept.
    bool HasLostItsFile() const { return _lostItsFile; }
    /// Counts the values set so far this run, so that a watcher can tell when there is something new to lose.
    std::uint64_t Changes() const { return _changes; }

    /// One value of a save that another copy may have open, read without locking or changing anything, as of its last
    /// checkpoint. Empty when there is none.
    static std::string Peek(const std::string& file, const std::string& key);

private:
    /// Takes the path, then the file at it.
    void Lock();
    void LockFile();
    /// This run keeps nothing, for the reason given.
    void GiveUp(const std::string& reason);
    void Load();
    int ReadAll(const std::string& address, int flags);
    /// Whether the file at the path is still the one this run locked; says so once when it is not.
    bool StillHoldsItsFile();
    void MoveAside();
    bool Write();
    void Close();

    std::string _file;
    sqlite3* _database = nullptr;
    int _lock = -1;
    /// Held while this run owns the path, whatever file is at it.
    int _pathLock = -1;
    bool _failing = false;
    bool _unsavable = false;
    bool _lostItsFile = false;
    std::string _movedAsideTo;
    std::uint64_t _changes = 0;
    int _commitsToSkip = 0;
    std::map<std::string, Value> _values;
    std::set<std::string> _unsaved;
};

}  // namespace flushpoint
