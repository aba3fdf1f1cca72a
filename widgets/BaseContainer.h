// BaseContainer.h: the callbacks through which a host window tells its window adapter of moving,
// resizing, closing and activation, and the window messages shared by both containers.
#pragma once

#include "moxui/ui/OS_Event.h"
#include "moxui/ui/UI_DialogViewContainer.h"

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

namespace Trelis {

// Mixed into the host windows the window adapter makes; it lives as long as its window and holds
// a counted reference to each callback, released with it.
class BaseContainer {
public:
    using Response = moxui::ui::UI_DialogViewContainer::Response;
    // Answers true when the window is to stay (vetoed, or only hidden).
    using CloseCallback = boost::shared_ptr<boost::function<bool(Response)>>;
    // The argument is true while the user drags (moving, sizing), false once done.
    using StateCallback = boost::shared_ptr<boost::function<void(bool)>>;

    virtual ~BaseContainer() = default;

    virtual void setCloseCallback(const CloseCallback& callback) { mClose = callback; }
    virtual void setResizeCallback(const StateCallback& callback) { mResize = callback; }
    virtual void setMoveCallback(const StateCallback& callback) { mMove = callback; }
    virtual void setActivationCallback(const StateCallback& callback) { mActivation = callback; }
    virtual void setMessageCallback(const StateCallback& callback) { mMessage = callback; }

    // False without a callback, so that the host's own close goes on.
    virtual bool invokeCloseCallback();
    virtual void invokeResizeCallback(bool sizing);
    virtual void invokeMoveCallback(bool moving);
    virtual void invokeActivationCallback(bool active);

protected:
    // Handles the move and size messages; false for any other message.
    bool handleGeometryMessage(const moxui::ui::OS_Event& event);
    // Told after every message a container handled.
    void invokeMessageCallback();
    // The host's activation value 2 is a deactivation.
    void activationChanged(int activation) { invokeActivationCallback(activation != 2); }

private:
    CloseCallback mClose;
    StateCallback mResize;
    StateCallback mMove;
    StateCallback mActivation;
    StateCallback mMessage;
};

} // namespace Trelis
