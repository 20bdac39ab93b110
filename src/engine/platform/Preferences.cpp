#include "engine/platform/Preferences.h"

#include <array>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace flushpoint {

namespace {

namespace fs = std::filesystem;

// About a second of frames.
constexpr int kCommitsBetweenRetries = 60;

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

bool Execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

Preferences::Value ColumnValue(sqlite3_stmt* row, int column) {
    if (sqlite3_column_type(row, column) != SQLITE_INTEGER) return ColumnText(row, column);
    return static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(row, column), INT32_MIN, INT32_MAX));
}

/// A file as an address that SQLite reads with the options given.
std::string Address(const std::string& file, const char* options) {
    std::string address = "file:";
    for (const char letter : file) {
        address += letter == '%' ? "%25" : letter == '?' ? "%3f" : letter == '#' ? "%23" : std::string(1, letter);
    }
    return Concat(address, "?", options);
}

/// An address under which SQLite reads the file without locking it or making side files.
std::string ReadOnlyAddress(const std::string& file) { return Address(file, "immutable=1"); }

/// Whether only regular files, if anything, sit where SQLite keeps the save's journals and shared memory. It opens
/// them without O_NONBLOCK, and would wait for ever on a FIFO there. They are named after the file that a link
/// leads to, so both names are looked at.
bool SideFilesArePlain(const std::string& file) {
    std::error_code error;
    const std::string real = fs::weakly_canonical(file, error).string();
    for (const std::string& name : {file, error ? file : real}) {
        for (const char* side : {"-journal", "-wal", "-shm"}) {
            struct stat status {};
            if (lstat((name + side).c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return false;
        }
    }
    return true;
}

/// Holds a name that stands for the save's path for as long as this process lives, so that a second copy is refused
/// even after the file was deleted or replaced. The name is a socket's in the kernel's abstract space: there is
/// nothing on disk to delete or to block, and the kernel lets it go when the process ends, however it ends. Gives -1
/// with errno EADDRINUSE while another process holds it.
int HoldPath(const std::string& file) {
    std::error_code error;
    std::string path = fs::weakly_canonical(file, error).string();
    if (error) path = file;
    // A hash, since a path may be longer than a socket's name may be.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const unsigned char letter : path) hash = (hash ^ letter) * 1099511628211ULL;
    char name[40];
    const int length =
        std::snprintf(name, sizeof name, "flushpoint-save-%016llx", static_cast<unsigned long long>(hash));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name, static_cast<std::size_t>(length));
    const int held = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (held < 0) return -1;
    const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + static_cast<std::size_t>(length));
    if (bind(held, reinterpret_cast<const sockaddr*>(&address), size) == 0) return held;
    const int refused = errno;
    close(held);
    errno = refused;
    return -1;
}

/// Whether SQLite finds every page, row and index of the file as it should be.
bool IsWhole(sqlite3* database) {
    const Statement check = Prepare(database, "PRAGMA integrity_check(1)");
    return check && sqlite3_step(check.get()) == SQLITE_ROW && ColumnText(check.get(), 0) == "ok";
}

/// Adds what else can be read of a save whose rows and index disagree. Each key is kept twice, in its row and in the
/// index that finds it, and a damaged byte renames it in one of them: its value goes under both names, so the one
/// that the game reads is among them.
void Recover(sqlite3* database, std::map<std::string, Preferences::Value>& values) {
    std::map<sqlite3_int64, std::string> indexed;
    const Statement index =
        Prepare(database, "SELECT rowid, key FROM preferences INDEXED BY sqlite_autoindex_preferences_1");
    while (index && sqlite3_step(index.get()) == SQLITE_ROW)
        indexed[sqlite3_column_int64(index.get(), 0)] = ColumnText(index.get(), 1);
    const Statement rows = Prepare(database, "SELECT rowid, value FROM preferences NOT INDEXED");
    while (rows && sqlite3_step(rows.get()) == SQLITE_ROW) {
        const auto name = indexed.find(sqlite3_column_int64(rows.get(), 0));
        if (name != indexed.end()) values.try_emplace(name->second, ColumnValue(rows.get(), 1));
    }
}

}  // namespace

std::string Preferences::DefaultFile() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::string folder = data && *data == '/' ? data : Concat(home ? home : ".", "/.local/share");
    return folder + "/flushpoint/save.db";
}

Preferences::Preferences(std::string file) : _file(fs::absolute(file)) {
    Lock();
    if (!_file.empty()) Load();
}

Preferences::~Preferences() {
    Flush();
    Close();
    if (_lock >= 0) close(_lock);
    if (_pathLock >= 0) close(_pathLock);
}

void Preferences::Lock() {
    std::error_code ignored;
    fs::create_directories(fs::path(_file).parent_path(), ignored);
    _pathLock = HoldPath(_file);
    if (_pathLock < 0 && errno == EADDRINUSE)
        throw InUse(Concat("Another copy of the game is using the save ", _file, "."));
    if (!SideFilesArePlain(_file)) return GiveUp("has a journal beside it that is not a regular file");
    LockFile();
}

void Preferences::LockFile() {
    // This lock is on the save itself, so that a link to the save, symbolic or hard, meets it as well as the path's.
    // Without O_NONBLOCK, opening a FIFO would wait for ever for a writer.
    constexpr int kHow = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    _lock = open(_file.c_str(), O_RDWR | O_CREAT | kHow, 0644);
    const int refused = errno;
    // A save that refuses writes is still read, and still locked.
    if (_lock < 0) _lock = open(_file.c_str(), O_RDONLY | kHow);
    if (_lock < 0) return GiveUp(Concat("cannot be opened (", std::strerror(refused), ")"));
    struct stat status {};
    if (fstat(_lock, &status) != 0 || !S_ISREG(status.st_mode)) return GiveUp("is not a regular file");
    if (flock(_lock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    close(std::exchange(_lock, -1));
    // A constructor that throws runs no destructor.
    if (_pathLock >= 0) close(std::exchange(_pathLock, -1));
    throw InUse(Concat("Another copy of the game is using the save ", _file, "."));
}

void Preferences::GiveUp(const std::string& reason) {
    Log::Warning(Concat("The save ", _file, " ", reason, ". Playing without saving."));
    _file.clear();
    _unsavable = true;
    if (_lock >= 0) close(std::exchange(_lock, -1));
    if (_pathLock >= 0) close(std::exchange(_pathLock, -1));
}

bool Preferences::StillHoldsItsFile() {
    if (_lostItsFile) return false;
    struct stat held {};
    struct stat there {};
    if (_lock < 0 || fstat(_lock, &held) != 0) return true;
    if (stat(_file.c_str(), &there) == 0 ? there.st_dev == held.st_dev && there.st_ino == held.st_ino
                                         : errno != ENOENT && errno != ENOTDIR) {
        return true;
    }
    // Writing on would go into a file that nobody will open again. The path stays held, so that no second copy
    // starts on it while this one still plays.
    _lostItsFile = true;
    Log::Warning(Concat("The save ", _file, " was deleted or replaced while the game ran. Nothing more is kept."));
    Close();
    return false;
}

std::string Preferences::Peek(const std::string& file, const std::string& key) {
    std::error_code error;
    // Anything else could be a FIFO, and reading it would wait for ever.
    if (!fs::is_regular_file(file, error) || !SideFilesArePlain(file)) return "";
    const auto read = [&key](const std::string& address) -> std::optional<std::string> {
        sqlite3* database = nullptr;
        std::optional<std::string> value;
        if (sqlite3_open_v2(address.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
            sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            Execute(database, "PRAGMA locking_mode = EXCLUSIVE");
            const Statement row = Prepare(database, "SELECT value FROM preferences WHERE key = ?");
            if (row) sqlite3_bind_text(row.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            const int result = row ? sqlite3_step(row.get()) : SQLITE_ERROR;
            if (result == SQLITE_ROW) value = ColumnText(row.get(), 0);
            if (result == SQLITE_DONE) value = "";
        }
        sqlite3_close(database);
        return value;
    };
    // The running copy holds its save and journal for itself, and what it committed since its last checkpoint (a
    // language chosen a moment ago) is only in the journal. Read in place, without taking SQLite's locks, and in its
    // exclusive mode, which builds the journal's index in memory instead of in a shared file, the two show that too,
    // however large the save: both are opened for reading only, and closing folds nothing into the file. The
    // journal is named after the file that the running copy opened, which a symbolic link leads to. The file alone,
    // as of that checkpoint, is read when that fails.
    const std::string real = fs::canonical(file, error).string();
    std::optional<std::string> value;
    if (!error) value = read(Address(real, "mode=ro&vfs=unix-none"));
    return value ? *value : read(ReadOnlyAddress(fs::absolute(file))).value_or("");
}

void Preferences::Load() {
    std::error_code error;
    if (!fs::exists(_file, error) && !error) return;
    const auto isCorrupt = [](int result) {
        return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    };
    int result = ReadAll(_file, SQLITE_OPEN_READWRITE);
    // Read this way a journal would go unseen, and a later write would then mix two states of the game.
    if (result != SQLITE_DONE && !isCorrupt(result) && !fs::exists(_file + "-wal", error)) {
        result = ReadAll(ReadOnlyAddress(_file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    }
    if (result == SQLITE_DONE) return;
    if (!isCorrupt(result)) {
        _values.clear();
        return GiveUp(Concat("cannot be read (", sqlite3_errstr(result), ")"));
    }
    // What could be read of a damaged save goes into the fresh one at once.
    MoveAside();
    for (const auto& [key, value] : _values) _unsaved.insert(key);
    Commit();
}

int Preferences::ReadAll(const std::string& address, int flags) {
    int result = sqlite3_open_v2(address.c_str(), &_database, flags, nullptr);
    if (result == SQLITE_OK) {
        Execute(_database, "PRAGMA locking_mode = EXCLUSIVE");
        // A save that was cut off before its first commit has no table yet.
        const Statement tables = Prepare(_database, "SELECT 1 FROM sqlite_master");
        result = tables ? sqlite3_step(tables.get()) : sqlite3_errcode(_database);
    }
    if (result == SQLITE_ROW) {
        const Statement rows = Prepare(_database, "SELECT key, value FROM preferences");
        if (!rows) result = sqlite3_errcode(_database);
        while (rows && (result = sqlite3_step(rows.get())) == SQLITE_ROW)
            _values[ColumnText(rows.get(), 0)] = ColumnValue(rows.get(), 1);
    }
    // Every row may read and still be wrong: a damaged byte in a key renames it, and the game would find nothing
    // under the right name.
    if (result == SQLITE_DONE && _database && !IsWhole(_database)) {
        Recover(_database, _values);
        result = SQLITE_CORRUPT;
    }
    // Whatever is wrong with a file, closing it must not fold a journal into it.
    if (_database && result != SQLITE_DONE) sqlite3_db_config(_database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Close();
    return result;
}

void Preferences::MoveAside() {
    std::error_code error;
    std::string aside = _file + ".corrupt";
    for (int number = 2; fs::exists(aside, error); ++number) aside = Concat(_file, ".corrupt", number);
    fs::rename(_file, aside, error);
    if (error) return GiveUp("is corrupt and cannot be moved");
    fs::rename(_file + "-wal", aside + "-wal", error);
    Log::Warning(Concat("The save was corrupt and has been moved to ", aside,
                        ". Starting afresh with what could be read of it."));
    _movedAsideTo = aside;
    // The file's lock went with the old file; the fresh save takes its own. The path's stays.
    if (_lock >= 0) close(std::exchange(_lock, -1));
    LockFile();
}

void Preferences::Close() { sqlite3_close(std::exchange(_database, nullptr)); }

int Preferences::GetInt(const std::string& key, int fallback) const {
    const auto found = _values.find(key);
    const int* value = found == _values.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    const auto found = _values.find(key);
    const std::string* value = found == _values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : fallback;
}

void Preferences::Set(const std::string& key, Value value) {
    _values[key] = std::move(value);
    _unsaved.insert(key);
    ++_changes;
}

void Preferences::SetDefault(const std::string& key, Value value) {
    if (!Has(key)) Set(key, std::move(value));
}

void Preferences::Commit() {
    if (_file.empty() || !StillHoldsItsFile() || _unsaved.empty() || _commitsToSkip-- > 0) return;
    const bool written = Write();
    _commitsToSkip = written ? 0 : kCommitsBetweenRetries;
    if (written) {
        _unsaved.clear();
    } else {
        if (!_failing)
            Log::Warning(
                Concat("Cannot write the save ", _file, " (", sqlite3_errmsg(_database), "). Will keep trying."));
        Close();  // Which rolls the transaction back.
    }
    _failing = !written;
}

void Preferences::Flush() {
    _commitsToSkip = 0;
    Commit();
    if (_database) Execute(_database, "PRAGMA wal_checkpoint(TRUNCATE)");
}

bool Preferences::Write() {
    if (!_database) {
        std::error_code ignored;
        fs::create_directories(fs::path(_file).parent_path(), ignored);
        // A FIFO put there since the start would hold the game at the open.
        if (!SideFilesArePlain(_file)) return false;
        if (sqlite3_open(_file.c_str(), &_database) != SQLITE_OK) return false;
        const char* setUp =
            "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)";
        if (!Execute(_database, setUp)) return false;
    }
    const Statement put = Prepare(_database, "INSERT OR REPLACE INTO preferences VALUES (?, ?)");
    if (!put || !Execute(_database, "BEGIN")) return false;
    for (const std::string& key : _unsaved) {
        const Value& value = _values.at(key);
        sqlite3_bind_text(put.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (const auto* text = std::get_if<std::string>(&value)) {
            sqlite3_bind_text(put.get(), 2, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
        } else {
            sqlite3_bind_int(put.get(), 2, std::get<int>(value));
        }
        if (sqlite3_step(put.get()) != SQLITE_DONE) return false;
        sqlite3_reset(put.get());
    }
    return Execute(_database, "COMMIT");
}

}  // namespace flushpoint
