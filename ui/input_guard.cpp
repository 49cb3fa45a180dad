/*
 * Decides what becomes of input that arrives while the guard is busy, and takes the queued input
 * once the outermost work has ended. Idle input runs at once through work, whose end at depth zero
 * calls drain; drain runs each waiting input, again through work, until the queue is empty or the
 * door is closing.
 */
#include "ui/input_guard.h"

#include "ui/door_dialog.h"

namespace ui {

bool InputGuard::doorClosing() const { return door_ && door_->ModalResult() != mrNone; }

void InputGuard::take(Policy policy, std::function<void()> input, const void* source)
{
    if (!busy()) {
        work(input);
        return;
    }
    switch (policy) {
    case Drop:
        return;
    case QueueOnce:
        // A null source never matches, so input without a source is queued every time even under
        // QueueOnce.
        for (const Waiting& w : waiting_)
            if (source && w.source == source)
                return;
        break;
    case Queue:
        break;
    }
    waiting_.push_back({std::move(input), source});
}

void InputGuard::drain()
{
    // Input taken from the queue may queue more; this loop takes that too,
    // instead of draining again from inside.
    if (draining_)
        return;
    draining_ = true;
    while (!waiting_.empty() && !busy()) {
        if (doorClosing()) {
            waiting_.clear();
            break;
        }
        std::function<void()> input = std::move(waiting_.front().input);
        waiting_.pop_front();
        try {
            work(input);
        } catch (...) {
            // The flag is reset before rethrowing so a later drain is not skipped; the inner work
            // call has already cleared the queue.
            draining_ = false;
            throw;
        }
    }
    draining_ = false;
}

} // namespace ui
