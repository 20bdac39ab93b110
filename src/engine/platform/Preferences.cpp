#include "engine/platform/Preferences.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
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

/// An address under which SQLite reads the file without locking it or making side files.
std::string ReadOnlyAddress(const std::string& file) {
    std::string address = "file:";
    for (const char letter : file) {
        address += letter == '%' ? "%25" : letter == '?' ? "%3f" : letter == '#' ? "%23" : std::string(1, letter);
    }
    return address + "?immutable=1";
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
}

void Preferences::Lock() {
    std::error_code ignored;
    fs::create_directories(fs::path(_file).parent_path(), ignored);
    // The lock is on the save itself, not on a file beside it, so that a link to the save, symbolic or hard, meets the
    // same lock. Without O_NONBLOCK, opening a FIFO would wait for ever for a writer.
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
    throw InUse(Concat("Another copy of the game is using the save ", _file, "."));
}

void Preferences::GiveUp(const std::string& reason) {
    Log::Warning(Concat("The save ", _file, " ", reason, ". Playing without saving."));
    _file.clear();
    _unsavable = true;
    if (_lock >= 0) close(std::exchange(_lock, -1));
}

std::string Preferences::Peek(const std::string& file, const std::string& key) {
    std::error_code error;
    // Anything else could be a FIFO, and reading it would wait for ever.
    if (!fs::is_regular_file(file, error)) return "";
    const auto read = [&key](const std::string& address, int flags) -> std::optional<std::string> {
        sqlite3* database = nullptr;
        std::optional<std::string> value;
        if (sqlite3_open_v2(address.c_str(), &database, flags, nullptr) == SQLITE_OK) {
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
    // language chosen a moment ago) is only in the journal: a copy of the two, read on its own, sees that too. The
    // file alone, as of that checkpoint, is read when no such copy can be made or read.
    std::string scratch = (fs::temp_directory_path(error) / "flushpoint-peek-XXXXXX").string();
    std::optional<std::string> value;
    if (!error && mkdtemp(scratch.data())) {
        const std::string copy = scratch + "/save.db";
        // The journal is named after the file that the running copy opened, which a symbolic link leads to.
        const std::string real = fs::canonical(file, error).string();
        if (!error) fs::copy_file(real, copy, error);
        if (!error && fs::exists(real + "-wal", error)) fs::copy_file(real + "-wal", copy + "-wal", error);
        if (!error) value = read(copy, SQLITE_OPEN_READWRITE);
        fs::remove_all(scratch, error);
    }
    return value ? *value
                 : read(ReadOnlyAddress(fs::absolute(file)), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).value_or("");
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
    _values.clear();
    if (isCorrupt(result)) return MoveAside();
    GiveUp(Concat("cannot be read (", sqlite3_errstr(result), ")"));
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
        while (rows && (result = sqlite3_step(rows.get())) == SQLITE_ROW) {
            Value& value = _values[ColumnText(rows.get(), 0)];
            if (sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER) {
                value = static_cast<int>(
                    std::clamp<sqlite3_int64>(sqlite3_column_int64(rows.get(), 1), INT32_MIN, INT32_MAX));
            } else {
                value = ColumnText(rows.get(), 1);
            }
        }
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
    Log::Warning(Concat("The save was corrupt and has been moved to ", aside, ". Starting afresh."));
    _movedAsideTo = aside;
    // The lock went with the old file; the fresh save takes its own.
    if (_lock >= 0) close(std::exchange(_lock, -1));
    Lock();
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
    if (_file.empty() || _unsaved.empty() || _commitsToSkip-- > 0) return;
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
