/*
 * Translates the core's message kinds and button sets into a modal QMessageBox, and the button
 * pressed back into a core answer. show builds and runs the whole box inside the lambda it hands
 * to onGuiThread, so the box is created, shown and destroyed there, whichever thread called. The
 * parent is held in a QPointer, which becomes null once that widget is gone, leaving the box
 * without a parent.
 */
#include "ui/message_boxes.h"

#include <QMessageBox>

#include "ui/gui_thread.h"
#include "ui/texts.h"

namespace labrix::ui {

namespace {

// Information, and any value the switch does not list, leaves the switch and gets the Information
// icon.
QMessageBox::Icon iconOf(base::MessageKind kind) {
    switch (kind) {
        case base::MessageKind::Error: return QMessageBox::Critical;
        case base::MessageKind::Warning: return QMessageBox::Warning;
        case base::MessageKind::Question: return QMessageBox::Question;
        case base::MessageKind::Information: break;
    }
    return QMessageBox::Information;
}

QMessageBox::StandardButtons buttonsOf(base::Buttons buttons) {
    switch (buttons) {
        case base::Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
        case base::Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
        case base::Buttons::Ok: break;
    }
    return QMessageBox::Ok;
}

// Every code not listed, Ok among them, maps to Ok, so an OkCancel box answers Ok or Cancel and a
// YesNo box answers Yes or No.
base::Answer answerOf(int button) {
    switch (button) {
        case QMessageBox::Cancel: return base::Answer::Cancel;
        case QMessageBox::Yes: return base::Answer::Yes;
        case QMessageBox::No: return base::Answer::No;
        default: return base::Answer::Ok;
    }
}

}  // namespace

// A print asks from its own thread: the box is shown on the GUI thread.
base::Answer MessageBoxes::show(base::MessageKind kind, std::string_view text,
                                base::Buttons buttons) {
    return onGuiThread([&] {
        QMessageBox box(iconOf(kind), QStringLiteral("Labrix-Designer"), fromCp1252(text),
                        buttonsOf(buttons), parent_);
        return answerOf(box.exec());
    });
}

}  // namespace labrix::ui
