/*
 * Builds a Figure from its SVG and keeps it under its name. FigureReader runs the script in the
 * file's metadata into a Plan, and follows "plan" and "like" lines into other files that write to
 * that same Plan. On the way it fills the figure's scope and color; assemble then works from the
 * Plan and the figure.
 */
#include "bake/rigs/Figure.hpp"

#include "bake/rigs/Assembly.hpp"
#include "bake/rigs/Script.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace bake {
namespace {

const Element* scriptOf(const Drawing& drawing) {
    return engine::rig::findNamed(drawing.root.children, "metadata");
}

/// Reads a figure's script together with the plans and figures that it builds on.
class FigureReader {
public:
    FigureReader(DrawingLibrary& drawings, Figure& figure) : _drawings(drawings), _figure(figure) {}

    Plan read() && {
        readFigure(_figure.source);
        // No kit may hide a drawing of a figure, whichever folders the two are in.
        for (const Drawing* drawing : _own)
            _figure.scope.add(*drawing);
        return std::move(_plan);
    }

private:
    void readFigure(const std::string& file) {
        requireFile(file);
        const Drawing& drawing = _drawings.drawing(file);
        const Element* script = scriptOf(drawing);
        if (!script)
            throw std::runtime_error(file + " has no <metadata> with a script");
        // The script runs before the lines below, so a figure named by "like" is read in full
        // first. Its drawings stand earlier in _own and its color is already set: a red base stays
        // red unless this file has a color too.
        run({script->content(), file, script->line});

        const Scope scope = _drawings.scopeOf(file);
        for (const Drawing* kit : scope.drawings()) {
            if (kit->isKit())
                _figure.scope.add(*kit);
        }
        _own.push_back(&drawing);
        _figure.color = drawing.root.get("color", _figure.color);
    }

    void include(const std::string& keyword, const std::string& name) {
        // A "bake" line in the included file must not change where this figure goes, so the
        // targets from before are put back afterwards.
        const std::vector<std::string> targets = _plan.targets;
        if (keyword == "like") {
            readFigure("rigs/" + name + ".svg");
        } else {
            const std::string file = "rigs/plans/" + name + ".rig";
            requireFile(file);
            run({readFile(_drawings.content() / file), file});
        }
        _plan.targets = targets;
    }

    void run(const Script& script) {
        // Only files still being read are in _open: a plan may be included twice in a row, but A
        // like B like A stops here instead of recursing forever.
        if (std::count(_open.begin(), _open.end(), script.file) > 0)
            throw std::runtime_error(script.file + " builds on itself");
        _open.push_back(script.file);
        readScript(script, _plan, [this](auto& keyword, auto& name) { include(keyword, name); });
        _open.pop_back();
    }

    void requireFile(const std::string& file) const {
        if (!std::filesystem::exists(_drawings.content() / file))
            throw std::runtime_error("there is no " + file);
    }

    DrawingLibrary& _drawings;
    Figure& _figure;
    Plan _plan;
    std::vector<const Drawing*> _own;
    std::vector<std::string> _open;
};

} // namespace

const Figure& FigureLibrary::figure(const std::string& name) {
    if (const auto known = _figures.find(name); known != _figures.end())
        return known->second;
    Figure figure{.name = name, .source = "rigs/" + name + ".svg", .color = "#f2762e"};
    const Plan plan = FigureReader(_drawings, figure).read();
    try {
        assemble(plan, figure);
    } catch (const SourceError& fault) {
        // The line may be a body plan's, where it is right for other figures.
        if (fault.place.starts_with(figure.source))
            throw;
        throw SourceError(figure.source, fmt::format("{} (see {})", fault.what(), fault.place));
    }
    // References into a std::map stay valid as it grows, so callers may keep this one. A figure
    // that threw is not stored and is read again on the next call.
    return _figures.emplace(name, std::move(figure)).first->second;
}

std::vector<const Figure*> FigureLibrary::all(Report& report) {
    std::vector<const Figure*> figures;
    for (const std::string& file : listFiles(_drawings.content(), "rigs", ".svg")) {
        report.attempt(file, [&] {
            // An SVG without a script is passed over, not reported; figure() would throw for it.
            if (scriptOf(_drawings.drawing(file)))
                figures.push_back(&figure(between(file, "rigs/", ".svg")));
        });
    }
    return figures;
}

} // namespace bake
