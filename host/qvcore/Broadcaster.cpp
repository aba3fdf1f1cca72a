// Broadcaster.cpp: messages, broadcasters and listeners, with removal during a broadcast.
#include "qvcore/Broadcaster.h"

#include <algorithm>

namespace QvCore {

bool DataMessage::send(Listener& listener) {
    return listener.notify(*this);
}

// ---- Broadcaster ----

struct Broadcaster::Frame {
    bool alive = true;
    Frame* outer = nullptr;
    std::size_t at = 0; // the listener being notified
};

Broadcaster::~Broadcaster() {
    for (Frame* frame = mFrames; frame; frame = frame->outer)
        frame->alive = false;
    for (Listener* listener : mListeners) {
        if (!listener) continue;
        auto& sources = listener->mSources;
        sources.erase(std::find(sources.begin(), sources.end(), this));
    }
}

void Broadcaster::addListener(Listener* listener) {
    if (!listener || hasListener(listener)) return;
    mListeners.push_back(listener);
    listener->mSources.push_back(this);
}

void Broadcaster::removeListener(Listener* listener) {
    // Mostly the listener being notified leaves: no search through thousands of others.
    auto found = mFrames && mFrames->at < mListeners.size() && mListeners[mFrames->at] == listener
                     ? mListeners.begin() + static_cast<std::ptrdiff_t>(mFrames->at)
                     : std::find(mListeners.begin(), mListeners.end(), listener);
    if (!listener || found == mListeners.end()) return;
    auto& sources = listener->mSources;
    sources.erase(std::find(sources.begin(), sources.end(), this));
    if (mFrames)
        *found = nullptr; // a broadcast is walking the list: compact when it ends
    else
        mListeners.erase(found);
}

bool Broadcaster::hasListener(const Listener* listener) const {
    // A listener has few sources, a broadcaster may have thousands of listeners.
    return listener && listener->isListeningTo(*this);
}

int Broadcaster::getListenerCount() const {
    return static_cast<int>(
        std::count_if(mListeners.begin(), mListeners.end(), [](Listener* l) { return l; }));
}

bool Broadcaster::broadcast(std::uint32_t id, void* data) {
    DataMessage message(id, data, this);
    return broadcast(message);
}

bool Broadcaster::broadcast(DataMessage& message) {
    Frame frame;
    frame.outer = mFrames;
    mFrames = &frame;
    bool consumed = false;
    // Listeners added meanwhile sit past `count` and wait for the next broadcast.
    std::size_t count = mListeners.size();
    for (std::size_t i = 0; i < count; ++i) {
        Listener* listener = mListeners[i];
        if (!listener) continue;
        frame.at = i;
        if (listener->notify(message)) consumed = true;
        if (!frame.alive) return consumed; // a listener destroyed this broadcaster
    }
    mFrames = frame.outer;
    if (!mFrames) compact();
    return consumed;
}

void Broadcaster::compact() {
    mListeners.erase(std::remove(mListeners.begin(), mListeners.end(), nullptr), mListeners.end());
}

// ---- Listener ----

Listener::~Listener() {
    stopListeningToAll();
}

bool Listener::notify(DataMessage&) {
    return false;
}

void Listener::stopListeningToAll() {
    while (!mSources.empty())
        mSources.back()->removeListener(this);
}

bool Listener::isListeningTo(const Broadcaster& broadcaster) const {
    return std::find(mSources.begin(), mSources.end(), &broadcaster) != mSources.end();
}

} // namespace QvCore
