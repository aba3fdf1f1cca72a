// ToolkitSession.h: the toolkit started around one script run, with the dialog font.
#pragma once

#include <iosfwd>
#include <memory>

namespace Trelis {
class Ostrel_Trelis;
}

namespace TrelisHost {

// Owns the entry object (its first reference) from start to the end of the session. Scripts
// must have dropped the toolkit's objects before exit, so the engine is made and destroyed
// inside the session's lifetime.
class ToolkitSession {
public:
    explicit ToolkitSession(std::ostream& errors);
    ~ToolkitSession();
    ToolkitSession(const ToolkitSession&) = delete; // one entry object, one owner
    ToolkitSession& operator=(const ToolkitSession&) = delete;

    // Starts the toolkit and registers the "dialog" application font in the host's interface
    // font. False after writing the failure's code and text to the error stream.
    bool start();
    // Exits a started toolkit; true when it was not started. False after writing the failure.
    bool exit();

private:
    struct Release {
        void operator()(Trelis::Ostrel_Trelis* trelis) const;
    };

    void reportFailure(const char* what, int code, const char* detail);

    std::ostream& mErrors;
    std::unique_ptr<Trelis::Ostrel_Trelis, Release> mTrelis;
};

} // namespace TrelisHost
