// A verb entry and the verb list that holds entries in collation order.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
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
    auto items() const {
        return std::views::transform(items_, [](const std::shared_ptr<Item>& p) -> const Item& { return *p; });
    }

    friend bool operator==(const Wortarray& a, const Wortarray& b) {
        return a.count() == b.count() && std::ranges::equal(a.items(), b.items());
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
