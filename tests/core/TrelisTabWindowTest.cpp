// TrelisTabWindowTest.cpp: the docked tab window: one proxy per host tab window, its window
// interface, the element references it keeps, and redrawing the host window.
#include "support/EntryObjectFixture.h"

#include "core/TrelisTabWindow.h"
#include "elements/ProxyWindowElement.h"

#include "moxui/controls/UI_StaticImage.h"
#include "moxui/ui/OS_Window.h"
#include "qvcore/Error.h"
#include "win32/Windows.h"

#include <gtest/gtest.h>

#include <memory>

namespace Trelis {
namespace {

// Each test gets a started toolkit and a host window that already has its window made. GoogleTest
// builds a new fixture object for each test, so host and error carry nothing over from one test to
// the next.
class TrelisTabWindowTest : public EntryObjectFixture {
protected:
    void SetUp() override {
        EntryObjectFixture::SetUp();
        startTrelis();
        host->UI_CreateWindow(u"Tab", nullptr, RECT{0, 0, 100, 100}, 0x86000000, 0);
    }
    // The upcast to UI_Node comes before the conversion to void*, since a base part may lie at
    // another address than the whole OS_Window and a void* can no longer be adjusted.
    void* hostNode() { return static_cast<moxui::ui::UI_Node*>(host.get()); }

    boost::intrusive_ptr<moxui::ui::OS_Window> host{new moxui::ui::OS_Window};
    QvCore::Error error;
};

TEST_F(TrelisTabWindowTest, AHostTabWindowWrappedTwiceGivesOneProxy) {
    ProxyWindowElement* first =
        TrelisTabWindow::getProxyTabWindowElement(nullptr, hostNode(), &error);
    ASSERT_NE(first, nullptr) << error.getText().toUTF8();
    // The count is taken as a baseline and not compared with a fixed number, so references held
    // elsewhere do not matter.
    const int refs = first->getRefCount();
    ProxyWindowElement* second =
        TrelisTabWindow::getProxyTabWindowElement(nullptr, hostNode(), &error);
    EXPECT_EQ(second, first);
    EXPECT_EQ(first->getRefCount(), refs + 1); // each caller gets its own reference
    second->release();

    // Another host window gets a proxy of its own.
    boost::intrusive_ptr<moxui::ui::OS_Window> other(new moxui::ui::OS_Window);
    other->UI_CreateWindow(u"Other", nullptr, RECT{0, 0, 10, 10}, 0x86000000, 0);
    ProxyWindowElement* third = TrelisTabWindow::getProxyTabWindowElement(
        nullptr, static_cast<moxui::ui::UI_Node*>(other.get()), &error);
    ASSERT_NE(third, nullptr);
    EXPECT_NE(third, first);
    third->release();

    // Its window interface answers for the proxy; the host manages the window's states.
    UIWidget* widget = first->getWidget();
    // The static_cast checks nothing at run time, so interface number 1 has to be the window
    // interface.
    auto* window = static_cast<UIWidgetWindowInterface*>(widget->getInterface(1));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(&window->getWindowElement(), first);
    EXPECT_TRUE(widget->getActive() && widget->getEnabled() && widget->getVisible());
    first->release();
}

TEST_F(TrelisTabWindowTest, NothingThatIsNoHostWindowIsWrapped) {
    EXPECT_EQ(TrelisTabWindow::getProxyTabWindowElement(nullptr, nullptr, &error), nullptr);
    EXPECT_EQ(error.getCode(), -33);
    // An image is a node but no OS_Window, so this gets past a test for null and has to be refused
    // for its kind.
    boost::intrusive_ptr<moxui::ui::UI_Node> image(new moxui::controls::UI_StaticImage);
    // A fresh error object, as the -33 left in error by the null case would otherwise satisfy the
    // check.
    QvCore::Error notWindow;
    EXPECT_EQ(TrelisTabWindow::getProxyTabWindowElement(nullptr, image.get(), &notWindow), nullptr);
    EXPECT_EQ(notWindow.getCode(), -33);
}

TEST_F(TrelisTabWindowTest, KeptElementsGetTheirReferencesBackOnInvalidateOrDeletion) {
    enum class End { Invalidate, Delete };
    for (End end : {End::Invalidate, End::Delete}) {
        SCOPED_TRACE(end == End::Invalidate ? "invalidate" : "delete");
        auto* proxy = new ProxyWindowElement(nullptr);
        // The counts run 1 from new, 2 once stored, and 1 again after either end.
        ProxyWindowElement* kept[] = {new ProxyWindowElement(nullptr),
                                      new ProxyWindowElement(nullptr),
                                      new ProxyWindowElement(nullptr)};
        auto widget = std::make_unique<TrelisTabWindow>(*proxy);
        for (ProxyWindowElement* element : kept)
            widget->storeReference(*element);
        for (ProxyWindowElement* element : kept)
            EXPECT_EQ(element->getRefCount(), 2);
        if (end == End::Invalidate) widget->invalidate();
        // In the invalidate pass the widget is still deleted afterwards, so a second release of
        // the same elements would show as a count below 1.
        widget.reset();
        for (ProxyWindowElement* element : kept) {
            EXPECT_EQ(element->getRefCount(), 1);
            element->release();
        }
        proxy->release();
    }
}

TEST_F(TrelisTabWindowTest, UpdateRepaintsTheHostWindowAndNothingWithoutOne) {
    ProxyWindowElement* proxy =
        TrelisTabWindow::getProxyTabWindowElement(nullptr, hostNode(), &error);
    ASSERT_NE(proxy, nullptr);
    proxy->getWidget()->getWindowInterface()->update();
    EXPECT_EQ(host->GetUpdateNowCount(), 1);

    // A widget made without a host node has no framework control; its update() must do nothing, so
    // the host's count stays at 1.
    std::unique_ptr<UIWidget> bare(TrelisTabWindow::newWidget(*proxy, nullptr));
    EXPECT_EQ(bare->getFrameworkControl(), nullptr);
    bare->getWindowInterface()->update();
    EXPECT_EQ(host->GetUpdateNowCount(), 1);
    // The bare widget was made for *proxy, so it goes before the proxy's reference is given back.
    bare.reset();
    proxy->release();
}

} // namespace
} // namespace Trelis
