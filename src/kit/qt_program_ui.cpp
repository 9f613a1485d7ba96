#include "kit/qt_program_ui.h"

#include <QFile>
#include <QProcess>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace corvane {

void QtProgram::exitNow(int code) {
    std::fflush(nullptr);
    std::exit(code);
}

bool QtProgram::startDetached(const std::string& absolutePath, const std::string& argument) {
    if (absolutePath.empty() || !std::filesystem::path(absolutePath).is_absolute()) return false;
    return QProcess::startDetached(QFile::decodeName(QByteArray::fromStdString(absolutePath)),
                                   {QString::fromStdString(argument)});
}

}  // namespace corvane
