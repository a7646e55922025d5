// A verb entry and the verb list that holds entries in collation order.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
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
// whoever inserts; the container never sorts itself. Entries may be shared
// with another list (appendShared), so that a filtered list costs no copy of
// its entries; a change through either list copies a shared entry first, so
// lists still behave as if each held its own copies.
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
    Wort& wort(int i) { return own(i).wort; }
    const Item& item(int i) const { return at(i); }

    void append(std::string verb, Wort wort) {
        items_.push_back(std::make_shared<Item>(Item{std::move(verb), std::move(wort)}));
    }
    // Appends entry `i` of `other`, shared rather than copied.
    void appendShared(const Wortarray& other, int i) { items_.push_back(other.items_[static_cast<std::size_t>(i)]); }
    void insert(int i, std::string verb, Wort wort) {
        items_.insert(items_.begin() + i, std::make_shared<Item>(Item{std::move(verb), std::move(wort)}));
    }
    // Removes the item and hands its Wort to the caller.
    Wort remove(int i) {
        Wort w = std::move(own(i).wort);
        items_.erase(items_.begin() + i);
        return w;
    }
    void setVerb(int i, std::string verb) { own(i).verb = std::move(verb); }
    void reserve(std::size_t n) { items_.reserve(n); }
    void clear() { items_.clear(); }

    // The entries in order, for range-for.
    class ItemRange {
    public:
        class iterator {
        public:
            explicit iterator(std::vector<std::shared_ptr<Item>>::const_iterator at) : at_(at) {}
            const Item& operator*() const { return **at_; }
            iterator& operator++() {
                ++at_;
                return *this;
            }
            bool operator==(const iterator&) const = default;

        private:
            std::vector<std::shared_ptr<Item>>::const_iterator at_;
        };
        explicit ItemRange(const std::vector<std::shared_ptr<Item>>& items) : items_(&items) {}
        iterator begin() const { return iterator(items_->begin()); }
        iterator end() const { return iterator(items_->end()); }

    private:
        const std::vector<std::shared_ptr<Item>>* items_;
    };
    ItemRange items() const { return ItemRange(items_); }

    friend bool operator==(const Wortarray& a, const Wortarray& b) {
        if (a.count() != b.count()) return false;
        for (int i = 0; i < a.count(); ++i)
            if (a.item(i) != b.item(i)) return false;
        return true;
    }

private:
    const Item& at(int i) const { return *items_[static_cast<std::size_t>(i)]; }
    // The entry, copied first when another list shares it.
    Item& own(int i) {
        std::shared_ptr<Item>& p = items_[static_cast<std::size_t>(i)];
        if (p.use_count() > 1) p = std::make_shared<Item>(*p);
        return *p;
    }

    std::vector<std::shared_ptr<Item>> items_;
};

}  // namespace flexin
