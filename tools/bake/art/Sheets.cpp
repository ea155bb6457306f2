/*
 * Turns the images on the art sheets into jobs that write PNG or JPEG files. The sheets are
 * collected first, since an image may show one from another sheet. Each image then becomes a
 * document of its own: definitions are added, figures are posed, and last the shown pictures are
 * put in. The text of that document goes into the cache key with the pixel size, so attributes
 * such as the place on the sheet are stripped beforehand.
 */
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

std::string wholeBoxOf(const Element& image) {
    const ImageSize size = sizeOf(image);
    return fmt::format("0 0 {} {}", size.width, size.height);
}

/// An element with a "data-image", and the sheet that it stands on.
struct SheetImage {
    const Drawing* sheet;
    const Element* element;
    /// Inherited from the groups round it.
    std::string color;
};

/// Turns the images of all sheets into documents of their own.
class Gallery {
public:
    Gallery(DrawingLibrary& drawings, const FigurePoser& poseFigure)
        : _drawings(drawings), _poseFigure(poseFigure) {}

    void addSheet(const std::string& file) {
        const Drawing& sheet = _drawings.drawing(file);
        _scopes.emplace(&sheet, _drawings.scopeOf(file));
        collect(sheet, sheet.root, "");
    }

    const std::vector<SheetImage>& images() const { return _images; }

    /// It holds nothing that does not change the image's pixels.
    Element documentOf(const SheetImage& image) const {
        Element document = _scopes.at(image.sheet).selfContained(bare(image));
        // Comes before the pictures go in, because their figures may belong to other sheets;
        // showPicture poses those with the right file.
        poseFigures(document, image);
        int count = 0;
        document.change([&](Element& element) {
            // Each place gets its own number, so showing one image twice does not make their ids
            // clash.
            if (element.has("data-picture"))
                showPicture(element, fmt::format("picture{}", ++count));
        });
        return document;
    }

private:
    void collect(const Drawing& sheet, const Element& element, const std::string& outerColor) {
        // The image will be cut out of its groups, so the color they set has to travel with it.
        const std::string color = element.get("color", outerColor);
        if (element.has("data-image")) {
            _images.push_back({&sheet, &element, color});
            for (const std::string& path : words(element.get("data-image")))
                _byPath.emplace(path, _images.back());
        }
        for (const Element& child : element.children)
            collect(sheet, child, color);
    }

    static Element bare(const SheetImage& source) {
        Element image = *source.element;
        if (image.name != "svg")
            throw std::runtime_error("data-image belongs on an <svg> element");
        if (!source.color.empty())
            image.attributes["color"] = source.color;
        // A viewBox of its own wins, as emplace leaves it alone; otherwise an image of 128 by 64
        // gets "0 0 128 64".
        image.attributes.emplace("viewBox", wholeBoxOf(image));
        // Left in, these would change the cache key but not the pixels: x and y only place the
        // image on its sheet, and the density is already in the pixel size.
        for (const char* attribute : {"x", "y", "data-image", "data-density"})
            image.attributes.erase(attribute);
        return image;
    }

    void poseFigures(Element& drawn, const SheetImage& source) const {
        drawn.change([&](Element& element) {
            if (element.has("data-figure"))
                _poseFigure(element, source.sheet->file);
        });
    }

    /// Fills an <svg data-picture="..."> with that image of any sheet.
    void showPicture(Element& place, const std::string& name) const {
        const std::string path = place.get("data-picture");
        const auto found = _byPath.find(path);
        if (found == _byPath.end())
            throw std::runtime_error("no sheet has the image " + path);
        const SheetImage& source = found->second;

        Element picture = _scopes.at(source.sheet).isolated(bare(source), name);
        // This also stops an image that shows itself.
        picture.visit([&](const Element& element) {
            if (element.has("data-picture"))
                throw std::runtime_error(path + " shows pictures itself, and cannot be one");
        });
        poseFigures(picture, source);
        // Scales the picture to the place, whatever its size; a viewBox already on the place is
        // kept and can show just a part.
        place.attributes.emplace("viewBox", wholeBoxOf(*source.element));
        place.children = {std::move(picture)};
    }

    DrawingLibrary& _drawings;
    const FigurePoser& _poseFigure;
    std::map<const Drawing*, Scope> _scopes;
    std::vector<SheetImage> _images;
    std::map<std::string, SheetImage> _byPath;
};

Job imageJob(const std::string& path, const Element& image,
             const std::shared_ptr<const Element>& document, const Cache& cache) {
    const bool isJpeg = path.ends_with(".jpg");
    if (!isJpeg && !path.ends_with(".png"))
        throw std::runtime_error(path + " ends in neither .png nor .jpg");
    const bool isDouble = path.find("@2x") != std::string::npos;
    // A density on the image beats the one in the name. With "@2x" and none given, a width of 50.5
    // points makes 101 pixels.
    const float density = toNumber(image.get("data-density", isDouble ? "2" : "1"));
    const ImageSize size = sizeOf(image);
    const int width = static_cast<int>(std::lround(size.width * density));
    const int height = static_cast<int>(std::lround(size.height * density));

    // The path is left out, so two paths with the same size, format and document share one key.
    const std::string key =
        Cache::keyOf(fmt::format("image {} {} {} {}", width, height, isJpeg, document->toXml()));
    const auto draw = [=] {
        const Bitmap bitmap = Bitmap::render(*document, width, height);
        return Products{isJpeg ? bitmap.toJpeg() : bitmap.toPng()};
    };
    // The job keeps the document alive but only refers to the cache, which must outlast it.
    return {.outputs = {"GameResources/" + path}, .key = key, .make = [=, &cache] {
                return cache.fetch(key, draw);
            }};
}

} // namespace

void addSheetJobs(DrawingLibrary& drawings, const FigurePoser& poseFigure, const Cache& cache,
                  std::vector<Job>& jobs, Report& report) {
    Gallery gallery(drawings, poseFigure);
    for (const char* folder : {"art", "rigs"}) {
        for (const std::string& file : listFiles(drawings.content(), folder, ".svg"))
            report.attempt(file, [&] { gallery.addSheet(file); });
    }
    for (const SheetImage& image : gallery.images()) {
        report.attempt(image.sheet->placeOf(*image.element), [&] {
            // One document serves all paths of the image, though each may have its own size and
            // format.
            const auto document = std::make_shared<const Element>(gallery.documentOf(image));
            for (const std::string& path : words(image.element->get("data-image")))
                jobs.emplace_back(imageJob(path, *image.element, document, cache)).source =
                    image.sheet->file;
        });
    }
}

} // namespace bake
