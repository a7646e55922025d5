// A verb entry and the verb list that holds entries in collation order.
#pragma once

#include <cstdint>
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
    const std::string& verb(int i) const { return items_[static_cast<std::size_t>(i)].verb; }
    const Wort& wort(int i) const { return items_[static_cast<std::size_t>(i)].wort; }
    Wort& wort(int i) { return items_[static_cast<std::size_t>(i)].wort; }
    const Item& item(int i) const { return items_[static_cast<std::size_t>(i)]; }

    void append(std::string verb, Wort wort) {
        items_.push_back({std::move(verb), std::move(wort)});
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

    const std::vector<Item>& items() const { return items_; }

    friend bool operator==(const Wortarray&, const Wortarray&) = default;

private:
    std::vector<Item> items_;
};

}  // namespace flexin
