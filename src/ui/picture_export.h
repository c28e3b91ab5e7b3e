#pragma once

namespace labrix::ui {

class LabelWindow;

// "Exportieren": the label, or its selection, as a picture file chosen in the export dialog,
// drawn as it prints (the export of labrix-cli). The user is told when it cannot be written.
void exportPicture(LabelWindow& window);

}  // namespace labrix::ui
