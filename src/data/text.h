#pragma once
// Texts in the game files are single-byte Windows-1252, fixed width and space-padded.
// The core keeps them in that form; the windows and the command line convert at their edge.
#include <string>

namespace corvane {

// Left-aligned, cut to width, padded with spaces.
std::string FixedText(const std::string& s, size_t width);
// Removes trailing spaces only (zero bytes stay: a never-written field is not blank).
std::string TrimRight(const std::string& s);
bool IsBlank(const std::string& s);  // empty after TrimRight

std::string Cp1252ToUtf8(const std::string& s);
// Characters without a Windows-1252 form become '?'.
std::string Utf8ToCp1252(const std::string& s);

// Control characters (codes below 32, and 127) written as \xHH, so that a name from the game
// data cannot steer the terminal it is printed on. Other bytes are kept, so UTF-8 stays intact.
std::string EscapeControls(const std::string& s);

}  // namespace corvane
