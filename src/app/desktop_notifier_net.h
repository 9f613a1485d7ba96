#pragma once
// Notifications through org.freedesktop.Notifications on the session bus.
#include <memory>

#include "seams/notifier.h"

namespace corvane {

std::unique_ptr<Notifier> MakeDesktopNotifier();

}  // namespace corvane
