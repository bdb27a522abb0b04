// What every code reader shares: the result of a reading, the family a text
// belongs to, and the GBK-aware text steps the family readers are made of.
// Portable (no Win32 header): a host builds the readers with its own sources.
//
// Each reader accepts exactly the forms the module's dialogs write and
// refuses everything else: WrongFamily when the text does not carry the
// family's mark, Malformed when it does but its fields do not fit. On a
// refusal the output fields are left as they were.
//
// Texts are GBK: separators and the closing brace are only recognised as
// whole characters, never as the second byte of a two-byte character.
// The dialogs insert typed texts without escaping, so a typed "*" can make a
// code ambiguous; each reader states how it reads such a code.
#pragma once
#include <functional>
#include <vector>
#include "framework/String.h"

namespace codes {

enum class ReadResult { Ok, WrongFamily, Malformed };

// Which family a text belongs to by its opening mark; everything without one
// of the marks is taken for a label text of the tolerance dialog.
enum class Family { Datum, Welding, Roughness, GeometricTolerance, Tolerance, ToleranceLabel };
Family FamilyOf(const CString& text);

// Bytes of the character at i: a lead byte and the byte after it are one character.
int CharLength(const CString& s, int i);
// First place at or after `from` where `sub` starts on a character boundary, or -1.
int FindChars(const CString& s, const char* sub, int from = 0);
bool StartsWith(const CString& s, const char* mark);
// The text between the family mark and the closing brace (the last character).
ReadResult CodeBody(const CString& code, const char* mark, CString& body);
// The pieces between the separators (whole characters only).
std::vector<CString> SplitFields(const CString& s, char separator);
// The "*"-separated pieces of the text between the family mark and the closing brace.
ReadResult CodePieces(const CString& code, const char* mark, std::vector<CString>& pieces);
// How many typed "*" a code may hold before a reader stops searching its readings.
const size_t kMostTypedStars = 8;
// The readings of a code whose texts may hold a typed "*": the pieces grouped
// into `fewest` to `most` places, each place taking one piece and a text
// place (one of `texts`) one or more, joined again with "*". The groupings
// are tried in lexicographic order of the extra pieces each text takes, in
// the order `texts` lists them (the first one listed takes the fewest first),
// until `reads` accepts one; false when none is accepted or the code holds
// more than kMostTypedStars pieces beyond `most`.
using ReadingTest = std::function<bool(const std::vector<CString>& places)>;
bool FindReading(const std::vector<CString>& pieces, const std::vector<size_t>& texts, size_t fewest, size_t most,
                 const ReadingTest& reads);
// A small number as "%d" writes it: one to three digits, no sign, no leading
// zero, within [0, max].
bool ReadSmallInt(const CString& text, int max, int& out);

}  // namespace codes
