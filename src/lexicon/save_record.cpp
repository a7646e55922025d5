#include "lexicon/save_record.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include "lexicon/file_ops.h"
#include "lexicon/saver.h"

namespace flexin {

namespace {

// Every load of a recorded list takes this sum, so it goes a word at a time:
// a fraction of a millisecond for the shipped list.
std::uint64_t WordSum(std::string_view bytes) {
    constexpr std::uint64_t kMultiplier = 0xbf58476d1ce4e5b9ULL;
    std::uint64_t h = 0x9e3779b97f4a7c15ULL ^ bytes.size();
    const auto mix = [&](std::uint64_t word) {
        h = (h ^ word) * kMultiplier;
        h ^= h >> 31;
    };
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        mix(word);
    }
    std::uint64_t tail = 0;
    if (i < bytes.size()) std::memcpy(&tail, bytes.data() + i, bytes.size() - i);
    mix(tail);
    return h;
}

}  // namespace

std::string SaveRecordText(std::string_view contents) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string sum(16, '0');
    std::uint64_t h = WordSum(contents);
    for (int i = 15; i >= 0; --i, h >>= 4) sum[static_cast<std::size_t>(i)] = kHex[h & 0xF];
    return std::to_string(contents.size()) + " " + sum + "\n";
}

bool WriteSaveRecord(const std::filesystem::path& directory, std::string_view contents, std::error_code& error) {
    const std::filesystem::path record = directory / kSaveRecordName;
    // Named as a save's temporary file, so that one a kill left goes with the next save.
    const std::filesystem::path temp = directory / TemporaryFileName("flexin.dat.");
    if (fileops::WriteNewFile(temp, SaveRecordText(contents), record, error) &&
        fileops::AtomicReplace(temp, record, error))
        return true;
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    std::filesystem::remove(record, ignored);
    return false;
}

SaveRecordMatch CompareWithSaveRecord(const std::filesystem::path& directory, std::string_view contents) {
    std::ifstream in(directory / kSaveRecordName, std::ios::binary);
    if (!in) return SaveRecordMatch::None;
    const std::string record{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The length first: a file of another length needs no sum.
    const bool same = record.starts_with(std::to_string(contents.size()) + " ") && record == SaveRecordText(contents);
    return same ? SaveRecordMatch::Same : SaveRecordMatch::Differs;
}

}  // namespace flexin
