#pragma once

#include <cstdint>
#include <string>

namespace labrix::app {

// The bounds a window has when it is neither maximised nor minimised, in screen pixels.
struct WindowBounds {
    std::int32_t top = 0;
    std::int32_t left = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    bool operator==(const WindowBounds&) const = default;
};

// A window that the user can move and size and that keeps its place between runs.
class PositionedWindow {
public:
    virtual ~PositionedWindow() = default;

    // The window's component name ("MainForm", "FrmUser", ...): the key its place is kept under.
    virtual std::string name() const = 0;
    virtual bool isMaximized() const = 0;
    virtual WindowBounds normalBounds() const = 0;

    virtual void showMaximized() = 0;
    virtual void showNormal(const WindowBounds& bounds) = 0;
};

}  // namespace labrix::app
