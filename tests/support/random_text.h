// Random texts for the property tests.
#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <string_view>

namespace flexin::test {

// Up to `maxLen` bytes, each one of `chars`.
inline std::string RandomText(std::mt19937& rng, std::string_view chars, std::size_t maxLen) {
    std::string s(rng() % (maxLen + 1), ' ');
    for (char& c : s) c = chars[rng() % chars.size()];
    return s;
}

}  // namespace flexin::test
