/*
 * Writes and reads record G. The header carries only the lengths of the two unstored strings and
 * kPictureFollows in h2; the payload is the alignment block, the GRAFIKZEILE layout and the
 * picture stream. Reading adapts older versions: before 4 there is no alignment block, and before
 * 1 the 92-byte layout is turned into the current one.
 */
#include "document/object_record_graphic.h"

#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "document/picture_stream.h"

namespace labrix::document {

namespace {

// Written into h2 of every graphic header; reading does not check it.
constexpr std::int32_t kPictureFollows = 3;
constexpr std::int32_t kFirstVersionWithGraphicLayout = 1;     // before: a 92-byte layout
constexpr std::int32_t kFirstVersionWithGraphicAlignment = 4;  // before: no alignment block

#pragma pack(push, 4)
// Packing at 4 places the doubles at 4-byte offsets: 16 bytes of int and float, doubles at 16 and
// 24, ints to 40, XPos and YPos to 56, Drehrichtung to 60, then a 32-byte tail, 92 in all.
struct GraphicLayoutVersion0 {
    std::int32_t Reihenfolge;
    std::uint32_t Bildreferenz;
    float PixelHoehe;
    float PixelBreite;
    double Hoehe;
    double Breite;
    std::int32_t Metafile;
    std::int32_t Textlaenge;
    double XPos;
    double YPos;
    std::int32_t Drehrichtung;
    std::uint8_t tail[32];  // the fields from GRAFIKZEILE offset 68 on
};
#pragma pack(pop)
static_assert(sizeof(GraphicLayoutVersion0) == 92 && offsetof(GraphicLayoutVersion0, tail) == 60);
// The tail must fill GRAFIKZEILE exactly from Reserve68 to its end for the memcpy below.
static_assert(sizeof(GRAFIKZEILE) - offsetof(GRAFIKZEILE, Reserve68) == 32);

GRAFIKZEILE readGraphicLayoutVersion0(base::ByteReader& in) {
    const auto old = in.read<GraphicLayoutVersion0>();
    GRAFIKZEILE layout;
    layout.Reihenfolge = old.Reihenfolge;
    layout.Bildreferenz = old.Bildreferenz;
    layout.PixelHoehe = old.PixelHoehe;
    layout.PixelBreite = old.PixelBreite;
    layout.Hoehe = old.Hoehe;
    layout.Breite = old.Breite;
    layout.Metafile = old.Metafile;
    layout.Textlaenge = old.Textlaenge;
    layout.XPos = old.XPos;
    layout.YPos = old.YPos;
    layout.Drehrichtung = old.Drehrichtung;
    // The old head ends at 60 while the current tail starts at 68, so the head fields are copied
    // by name and only the tail as one block.
    std::memcpy(reinterpret_cast<unsigned char*>(&layout) + offsetof(GRAFIKZEILE, Reserve68), old.tail,
                sizeof old.tail);
    return layout;
}

// The strings of a graphic are not stored; an empty one states the length it was read with.
std::int32_t graphicStringLength(const std::string& text, std::int32_t lengthRead) {
    // A string read from a file is empty but keeps its read length, so writing it back gives the
    // same header: read with h0 = 12, it writes 12 again.
    return text.empty() ? lengthRead : storedLength(text);
}

}  // namespace

void writeGraphicRecord(const GraphicObject& graphic, base::ByteWriter& out) {
    const GRAFIKZEICHEN& s = graphic.strings;
    writeRecordHeader({kindLetter(ObjectKind::Graphic),
                       {graphicStringLength(s.Reserve0, graphic.storedReserve0Length),
                        graphicStringLength(s.Dateiname, graphic.storedDateinameLength), kPictureFollows, 0, 0, 0, 0, 0,
                        0, 0}},
                      out);
    out.putValue(s.Ausrichten);
    out.putValue(graphic.layout);
    // The Metafile flag of the layout chooses how the picture stream is written.
    out.put(pictureStreamForWriting(graphic.picture, graphic.layout.Metafile == 1));
}

GraphicObject readGraphicRecord(const RecordHeader& header, base::ByteReader& in, std::int32_t version) {
    GraphicObject graphic;
    // Kept so that writeGraphicRecord can state the same lengths again.
    graphic.storedReserve0Length = header.h[0];
    graphic.storedDateinameLength = header.h[1];
    // The alignment block sits before the layout, so it must be read first.
    if (version >= kFirstVersionWithGraphicAlignment) in.readInto(graphic.strings.Ausrichten);
    graphic.layout = version < kFirstVersionWithGraphicLayout ? readGraphicLayoutVersion0(in) : in.read<GRAFIKZEILE>();
    // The stream tells by its own signature what it is; the Metafile flag is not needed to read it.
    std::optional<Picture> picture = readPictureStream(in);
    // A layout without a readable picture is rejected instead of giving a graphic with no picture.
    if (!picture) throw InvalidRecord("no readable picture stream");
    graphic.picture = std::move(*picture);
    return graphic;
}

}  // namespace labrix::document
