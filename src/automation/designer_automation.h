#pragma once

#include <QPointer>
#include <QVariantList>

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>

namespace labrix::ui {
class LabelWindow;
class MainWindow;
}  // namespace labrix::ui

namespace labrix::automation {

// The automation interface's methods on the running designer: each runs what the menu command
// runs, on the active label window. Arguments come in the D-Bus types of the interface table;
// the result is the method's out values. Throws AutomationFailure when the call fails.
class DesignerAutomation {
public:
    explicit DesignerAutomation(ui::MainWindow& main);

    QVariantList call(std::string_view method, const QVariantList& arguments);

    // Whether dialogs can be shown: on a platform without a screen, calls that would open one
    // fail instead of waiting for an answer nobody can give.
    static bool hasDisplay();

private:
    using Handler = std::function<QVariantList(const QVariantList&)>;
    void addHandlers();

    ui::LabelWindow& active() const;
    ui::LabelWindow& labelOf(std::uint32_t handle) const;
    QVariantList openLabel(const QString& fileName, bool openDialog);
    void closeLabel(ui::LabelWindow& window);
    void copyToClipboard(bool wholeLabel);

    ui::MainWindow& main_;
    std::map<std::string_view, Handler> handlers_;
    // Handles of the windows OpenLabel opened, never given out twice.
    std::map<std::uint32_t, QPointer<ui::LabelWindow>> labels_;
    std::uint32_t lastHandle_ = 0;
};

}  // namespace labrix::automation
