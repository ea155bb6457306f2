/// Art sheets: SVG files in which each <svg data-image="..."> is one of the game's images.
#pragma once

#include "bake/Oven.hpp"
#include "bake/art/Scope.hpp"

namespace bake {

/// Fills an element that has a "data-figure" with the posed figure; the text is the sheet's file.
using FigurePoser = std::function<void(Element&, const std::string&)>;

/// One job for each path of each image in the SVG files of art/ and rigs/.
void addSheetJobs(DrawingLibrary& drawings, const FigurePoser& poseFigure, const Cache& cache,
                  std::vector<Job>& jobs, Report& report);

} // namespace bake
