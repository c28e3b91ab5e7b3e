#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "app/password_hash.h"
#include "cli/command.h"

namespace labrix::cli {

namespace {

// Typing on a terminal is not echoed while it lives.
class HiddenTyping {
public:
    HiddenTyping() {
        if (::isatty(STDIN_FILENO) == 0 || ::tcgetattr(STDIN_FILENO, &before_) != 0) return;
        termios hidden = before_;
        hidden.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        hidden_ = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden) == 0;
        if (hidden_) std::fputs("Passwort: ", stderr);
    }
    ~HiddenTyping() {
        if (!hidden_) return;
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &before_);
        std::fputs("\n", stderr);
    }
    HiddenTyping(const HiddenTyping&) = delete;
    HiddenTyping& operator=(const HiddenTyping&) = delete;

private:
    termios before_{};
    bool hidden_ = false;
};

}  // namespace

// Reads a password (UTF-8) from the first line of standard input and prints its stored form.
int runHashPassword(Arguments arguments) {
    requireArgumentCount(arguments, 0);
    std::string password;
    {
        const HiddenTyping hidden;
        std::getline(std::cin, password);
    }
    const std::optional<std::string> stored = app::hashPassword(password);
    if (!stored) throw CommandFailure("cannot hash the password");
    std::printf("%s\n", stored->c_str());
    return 0;
}

}  // namespace labrix::cli
