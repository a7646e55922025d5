// A verb entry, the verb list that holds entries in collation order, and a
// read-only view of entries that a filtered list picks from lists.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace flexin {

struct Wort {
    std::uint16_t attributes = 0;
    // Absent and present-but-empty are different: the latter is written "verb=".
    std::optional<std::string> translation;

    friend bool operator==(const Wort&, const Wort&) = default;
};

// The verb list: (infinitive, Wort) pairs kept in CompareVerbs order by
// whoever inserts; the container never sorts itself.
class Wortarray {
public:
    struct Item {
        std::string verb;
        Wort wort;
        friend bool operator==(const Item&, const Item&) = default;
    };

    int count() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    const std::string& verb(int i) const { return at(i).verb; }
    const Wort& wort(int i) const { return at(i).wort; }
    Wort& wort(int i) { return items_[static_cast<std::size_t>(i)].wort; }
    const Item& item(int i) const { return at(i); }

    void append(std::string verb, Wort wort) { items_.push_back(Item{std::move(verb), std::move(wort)}); }
    // The same, the entry built in place from its texts: the loader appends
    // thousands.
    void append(std::string_view verb, std::uint16_t attributes, std::optional<std::string_view> translation) {
        Item& item = items_.emplace_back();
        item.verb.assign(verb);
        item.wort.attributes = attributes;
        if (translation) item.wort.translation.emplace(*translation);
    }
    void insert(int i, std::string verb, Wort wort) {
        items_.insert(items_.begin() + i, Item{std::move(verb), std::move(wort)});
    }
    // Removes the item and hands its Wort to the caller.
    Wort remove(int i) {
        Wort w = std::move(items_[static_cast<std::size_t>(i)].wort);
        items_.erase(items_.begin() + i);
        return w;
    }
    void setVerb(int i, std::string verb) { items_[static_cast<std::size_t>(i)].verb = std::move(verb); }
    void reserve(std::size_t n) { items_.reserve(n); }
    void clear() { items_.clear(); }

    // The entries in order, for range-for.
    const std::vector<Item>& items() const { return items_; }

    friend bool operator==(const Wortarray&, const Wortarray&) = default;

private:
    const Item& at(int i) const { return items_[static_cast<std::size_t>(i)]; }

    std::vector<Item> items_;
};

// One entry of a picked list: entry `index()` of its base list, or of its
// extra list when not `inBase()`. One int, so that a filtered list of a
// million verbs costs a million ints.
class EntryPick {
public:
    static EntryPick Base(int index) { return EntryPick(index); }
    static EntryPick Extra(int index) { return EntryPick(~index); }
    bool inBase() const { return code_ >= 0; }
    int index() const { return code_ >= 0 ? code_ : ~code_; }

private:
    explicit EntryPick(int code) : code_(code) {}
    int code_;
};

// The entries of a list read in place: every entry of a Wortarray, or the
// entries a list of picks names in a base and an extra Wortarray. What the
// shown verb list is, whether it is the verb list itself or a filtered one,
// for the list box, the searches and the editors alike. Refers to the lists
// it reads, which must outlive it.
class WortarrayView {
public:
    // Every list reads as a view of all of its entries.
    WortarrayView(const Wortarray& all) : base_(&all) {}
    WortarrayView(const Wortarray& base, const std::vector<EntryPick>& picks, const Wortarray& extra)
        : base_(&base), picks_(&picks), extra_(&extra) {}

    int count() const { return picks_ ? static_cast<int>(picks_->size()) : base_->count(); }
    bool empty() const { return count() == 0; }
    const Wortarray::Item& item(int i) const {
        if (!picks_) return base_->item(i);
        const EntryPick pick = (*picks_)[static_cast<std::size_t>(i)];
        return (pick.inBase() ? base_ : extra_)->item(pick.index());
    }
    const std::string& verb(int i) const { return item(i).verb; }
    const Wort& wort(int i) const { return item(i).wort; }

    // The first entry from `from` on for which `pred(item)` holds, -1 for
    // none. A whole list gets a loop of its own, free of the test per
    // entry: a keystroke scans every entry.
    template <class Pred>
    int FindIf(int from, Pred pred) const {
        const int n = count();
        if (!picks_) {
            for (int i = from; i < n; ++i)
                if (pred(base_->item(i))) return i;
        } else {
            for (int i = from; i < n; ++i)
                if (pred(item(i))) return i;
        }
        return -1;
    }

private:
    const Wortarray* base_;
    const std::vector<EntryPick>* picks_ = nullptr;
    const Wortarray* extra_ = nullptr;
};

}  // namespace flexin
