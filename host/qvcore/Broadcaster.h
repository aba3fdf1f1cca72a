// Broadcaster.h: messages between objects: DataMessage, Broadcaster (sends to its listeners) and
// Listener (receives).
#pragma once

#include "qvcore/Forward.h"

#include <cstdint>
#include <vector>

namespace QvCore {

// A message: an id (a FourCC such as 'DELE'), untyped data and the broadcaster that sent it (null
// when it was sent straight to one listener by something that is not a broadcaster). Derived
// messages carry more, in both directions: a listener may write an answer into the message.
class DataMessage {
public:
    explicit DataMessage(std::uint32_t id, void* data = nullptr, Broadcaster* sender = nullptr)
        : mID(id), mData(data), mSender(sender) {}
    virtual ~DataMessage() = default;

    std::uint32_t getID() const { return mID; }
    void* getData() const { return mData; }
    Broadcaster* getSender() const { return mSender; }

    // Sends this message to one listener; answers whether the listener consumed it.
    bool send(Listener& listener);

private:
    std::uint32_t mID;
    void* mData;
    Broadcaster* mSender;
};

// Sends messages to the listeners added to it, in the order they were added. A listener may be
// removed (or destroyed) while a broadcast runs: it gets no further message from it. Listeners
// added during a broadcast get the next one. The broadcaster may itself be destroyed by a
// listener during a broadcast; the broadcast then stops.
// Neither side owns the other: each forgets the other when it is destroyed.
class Broadcaster {
public:
    Broadcaster() = default;
    Broadcaster(const Broadcaster&) = delete; // listeners register with one identity
    Broadcaster& operator=(const Broadcaster&) = delete;
    virtual ~Broadcaster();

    // Adding a listener twice keeps one registration.
    void addListener(Listener* listener);
    void removeListener(Listener* listener);
    bool hasListener(const Listener* listener) const;
    int getListenerCount() const;

    // Sends a DataMessage {id, data, this} to every listener; answers whether any consumed it.
    // Every listener gets it, consumed or not.
    bool broadcast(std::uint32_t id, void* data = nullptr);
    bool broadcast(DataMessage& message);

private:
    struct Frame; // one running broadcast, so that destruction can stop it
    void compact();

    std::vector<Listener*> mListeners; // null: removed during a broadcast
    Frame* mFrames = nullptr;
};

// Receives messages. Its destructor stops listening to every broadcaster.
class Listener {
public:
    Listener() = default;
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    virtual ~Listener();

    // Answers true when it consumed the message; the base consumes nothing.
    virtual bool notify(DataMessage& message);

    void listenTo(Broadcaster& broadcaster) { broadcaster.addListener(this); }
    void stopListening(Broadcaster& broadcaster) { broadcaster.removeListener(this); }
    void stopListeningToAll();
    bool isListeningTo(const Broadcaster& broadcaster) const;

private:
    friend class Broadcaster;
    std::vector<Broadcaster*> mSources;
};

} // namespace QvCore
