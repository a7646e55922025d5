// The learner's drill progress: a box and a due day per item, in an SQLite
// file of the user's own (never in flexin.dat). Every answer is one
// transaction that reads the item's state and writes the next one, so an
// answer survives a kill at any moment and two program windows drilling at
// once never lose each other's answers. Forms are not stored: a changed
// rule changes the answers expected from then on.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "drill/drill_item.h"
#include "drill/leitner.h"

struct sqlite3;

namespace flexin {

// A store that cannot be opened, read or written; what() holds SQLite's
// reason (UTF-8).
class ProgressStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where the program keeps the store: beside the per-user data folder's
// list, also when the list in use lies elsewhere.
std::filesystem::path DefaultProgressFile();

class ProgressStore {
public:
    // Opens the store, making the file (and its folder) when missing.
    explicit ProgressStore(const std::filesystem::path& file);
    // A store that keeps nothing beyond its life: the drill goes on when the
    // learner's file cannot be opened.
    static ProgressStore InMemory();

    std::optional<ItemProgress> Find(const DrillItem& item) const;
    std::map<DrillItem, ItemProgress> Items() const;

    // The item's progress after this answer on day `today`, stored.
    ItemProgress Record(const DrillItem& item, Outcome outcome, std::int64_t today);

    // For the verb editors: a renamed verb keeps its progress, a deleted
    // one loses it.
    void RenameVerb(std::string_view from, std::string_view to);
    void DeleteVerb(std::string_view verb);

private:
    struct Close {
        void operator()(sqlite3* db) const;
    };
    std::unique_ptr<sqlite3, Close> db_;
};

}  // namespace flexin
