// Whether GdiplusStartup holds a token that GdiplusShutdown has not released.
#pragma once

namespace lk::imaging {

bool Started();

}  // namespace lk::imaging
