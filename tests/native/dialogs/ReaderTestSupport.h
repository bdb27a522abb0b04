// What the code reader tests share. They are built as a host builds the
// readers, from the installed reader sources alone (code_reader_tests), so
// this header includes nothing else of the tree.
#pragma once
#include <gtest/gtest.h>

#include "dialogs/CodeText.h"

namespace readertest {

inline const char* Show(codes::ReadResult r) {
    using codes::ReadResult;
    return r == ReadResult::Ok ? "Ok" : r == ReadResult::WrongFamily ? "WrongFamily" : "Malformed";
}

// A text the reader must refuse, and how.
struct Refusal {
    const char* text;
    codes::ReadResult want;
};

// Each text read into fields whose `field` holds `marker`: the reader gives
// the refusal expected and leaves the marker.
template <class Fields, class Field, size_t N>
void ExpectRefusals(codes::ReadResult (*read)(const CString&, Fields&), Field Fields::*field, Field marker,
                    const Refusal (&cases)[N]) {
    for (const Refusal& c : cases) {
        Fields fields;
        fields.*field = marker;
        codes::ReadResult got = read(c.text, fields);
        EXPECT_STREQ(Show(c.want), Show(got)) << c.text;
        EXPECT_TRUE(fields.*field == marker) << c.text << " changed the fields";
    }
}

// A code read into a number and two texts: the datum's type, letter and size,
// the roughness symbol and its two values.
struct NumberAndTexts {
    const char* code;
    int number;
    const char* first;
    const char* second;
};

template <class Fields, size_t N>
void ExpectReads(codes::ReadResult (*read)(const CString&, Fields&), int Fields::*number, CString Fields::*first,
                 CString Fields::*second, const NumberAndTexts (&cases)[N]) {
    for (auto& c : cases) {
        Fields f;
        ASSERT_EQ(codes::ReadResult::Ok, read(c.code, f)) << c.code;
        EXPECT_EQ(c.number, f.*number) << c.code;
        EXPECT_STREQ(c.first, f.*first) << c.code;
        EXPECT_STREQ(c.second, f.*second) << c.code;
    }
}

}  // namespace readertest
