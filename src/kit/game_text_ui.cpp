/*
 * Converts texts between the core's Windows-1252 bytes and Qt strings, going through UTF-8 in both
 * directions.
 */
#include "kit/game_text_ui.h"

#include "data/text.h"

namespace corvane {

QString GameText(const std::string& text) { return QString::fromStdString(Cp1252ToUtf8(text)); }

std::string ToGameText(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

QString GameLines(const std::string& text) {
    QString s = GameText(text);
    // Pairs are replaced first, so "a\r\nb" gives one break rather than two.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

}  // namespace corvane
