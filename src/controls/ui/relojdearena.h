// The hourglass over work the clerk waits for: shown when it starts and gone when it ends, by
// a throw too.
#pragma once

#include <utility>

namespace talvero {

// Shows the hourglass (when `mostrar`) for as long as it lives.
class RelojDeArena {
public:
    explicit RelojDeArena(bool mostrar = true);
    ~RelojDeArena();
    RelojDeArena(const RelojDeArena&) = delete;
    RelojDeArena& operator=(const RelojDeArena&) = delete;

private:
    bool mostrado_;
};

// What `trabajo` gives, done under the hourglass.
template <class Trabajo> auto ConRelojDeArena(Trabajo&& trabajo, bool mostrar = true)
{
    const RelojDeArena reloj(mostrar);
    return std::forward<Trabajo>(trabajo)();
}

} // namespace talvero
