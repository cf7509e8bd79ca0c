/*
 * Checks that a file's bytes come out the same whether they are mapped or read into memory, and
 * that they survive a move, a rename of the file and the end of the request that opened it. Each
 * test writes a known pattern into its own temporary folder, opens the file through FileBytes or a
 * FileDataSource, and compares a copy of the contents with the pattern worked out afresh. Sizes
 * are derived from the system's page size and the read window, so the edges are met whatever the
 * page size is.
 */
#include "engine/io/FileBytes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/DataSource.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

// The cast keeps the low eight bits: index 8 gives 255, and index 9 gives 286, stored as 30.
// Neighbouring bytes differ, so contents shifted by one byte do not match.
std::vector<std::uint8_t> Pattern(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 31 + 7);
    return bytes;
}

std::vector<std::uint8_t> Contents(const FileBytes& file) {
    return std::vector<std::uint8_t>(file.Data(), file.Data() + file.Size());
}

TEST(FileBytesTest, MappedAndReadFilesGiveTheSameBytes) {
    TempFolder folder;
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    // With pages of 4096 bytes these are 0, 1, 4095, 4096, 4097 and 20483, so the last page is
    // nearly full, full, or barely begun.
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, page - 1, page, page + 1, 5 * page + 3}) {
        const std::string path = (folder / ("f" + std::to_string(size))).string();
        WriteBytes(path, Pattern(size));
        for (FileBytes::Mapping mapping : {FileBytes::Mapping::Allowed, FileBytes::Mapping::Never}) {
            SCOPED_TRACE(std::to_string(size) + (mapping == FileBytes::Mapping::Allowed ? " mapped" : " read"));
            FileBytes file;
            std::string error;
            ASSERT_TRUE(FileBytes::Open(path, file, error, mapping)) << error;
            EXPECT_EQ(Contents(file), Pattern(size));
            // An empty file has nothing to map.
            EXPECT_EQ(file.IsMapped(), mapping == FileBytes::Mapping::Allowed && size > 0);
            EXPECT_EQ(file.TakeBuffer(), Pattern(size));
            EXPECT_TRUE(file.Empty());
        }
    }
}

TEST(FileBytesTest, WhatCannotBeOpenedFailsWithAReasonAndNoBytes) {
    TempFolder folder;
    struct Case {
        const char* Name;
        std::string Path;
        const char* Error;
    };
    for (const Case& c : {Case{"missing", (folder / "none").string(), "No such file"},
                          Case{"a folder", folder.String(), "not a regular file"}}) {
        SCOPED_TRACE(c.Name);
        // Starts with three bytes in hand, so the failed Open has to clear them for Empty to hold
        // below.
        FileBytes file(std::vector<std::uint8_t>{1, 2, 3});
        std::string error;
        EXPECT_FALSE(FileBytes::Open(c.Path, file, error));
        EXPECT_NE(error.find(c.Error), std::string::npos) << error;
        EXPECT_TRUE(file.Empty());
    }
}

TEST(FileBytesTest, AMappedFileOutlivesItsNameAndTheRequestThatOpenedIt) {
    TempFolder folder;
    const auto path = folder / "table.bytes";
    WriteBytes(path, Pattern(10000));
    FileDataSource source(FileDataSource::Mode::Immediate);
    auto request = source.Get(path.string());
    ASSERT_TRUE(request->IsDone());
    ASSERT_TRUE(request->Error().empty());
    // The request is destroyed right after this, so the file object alone has to keep the mapping
    // alive.
    FileBytes file = request->TakeFile();
    request.reset();
    // Replaced as the table tool replaces a file: a new one renamed over the old.
    WriteBytes(folder / "new", Pattern(10));
    // The rename moves only the name. The mapping still refers to the old file and its 10000
    // bytes, where a rewrite in place would have changed them under the reader.
    std::filesystem::rename(folder / "new", path);
    EXPECT_TRUE(file.IsMapped());
    EXPECT_EQ(Contents(file), Pattern(10000));
}

TEST(FileBytesTest, AFileWalkedWithReadingAtKeepsEveryByteBehindAndAheadOfTheReader) {
    TempFolder folder;
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t window = FileBytes::kReadWindow;
    // Small files are populated whole; large ones a window at a time, with odd steps
    // that land inside pages and across window edges.
    for (std::size_t size : {page + 1, window, window + 1, 3 * window + page / 2}) {
        const std::string path = (folder / ("f" + std::to_string(size))).string();
        const std::vector<std::uint8_t> pattern = Pattern(size);
        WriteBytes(path, pattern);
        // Step 1 reports every position; the last step is longer than a window, so the reader
        // skips past a whole window between two reports.
        for (std::size_t step : {std::size_t{1}, page - 3, window / 2 + 17, window + 5}) {
            SCOPED_TRACE(std::to_string(size) + " by " + std::to_string(step));
            FileBytes file;
            std::string error;
            ASSERT_TRUE(FileBytes::Open(path, file, error)) << error;
            ASSERT_TRUE(file.IsMapped());
            std::size_t mismatches = 0;
            for (std::size_t at = 0; at < size; at += step) {
                file.ReadingAt(at);
                const std::size_t end = std::min(size, at + step);
                // Mismatches are counted and checked once, as a check for each byte would flood
                // the output on a failure.
                for (std::size_t i = at; i < end; ++i) mismatches += file.Data()[i] != pattern[i] ? 1 : 0;
            }
            file.ReadingAt(size);
            EXPECT_EQ(mismatches, 0u);
            // Pages given back are mapped again from the file when read once more.
            EXPECT_EQ(Contents(file), pattern);
            // The mapping goes along with the move, and the new owner can report a position, read
            // everything and give the bytes out as a buffer.
            FileBytes moved = std::move(file);
            moved.ReadingAt(size / 2);
            EXPECT_EQ(Contents(moved), pattern);
            EXPECT_EQ(moved.TakeBuffer(), pattern);
        }
    }
    // Read bytes are not mapped and are left as they are.
    FileBytes read(Pattern(3 * window));
    read.ReadingAt(2 * window);
    EXPECT_EQ(Contents(read), Pattern(3 * window));
}

}  // namespace
}  // namespace engine
