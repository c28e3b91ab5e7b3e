// Loads arbitrary bytes as a label file. A label that loads has to write back and load again
// to the very same bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/clock.h"
#include "base/message_port.h"
#include "document/label_file.h"

namespace {

using namespace labrix;

class SilentMessages final : public base::MessagePort {
public:
    base::Answer show(base::MessageKind, std::string_view, base::Buttons) override { return base::Answer::Ok; }
};

class FixedClock final : public base::Clock {
public:
    base::LocalDateTime now() const override { return {2026, 12, 13, 14, 35, 7}; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static SilentMessages messages;
    static const FixedClock clock;
    const document::LabelLoadContext context{messages, clock, nullptr, {}, {}};

    document::LabelDocument label;
    if (!document::loadLabelBytes(label, std::string_view(reinterpret_cast<const char*>(data), size), context)) {
        return 0;
    }
    const std::string written = document::labelFileBytes(label);
    document::LabelDocument again;
    if (!document::loadLabelBytes(again, written, context) || document::labelFileBytes(again) != written) {
        __builtin_trap();
    }
    return 0;
}
