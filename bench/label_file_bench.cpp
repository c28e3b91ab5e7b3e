// Loading and saving a label of 200 objects, the most a label holds: in memory, and through
// a file on disk (which includes the flush to disk of the save).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

#include "../tests/support/picture_streams.h"
#include "base/clock.h"
#include "base/message_port.h"
#include "document/label_file.h"
#include "document/picture_stream.h"
#include "document/templates.h"

namespace {

using namespace labrix;
using document::ObjectRef;

// Answers every message with Ok and shows nothing, so save and load run without anyone to reply.
class SilentMessages final : public base::MessagePort {
public:
    base::Answer show(base::MessageKind, std::string_view, base::Buttons) override { return base::Answer::Ok; }
};

// 100 texts, 50 barcodes, 10 graphics of 64 x 64 pixels, 20 shapes and 20 format frames.
document::LabelDocument fullLabel() {
    document::LabelDocument label;
    label.databaseLink.databaseName = "C:\\Daten\\";
    label.databaseLink.tableOrSql = "Artikel.dbf";
    // Objects go straight into their kind's table, and the index recorded in order is the table
    // size after the push_back. The first text is listed with index 1, the second with 2, and so
    // on.
    const auto add = [&](document::ObjectKind kind, auto& table, auto object) {
        table.push_back(object);
        label.order.push_back(ObjectRef{kind, {}, static_cast<std::int32_t>(table.size())});
    };
    // The loops add 100 + 50 + 10 + 20 + 20 = 200 objects, listed in order as texts, barcodes,
    // graphics, shapes and frames.
    for (int i = 0; i < 100; ++i) {
        document::TextObject text = document::firstTextTemplate();
        text.strings.Text = "Artikel " + std::to_string(i) + "\r\nGr\xF6\xDF" "e M";
        // This is i = 0, 10, …, 90: ten texts get Daten 5 and the other ninety get 0.
        text.layout.Daten = i % 10 == 0 ? 5 : 0;  // some dates to refresh
        add(document::ObjectKind::Text, label.texts, text);
    }
    for (int i = 0; i < 50; ++i) {
        document::BarcodeObject barcode = document::firstBarcodeTemplate();
        // The twelve fixed digits plus i % 10 give ten distinct 13-digit values, so each value
        // appears on five barcodes.
        barcode.strings.BarcodeDaten = "400638133393" + std::to_string(i % 10);
        add(document::ObjectKind::Barcode, label.barcodes, barcode);
    }
    for (int i = 0; i < 10; ++i) {
        document::GraphicObject graphic;
        // Each graphic is read from its own freshly made 64 x 64 bitmap stream, so reading the
        // picture is part of building the label rather than of any timed loop.
        graphic.picture = *document::pictureAtStart(testing::bitmapStream(64, 64));
        add(document::ObjectKind::Graphic, label.graphics, graphic);
    }
    // Shapes and frames are placed at (i, i), stepping one unit along the diagonal.
    for (int i = 0; i < 20; ++i)
        add(document::ObjectKind::Shape, label.shapes, document::newShape(i, i));
    for (int i = 0; i < 20; ++i)
        add(document::ObjectKind::Frame, label.frames, document::newFormatFrame(i, i));
    return label;
}

// messages and clock are declared before context, so they are built first and context can refer to
// them; reordering the members would hand context unbuilt objects.
struct Environment {
    SilentMessages messages;
    base::SystemClock clock;
    document::LabelLoadContext context{messages, clock, nullptr, {}, {}};
};

void SaveInMemory(benchmark::State& state) {
    const document::LabelDocument label = fullLabel();
    // Only serialising is timed; the label is built once before the loop.
    for (auto _ : state) benchmark::DoNotOptimize(document::labelFileBytes(label));
}
BENCHMARK(SaveInMemory);

void LoadFromMemory(benchmark::State& state) {
    // The bytes are made once, and each iteration parses the same buffer into a fresh document, so
    // no loaded state carries from one iteration to the next.
    const std::string bytes = document::labelFileBytes(fullLabel());
    Environment environment;
    for (auto _ : state) {
        document::LabelDocument label;
        if (!document::loadLabelBytes(label, bytes, environment.context)) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(label.order.data());
    }
    // Iterations times the buffer length, so the report can show throughput in bytes per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(LoadFromMemory);

void SaveAndLoadFile(benchmark::State& state) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("labrix-bench-" + std::to_string(::getpid()) + ".etk");
    document::LabelDocument label = fullLabel();
    Environment environment;
    for (auto _ : state) {
        // SkipWithError marks the benchmark as failed, but the current iteration still goes on to
        // the load.
        if (!document::saveLabel(label, path, environment.messages)) state.SkipWithError("save failed");
        document::LabelDocument loaded;
        if (!document::loadLabel(loaded, path, environment.context)) state.SkipWithError("load failed");
    }
    // The file is removed once, after the last iteration.
    std::filesystem::remove(path);
}
BENCHMARK(SaveAndLoadFile)->Unit(benchmark::kMillisecond);

}  // namespace
