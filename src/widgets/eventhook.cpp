/*
 * Wraps the hook in an event-filter object parented to target, so it is deleted with target; a
 * hook that throws leaves consumed false, so the event passes on to target.
 */
#include "widgets/eventhook.h"

#include "widgets/guard.h"

namespace {

class EventHook : public QObject {
public:
    EventHook(QObject* target, std::function<bool(QEvent*)> hook)
        : QObject(target), hook_(std::move(hook)) {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        bool consumed = false;
        guardedFor(watched, [&] { consumed = hook_(event); });
        return consumed;
    }

private:
    std::function<bool(QEvent*)> hook_;
};

} // namespace

void installEventHook(QObject* target, std::function<bool(QEvent*)> hook) {
    new EventHook(target, std::move(hook));
}
