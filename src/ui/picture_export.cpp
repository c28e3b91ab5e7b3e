#include "ui/picture_export.h"

#include <QDir>
#include <QFileInfo>

#include <optional>
#include <string>
#include <system_error>

#include "base/file_io.h"
#include "platform/exported_picture.h"
#include "ui/export_dialog.h"
#include "ui/label_window.h"
#include "ui/texts.h"

namespace labrix::ui {

namespace {

// Beside the label's file, by its name; a new label in the working directory by its caption.
QString suggestedFile(const LabelWindow& window) {
    if (window.filePath().empty()) return QDir::current().filePath(window.windowTitle());
    const QFileInfo label(QString::fromStdString(window.filePath().string()));
    return label.dir().filePath(label.completeBaseName());
}

// The picture's bytes written in place of the file once complete; why not, when they were not.
std::optional<std::string> write(const QString& path, const std::optional<QByteArray>& picture) {
    if (!picture) return "das Bild kann nicht erzeugt werden";
    std::error_code error;
    if (base::writeFileAtomically(
            path.toStdString(),
            std::string_view(picture->constData(), static_cast<std::size_t>(picture->size())),
            &error))
        return std::nullopt;
    return error.message();
}

}  // namespace

void exportPicture(LabelWindow& window) {
    const ExportSource source{window.document(), window.selection().ids(),
                              window.selection().frame(), window.pixelsPerInch()};
    ExportDialog dialog(source, suggestedFile(window), &window);
    if (dialog.exec() != QDialog::Accepted) return;

    // Drawn from a copy: nothing of the export stays in the label.
    document::LabelDocument drawn = window.document();
    render::WindowView view = window.view();
    const std::optional<QByteArray> picture =
        platform::exportedPicture(dialog.format(), drawn, dialog.area(), view, window.messages(),
                                  window.printerPixelsPerInch());
    if (const std::optional<std::string> why = write(dialog.filePath(), picture))
        window.messages().show(
            base::MessageKind::Error,
            toCp1252(QStringLiteral("Das Bild kann nicht gespeichert werden:\n%1\n%2")
                         .arg(dialog.filePath(), QString::fromStdString(*why))),
            base::Buttons::Ok);
}

}  // namespace labrix::ui
