/*
 * Checks both directions of the text exchanged with a file dialog: splitting the answer buffer
 * into full paths, and building the filter text handed to the dialog. The answer is a folder
 * followed by names, each ended by a terminator, or one full path for a single choice. A table
 * runs the splitter over whole, cut and empty buffers. The filter tests compare embedded
 * terminators byte by byte and then walk the result as a list.
 */
#include "base/file_dialog_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// The buffer is a std::string because a plain C string would lose everything after the first
// embedded terminator.
struct ANSWERCASE {
    const char* lpName;
    std::string buffer;  // the bytes the dialog wrote (embedded terminators included)
    size_t nSize;        // the size the walk is bounded by (npos: the bytes above exactly)
    Strings expected;
};

TEST(FileDialogText, AnswerWalk)
{
    using namespace std::string_literals;
    // npos can mark "the whole buffer" because no string has that size, while 0 has to stay a real
    // size with a case of its own.
    const size_t kAll = std::string::npos;
    // The s suffix keeps the embedded terminators. An octal escape takes up to three digits, so a
    // name starting with 0 to 7 right after \0 would be swallowed by the escape.
    const ANSWERCASE cases[] = {
        {"two files of a folder", "C:\\x\0a.bmp\0b.bmp\0\0"s, kAll, {"C:\\x\\a.bmp", "C:\\x\\b.bmp"}},
        {"a single choice", "C:\\x\\a.bmp\0\0"s, kAll, {"C:\\x\\a.bmp"}},
        {"single choice, one terminator", "C:\\x\\a.bmp\0"s, kAll, {"C:\\x\\a.bmp"}},
        {"without the final terminator", "C:\\x\0a.bmp\0b.bmp\0"s, kAll, {"C:\\x\\a.bmp", "C:\\x\\b.bmp"}},
        {"last name cut by the buffer's end", "C:\\x\0a.bmp\0b.bm"s, kAll, {"C:\\x\\a.bmp"}},
        {"no terminator at all", "C:\\x\\a.bmp"s, kAll, {}},
        {"empty answer", "\0\0"s, kAll, {}},
        {"zero size", "C:\\x\\a.bmp\0"s, 0, {}},
        {"size ends inside the text", "C:\\x\0a.bmp\0b.bmp\0\0"s, 11, {"C:\\x\\a.bmp"}},
        {"drive root keeps one separator", "C:\\\0a.bmp\0b.bmp\0\0"s, kAll, {"C:\\a.bmp", "C:\\b.bmp"}},
        {"names with blanks", "Z:\\p\\data\0my stage.stg4_420\0x y\0\0"s, kAll,
         {"Z:\\p\\data\\my stage.stg4_420", "Z:\\p\\data\\x y"}},
        {"text after the list's end is not read", "C:\\x\0a.bmp\0\0junk\0"s, kAll, {"C:\\x\\a.bmp"}},
    };
    for (const ANSWERCASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        // An explicit size must not exceed the buffer, since that many bytes are copied from it.
        // Size 11 covers the folder (4 bytes), its terminator, "a.bmp" and its terminator, so
        // b.bmp lies outside and one path is expected.
        const size_t nSize = c.nSize == kAll ? c.buffer.size() : c.nSize;
        // An exact-size heap copy, so that a read past nSize is caught by the sanitizer.
        std::unique_ptr<char[]> buf(new char[nSize ? nSize : 1]);
        std::memcpy(buf.get(), c.buffer.data(), nSize);
        std::list<std::string> files;
        EXPECT_EQ(ReadFileDialogAnswer(buf.get(), nSize, files), static_cast<int>(c.expected.size()));
        EXPECT_EQ(Strings(files.begin(), files.end()), c.expected);
    }
}

TEST(FileDialogText, AnswerAppendsToTheList)
{
    std::list<std::string> files = {"kept"};
    const char answer[] = "C:\\x\0a.bmp\0b.bmp\0";  // the literal adds the final terminator
    // sizeof counts all 18 bytes with both closing terminators; strlen would stop after the
    // folder, at 4.
    EXPECT_EQ(ReadFileDialogAnswer(answer, sizeof(answer), files), 2);
    EXPECT_EQ(Strings(files.begin(), files.end()), (Strings{"kept", "C:\\x\\a.bmp", "C:\\x\\b.bmp"}));
    // A null answer yields 0 even with a nonzero size, and the three entries already in the list
    // stay.
    EXPECT_EQ(ReadFileDialogAnswer(nullptr, 10, files), 0);
    EXPECT_EQ(files.size(), 3u);
}

TEST(FileDialogText, Filters)
{
    using namespace std::string_literals;
    const std::string one = MakeFileFilter("StageFile ( *.stg4_* )", "*.stg4_*");
    EXPECT_EQ(one, "StageFile ( *.stg4_* )\0*.stg4_*\0"s);
    // The string itself stores one terminator after the pattern; the second one, which closes the
    // list, is the one c_str() guarantees at size().
    EXPECT_EQ(one.c_str()[one.size()], '\0');  // the list's closing terminator

    std::string two = one;
    // The new pair goes behind the last stored terminator, so the closing one is again supplied by
    // c_str().
    AddFileFilter(two, "All ( *.* )", "*.*");
    EXPECT_EQ(two, "StageFile ( *.stg4_* )\0*.stg4_*\0All ( *.* )\0*.*\0"s);

    // Walking the filter as the platform does: pairs until an empty description.
    Strings texts;
    for (const char* p = two.c_str(); *p; p += std::strlen(p) + 1) texts.push_back(p);
    EXPECT_EQ(texts, (Strings{"StageFile ( *.stg4_* )", "*.stg4_*", "All ( *.* )", "*.*"}));
}

}  // namespace
