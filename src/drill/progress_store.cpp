#include "drill/progress_store.h"

#include <sqlite3.h>

#include <array>
#include <string>
#include <system_error>

#include "drill/drill_conjugation.h"
#include "lexicon/cp1252.h"
#include "lexicon/data_location.h"

namespace flexin {
namespace {

// Names, not numbers, in the file: readable with the sqlite3 shell, and
// independent of the order of enums and tables in the code.
constexpr std::array<std::pair<Mode, std::string_view>, 4> kModeNames = {{
    {Mode::Avoir, "avoir"},
    {Mode::Etre, "etre"},
    {Mode::Reflexive, "reflexive"},
    {Mode::Passive, "passive"},
}};

constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS item (
    verb TEXT NOT NULL,
    mode TEXT NOT NULL,
    window TEXT NOT NULL,
    line INTEGER NOT NULL,
    box INTEGER NOT NULL,
    due INTEGER NOT NULL,
    PRIMARY KEY (verb, mode, window, line)
) WITHOUT ROWID;
)";

// Two windows writing at once wait for each other this long.
constexpr int kBusyTimeoutMs = 10000;

[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
    throw ProgressStoreError(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

void Execute(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(db, sql);
}

class Statement {
public:
    Statement(sqlite3* db, std::string_view sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK)
            Fail(db, sql);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::string_view text) {
        Check(sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement& Bind(int index, std::int64_t value) {
        Check(sqlite3_bind_int64(stmt_, index, value));
        return *this;
    }
    // Binds the item's key to parameters first .. first + 3.
    Statement& BindItem(int first, const DrillItem& item);

    // True while a row is there to read.
    bool Step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) Fail(db_, sqlite3_sql(stmt_));
        return false;
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
    std::string_view Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                    : std::string_view();
    }

private:
    void Check(int rc) {
        if (rc != SQLITE_OK) Fail(db_, sqlite3_sql(stmt_));
    }
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// BEGIN IMMEDIATE takes the write lock at once, so that two writers queue
// up in the busy timeout instead of one failing when it turns from
// reading to writing. Rolled back unless committed.
class WriteTransaction {
public:
    explicit WriteTransaction(sqlite3* db) : db_(db) { Execute(db, "BEGIN IMMEDIATE"); }
    ~WriteTransaction() {
        if (db_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;
    void Commit() {
        Execute(db_, "COMMIT");
        db_ = nullptr;
    }

private:
    sqlite3* db_;
};

std::string_view ModeName(Mode mode) {
    for (const auto& [m, name] : kModeNames)
        if (m == mode) return name;
    return {};
}

std::optional<Mode> ModeNamed(std::string_view name) {
    for (const auto& [m, n] : kModeNames)
        if (n == name) return m;
    return std::nullopt;
}

Statement& Statement::BindItem(int first, const DrillItem& item) {
    return Bind(first, Cp1252ToUtf8(item.verb))
        .Bind(first + 1, ModeName(item.mode))
        .Bind(first + 2, kTenseWindows[static_cast<std::size_t>(item.window)].name)
        .Bind(first + 3, std::int64_t{item.line});
}

constexpr std::string_view kFindItem =
    "SELECT box, due FROM item WHERE verb = ? AND mode = ? AND window = ? AND line = ?";

std::optional<ItemProgress> FindIn(sqlite3* db, const DrillItem& item) {
    Statement find(db, kFindItem);
    find.BindItem(1, item);
    if (!find.Step()) return std::nullopt;
    return ItemProgress{static_cast<int>(find.Int(0)), find.Int(1)};
}

}  // namespace

void ProgressStore::Close::operator()(sqlite3* db) const { sqlite3_close(db); }

std::filesystem::path DefaultProgressFile() { return UserDataDirectory() / "drill-progress.sqlite"; }

ProgressStore::ProgressStore(const std::filesystem::path& file) {
    std::error_code ignored;  // a folder that cannot be made shows as the open's failure
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(reinterpret_cast<const char*>(file.u8string().c_str()), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(db);
    if (rc != SQLITE_OK) Fail(db, "open " + file.string());
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // WAL: a reader never blocks the writer, and a kill mid-write leaves the
    // last commit whole. FULL: a commit is on disk before Record returns.
    Execute(db, "PRAGMA journal_mode = WAL");
    Execute(db, "PRAGMA synchronous = FULL");
    Execute(db, kSchema);
}

ProgressStore ProgressStore::InMemory() { return ProgressStore(":memory:"); }

std::optional<ItemProgress> ProgressStore::Find(const DrillItem& item) const { return FindIn(db_.get(), item); }

std::map<DrillItem, ItemProgress> ProgressStore::Items() const {
    std::map<DrillItem, ItemProgress> out;
    Statement all(db_.get(), "SELECT verb, mode, window, line, box, due FROM item");
    while (all.Step()) {
        // A row this version cannot read (another version's mode or
        // window) is left for that version.
        const auto verb = Utf8ToCp1252(all.Text(0));
        const auto mode = ModeNamed(all.Text(1));
        const int window = WindowTag(all.Text(2));
        const std::int64_t line = all.Int(3);
        if (!verb || !mode || window < 0 || line < 0 || line >= kTenseWindows[static_cast<std::size_t>(window)].lines)
            continue;
        out[{*verb, *mode, window, static_cast<int>(line)}] = {static_cast<int>(all.Int(4)), all.Int(5)};
    }
    return out;
}

ItemProgress ProgressStore::Record(const DrillItem& item, Outcome outcome, std::int64_t today) {
    WriteTransaction transaction(db_.get());
    // Read inside the transaction: another window may have answered it since.
    const ItemProgress next = NextProgress(FindIn(db_.get(), item), outcome, today);
    Statement store(db_.get(),
                    "INSERT INTO item (verb, mode, window, line, box, due) VALUES (?, ?, ?, ?, ?, ?) "
                    "ON CONFLICT DO UPDATE SET box = excluded.box, due = excluded.due");
    store.BindItem(1, item).Bind(5, std::int64_t{next.box}).Bind(6, next.due).Step();
    transaction.Commit();
    return next;
}

void ProgressStore::RenameVerb(std::string_view from, std::string_view to) {
    // Rows a verb of the new name left behind give way to the renamed verb's.
    Statement rename(db_.get(), "UPDATE OR REPLACE item SET verb = ? WHERE verb = ?");
    rename.Bind(1, Cp1252ToUtf8(to)).Bind(2, Cp1252ToUtf8(from)).Step();
}

void ProgressStore::DeleteVerb(std::string_view verb) {
    Statement drop(db_.get(), "DELETE FROM item WHERE verb = ?");
    drop.Bind(1, Cp1252ToUtf8(verb)).Step();
}

}  // namespace flexin
