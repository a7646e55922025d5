// Keys read from their end, so that every key ending a text is found by
// one walk from the text's end instead of a hash of each of its endings.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace flexin {

template <class T>
class SuffixTrie {
public:
    // Collects the keys; the trie is then made from it in one block.
    class Builder {
    public:
        // The values stored under `key` (created empty).
        std::vector<T>& Values(std::string_view key) {
            std::size_t node = 0;
            for (std::size_t i = key.size(); i-- > 0;) {
                // The root has a child for nearly every letter: a table.
                std::size_t* rootChild = node == 0 ? &rootChildren_[static_cast<unsigned char>(key[i])] : nullptr;
                std::size_t next = rootChild ? *rootChild : 0;
                if (!rootChild)
                    for (const auto& [c, child] : nodes_[node].children)
                        if (c == key[i]) next = child;
                if (next == 0) {
                    next = nodes_.size();
                    nodes_[node].children.emplace_back(key[i], next);
                    nodes_.emplace_back();
                    if (rootChild) *rootChild = next;
                }
                node = next;
            }
            return nodes_[node].values;
        }

    private:
        friend class SuffixTrie;
        struct Node {
            std::vector<std::pair<char, std::size_t>> children;
            std::vector<T> values;
        };
        std::vector<Node> nodes_ = std::vector<Node>(1);
        std::array<std::size_t, 256> rootChildren_{};  // 0: none yet
    };

    SuffixTrie() : SuffixTrie(Builder()) {}
    explicit SuffixTrie(const Builder& b) {
        nodes_.reserve(b.nodes_.size());
        std::vector<std::pair<char, std::size_t>> children;
        for (const auto& n : b.nodes_) {
            Node flat;
            flat.firstEdge = static_cast<std::uint32_t>(edgeTargets_.size());
            flat.firstValue = static_cast<std::uint32_t>(values_.size());
            flat.valueCount = static_cast<std::uint32_t>(n.values.size());
            // In byte order, so that a child's place is the count of the
            // node's edges below its byte.
            children = n.children;
            std::sort(children.begin(), children.end(), [](const auto& x, const auto& y) {
                return static_cast<unsigned char>(x.first) < static_cast<unsigned char>(y.first);
            });
            for (const auto& [c, child] : children) {
                const auto u = static_cast<unsigned char>(c);
                flat.edges[u / 64] |= std::uint64_t{1} << (u % 64);
                edgeTargets_.push_back(static_cast<std::uint32_t>(child));
            }
            for (std::size_t w = 1; w < flat.edges.size(); ++w)
                flat.edgesBefore[w] = static_cast<std::uint8_t>(flat.edgesBefore[w - 1] + CountBits(flat.edges[w - 1]));
            values_.insert(values_.end(), n.values.begin(), n.values.end());
            nodes_.push_back(flat);
        }
    }

    // Calls f(n, first, count) for every key that is the last n bytes of
    // `text`, shortest first, with the `count` values stored under it.
    template <class F>
    void ForEachEnding(std::string_view text, F&& f) const {
        std::uint32_t node = 0;
        for (std::size_t n = 0;; ++n) {
            const Node& at = nodes_[node];
            if (at.valueCount != 0) f(n, &values_[at.firstValue], at.valueCount);
            if (n == text.size()) return;
            node = Child(at, text[text.size() - 1 - n]);
            if (node == kNone) return;
        }
    }

    // Calls f(first, count) with the values of every key that `text` ends
    // with and of every key that ends with `text`.
    template <class F>
    void ForEachRelated(std::string_view text, F&& f) const {
        std::uint32_t node = 0;
        for (std::size_t n = 0;; ++n) {
            const Node& at = nodes_[node];
            if (at.valueCount != 0) f(&values_[at.firstValue], at.valueCount);
            if (n == text.size()) break;
            node = Child(at, text[text.size() - 1 - n]);
            if (node == kNone) return;
        }
        std::vector<std::uint32_t> below;
        auto addChildren = [&](const Node& at) {
            for (std::uint32_t i = 0; i < EdgeCount(at); ++i) below.push_back(edgeTargets_[at.firstEdge + i]);
        };
        addChildren(nodes_[node]);
        while (!below.empty()) {
            const Node& at = nodes_[below.back()];
            below.pop_back();
            if (at.valueCount != 0) f(&values_[at.firstValue], at.valueCount);
            addChildren(at);
        }
    }

private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    // A node's edges are a bit per byte; a walk takes a step without a
    // search among them.
    struct Node {
        std::array<std::uint64_t, 4> edges{};
        std::array<std::uint8_t, 4> edgesBefore{};  // edges in the words before; at most 192
        std::uint32_t firstEdge = 0, firstValue = 0, valueCount = 0;
    };

    // std::popcount is a library call on the x86-64 baseline; this is a
    // few instructions.
    static std::uint32_t CountBits(std::uint64_t v) {
        v -= (v >> 1) & 0x5555555555555555ull;
        v = (v & 0x3333333333333333ull) + ((v >> 2) & 0x3333333333333333ull);
        v = (v + (v >> 4)) & 0x0F0F0F0F0F0F0F0Full;
        return static_cast<std::uint32_t>((v * 0x0101010101010101ull) >> 56);
    }

    static std::uint32_t EdgeCount(const Node& at) { return at.edgesBefore.back() + CountBits(at.edges.back()); }

    std::uint32_t Child(const Node& at, char c) const {
        const auto u = static_cast<unsigned char>(c);
        const std::uint64_t word = at.edges[u / 64];
        const std::uint64_t bit = std::uint64_t{1} << (u % 64);
        if ((word & bit) == 0) return kNone;
        return edgeTargets_[at.firstEdge + at.edgesBefore[u / 64] + CountBits(word & (bit - 1))];
    }

    std::vector<Node> nodes_;
    std::vector<std::uint32_t> edgeTargets_;
    std::vector<T> values_;
};

}  // namespace flexin
