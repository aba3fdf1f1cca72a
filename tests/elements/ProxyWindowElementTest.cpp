// ProxyWindowElementTest.cpp: one proxy window per host window, its identity, its silence and
// its hidden window methods, on the platform's window adapter.
#include "support/EntryObjectFixture.h"

#include "elements/ProxyWindowElement.h"
#include "model/PropertyIds.h"
#include "widgets/OstrelWindow.h"

#include "moxui/ui/OS_Window.h"
#include "qvcore/Array.h"
#include "qvcore/Error.h"
#include "win32/Windows.h"

#include <gtest/gtest.h>

namespace Trelis {
namespace {

// SetUp starts the toolkit and then opens a real host window, which the tests pass as an untyped
// node pointer to findOrCreateProxyWindow. The first call for a host makes the proxy and a later
// one finds it again; either way the caller gets a reference that it has to release. The tests
// read the proxy through the same property calls a script uses, and also cover the two ways in
// which no proxy is made.
class ProxyWindowElementTest : public EntryObjectFixture {
protected:
    void SetUp() override {
        EntryObjectFixture::SetUp();
        startTrelis();
        host->UI_CreateWindow(u"Host", nullptr, RECT{0, 0, 100, 100}, 0x86000000, 0);
    }
    // The cast to UI_Node fixes which base address goes into the void*, as the type is lost from
    // there on.
    void* hostNode() { return static_cast<moxui::ui::UI_Node*>(host.get()); }

    boost::intrusive_ptr<moxui::ui::OS_Window> host{new moxui::ui::OS_Window};
    QvCore::Error error;
};

TEST_F(ProxyWindowElementTest, TheSameHostWindowGivesTheSameProxyWithAReferenceEachTime) {
    ProxyWindowElement* first =
        findOrCreateProxyWindow(nullptr, hostNode(), OstrelWindow::newWidget, &error);
    ASSERT_NE(first, nullptr) << error.getText().toUTF8();
    // Counted while first is held, so the second lookup must give exactly one more; the release
    // below takes that one back.
    const int refs = first->getRefCount();
    ProxyWindowElement* second =
        findOrCreateProxyWindow(nullptr, hostNode(), OstrelWindow::newWidget, &error);
    EXPECT_EQ(second, first);
    EXPECT_EQ(first->getRefCount(), refs + 1);
    second->release();

    EXPECT_EQ(first->getClassName().toUTF8(), "Window");
    EXPECT_EQ(first->getType().toUTF8(), "application");
    EXPECT_EQ(first->getAs(ProxyWindowElement::kProxyWindowID), first);
    // It sends no events.
    QvCore::Variant result(1);
    // The result starts as 1, so finding it undefined shows that notify cleared it and did not
    // just leave it alone.
    EXPECT_EQ(first->notify("onClose", QvCore::Array(), result, nullptr), 0);
    EXPECT_TRUE(result.isUndefined());
    // The window methods are not there for scripts.
    QvCore::Variant show;
    EXPECT_NE(first->get(QvCore::String("show"), show), 0);
    first->release();
}

TEST_F(ProxyWindowElementTest, ItsCreationPropertiesMarkItAsAProxy) {
    ProxyWindowElement* proxy =
        findOrCreateProxyWindow(nullptr, hostNode(), OstrelWindow::newWidget, &error);
    ASSERT_NE(proxy, nullptr) << error.getText().toUTF8();
    QvCore::Variant properties;
    ASSERT_EQ(proxy->get(QvCore::String("properties"), properties), 0);
    QvCore::LiveObject* object = properties.getLiveObject();
    ASSERT_NE(object, nullptr) << properties.toString().toUTF8();
    EXPECT_EQ(object->getClassName().toUTF8(), "CreationProperties");
    QvCore::Variant marker;
    ASSERT_EQ(object->get(QvCore::String("_proxyWindow_"), marker), 0);
    // The type is tested first, so a marker that is merely truthy, such as the number 1, does not
    // pass.
    EXPECT_TRUE(marker.isBoolean() && marker.getBoolean()) << marker.toString().toUTF8();
    proxy->release();
}

TEST_F(ProxyWindowElementTest, NoHostWindowOrNoWidgetMakesNoProxy) {
    EXPECT_EQ(findOrCreateProxyWindow(nullptr, nullptr, OstrelWindow::newWidget, &error), nullptr);
    EXPECT_EQ(error.getCode(), -33);
    QvCore::Error noWidget;
    // A widget factory that yields nothing: the host is valid here, so the failure comes from the
    // missing widget alone.
    auto none = [](ElementBase&, void*) -> UIWidget* { return nullptr; };
    // A separate error object is used, because the code left in error by the first call would
    // satisfy the second check as well.
    EXPECT_EQ(findOrCreateProxyWindow(nullptr, hostNode(), none, &noWidget), nullptr);
    EXPECT_EQ(noWidget.getCode(), -33);
}

} // namespace
} // namespace Trelis
