/*
 * Reads figures on the `_reader` thread and hands them over through `_read`; the mutex guards that
 * list and `_left`, which `take` lowers.
 */
#include "Engine/Rig/RigsAhead.hpp"

#include "Engine/Core/Runtime.hpp"

namespace engine {

// `files()` is called here, on the caller's thread; the reader works with what the lambda has
// captured.
RigsAhead::RigsAhead(std::vector<RigFiles> figures, const Cipher& cipher)
    : _left(figures.size()),
      _reader([this, figures = std::move(figures), resources = files().resourcesOnly(), cipher](
                  const std::stop_token& stop) { readAll(stop, figures, resources, cipher); }) {}

void RigsAhead::readAll(const std::stop_token& stop, const std::vector<RigFiles>& figures,
                        const Files& resources, const Cipher& cipher) {
    for (std::size_t index = 0; index < figures.size() && !stop.stop_requested(); ++index) {
        // Done outside the lock, so that `take` and `isDone` need not wait for the disk.
        RigAsset::Reading reading = RigAsset::read(figures[index], resources, cipher);
        const std::scoped_lock lock(_mutex);
        _read.push_back({index, std::move(reading)});
    }
}

std::vector<RigsAhead::Read> RigsAhead::take() {
    const std::scoped_lock lock(_mutex);
    _left -= _read.size();
    return std::exchange(_read, {});
}

bool RigsAhead::isDone() {
    const std::scoped_lock lock(_mutex);
    return _left == 0 && _read.empty();
}

} // namespace engine
