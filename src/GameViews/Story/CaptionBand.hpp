/// The dark strip along the foot of a comic, with the caption, its speaker and the way on.
#pragma once

#include "GameViews/Story/ComicsViewModel.hpp"
#include "Utils/ui/Parent.hpp"

namespace orbivane::story {

/// It starts invisible, and keeps to the lower edge of the visible screen.
class CaptionBand : public Group {
public:
    CaptionBand(float height, const Callback& onTap);

    /// Fades out the caption that is showing, if any, and puts this one in its place.
    void showCaption(const ComicCaption& caption);

private:
    void place(const ComicCaption& caption);

    float _height;
    Group* _caption = nullptr;
};

} // namespace orbivane::story
