// LayoutElements.h: an element kind with the component, geometry and (for containers) the
// container and child-name members, and a widget with a settable outset, for layout tests.
#pragma once

#include "elements/ContainerProperties.h"
#include "elements/GeometryProperties.h"
#include "model/ChildnameProperties.h"
#include "model/ComponentProperties.h"
#include "model/ElementBase.h"
#include "model/SharedComponent.h"
#include "support/TestElements.h"

namespace Trelis {

// Answers the outset a test sets (zeros by default), the size limits it sets (a zero side is
// the base widget's) and a fixed frame around any size.
class OutsetWidget : public RecordingWidget {
public:
    using RecordingWidget::RecordingWidget;
    void getOutset(QvCore::Rect& value) override { value = outset; }
    void getMinimumSize(unsigned& width, unsigned& height) override {
        RecordingWidget::getMinimumSize(width, height);
        if (minimumWidth) width = minimumWidth;
        if (minimumHeight) height = minimumHeight;
    }
    void getMaximumSize(unsigned& width, unsigned& height) override {
        RecordingWidget::getMaximumSize(width, height);
        if (maximumWidth) width = maximumWidth;
        if (maximumHeight) height = maximumHeight;
    }
    void setLocation(int x, int y) override {
        ++locationPushes;
        RecordingWidget::setLocation(x, y);
    }
    QvCore::Rect outset{};
    unsigned minimumWidth = 0, minimumHeight = 0;
    unsigned maximumWidth = 0, maximumHeight = 0;
    int locationPushes = 0;
};

// A leaf or container of any class name. Containers carry their own ContainerProperties (with
// an AutoLayoutManager as `layout`) and ChildnameProperties. Counted for leak checks.
class LayoutElement : public ElementBase {
public:
    LayoutElement(const QvCore::String& className, std::uint32_t attributes,
                  ElementBase* parent = nullptr, const QvCore::String& name = "");
    ~LayoutElement() override;

    ElementBase* newElement(ElementBase* parent, const QvCore::String& type,
                            const QvCore::Array& arguments) override;

    // A new child added to this element (the element holds the reference).
    LayoutElement* addLeaf(const char* className, int width, int height);
    LayoutElement* addContainer(const char* className, const char* orientation);
    // Gives the element an OutsetWidget and answers it.
    OutsetWidget& giveOutsetWidget();
    // Frame added around the layout's size by getFrameSize (0 by default).
    int frameWidth = 0;
    int frameHeight = 0;
    void getFrameSize(unsigned width, unsigned height, unsigned& outWidth,
                      unsigned& outHeight) const override {
        outWidth = width + static_cast<unsigned>(frameWidth);
        outHeight = height + static_cast<unsigned>(frameHeight);
    }

    static int getInstanceCount() { return sInstances; }

private:
    static int sInstances;
    static SharedComponent<ComponentProperties> sComponents;
    static SharedComponent<GeometryProperties> sGeometry;
};

// Test helpers: members as numbers, and writes of geometry values by their parts.
void putSize(ElementBase& element, std::uint32_t id, int width, int height);
void putMargins(ElementBase& element, int left, int top, int right, int bottom);
struct BoxValue {
    int x, y, width, height;
};
// Location and size of the element as stored.
BoxValue readBox(ElementBase& element);

} // namespace Trelis
