#include "bake/art/Sheets.hpp"

#include "bake/art/Bitmap.hpp"

#include <fmt/format.h>

#include <cmath>

namespace bake {
namespace {

struct ImageSize {
    float width;
    float height;
};

ImageSize sizeOf(const Element& image) {
    if (!isNumber(image.get("width")) || !isNumber(image.get("height")))
        throw std::runtime_error("an image needs a width and a height, in points");
    return {toNumber(image.get("width")), toNumber(image.get("height"))};
}

/// The image as a document of its own, free of all that does not change its pixels.
Element documentOf(Element image, const Scope& scope, const std::string& file,
                   const FigurePoser& poseFigure) {
    const ImageSize size = sizeOf(image);
    image.attributes.emplace("viewBox", fmt::format("0 0 {} {}", size.width, size.height));
    for (const char* attribute : {"x", "y", "data-image", "data-density"})
        image.attributes.erase(attribute);
    Element document = scope.selfContained(std::move(image));
    document.change([&](Element& element) {
        if (element.has("data-figure"))
            poseFigure(element, file);
    });
    return document;
}

Job imageJob(const std::string& path, const Element& image,
             const std::shared_ptr<const Element>& document, const Cache& cache) {
    const bool isJpeg = path.ends_with(".jpg");
    if (!isJpeg && !path.ends_with(".png"))
        throw std::runtime_error(path + " ends in neither .png nor .jpg");
    const bool isDouble = path.find("@2x") != path.npos;
    const float density = toNumber(image.get("data-density", isDouble ? "2" : "1"));
    const ImageSize size = sizeOf(image);
    const int width = static_cast<int>(std::lround(size.width * density));
    const int height = static_cast<int>(std::lround(size.height * density));

    const std::string key =
        Cache::keyOf(fmt::format("image {} {} {} {}", width, height, isJpeg, document->toXml()));
    const auto draw = [=] {
        const Bitmap bitmap = Bitmap::render(*document, width, height);
        return Products{isJpeg ? bitmap.toJpeg() : bitmap.toPng()};
    };
    return {.outputs = {"GameResources/" + path}, .key = key, .make = [=, &cache] {
                return cache.fetch(key, draw);
            }};
}

class SheetReader {
public:
    SheetReader(DrawingLibrary& drawings, const std::string& file, const FigurePoser& poseFigure,
                const Cache& cache)
        : _sheet(drawings.drawing(file)), _scope(drawings.scopeOf(file)), _poseFigure(poseFigure),
          _cache(cache) {}

    void addJobs(std::vector<Job>& jobs, Report& report) const {
        walk(_sheet.root, "", jobs, report);
    }

private:
    void walk(const Element& element, const std::string& outerColor, std::vector<Job>& jobs,
              Report& report) const {
        const std::string color = element.get("color", outerColor);
        if (element.has("data-image"))
            report.attempt(_sheet.placeOf(element), [&] { addImage(element, color, jobs); });
        for (const Element& child : element.children)
            walk(child, color, jobs, report);
    }

    void addImage(Element image, const std::string& color, std::vector<Job>& jobs) const {
        if (image.name != "svg")
            throw std::runtime_error("data-image belongs on an <svg> element");
        if (!color.empty())
            image.attributes["color"] = color;
        const auto document =
            std::make_shared<const Element>(documentOf(image, _scope, _sheet.file, _poseFigure));
        for (const std::string& path : words(image.get("data-image")))
            jobs.emplace_back(imageJob(path, image, document, _cache)).source = _sheet.file;
    }

    const Drawing& _sheet;
    Scope _scope;
    const FigurePoser& _poseFigure;
    const Cache& _cache;
};

} // namespace

void addSheetJobs(DrawingLibrary& drawings, const FigurePoser& poseFigure, const Cache& cache,
                  std::vector<Job>& jobs, Report& report) {
    for (const char* folder : {"art", "rigs"}) {
        for (const std::string& file : listFiles(drawings.content(), folder, ".svg")) {
            report.attempt(file, [&] {
                SheetReader(drawings, file, poseFigure, cache).addJobs(jobs, report);
            });
        }
    }
}

} // namespace bake
