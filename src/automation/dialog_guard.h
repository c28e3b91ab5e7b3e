#pragma once

#include <QObject>

namespace labrix::automation {

// Watches the dialogs that come up while a client's call runs. Without a display nobody can
// answer them: a message that only informs is closed and the call goes on, any other dialog is
// rejected at once and the call counts as refused. The print's progress window is no question
// and is left alone.
class DialogGuard final : public QObject {
    Q_OBJECT

public:
    explicit DialogGuard(QObject* parent = nullptr);

    // A call begins: nothing refused yet.
    void begin() { refused_ = false; }
    bool refused() const { return refused_; }

    // The client is gone: every dialog of the call is rejected and a running print cancelled,
    // so that the designer is left as the user would find it.
    static void rejectOpenDialogs();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool refused_ = false;
};

}  // namespace labrix::automation
