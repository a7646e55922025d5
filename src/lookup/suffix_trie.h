// Keys read from their end, so that every key ending a text is found by
// one walk from the text's end instead of a hash of each of its endings.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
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
                const char c = key[i];
                // The root has a child for nearly every letter: a table.
                std::size_t next = node == 0 ? rootChildren_[static_cast<unsigned char>(c)] : 0;
                if (node != 0)
                    for (std::size_t k = nodes_[node].firstChild; k != 0 && next == 0; k = nodes_[k].nextSibling)
                        if (nodes_[k].c == c) next = k;
                if (next == 0) {
                    next = nodes_.size();
                    nodes_.emplace_back();
                    nodes_[next].parent = node;
                    nodes_[next].c = c;
                    Node& at = nodes_[node];
                    (at.lastChild != 0 ? nodes_[at.lastChild].nextSibling : at.firstChild) = next;
                    at.lastChild = next;
                    if (node == 0) rootChildren_[static_cast<unsigned char>(c)] = next;
                }
                node = next;
            }
            return nodes_[node].values;
        }

    private:
        friend class SuffixTrie;
        // Children in a list through the nodes, in the order they came: no
        // memory of their own for each node. 0 ends a list, since the root
        // is nobody's child.
        struct Node {
            std::vector<T> values;
            std::size_t parent = 0, firstChild = 0, lastChild = 0, nextSibling = 0;
            char c = 0;  // of the edge from the parent
        };
        std::vector<Node> nodes_ = std::vector<Node>(1);
        std::array<std::size_t, 256> rootChildren_{};  // 0: none yet
    };

    SuffixTrie() : SuffixTrie(Builder()) {}
    explicit SuffixTrie(const Builder& b) {
        // Every node but the root is one edge's target.
        nodes_.reserve(b.nodes_.size());
        edgeChars_.reserve(b.nodes_.size() - 1);
        edgeTargets_.reserve(b.nodes_.size() - 1);
        for (const auto& n : b.nodes_) {
            Node flat;
            flat.firstEdge = static_cast<std::uint32_t>(edgeChars_.size());
            flat.firstValue = static_cast<std::uint32_t>(values_.size());
            for (std::size_t k = n.firstChild; k != 0; k = b.nodes_[k].nextSibling) {
                edgeChars_.push_back(b.nodes_[k].c);
                edgeTargets_.push_back(static_cast<std::uint32_t>(k));
            }
            values_.insert(values_.end(), n.values.begin(), n.values.end());
            flat.edgeCount = static_cast<std::uint32_t>(edgeChars_.size()) - flat.firstEdge;
            flat.valueCount = static_cast<std::uint32_t>(n.values.size());
            flat.parent = static_cast<std::uint32_t>(n.parent);
            nodes_.push_back(flat);
        }
        // The root, and nodes with many children, find a child in one step.
        for (Node& node : nodes_) {
            if (&node != &nodes_[0] && node.edgeCount < kDenseChildren) continue;
            node.dense = static_cast<std::uint32_t>(dense_.size());
            dense_.resize(dense_.size() + 256, kNone);
            for (std::uint32_t i = node.firstEdge; i < node.firstEdge + node.edgeCount; ++i)
                dense_[node.dense + static_cast<unsigned char>(edgeChars_[i])] = edgeTargets_[i];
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
            node = Child(node, text[text.size() - 1 - n]);
            if (node == kNone) return;
        }
    }

    // The same, longest first: where the longest keys are the likelier
    // answers, f can pass over the rest at once.
    template <class F>
    void ForEachEndingLongestFirst(std::string_view text, F&& f) const {
        std::uint32_t node = 0;
        std::size_t n = 0;
        for (; n < text.size(); ++n) {
            const std::uint32_t child = Child(node, text[text.size() - 1 - n]);
            if (child == kNone) break;
            node = child;
        }
        for (;; --n) {
            const Node& at = nodes_[node];
            if (at.valueCount != 0) f(n, &values_[at.firstValue], at.valueCount);
            if (n == 0) return;
            node = at.parent;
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
            node = Child(node, text[text.size() - 1 - n]);
            if (node == kNone) return;
        }
        std::vector<std::uint32_t> below;
        auto addChildren = [&](const Node& at) {
            for (std::uint32_t i = 0; i < at.edgeCount; ++i) below.push_back(edgeTargets_[at.firstEdge + i]);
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

    std::uint32_t Child(std::uint32_t node, char c) const {
        const Node& at = nodes_[node];
        if (at.dense != kNone) return dense_[at.dense + static_cast<unsigned char>(c)];
        for (std::uint32_t i = at.firstEdge, end = at.firstEdge + at.edgeCount; i < end; ++i)
            if (edgeChars_[i] == c) return edgeTargets_[i];
        return kNone;
    }

    // A node with this many children or more looks its children up in
    // dense_, 256 places from `dense`.
    static constexpr std::uint32_t kDenseChildren = 8;
    struct Node {
        std::uint32_t firstEdge = 0, edgeCount = 0, firstValue = 0, valueCount = 0, parent = 0, dense = kNone;
    };
    std::vector<Node> nodes_;
    std::vector<char> edgeChars_;
    std::vector<std::uint32_t> edgeTargets_;
    std::vector<T> values_;
    std::vector<std::uint32_t> dense_;
};

}  // namespace flexin
