// Input that arrives while a door is at work. A door that animates inside a
// handler lets pending window events run between its frames, so keys, clicks
// and timer ticks come in before the handler is done. The door's guard says
// what becomes of them: dropped, or queued and taken in their order once the
// work is done. Every door that lets events run meanwhile holds one guard and
// keeps no flags of its own for it.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>

namespace ui {

class DoorDialog;

class InputGuard {
public:
    enum Policy {
        Drop,      // input during work is forgotten
        Queue,     // input during work is taken after it, in order
        QueueOnce, // as Queue, but input from a source already waiting is forgotten
    };

    // With a door, queued input is forgotten once the door is closing (has a
    // modal result): nothing is taken after the door has ended.
    explicit InputGuard(Policy policy, const DoorDialog* door = nullptr) : policy_(policy), door_(door) {}
    InputGuard(const InputGuard&) = delete;
    InputGuard& operator=(const InputGuard&) = delete;

    // A source of input for QueueOnce that is no control: a form keeps one
    // as a member and names it as the source of every input that asks for
    // the same thing (a door's activation, asked for by a button and by the
    // window alike).
    struct Source {};

    // Input from the player or a timer: handled at once when the guard is
    // idle (and counts as work while it runs); while the guard is busy it is
    // dropped or queued by the guard's policy, or by the one given here.
    // `source` tells QueueOnce which input is the same (a button, say).
    void take(std::function<void()> input) { take(policy_, std::move(input)); }
    void take(Policy policy, std::function<void()> input, const void* source = nullptr);

    // Runs work that lets pending events run; the guard is busy meanwhile.
    // Work may nest; when the outermost work ends, the queued input is taken.
    template <class F>
    void work(F&& f)
    {
        ++depth_;
        try {
            f();
        } catch (...) {
            --depth_;
            waiting_.clear();
            throw;
        }
        --depth_;
        if (depth_ == 0)
            drain();
    }

    bool busy() const { return depth_ > 0; }
    size_t waiting() const { return waiting_.size(); }
    // Forgets the queued input.
    void forget() { waiting_.clear(); }

private:
    struct Waiting {
        std::function<void()> input;
        const void* source;
    };
    void drain();
    bool doorClosing() const;

    Policy policy_;
    const DoorDialog* door_;
    int depth_ = 0;
    bool draining_ = false;
    std::deque<Waiting> waiting_;
};

} // namespace ui
