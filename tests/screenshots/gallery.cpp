/*
 * Walks through the example gallery and saves a picture of each page it visits. Shoot takes its
 * picture at once, so the waiting has to be done before it. Apart from the loading picture, a test
 * first awaits the home page, from which Open reaches the others.
 */
#include <gtest/gtest.h>

#include "tests/examples/gallery_harness.h"

namespace {

class GalleryScreens : public testing::Test, public test::GalleryHarness {
protected:
    void Shoot(const std::string& name) { Screenshot("gallery/" + name); }
};

TEST_F(GalleryScreens, Pages) {
    // Taken before AwaitHome, since the loading page is gone once the home page is there.
    Wait(0.6);
    Shoot("loading");
    AwaitHome();
    Shoot("home");
    // The first pair spells out its type, from which that of the bare braces is deduced.
    for (const auto& [caption, name] : {std::pair{"Controls", "controls"},
                                        {"Tabs", "tabs"},
                                        {"Plain list", "list"},
                                        {"Long list", "long_list"},
                                        {"Calendar", "calendar"},
                                        {"Pager", "pager"},
                                        {"Drag and drop", "drag"},
                                        {"Motion", "motion"},
                                        {"Emoji text", "emoji"}}) {
        Open(caption);
        Shoot(name);
        // The next caption is looked for on the home page, so the loop must return there each
        // time.
        GoHome();
    }
    // Comes last because it leads to the quit picture, after which no page is opened.
    Use("CloseBtn", 0.5);
    Shoot("quit");
}

TEST_F(GalleryScreens, Ripples) {
    AwaitHome();
    Open("Ripples");
    Drag({180, 420}, {360, 600}, 0.5);
    Wait(0.1);
    Shoot("ripples_image");
    Wait(2.5);
    Use("Rain", 1.3);
    Shoot("ripples_screen");
}

TEST_F(GalleryScreens, OverlayInGerman) {
    AwaitHome();
    Open("Controls");
    Use("Deutsch");
    Use("Overlay", 1.5);
    // The overlay is switched on from the Controls page but pictured over the home page.
    GoHome();
    Shoot("debug_overlay");
}

}  // namespace
