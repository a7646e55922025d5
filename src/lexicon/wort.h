// A verb entry, the verb list that holds entries in collation order, and a
// read-only view of entries that a filtered list picks from lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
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

// A Wort as a list holds it, its translation read in place.
struct WortView {
    std::uint16_t attributes = 0;
    std::optional<std::string_view> translation;

    WortView() = default;
    WortView(std::uint16_t a, std::optional<std::string_view> t) : attributes(a), translation(t) {}
    // A view of `w`, which must outlive it.
    WortView(const Wort& w)
        : attributes(w.attributes),
          translation(w.translation ? std::optional<std::string_view>(*w.translation) : std::nullopt) {}

    // An owning copy, for an edit or a list of its own.
    Wort ToWort() const {
        return translation ? Wort{attributes, std::string(*translation)} : Wort{attributes, std::nullopt};
    }
    friend bool operator==(const WortView&, const WortView&) = default;
    friend bool operator==(const WortView& a, const Wort& b) {
        return a.attributes == b.attributes && a.translation.has_value() == b.translation.has_value() &&
               (!a.translation || *a.translation == *b.translation);
    }
};

// The verb list: (infinitive, Wort) pairs kept in CompareVerbs order by
// whoever inserts; the container never sorts itself. The texts lie in one
// store, an entry holds where: a million verbs cost a million small
// entries, not a million strings. The texts of a load stay in the bytes it
// read (ShareText); texts added later go to a store of the list's own.
class Wortarray {
public:
    // An entry read in place; its texts stay valid until the list is changed
    // or destroyed.
    struct Item {
        std::string_view verb;
        WortView wort;
        friend bool operator==(const Item&, const Item&) = default;
    };

    int count() const { return static_cast<int>(entries_.size()); }
    bool empty() const { return entries_.empty(); }
    std::string_view verb(int i) const {
        const Entry& e = at(i);
        if (e.verbLength != kLong) [[likely]]
            return {Text(e.text), e.verbLength};
        return {Text(e.text), LongSpan(e).verb};
    }
    std::uint16_t attributes(int i) const { return at(i).attributes; }
    // Const, so that an edit of the copy does not compile: setWort edits.
    const WortView wort(int i) const { return WortOf(at(i), SpanOf(at(i))); }
    const Item item(int i) const {
        const Entry& e = at(i);
        const Span span = SpanOf(e);
        return Item{{Text(e.text), span.verb}, WortOf(e, span)};
    }

    // Bytes the texts of later appends may lie in, kept without a copy: a
    // load's file. A list with entries keeps to its own store.
    void ShareText(std::shared_ptr<const std::string> text) {
        if (!entries_.empty()) return;
        shared_ = std::move(text);
        own_.clear();
    }
    // Those bytes (nullptr for none), for a list of some of this one's
    // entries to share.
    const std::shared_ptr<const std::string>& sharedText() const { return shared_; }

    void append(std::string_view verb, WortView wort) { append(verb, wort.attributes, wort.translation); }
    // The same, the entry built from its texts: the loader appends
    // thousands, and texts within the shared bytes are not copied.
    void append(std::string_view verb, std::uint16_t attributes, std::optional<std::string_view> translation) {
        entries_.push_back(MakeEntry(verb, attributes, translation));
    }
    void insert(int i, std::string_view verb, WortView wort) {
        entries_.insert(entries_.begin() + i, MakeEntry(verb, wort.attributes, wort.translation));
    }
    // Removes the item and hands its Wort to the caller.
    Wort remove(int i) {
        Wort w = wort(i).ToWort();
        entries_.erase(entries_.begin() + i);
        return w;
    }
    void setVerb(int i, std::string_view verb) {
        Place(entries_[static_cast<std::size_t>(i)], verb, wort(i).translation);
    }
    void setWort(int i, WortView wort) {
        Entry& e = entries_[static_cast<std::size_t>(i)];
        e.attributes = wort.attributes;
        Place(e, verb(i), wort.translation);
    }
    void reserve(std::size_t n) { entries_.reserve(n); }
    void clear() {
        entries_.clear();
        own_.clear();
        shared_.reset();
    }

    // The entries in order, for range-for: each read in place.
    class Items {
    public:
        class Iterator {
        public:
            using difference_type = std::ptrdiff_t;
            using value_type = Item;
            Iterator() = default;
            Iterator(const Wortarray* list, int i) : list_(list), i_(i) {}
            const Item operator*() const { return list_->item(i_); }
            Iterator& operator++() {
                ++i_;
                return *this;
            }
            Iterator operator++(int) {
                Iterator before = *this;
                ++i_;
                return before;
            }
            friend bool operator==(const Iterator&, const Iterator&) = default;

        private:
            const Wortarray* list_ = nullptr;
            int i_ = 0;
        };
        explicit Items(const Wortarray& list) : list_(&list) {}
        Iterator begin() const { return {list_, 0}; }
        Iterator end() const { return {list_, list_->count()}; }
        std::size_t size() const { return static_cast<std::size_t>(list_->count()); }
        const Item operator[](std::size_t i) const { return list_->item(static_cast<int>(i)); }

    private:
        const Wortarray* list_;
    };
    Items items() const { return Items(*this); }

    friend bool operator==(const Wortarray& a, const Wortarray& b) {
        if (a.count() != b.count()) return false;
        for (int i = 0; i < a.count(); ++i)
            if (a.item(i) != b.item(i)) return false;
        return true;
    }

private:
    // An entry's texts lie in the shared bytes followed by the list's own
    // (an offset past the shared bytes is one into the own): the verb at
    // `text`, its translation one byte after it, as a line of the file holds
    // them ("verb=translation"). 8 bytes an entry.
    struct Entry {
        std::uint32_t text = 0;
        std::uint16_t attributes = 0;
        // kLong: a text too long for these, whose lengths stand in the own
        // store's 8 bytes before `text`.
        std::uint8_t verbLength = 0;
        std::uint8_t translationLength = kAbsent;
    };
    static constexpr std::uint8_t kAbsent = 0xFF;
    static constexpr std::uint8_t kLong = 0xFF;
    static constexpr std::uint32_t kAbsentLong = 0xFFFFFFFF;
    struct Span {
        std::size_t at;
        std::size_t verb;
        std::optional<std::size_t> translation;
    };

    const Entry& at(int i) const { return entries_[static_cast<std::size_t>(i)]; }
    std::size_t SharedSize() const { return shared_ ? shared_->size() : 0; }
    // The first byte at `offset`: every read of a verb goes through here.
    const char* Text(std::size_t offset) const {
        const std::size_t shared = SharedSize();
        return offset < shared ? shared_->data() + offset : own_.data() + (offset - shared);
    }
    std::string_view Text(std::size_t offset, std::size_t length) const { return {Text(offset), length}; }
    Span LongSpan(const Entry& e) const {
        std::uint32_t lengths[2];
        std::memcpy(lengths, Text(e.text - sizeof lengths), sizeof lengths);
        return {e.text, lengths[0], lengths[1] == kAbsentLong ? std::nullopt : std::optional<std::size_t>(lengths[1])};
    }
    Span SpanOf(const Entry& e) const {
        if (e.verbLength != kLong) [[likely]] {
            return {e.text, e.verbLength,
                    e.translationLength == kAbsent ? std::nullopt : std::optional<std::size_t>(e.translationLength)};
        }
        return LongSpan(e);
    }
    WortView WortOf(const Entry& e, const Span& span) const {
        WortView w{e.attributes, std::nullopt};
        if (span.translation) w.translation = Text(span.at + span.verb + 1, *span.translation);
        return w;
    }
    static bool Within(std::string_view text, std::string_view store) {
        const std::less_equal<const char*> le;
        return text.data() && le(store.data(), text.data()) &&
               le(text.data() + text.size(), store.data() + store.size());
    }
    // Where the texts already lie as an entry wants them, in either store
    // (neither is ever changed in place).
    std::optional<std::size_t> Placed(std::string_view verb, std::optional<std::string_view> translation) const {
        const auto in = [&](std::string_view store) {
            return Within(verb, store) && (!translation || (translation->data() == verb.data() + verb.size() + 1 &&
                                                            Within(*translation, store)));
        };
        if (shared_ && in(*shared_)) return static_cast<std::size_t>(verb.data() - shared_->data());
        if (in(own_)) return SharedSize() + static_cast<std::size_t>(verb.data() - own_.data());
        return std::nullopt;
    }
    // Points `e` at its texts: where they lie already, else copied to the
    // end of the own store.
    void Place(Entry& e, std::string_view verb, std::optional<std::string_view> translation) {
        const bool fits = verb.size() < kLong && (!translation || translation->size() < kAbsent);
        if (fits) {
            if (const std::optional<std::size_t> placed = Placed(verb, translation)) {
                e.text = static_cast<std::uint32_t>(*placed);
                e.verbLength = static_cast<std::uint8_t>(verb.size());
                e.translationLength = translation ? static_cast<std::uint8_t>(translation->size()) : kAbsent;
                return;
            }
        }
        // The own store may move as it grows: texts from it are copied first.
        std::string verbCopy, translationCopy;
        if (Within(verb, own_)) verb = verbCopy.assign(verb);
        if (translation && Within(*translation, own_)) translation = translationCopy.assign(*translation);
        const std::size_t header = fits ? 0 : 2 * sizeof(std::uint32_t);
        const std::size_t length = header + verb.size() + (translation ? 1 + translation->size() : 0);
        const std::size_t offset = SharedSize() + own_.size() + header;
        if (SharedSize() + own_.size() + length >= kAbsentLong) throw std::length_error("verb list texts too long");
        if (!fits) {
            const std::uint32_t lengths[2] = {
                static_cast<std::uint32_t>(verb.size()),
                translation ? static_cast<std::uint32_t>(translation->size()) : kAbsentLong};
            own_.append(reinterpret_cast<const char*>(lengths), sizeof lengths);
        }
        own_.append(verb);
        if (translation) {
            own_.push_back('=');
            own_.append(*translation);
        }
        e.text = static_cast<std::uint32_t>(offset);
        e.verbLength = fits ? static_cast<std::uint8_t>(verb.size()) : kLong;
        e.translationLength = fits && translation ? static_cast<std::uint8_t>(translation->size()) : kAbsent;
    }
    Entry MakeEntry(std::string_view verb, std::uint16_t attributes, std::optional<std::string_view> translation) {
        Entry e;
        e.attributes = attributes;
        Place(e, verb, translation);
        return e;
    }

    std::vector<Entry> entries_;
    std::shared_ptr<const std::string> shared_;
    std::string own_;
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
    const Wortarray::Item item(int i) const {
        if (!picks_) return base_->item(i);
        const EntryPick pick = (*picks_)[static_cast<std::size_t>(i)];
        return (pick.inBase() ? base_ : extra_)->item(pick.index());
    }
    std::string_view verb(int i) const {
        if (!picks_) return base_->verb(i);
        const EntryPick pick = (*picks_)[static_cast<std::size_t>(i)];
        return (pick.inBase() ? base_ : extra_)->verb(pick.index());
    }
    std::uint16_t attributes(int i) const {
        if (!picks_) return base_->attributes(i);
        const EntryPick pick = (*picks_)[static_cast<std::size_t>(i)];
        return (pick.inBase() ? base_ : extra_)->attributes(pick.index());
    }
    const WortView wort(int i) const {
        if (!picks_) return base_->wort(i);
        const EntryPick pick = (*picks_)[static_cast<std::size_t>(i)];
        return (pick.inBase() ? base_ : extra_)->wort(pick.index());
    }

    // The first entry from `from` on whose verb `pred` accepts, -1 for
    // none. A whole list gets a loop of its own, free of the test per
    // entry: a keystroke scans every entry.
    template <class Pred>
    int FindIf(int from, Pred pred) const {
        const int n = count();
        if (!picks_) {
            for (int i = from; i < n; ++i)
                if (pred(base_->verb(i))) return i;
        } else {
            for (int i = from; i < n; ++i)
                if (pred(verb(i))) return i;
        }
        return -1;
    }

private:
    const Wortarray* base_;
    const std::vector<EntryPick>* picks_ = nullptr;
    const Wortarray* extra_ = nullptr;
};

}  // namespace flexin
