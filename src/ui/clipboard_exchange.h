#pragma once

// Objects on the system clipboard: the private block other label windows and later runs read
// back, a PNG, an SVG and an enhanced metafile picture for other programs, and the content of
// a single text or barcode as plain text.

class QMimeData;

namespace labrix::ui {

class LabelWindow;

// The picture exported for the clipboard is drawn for a printer of this resolution.
inline constexpr int kClipboardPrinterResolution = 600;

// Copies the window's selection; false when nothing is selected or it cannot be written.
bool copySelection(LabelWindow& window);

// Whether the clipboard holds anything a label can take: objects, a picture or text.
bool clipboardOffersPaste(const QMimeData* data);

// Pastes the clipboard at (x, y) mm: objects keep their arrangement with their top-left corner
// there, a picture becomes a graphic, text a new text (through its dialog). What was pasted
// becomes the selection. Damaged or foreign data changes nothing.
void pasteClipboard(LabelWindow& window, double xMm, double yMm);

}  // namespace labrix::ui
