// GraphicsFixture.cpp: the drawing tree and the script engine of graphics object tests.
#include "GraphicsFixture.h"

#include "model/PropertyIds.h"

namespace Trelis {

void GraphicsFixture::SetUp() {
    // The toolkit must be started before elements, images and fonts are made; TearDown runs the
    // opposite order.
    ToolkitFixture::SetUp();
    window = new TestElement("Window", "dialog",
                             ElementBase::kAttrTopLevel | ElementBase::kAttrContainer | kColoured);
    panel = window->addTestChild("Panel", ElementBase::kAttrContainer | kColoured);
    button = panel->addTestChild("Button", kDrawing);
    for (TestElement* element : {window, panel, button})
        element->attachWidget(new GraphicsWidget(*element));

    engine = std::make_unique<QvScript::Engine>("main");
    engine->putGlobal("window", QvCore::Variant(window));
    engine->putGlobal("panel", QvCore::Variant(panel));
    engine->putGlobal("button", QvCore::Variant(button));
    QvCore::Variant value;
    // The variant takes over the reference of each new object, so the fixture has no release for
    // the image or the font. It is reused once the engine has been given the image.
    value.adoptLiveObject(new TestImage());
    engine->putGlobal("image", value);
    value.adoptLiveObject(new MeasuringFont());
    engine->putGlobal("measuringFont", value);
    run("function codeOf(f) { try { f(); return 0; } catch (e) { return e.number; } }");
}

void GraphicsFixture::TearDown() {
    // The engine goes first because its globals refer to the window, the panel and the button. The
    // window is the one element released here, since the other two were made as its descendants.
    engine.reset();
    window->release();
    ToolkitFixture::TearDown();
}

GraphicsWidget& GraphicsFixture::widgetOf(ElementBase& element) {
    return *static_cast<GraphicsWidget*>(element.getWidget());
}

UIGraphics& GraphicsFixture::graphicsOf(ElementBase& element) {
    QvCore::Variant value;
    element.getPropertyValue(kWzProperty_Graphics, value);
    // The element must have been made with kAttrHasGraphics. The local variant ends on return, so
    // the reference is good just while the element keeps its graphics object.
    auto* graphics =
        static_cast<UIGraphics*>(value.getLiveObject()->getAs(UIGraphics::kInterfaceID));
    return *graphics;
}

int GraphicsFixture::draw(ElementBase& element, const DrawStateObject::Flags& flags,
                          unsigned modifiers, unsigned modes) {
    return graphicsOf(element).onDraw(flags, KeyModifierState(modifiers), KeyModeState(modes));
}

std::string GraphicsFixture::run(const std::string& text) {
    QvCore::Variant result;
    const int code =
        engine->evaluate(QvCore::String(text.c_str()), QvCore::Variant(), result, nullptr);
    // A script error marks the test as failed but doesn't stop it; the caller still gets the text
    // of whatever result holds.
    EXPECT_EQ(code, 0) << text << "\n" << engine->getLastFailure().message.toUTF8();
    return result.toString().toUTF8();
}

} // namespace Trelis
