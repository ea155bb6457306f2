/// Work that is done a part at a time, so that no single frame has to carry all of it: a
/// coroutine that pauses between its parts with `co_await PartedWork::pause`.
#pragma once

#include <coroutine>
#include <exception>

namespace engine {

class PartedWork {
public:
    struct promise_type {
        PartedWork get_return_object() {
            return PartedWork(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        /// Nothing is done before the first part is asked for.
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::exception_ptr failure;
    };

    /// Between two parts.
    static constexpr std::suspend_always pause{};

    PartedWork(PartedWork&& other) noexcept;
    PartedWork& operator=(PartedWork&& other) noexcept;
    PartedWork(const PartedWork&) = delete;
    PartedWork& operator=(const PartedWork&) = delete;
    /// Work left undone is dropped.
    ~PartedWork();

    /// Does the next part, and answers whether any is left. A part that throws ends the work, and
    /// the exception comes out here.
    bool next();
    /// Does what is left.
    void finish();
    bool isDone() const { return !_coroutine || _coroutine.done(); }

private:
    explicit PartedWork(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};

} // namespace engine
