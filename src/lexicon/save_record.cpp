/*
 * Builds, stores and checks a one-line record of a data file's size and checksum. Writing and
 * comparing both use the same line builder, so a change to its format makes existing records
 * differ.
 */
#include "lexicon/save_record.h"

#include <fstream>
#include <iterator>

#include "lexicon/file_identity.h"
#include "lexicon/file_ops.h"
#include "lexicon/saver.h"

namespace flexin {

namespace {

std::string RecordLine(std::uintmax_t size, std::string_view checksum) {
    return std::to_string(size) + " " + std::string(checksum) + "\n";
}

}  // namespace

std::string SaveRecordText(std::string_view contents) { return RecordLine(contents.size(), ContentChecksum(contents)); }

bool WriteSaveRecord(const std::filesystem::path& directory, std::string_view contents, std::error_code& error) {
    const std::filesystem::path record = directory / kSaveRecordName;
    // Named as a save's temporary file, so that one a kill left goes with the next save.
    const std::filesystem::path temp = directory / TemporaryFileName("flexin.dat.");
    // The replacement runs only if the temporary file was written; the error of whichever step
    // failed reaches the caller, as the clean-up below uses its own error code.
    if (fileops::WriteNewFile(temp, SaveRecordText(contents), record, error) &&
        fileops::AtomicReplace(temp, record, error))
        return true;
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    std::filesystem::remove(record, ignored);
    return false;
}

SaveRecordMatch CompareWithSaveRecord(const std::filesystem::path& directory, std::uintmax_t size,
                                      std::string_view checksum) {
    std::ifstream in(directory / kSaveRecordName, std::ios::binary);
    if (!in) return SaveRecordMatch::None;
    // The whole file is compared byte for byte, so an empty record or one with extra text counts
    // as differing.
    const std::string record{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return record == RecordLine(size, checksum) ? SaveRecordMatch::Same : SaveRecordMatch::Differs;
}

}  // namespace flexin
