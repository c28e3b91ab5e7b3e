#pragma once

namespace labrix::platform {

// Fonts and painting need a QGuiApplication. Headless tools call this first: it creates one on
// the offscreen platform (unless QT_QPA_PLATFORM names another) when none exists yet, and keeps
// it to the end of the process.
void ensureGuiApplication();

}  // namespace labrix::platform
