#pragma once

#include "PicturePreview.h"

namespace kelvane {

class PictureFetch;
class ToolWindow;

// A picture box that shows the picture at an online address. The address goes through the toolkit's one
// picture fetcher (PictureFetch): fetched once typing has paused, off the window's thread so that typing never
// waits, the window busy meanwhile, and only the latest address counts. An address that gives no picture (or no
// answer), and an empty address, clear the box.
class FetchedPicturePreview final : public PicturePreview {
    Q_OBJECT

public:
    // quietMilliseconds: how long the address must stay unchanged before it is fetched.
    FetchedPicturePreview(ToolWindow *window, QSize box, const char *name, int quietMilliseconds = 300);

    void setAddress(const QString &address);

private:
    PictureFetch *m_fetch;
};

}  // namespace kelvane
