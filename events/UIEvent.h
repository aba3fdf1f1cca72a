// UIEvent.h: the record of one host input event that platform code passes through a widget's
// event operations.
#pragma once

namespace Trelis {

// A plain value. Whether the host's default handling and the application's registered handler
// may still run; the toolkit itself only passes it on.
class UIEvent {
public:
    explicit UIEvent(bool mayCallDefaultHandler = true)
        : mMayCallDefaultHandler(mayCallDefaultHandler) {}
    UIEvent(const UIEvent&) = default;
    UIEvent& operator=(const UIEvent&) = default;
    virtual ~UIEvent() = default;

    virtual bool mayCallDefaultHandler() const { return mMayCallDefaultHandler; }
    virtual bool mayCallAppRegisteredHandler() const { return mMayCallAppRegisteredHandler; }
    virtual void preventCallingAppRegisteredHandler() { mMayCallAppRegisteredHandler = false; }

private:
    bool mMayCallDefaultHandler;
    bool mMayCallAppRegisteredHandler = true;
};

} // namespace Trelis
