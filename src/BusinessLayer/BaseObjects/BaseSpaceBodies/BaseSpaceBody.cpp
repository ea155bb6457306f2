/*
 * Extends the common definition with the title templates of a space body and with its progress
 * counters.
 */
#include "BusinessLayer/BaseObjects/BaseSpaceBodies/BaseSpaceBody.hpp"

namespace orbivane {

BaseSpaceBody::BaseSpaceBody(const DefinitionData& data,
                             std::initializer_list<ResourceType> counters)
    : BaseObject(data) {
    const engine::Record& title = data.params["title"];
    _titleData = {.name = title["name"].textOr(""),
                  .text = title["text"].textOr(""),
                  .system = title["system"].textOr(""),
                  .orbit = title["orbit"].textOr(""),
                  .result = title["result"].textOr("")};
    // Runs after BaseObject has read the features, so a counter replaces any levels the data gave
    // for the same option.
    for (ResourceType counter : counters)
        setOnlyLevel(counter, 0);
}

} // namespace orbivane
