#pragma once
// The windows' edge for texts of the core, which keeps them single-byte (Windows-1252) as the
// game files do.
#include <QString>
#include <string>

namespace corvane {

QString GameText(const std::string& text);
std::string ToGameText(const QString& text);  // characters without a single-byte form become '?'
// For display: "\r\n" and a lone "\r" become "\n", as the callers mark line breaks either way.
QString GameLines(const std::string& text);

}  // namespace corvane
