// FrameworkInfo.h: the platform description and the layout defaults of elements.
#pragma once

#include "model/KeyState.h"
#include "qvcore/Rect.h"
#include "qvcore/String.h"

namespace Trelis {

class ElementBase;

// Describes the platform flavour to the core. Owned by the platform, which hands it to the
// factory; it holds nothing. The base answers every question with the toolkit's defaults.
class FrameworkInfo {
public:
    virtual ~FrameworkInfo() = default;

    virtual const char* getFrameworkName() const { return ""; }
    // The base leaves the rectangle as it is.
    virtual void getScreenBounds(QvCore::Rect& bounds) const;
    virtual void getScreenSize(int& width, int& height) const;
    virtual void getPrimaryScreenBounds(QvCore::Rect& bounds) const { getScreenBounds(bounds); }
    virtual void getDefaultScreenBounds(QvCore::Rect& bounds) const {
        getPrimaryScreenBounds(bounds);
    }

    // ---- Layout defaults ----
    virtual void getDefaultSize(ElementBase& element, int& width, int& height) const;
    virtual void getDefaultSizeForClass(const QvCore::String& className, int& width,
                                        int& height) const;
    virtual void getListItemDefaultSize(int& width, int& height) const {
        getDefaultSizeForClass("ListItem", width, height);
    }
    virtual void getDefaultMargins(ElementBase& element, int& left, int& top, int& right,
                                   int& bottom) const;
    virtual void getDefaultSpacing(ElementBase& element, int& horizontal, int& vertical) const;
    virtual void getDefaultTitleSpacing(ElementBase& element, int& horizontal, int& vertical) const;
    virtual void getDefaultAlignment(ElementBase& element, QvCore::String& alignment) const;
    virtual void getDefaultOrientation(ElementBase& element, QvCore::String& orientation) const;

    // ---- Input and direction ----
    virtual void getCurrentKeyState(KeyState& state) const { state = KeyState(); }
    virtual int getTextDirection() const { return 0; }
    virtual int getLayoutDirection() const { return 0; }
};

} // namespace Trelis
